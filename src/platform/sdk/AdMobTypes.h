#pragma once
// The small values of the first ad network's SDK stand-in: requests, errors, rewards,
// the start-up report, banner sizes and places.
#include <string>

namespace gemhop::platform::admob {

// A request for an ad; the game asks with no keywords or extras.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type = "reward";
    double amount = 1;
};

struct InitializationStatus {
    bool ready = false;
    std::string message;
};

enum class AdPosition { Top, Bottom };

struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 320, height = 50;
    bool adaptive = false;
    // The adaptive banner for the screen's current orientation, `width` wide (FullWidth: the screen's).
    static AdSize currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) { return {width, 50, true}; }
};

}  // namespace gemhop::platform::admob
