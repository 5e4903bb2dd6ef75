#pragma once
// The adapter of the second ad network, the fallback whenever the first has nothing loaded.
// One component, kept for the whole run (created on first use), that is also the SDK's
// listener for start-up, loading and showing; it keeps whether each of its two placements
// ("PimoInter", "PimoReward") is loaded.
//
// Life: Setup() starts the SDK; once started it loads both placements. A placement loads
// again after every show and whenever a readiness test finds it not loaded; a failed load
// schedules nothing. The end of a show goes to the arbiter (AdsManager) through the
// callbacks it left here: the interstitial's callback whenever it ends or fails, the
// rewarded one with Finished (completed), Skipped (skipped) or Failed (unknown, or a show
// that failed).
//
// Layers: called by the arbiter only; talks only to the SDK stand-in in src/platform/sdk
// (vanta::Advertisement and its listeners). Every report reaches it on the main loop.
#include "ads/VideoShowResult.h"
#include "framework/PersistentSingleton.h"
#include "platform/sdk/VantaListeners.h"

#include <functional>
#include <string>

namespace gemhop {

class VantaAds : public PersistentSingleton<VantaAds>,
                 public platform::vanta::ShowListener,
                 public platform::vanta::InitializationListener,
                 public platform::vanta::LoadListener {
public:
    bool isLoadedInter = false;
    bool isLoadedVideo = false;
    // Banner settings of the SDK; nothing in the game uses them.
    bool isShowBanner = false;
    bool isShowOnLoad = false;
    std::function<void()> callbackBannerLoaded;

    void Setup();
    bool IsInit() const;
    bool IsInterstitialAdLoaded();
    void LoadInterstitialad();
    void ShowInterstitialAd(std::function<void()> callback);
    bool IsRewardedAdLoaded();
    void LoadRewardedAd();
    void ShowRewardedAd(std::function<void(VideoShowResult)> callback);
    void RequestRewardedAd();

    // The SDK's reports, in the order its listeners declare them.
    void onShowFailure(const std::string& placementId, platform::vanta::ShowError error,
                       const std::string& message) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId, platform::vanta::ShowCompletionState state) override;
    void onInitializationComplete() override;
    void onInitializationFailed(platform::vanta::InitializationError error, const std::string& message) override;
    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, platform::vanta::LoadError error,
                          const std::string& message) override;

private:
    std::function<void()> callbackInterstitial;
    std::function<void(VideoShowResult)> callbackRewardedAds;
};

}  // namespace gemhop
