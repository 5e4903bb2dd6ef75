/*
 * Forwards the SDK's start-up to the ad backend of the running game and posts main-loop work to
 * the shared hand-over.
 */
#include "platform/sdk/MobileAds.h"

#include "platform/sdk/AdNetworkSystem.h"
#include "platform/sdk/MainLoopHandOver.h"
#include "platform/services/Log.h"

namespace gemhop::platform::admob {

void MobileAds::setiOSAppPauseOnBackground(bool pause) {
    if (auto* ads = AdNetworkSystem::current()) ads->sdk().pauseAppOnBackground = pause;
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> completion) {
    auto* ads = AdNetworkSystem::current();
    // Without a running game the attempt is only logged, and the completion is not called.
    if (!ads) {
        Log::error("Ads: the first network's SDK cannot start without a running game");
        return;
    }
    ads->sdk().firstStartUps += 1;
    // An empty completion is accepted: the start-up still runs and its report is dropped.
    ads->backend().initialize(AdNetwork::AdMob, [completion = std::move(completion)](bool ready, const std::string& message) {
        if (completion) completion(InitializationStatus{ready, message});  // on the SDK's thread
    });
}

void MobileAds::runOnMainLoop(std::function<void()> action) { MainLoopHandOver::shared().post(std::move(action)); }

}  // namespace gemhop::platform::admob
