#pragma once
// The adapter of the first ad network. One component, kept for the whole run (created on
// first use), holding the network's SDK objects: one interstitial and one rewarded ad, each
// kept loaded, and a banner that only its own retry asks for.
//
// Life: nothing loads until Setup() has started the SDK and the SDK has reported that it is
// ready; that report comes on an SDK thread and is moved to the main loop. Then each kind
// cycles loading → loaded → shown → closed → loading (a new object). A failed load waits
// 15 s of real time and tries again, at most 5 times in a row (a load that succeeds resets
// the count); after that only the arbiter asks again. The end of a shown ad goes to the
// arbiter (AdsManager) through the callbacks it left here; a rewarded video reports Finished
// only when the SDK said the reward was earned, waiting until the end of the frame so that
// a reward report arriving with the close still counts.
//
// Layers: the game calls the facade (AdManager), which asks the arbiter, which uses this
// adapter and the second one (VantaAds); this adapter talks only to the SDK stand-in in
// src/platform/sdk (MobileAds, InterstitialAd, RewardedAd, BannerView).
#include "ads/VideoShowResult.h"
#include "framework/PersistentSingleton.h"
#include "platform/core/Routine.h"

#include <functional>
#include <memory>

namespace gemhop::platform::admob {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace gemhop::platform::admob

namespace gemhop {

class AdsManager;

class Admobs : public PersistentSingleton<Admobs> {
public:
    // Automatic reload attempts since the last successful load, per kind.
    int numReqBanner = 0, numReqInter = 0, numReqVideo = 0;
    // The SDK said the user earned the reward during the current show.
    bool hasReceivedRewardedAd = false;
    bool isShowingAppOpenAd = false;  // not used

    void Setup();

    void RequestAndLoadInterstitialAd();
    bool IsInterstitialAdLoaded() const;
    void ShowInterstitialAd(std::function<void()> callback);
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    bool IsRewardedAdLoaded() const;
    void ShowRewardedAd(std::function<void(VideoShowResult)> callback);

    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();

    void RequestAndLoadAppOpenAd() {}
    void ShowAppOpenAd() {}

    // Tests and the dump: what the SDK objects are doing.
    bool hasInterstitialAd() const { return static_cast<bool>(interstitialAd); }
    bool hasRewardedAd() const { return static_cast<bool>(rewardedAd); }
    bool hasBannerView() const { return static_cast<bool>(bannerView); }

private:
    friend class AdsManager;

    // Waits `seconds` of real time, then runs the reload.
    static platform::Routine reloadAfter(platform::Ref<Admobs> self, float seconds, void (Admobs::*reload)());
    static platform::Routine reportRewardedClosed(platform::Ref<Admobs> self);
    void retry(int& count, int max, float seconds, void (Admobs::*reload)());

    std::shared_ptr<platform::admob::BannerView> bannerView;
    std::shared_ptr<platform::admob::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::admob::RewardedAd> rewardedAd;
    std::function<void()> callbackInterAdClosed;
    std::function<void(VideoShowResult)> callbackRewardedAdClosed;
};

}  // namespace gemhop
