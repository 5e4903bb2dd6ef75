#pragma once
// One full-screen ad as the simulated networks show it, drawn by us above the game: the
// advertiser's picture, title and button, the "Ad" badge with the network's name, and
//
//  - for an interstitial, a countdown in the top right corner that becomes the close
//    control after `closeAfter` seconds;
//  - for a rewarded video, the video's progress with "Reward in N", a skip control after
//    `skipAfter` seconds (skipping forfeits the reward), and at the end of the video the
//    "reward earned" moment, after which the close control appears.
//
// Life: opened (the frame it appears, `started`), playing, closed (`closed` once, with how
// it ended). Who ends it follows the configured outcome: the person (taps on the controls,
// Back for close or skip, Enter for close) or the configuration on its own (watch to the
// end, skip at the first chance, end unknown). Real time drives it, so it runs on while the
// game stands paused underneath.
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/sdk/AdBackend.h"

#include <functional>
#include <string>
#include <string_view>

namespace gemhop::platform {

struct Sprite;

// What an ad advertises (data/ads/creatives.json).
struct AdCreative {
    std::string title = "GEMHOP";
    std::string tagline = "Run, jump, collect every gem!";
    std::string sprite = "icon_gem";
    std::string button = "PLAY FREE";
    Color background{0.17f, 0.22f, 0.40f, 1};
    Color accent{1.0f, 0.80f, 0.46f, 1};
};

class AdOverlay {
public:
    using SpriteLookup = std::function<const Sprite*(std::string_view)>;

    AdOverlay(AdNetwork network, AdKind kind, const AdKindSettings& settings, AdCreative creative, AdShowEvents events);

    // One frame: time passes and this frame's input acts. False once the ad has closed.
    bool update(double realTime, const Input& input, int canvasWidth, int canvasHeight);
    void draw(Painter& painter, const SpriteLookup& sprites) const;

    bool open() const { return !closed_; }
    bool rewardEarned() const { return rewarded_; }
    double elapsed() const { return elapsed_; }
    AdKind kind() const { return kind_; }
    AdNetwork network() const { return network_; }

    // The controls as they are now, in canvas pixels; empty while they are not offered.
    RectI closeControl() const;
    RectI skipControl() const;
    RectI actionControl() const;

private:
    bool closable() const;
    bool skippable() const;
    void finish(AdShowEnd end);
    void earnReward();
    void drawCreative(Painter& painter, const SpriteLookup& sprites) const;
    void drawVideoBar(Painter& painter) const;
    void drawRewardMoment(Painter& painter, const SpriteLookup& sprites) const;

    AdNetwork network_;
    AdKind kind_;
    AdKindSettings settings_;
    AdCreative creative_;
    AdShowEvents events_;
    double openedAt_ = -1;
    double elapsed_ = 0;
    int width_ = 384, height_ = 216;
    bool rewarded_ = false;
    bool closed_ = false;
};

}  // namespace gemhop::platform
