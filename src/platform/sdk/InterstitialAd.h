#pragma once
// A full-screen ad of the first network for one ad unit: load it, ask whether it is loaded,
// show it (once), destroy it. Its events, delivered on the main loop: loaded, failed to
// load, and closed.
#include "platform/sdk/AdMobAd.h"

namespace gemhop::platform::admob {

class InterstitialAd : public AdMobAd {
public:
    explicit InterstitialAd(std::string adUnitId) : AdMobAd(std::move(adUnitId), AdKind::Interstitial) {}

    void loadAd(const AdRequest& request);
    // Shows the loaded ad; nothing happens when none is loaded.
    void show();

    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdClosed;

private:
    void loadSucceeded() override;
    void loadFailed(const AdError& error) override;
};

}  // namespace gemhop::platform::admob
