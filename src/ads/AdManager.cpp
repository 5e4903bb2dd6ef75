/*
 * Decides whether an ad may be shown, passes the request to AdsManager and keeps the caller's
 * callbacks until a result arrives. A request that cannot be met runs its closing callback before
 * returning. Otherwise the callbacks wait in members, the network's report raises a flag, and the
 * next update() takes them out and runs them. The limiter's state is static, so it belongs to the
 * run and not to one component.
 */
#include "ads/AdManager.h"

#include "ads/AdsManager.h"
#include "analytics/GameAnalytics.h"
#include "framework/KeptInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/services/NetworkReachability.h"
#include "platform/store/KeyValueStore.h"
#include "progress/GameManager.h"
#include "ui/OtherDialogsManager.h"

namespace gemhop {

using namespace platform;

AdManager* AdManager::instance = nullptr;

namespace {
// A missing key reads as 0, so ads stay on until the store holds exactly 1.
bool adsDisabled() { return KeyValueStore::instance().getInt("adsDisabled", 0) == 1; }
}  // namespace

void AdManager::startRun() {
    // Zero lets the next limiter check pass whatever the time.
    firstTime = 0;
    timeDelayInter = 18;
    lastTimeShowInter = WallClock::now();
}

void AdManager::awake() {
    // Read this before the claim, which can set instance; afterwards a first claim could not be
    // told from a later one.
    bool first = instance == nullptr;
    if (!claimKeptInstance(this, instance)) return;
    if (first) startRun();
}

void AdManager::onDestroy() { releaseKeptInstance(this, instance); }

// The per-frame step: the callbacks of the game run here, never inside a network's report.
void AdManager::update() {
    if (interCloseCheck) {
        // The callback is moved out and the member and flag are cleared before the call. A
        // callback may ask for another ad at once, and clearing afterwards would wipe what that
        // request stored.
        auto closed = std::move(interClosedEvent);
        interClosedEvent = nullptr;
        interCloseCheck = false;
        if (closed) closed();
    }
    if (videoRewardCheck) {
        auto rewarded = std::move(videoRewardSuccsess);
        // Both are taken before either runs, so a reward callback that starts a new video cannot
        // replace the closing callback of this one.
        auto closed = std::move(videoRewardClose);
        videoRewardSuccsess = nullptr;
        videoRewardClose = nullptr;
        videoRewardCheck = false;
        if (rewarded) rewarded();
        if (closed) closed();
    }
}

bool AdManager::CheckInternet() { return NetworkReachability::isReachable(); }

bool AdManager::CheckCanShowInter() {
    if (firstTime == 0) {
        // Only a call that passes moves the time. After a pass at 0 s, a call at 10 s is refused
        // and changes nothing, and one at 18 s passes because 18 is not less than 18.
        firstTime = 1;
    } else if (WallClock::secondsBetween(lastTimeShowInter, WallClock::now()) < timeDelayInter) {
        return false;
    }
    lastTimeShowInter = WallClock::now();
    return true;
}

void AdManager::ShowInterStitital(std::function<void()> onClosed) {
    AdsManager* ads = AdsManager::Instance();
    // Readiness is tested before the limiter, so a request with no ad ready does not use up the 18
    // seconds.
    if (!ads || !ads->CheckInterstitial()) {
        interClosedEvent = nullptr;
        if (ads) ads->ReLoadAdmobInter();
        GameAnalytics::Instance().LogFailToloadInter(CheckInternet());
        if (onClosed) onClosed();
        return;
    }
    // A pass restarts the interval even if the adsDisabled test below then stops the ad.
    if (!CheckCanShowInter()) {
        GameAnalytics::Instance().LogFirebaseEvent("delta_show_inter_fail");
        if (onClosed) onClosed();
        return;
    }
    Log::info("=====Intersitial Show success!=====");
    if (adsDisabled()) {
        interClosedEvent = nullptr;
        if (onClosed) onClosed();
        return;
    }
    // Stored before the ad is started, so the callback is in place however early the report comes.
    interClosedEvent = std::move(onClosed);
    Ref<AdManager> self(this);
    ads->callbackShowInterstitial = [self] {
        // The report may come after this component is gone, so the reference is tested first.
        if (self) self->interCloseCheck = true;
    };
    ads->ShowAdmobInterstitialBefore();
    KeyValueStore::instance().setFloat("LastTimeShowInter", static_cast<float>(Time::time()));
}

bool AdManager::ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->CheckVideoRewardReady()) {
        videoRewardSuccsess = nullptr;
        videoRewardClose = nullptr;
        if (ads) ads->ReLoadAdmobReward();
        GameAnalytics::Instance().LogFailToloadVideo(CheckInternet());
        if (onClosed) onClosed();
        return false;
    }
    // Rewarded videos go through neither the limiter nor the adsDisabled test.
    videoRewardSuccsess = std::move(onRewarded);
    videoRewardClose = std::move(onClosed);
    Log::info("=====Rewarded Show success!=====");
    Ref<AdManager> self(this);
    ads->ShowRewardGoogleAdFirst([self](VideoShowResult result) {
        if (self) self->OnFinishVideoAds(result);
    });
    return true;
}

// Only a video watched to its end counts; a skipped or failed one calls nothing at all.
void AdManager::OnFinishVideoAds(VideoShowResult result) {
    if (result == VideoShowResult::Finished) videoRewardCheck = true;
}

void AdManager::OnFinishVideoAds(AdsResult result) {
    if (result == AdsResult::Success) videoRewardCheck = true;
}

// Any result counts as closed, unlike a video's, because the caller's next step must follow
// however the interstitial ended.
void AdManager::OnFinishInterAds(AdsResult) { interCloseCheck = true; }

void AdManager::ShowRewardedVideoBonusGem() {
    Ref<AdManager> self(this);
    ShowRewardedAd(
        [self] {
            if (!self) return;
            // The dialogs of the scene the video was asked from may be gone (a scene change):
            // the gems are paid all the same, and the dialog of the scene now running says so.
            if (!self->otherDialogsManager) {
                Object* tagged = self->object().scene().findWithTag("OtherDialogsManager");
                self->otherDialogsManager = tagged ? tagged->getComponent<OtherDialogsManager>() : nullptr;
            }
            if (GameManager::instance) GameManager::instance->AddGem(8);
            if (self->otherDialogsManager) self->otherDialogsManager->YouGotGemsFadeIn(8);
        },
        {});
}

void AdManager::ShowBanner() {
    if (adsDisabled()) return;
    Log::info("=====Banner Show success!=====");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void AdManager::HideBanner() {
    // Hiding does not depend on adsDisabled, so it still reaches AdsManager after ads are switched
    // off.
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void AdManager::RateGame(std::function<void()> onRateRewarded) {
    Log::info("=====Rate Success=====");
    if (onRateRewarded) onRateRewarded();
}

void AdManager::afterInterstitial(std::function<void()> action) {
    // The action may run before this returns or in a later frame, so callers must not rely on
    // either.
    if (instance) instance->ShowInterStitital(std::move(action));
    else if (action) action();
}

GEMHOP_COMPONENT(AdManager, platform::Component) {
    t.field("interCloseCheck", &AdManager::interCloseCheck);
    t.field("videoRewardCheck", &AdManager::videoRewardCheck);
    t.operation("ShowBanner", &AdManager::ShowBanner);
    t.operation("HideBanner", &AdManager::HideBanner);
    t.operation("ShowRewardedVideoBonusGem", &AdManager::ShowRewardedVideoBonusGem);
}

}  // namespace gemhop
