/*
 * Passes a banner's visibility to the ad backend when it changes and forwards load results to the
 * optional callbacks.
 */
#include "platform/sdk/BannerView.h"

#include "platform/sdk/AdNetworkSystem.h"

namespace gemhop::platform::admob {

void BannerView::loadAd(const AdRequest&) { requestLoad(); }

void BannerView::show() {
    // A banner not yet loaded stays hidden; this request is not remembered, so show must be called
    // again after loading.
    if (!isLoaded() || visible_) return;
    visible_ = true;
    if (auto* ads = AdNetworkSystem::current()) ads->backend().setBanner(AdNetwork::AdMob, unitId_, true);
}

void BannerView::hide() {
    if (!visible_) return;
    visible_ = false;
    if (auto* ads = AdNetworkSystem::current()) ads->backend().setBanner(AdNetwork::AdMob, unitId_, false);
}

void BannerView::loadSucceeded() {
    if (onBannerAdLoaded) onBannerAdLoaded();
}

void BannerView::loadFailed(const AdError& error) {
    if (onBannerAdLoadFailed) onBannerAdLoadFailed(error);
}

}  // namespace gemhop::platform::admob
