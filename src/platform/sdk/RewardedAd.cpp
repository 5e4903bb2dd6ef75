/*
 * Shows a loaded rewarded video through the ad backend and turns its events into handler calls on
 * the main loop. show() clears the loaded state before the hand-over, so a second call without a
 * new load reports a failure.
 */
#include "platform/sdk/RewardedAd.h"

#include "platform/sdk/AdNetworkSystem.h"

namespace gemhop::platform::admob {

void RewardedAd::loadAd(const AdRequest&) { requestLoad(); }

void RewardedAd::show() {
    auto self = this->self<RewardedAd>();
    auto failed = [self](int code, const std::string& message) {
        onMainLoop<RewardedAd>(self, [error = AdError{code, message}](RewardedAd& ad) {
            if (ad.onAdFailedToShow) ad.onAdFailedToShow(error);
        });
    };
    auto* ads = AdNetworkSystem::current();
    if (!isLoaded() || !ads) {
        // Reported through the main loop like a failure from the backend, so the handler does not
        // run inside show(). A loaded ad stays loaded when only the ad system is absent.
        failed(AdBackend::kShowNotReady, "The ad is not ready");
        return;
    }
    loaded_ = false;  // an ad shows once
    AdShowEvents events;
    events.failed = failed;
    events.rewardEarned = [self] {
        onMainLoop<RewardedAd>(self, [](RewardedAd& ad) {
            if (ad.onUserEarnedReward) ad.onUserEarnedReward(Reward{});
        });
    };
    events.closed = [self](AdShowEnd) {
        onMainLoop<RewardedAd>(self, [](RewardedAd& ad) {
            if (ad.onAdClosed) ad.onAdClosed();
        });
    };
    ads->backend().show(AdNetwork::AdMob, AdKind::Rewarded, unitId_, std::move(events));
}

void RewardedAd::loadSucceeded() {
    if (onAdLoaded) onAdLoaded();
}

void RewardedAd::loadFailed(const AdError& error) {
    if (onAdFailedToLoad) onAdFailedToLoad(error);
}

}  // namespace gemhop::platform::admob
