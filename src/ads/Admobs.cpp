/*
 * Pairs each SDK ad object with callbacks that bring the next load about. Setup starts the SDK,
 * and its ready report requests the interstitial and the rewarded ad. A request builds a new
 * object, attaches its callbacks and calls loadAd last, so that no report can come before there is
 * a handler for it. Failed loads go through retry and reloadAfter, which call the same request
 * method again. The callbacks hold a Ref to this component and test it first, since a report can
 * arrive after the component has gone.
 */
#include "ads/Admobs.h"

#include "ads/GameAdConfig.h"
#include "platform/core/Reflection.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RewardedAd.h"

namespace gemhop {

using namespace platform;
using namespace platform::admob;

void Admobs::Setup() {
    MobileAds::setiOSAppPauseOnBackground(true);
    // Cleared before the SDK starts, so that the first loads have their full number of retries.
    numReqBanner = numReqInter = numReqVideo = 0;
    Ref<Admobs> self(this);
    MobileAds::initialize([self](const InitializationStatus&) {
        // This runs on the SDK's own thread: the loads start on the main loop.
        MobileAds::runOnMainLoop([self] {
            // Tested here and not on the SDK's thread, because the component can go away while
            // this call waits in the queue.
            if (!self) return;
            self->RequestAndLoadInterstitialAd();
            self->RequestAndLoadRewardedAd();
        });
    });
}

// Static, with the component passed as a Ref: the routine's frame then holds something it can test
// after the wait, where a member coroutine would hold a bare this pointer.
Routine Admobs::reloadAfter(Ref<Admobs> self, float seconds, void (Admobs::*reload)()) {
    co_await WaitForSecondsRealtime{seconds};
    if (self) (self.get()->*reload)();
}

// Shared by the three kinds of ad; the caller picks the counter, the limit and the method to run
// again. With a limit of 5, failures one to five raise the count from 0 to 5 and each schedules a
// reload, and the sixth schedules nothing. The count then stays at 5, so a later request from
// outside gets one attempt without retries until a load succeeds. The counter reference is used
// only before the routine starts and is not carried across the wait.
void Admobs::retry(int& count, int max, float seconds, void (Admobs::*reload)()) {
    if (count >= max) return;  // the facade asks again when a show finds nothing loaded
    count += 1;
    startRoutine(reloadAfter(Ref<Admobs>(this), seconds, reload));
}

// Interstitial ---------------------------------------------------------------------

void Admobs::RequestAndLoadInterstitialAd() {
    // The previous object is destroyed before its pointer is replaced, since no other member here
    // could reach it afterwards.
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = std::make_shared<InterstitialAd>(GameAdConfig::INTER_ADMOB());
    Ref<Admobs> self(this);
    interstitialAd->onAdLoaded = [self] {
        if (self) self->numReqInter = 0;
    };
    interstitialAd->onAdFailedToLoad = [self](const AdError&) {
        if (self)
            self->retry(self->numReqInter, GameAdConfig::MAX_REQUEST_INTER, GameAdConfig::TIME_RELOAD_INTER,
                        &Admobs::RequestAndLoadInterstitialAd);
    };
    interstitialAd->onAdClosed = [self] {
        if (!self) return;
        // Runs before the reload, so the callback still finds the closed ad in interstitialAd and
        // not its successor.
        if (self->callbackInterAdClosed) self->callbackInterAdClosed();  // kept for the next show
        self->RequestAndLoadInterstitialAd();
    };
    interstitialAd->loadAd(AdRequest{});
}

bool Admobs::IsInterstitialAdLoaded() const { return interstitialAd && interstitialAd->isLoaded(); }

void Admobs::ShowInterstitialAd(std::function<void()> callback) {
    // Stored before show, so that a close reported from within show would already find it. It
    // replaces the earlier callback even when nothing is loaded and no show starts.
    callbackInterAdClosed = std::move(callback);
    if (IsInterstitialAdLoaded()) interstitialAd->show();
}

// The pointer is kept, so hasInterstitialAd() still answers true afterwards; the next request
// replaces the object.
void Admobs::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

// Rewarded -----------------------------------------------------------------------------

void Admobs::RequestAndLoadRewardedAd() {
    // A new object each time; the one before is let go, not destroyed (a show of it still ends).
    rewardedAd = std::make_shared<RewardedAd>(GameAdConfig::VIDEO_ADMOB());
    Ref<Admobs> self(this);
    rewardedAd->onAdLoaded = [self] {
        if (self) self->numReqVideo = 0;
    };
    rewardedAd->onAdFailedToLoad = [self](const AdError&) {
        if (self)
            self->retry(self->numReqVideo, GameAdConfig::MAX_REQUEST_VIDEO, GameAdConfig::TIME_RELOAD_VIDEO,
                        &Admobs::RequestAndLoadRewardedAd);
    };
    // The flag belongs to the component and not to the ad, so a reward reported by an ad that has
    // already been replaced still counts.
    rewardedAd->onUserEarnedReward = [self](const Reward&) {
        if (self) self->hasReceivedRewardedAd = true;
    };
    // A show that fails reports at once, without the wait for the end of the frame, because no
    // reward can follow it. It leaves numReqVideo alone: that counter is for loads.
    rewardedAd->onAdFailedToShow = [self](const AdError&) {
        if (!self) return;
        self->RequestAndLoadRewardedAd();
        self->hasReceivedRewardedAd = false;
        if (self->callbackRewardedAdClosed) self->callbackRewardedAdClosed(VideoShowResult::Failed);
    };
    rewardedAd->onAdClosed = [self] {
        if (!self) return;
        // The next ad starts loading before the result is known; reportRewardedClosed reads only
        // the flag and the callback, so it does not need the closed object.
        self->RequestAndLoadRewardedAd();
        self->startRoutine(reportRewardedClosed(self));
    };
    rewardedAd->loadAd(AdRequest{});
}

// Waits for the end of the frame: a reward report that arrives with the close still counts.
Routine Admobs::reportRewardedClosed(Ref<Admobs> self) {
    co_await WaitForEndOfFrame{};
    if (self && self->callbackRewardedAdClosed)
        self->callbackRewardedAdClosed(self->hasReceivedRewardedAd ? VideoShowResult::Finished
                                                                   : VideoShowResult::Skipped);
}

bool Admobs::IsRewardedAdLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }

void Admobs::ShowRewardedAd(std::function<void(VideoShowResult)> callback) {
    // Before the first request there is no object to show; the callback is then neither stored nor
    // run.
    if (!rewardedAd) return;
    callbackRewardedAdClosed = std::move(callback);
    // Cleared for each show, so that a reward earned in the previous one cannot turn a skipped
    // video into Finished.
    hasReceivedRewardedAd = false;
    rewardedAd->show();
}

// Banner (only its own retry asks for one) ----------------------------------------------------

void Admobs::RequestBannerAd() {
    if (bannerView) bannerView->destroy();
    bannerView = std::make_shared<BannerView>(
        GameAdConfig::BANNER_ADMOB(), AdSize::currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth),
        AdPosition::Bottom);
    Ref<Admobs> self(this);
    bannerView->onBannerAdLoaded = [self] {
        if (self) self->numReqBanner = 0;
    };
    bannerView->onBannerAdLoadFailed = [self](const AdError&) {
        if (self)
            self->retry(self->numReqBanner, GameAdConfig::MAX_REQUEST_BANNER, GameAdConfig::TIME_RELOAD_BANNER,
                        &Admobs::RequestBannerAd);
    };
    bannerView->loadAd(AdRequest{});
}

void Admobs::ShowBannerAd() {
    if (bannerView) bannerView->show();
}

void Admobs::HideBannerAd() {
    if (bannerView) bannerView->hide();
}

void Admobs::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

// The strings are independent of the C++ names: renaming a member breaks the pointer beside it at
// compile time, but leaves the registered name as it was.
GEMHOP_COMPONENT(Admobs, platform::Component) {
    t.field("numReqBanner", &Admobs::numReqBanner);
    t.field("numReqInter", &Admobs::numReqInter);
    t.field("numReqVideo", &Admobs::numReqVideo);
    t.field("hasReceivedRewardedAd", &Admobs::hasReceivedRewardedAd);
    t.field("isShowingAppOpenAd", &Admobs::isShowingAppOpenAd);
    t.operation("Setup", &Admobs::Setup);
    t.operation("RequestAndLoadInterstitialAd", &Admobs::RequestAndLoadInterstitialAd);
    t.operation("RequestAndLoadRewardedAd", &Admobs::RequestAndLoadRewardedAd);
    t.operation("RequestBannerAd", &Admobs::RequestBannerAd);
}

}  // namespace gemhop
