/*
 * Runs one load at a time for an ad object, passing the backend's answer to the main loop before
 * the subclass hears of it.
 */
#include "platform/sdk/AdMobAd.h"

#include "platform/sdk/AdNetworkSystem.h"

namespace gemhop::platform::admob {

void AdMobAd::destroy() {
    if (destroyed_) return;
    // Set before the hook runs, so a destroy() called from within destroyed() returns at once.
    destroyed_ = true;
    loaded_ = false;
    destroyed();
}

void AdMobAd::requestLoad() {
    if (destroyed_ || loading_) return;
    loading_ = true;
    loaded_ = false;
    // Held weakly, so a pending load does not keep the ad alive.
    std::weak_ptr<AdMobAd> self = weak_from_this();
    auto* ads = AdNetworkSystem::current();
    if (!ads) {
        onMainLoop<AdMobAd>(self, [](AdMobAd& ad) { ad.answered({false, 0, "Internal error"}); });
        return;
    }
    ads->backend().load(AdNetwork::AdMob, kind_, unitId_, [self](const AdLoadResult& result) {
        onMainLoop<AdMobAd>(self, [result](AdMobAd& ad) { ad.answered(result); });
    });
}

void AdMobAd::answered(const AdLoadResult& result) {
    loading_ = false;
    if (result.filled) {
        loaded_ = true;
        loadSucceeded();
    } else {
        loadFailed({result.errorCode, result.errorMessage});
    }
}

}  // namespace gemhop::platform::admob
