#pragma once
// The arbiter between the two ad networks: for both kinds of ad the first network
// (Admobs) serves when it has one loaded, the second (VantaAds) otherwise. It starts both
// adapters once per run, answers whether an interstitial or a rewarded video is ready
// (asking the second network to load when the first has none), shows through the chosen
// network and passes the end of the show back through one callback per kind. It records
// which network served the last ad of each kind ("admob" or "vanta").
//
// One component, kept for the whole run, created on first use. Called by the facade
// (AdManager) and, for the readiness of an interstitial, by the level start and the
// wait-for-internet popup; it calls only the two adapters.
#include "ads/VideoShowResult.h"
#include "framework/PersistentSingleton.h"

#include <functional>
#include <string>

namespace gemhop {

class AdManager;

class AdsManager : public PersistentSingleton<AdsManager> {
public:
    // The network of the last interstitial and the last rewarded video shown.
    std::string currentInterNet, currentVideoNet;

    // Starts both networks: the first adapter's Setup, then the second's. Once per run.
    void LoadAd();

    // An interstitial is loaded (asks the second network to load one when the first has none).
    bool CheckInterstitial();
    // A rewarded video is loaded on either network (the same side effect for videos).
    bool CheckVideoRewardReady();
    void ReLoadAdmobInter();
    void ReLoadAdmobReward();

    void ShowAdmobInterstitialBefore();
    void ShowVantaInterstitialBefore();
    void ShowInterstitial(std::function<void()> callback);
    void OnInterstitialCompleted();

    void ShowRewardGoogleAdFirst(std::function<void(VideoShowResult)> callback);
    void ShowRewardVantaAdFirst(std::function<void(VideoShowResult)> callback);
    void ShowVideoReward(std::function<void(VideoShowResult)> callback);
    // Shows a video if one is ready and runs `callback` only when it was watched to the end.
    void ShowRewardAd(std::function<void()> callback);

    void ShowBanner() {}
    void HideBanner() {}

    bool adsLoaded() const { return loaded_; }

private:
    friend class AdManager;

    bool admobInterstitialLoaded() const;
    bool admobRewardedLoaded() const;
    void showAdmobInterstitial();
    void showVantaInterstitial();
    void showAdmobRewarded(std::function<void(VideoShowResult)> callback);
    void showVantaRewarded(std::function<void(VideoShowResult)> callback);

    std::function<void()> callbackShowInterstitial;
    std::function<void()> callbackShowVideoReward;
    bool loaded_ = false;
};

}  // namespace gemhop
