#pragma once
// The first ad network's SDK as this desktop provides it: starting the SDK, and the one
// way from its threads to the game's main loop. The ads themselves are InterstitialAd,
// RewardedAd and BannerView.
//
// The start-up report arrives on a worker thread of the SDK (after the configured latency);
// whoever needs the main loop moves there with runOnMainLoop. Every other event of this SDK
// is delivered on the main loop.
#include "platform/sdk/AdMobTypes.h"

#include <functional>

namespace gemhop::platform::admob {

class MobileAds {
public:
    // Whether the app is paused while an ad shows on iOS; kept, no effect on this desktop.
    static void setiOSAppPauseOnBackground(bool pause);
    static void initialize(std::function<void(const InitializationStatus&)> completion);
    // Runs `action` on the game's main loop at the start of its next frame; any thread.
    static void runOnMainLoop(std::function<void()> action);
};

}  // namespace gemhop::platform::admob
