#pragma once
// A rewarded video of the first network for one ad unit: load it, ask whether it is loaded,
// show it (once), destroy it. Its events, delivered on the main loop: loaded, failed to
// load, failed to show, the user earned the reward (when the video has played to its end),
// and closed. A video closed before its end earns nothing.
#include "platform/sdk/AdMobAd.h"

namespace gemhop::platform::admob {

class RewardedAd : public AdMobAd {
public:
    explicit RewardedAd(std::string adUnitId) : AdMobAd(std::move(adUnitId), AdKind::Rewarded) {}

    void loadAd(const AdRequest& request);
    // Shows the loaded video; without one, reports that it failed to show.
    void show();

    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void(const AdError&)> onAdFailedToShow;
    std::function<void(const Reward&)> onUserEarnedReward;
    std::function<void()> onAdClosed;

private:
    void loadSucceeded() override;
    void loadFailed(const AdError& error) override;
};

}  // namespace gemhop::platform::admob
