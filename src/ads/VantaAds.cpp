/*
 * Keeps a loaded flag for each placement in step with the SDK's reports and uses the component
 * itself as the listener for all of them. Setup leads to onInitializationComplete, which starts
 * both loads; onAdLoaded then raises the flags, and a completed show lowers its flag and loads
 * again. Reports for both placements arrive in the same methods, so each one compares the
 * placement id first and ignores an id it does not know. The callbacks are kept after use and
 * replaced by the next show.
 */
#include "ads/VantaAds.h"

#include "ads/GameAdConfig.h"
#include "platform/core/Reflection.h"
#include "platform/sdk/VantaAdvertisement.h"
#include "platform/services/Log.h"

namespace gemhop {

using namespace platform;
using platform::vanta::Advertisement;
using platform::vanta::ShowCompletionState;

// The component is passed as the listener, so the start-up result comes back to
// onInitializationComplete or onInitializationFailed.
void VantaAds::Setup() { Advertisement::initialize(GameAdConfig::ID_VANTA(), false, this); }

bool VantaAds::IsInit() const { return Advertisement::isInitialized(); }

// Not loaded: a load starts, and the answer is normally still "no" (it comes later).
bool VantaAds::IsInterstitialAdLoaded() {
    if (isLoadedInter) return true;
    LoadInterstitialad();
    // Read again and not simply answered with false, in case the load reports before it returns.
    return isLoadedInter;
}

void VantaAds::LoadInterstitialad() { Advertisement::load(GameAdConfig::INTER_VANTA, this); }

void VantaAds::ShowInterstitialAd(std::function<void()> callback) {
    // Stored before show, so that a failure reported from within the call reaches this caller and
    // not the previous one. The loaded flag is not tested: an unready placement is left for the
    // SDK to report.
    callbackInterstitial = std::move(callback);
    Advertisement::show(GameAdConfig::INTER_VANTA, this);
}

bool VantaAds::IsRewardedAdLoaded() {
    if (isLoadedVideo) return true;
    LoadRewardedAd();
    return isLoadedVideo;
}

void VantaAds::LoadRewardedAd() { Advertisement::load(GameAdConfig::VIDEO_VANTA, this); }

void VantaAds::ShowRewardedAd(std::function<void(VideoShowResult)> callback) {
    callbackRewardedAds = std::move(callback);
    Advertisement::show(GameAdConfig::VIDEO_VANTA, this);
}

// Writes a log line only; LoadRewardedAd is the method that loads.
void VantaAds::RequestRewardedAd() { Log::info("Request Rewarded Ads"); }

// Reports ------------------------------------------------------------------------------

void VantaAds::onShowFailure(const std::string& placementId, vanta::ShowError, const std::string&) {
    Log::error("Ad Show Failure");
    // The loaded flags stay as they are and no load starts.
    if (placementId == GameAdConfig::INTER_VANTA) {
        if (callbackInterstitial) callbackInterstitial();
    } else if (placementId == GameAdConfig::VIDEO_VANTA) {
        if (callbackRewardedAds) callbackRewardedAds(VideoShowResult::Failed);
    }
}

void VantaAds::onShowStart(const std::string&) {}
void VantaAds::onShowClick(const std::string&) {}

// The order matters: the flag goes down before the load starts, so that a load answered at once is
// not overwritten, and the callback comes last, so that it sees the used-up ad as gone. The
// completion state is ignored for interstitials, where a skipped one counts as ended just the
// same.
void VantaAds::onShowComplete(const std::string& placementId, ShowCompletionState state) {
    if (placementId == GameAdConfig::INTER_VANTA) {
        isLoadedInter = false;
        LoadInterstitialad();
        if (callbackInterstitial) callbackInterstitial();
    } else if (placementId == GameAdConfig::VIDEO_VANTA) {
        isLoadedVideo = false;
        LoadRewardedAd();
        // Any state other than Completed or Skipped becomes Failed, so an unknown ending never
        // grants a reward.
        VideoShowResult result = state == ShowCompletionState::Completed ? VideoShowResult::Finished
                                 : state == ShowCompletionState::Skipped ? VideoShowResult::Skipped
                                                                         : VideoShowResult::Failed;
        if (callbackRewardedAds) callbackRewardedAds(result);
    }
}

// The first loads wait for this report, because placements can be loaded only once the SDK has
// started.
void VantaAds::onInitializationComplete() {
    LoadInterstitialad();
    LoadRewardedAd();
}

// Both flags stay false, so the readiness tests go on answering no while each still asks for a
// load.
void VantaAds::onInitializationFailed(vanta::InitializationError, const std::string&) {}

void VantaAds::onAdLoaded(const std::string& placementId) {
    if (placementId == GameAdConfig::INTER_VANTA) isLoadedInter = true;
    else if (placementId == GameAdConfig::VIDEO_VANTA) isLoadedVideo = true;
}

// No retry is scheduled; the next readiness test finds the flag down and starts the load.
void VantaAds::onAdFailedToLoad(const std::string& placementId, vanta::LoadError, const std::string&) {
    if (placementId == GameAdConfig::INTER_VANTA) isLoadedInter = false;
    else if (placementId == GameAdConfig::VIDEO_VANTA) isLoadedVideo = false;
}

// The flags are registered beside the load operations, but the callbacks and the SDK's report
// methods are not.
GEMHOP_COMPONENT(VantaAds, platform::Component) {
    t.field("isLoadedInter", &VantaAds::isLoadedInter);
    t.field("isLoadedVideo", &VantaAds::isLoadedVideo);
    t.field("isShowBanner", &VantaAds::isShowBanner);
    t.field("isShowOnLoad", &VantaAds::isShowOnLoad);
    t.operation("Setup", &VantaAds::Setup);
    t.operation("LoadInterstitialad", &VantaAds::LoadInterstitialad);
    t.operation("LoadRewardedAd", &VantaAds::LoadRewardedAd);
    t.operation("RequestRewardedAd", &VantaAds::RequestRewardedAd);
}

}  // namespace gemhop
