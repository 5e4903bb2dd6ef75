/*
 * Passes a loaded full-screen ad to the ad backend and brings the closing event back to the main
 * loop, where the game's handler is called if one is set.
 */
#include "platform/sdk/InterstitialAd.h"

#include "platform/sdk/AdNetworkSystem.h"

namespace gemhop::platform::admob {

void InterstitialAd::loadAd(const AdRequest&) { requestLoad(); }

void InterstitialAd::show() {
    auto* ads = AdNetworkSystem::current();
    if (!isLoaded() || !ads) return;
    loaded_ = false;  // an ad shows once
    auto self = this->self<InterstitialAd>();
    AdShowEvents events;
    events.closed = [self](AdShowEnd) {
        // The handler is looked up when this step runs, so one set after show() still counts.
        onMainLoop<InterstitialAd>(self, [](InterstitialAd& ad) {
            if (ad.onAdClosed) ad.onAdClosed();
        });
    };
    ads->backend().show(AdNetwork::AdMob, AdKind::Interstitial, unitId_, std::move(events));
}

void InterstitialAd::loadSucceeded() {
    if (onAdLoaded) onAdLoaded();
}

void InterstitialAd::loadFailed(const AdError& error) {
    if (onAdFailedToLoad) onAdFailedToLoad(error);
}

}  // namespace gemhop::platform::admob
