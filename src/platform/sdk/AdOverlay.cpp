/*
 * Runs and draws one full-screen ad from its first frame to its end. update moves the clock,
 * applies the configured outcome and then the person's input, and reports through the events; draw
 * only reads the state that update left. The controls' rectangles come from the same functions for
 * hit tests and drawing, so what is seen is what can be tapped. Both the tests and the layout use
 * the canvas size of the last update, so update has to run before draw shows anything.
 */
#include "platform/sdk/AdOverlay.h"

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

namespace {

constexpr int kHeader = 16;
constexpr int kControl = 14;
constexpr Color kInk{0.10f, 0.11f, 0.17f, 1};
constexpr Color kWhite{1, 0.96f, 0.78f, 1};
constexpr Color kShade{0, 0, 0, 0.35f};

// `t` runs from 0 (all `a`) to 1 (all `b`); the result is opaque whatever the alphas were.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Counts a touch when it ends, not when it begins. The empty rectangle of a control that is not
// offered never matches.
bool tapped(const Input& input, const RectI& r) {
    if (r.empty()) return false;
    for (const Touch& t : input.touches())
        if (t.ended && r.contains(static_cast<int>(t.position.x), static_cast<int>(t.position.y))) return true;
    return false;
}

// Rounds up and stays at 1 or more: with 3 seconds to wait and 0.2 passed it shows 3, and a
// countdown never reads 0 while it is still displayed.
int secondsLeft(double until, double now) { return std::max(1, static_cast<int>(std::ceil(until - now))); }

// A small rounded control: a square with a light rim and a glyph or a short text.
void control(Painter& p, const RectI& r, std::string_view label, Color fill) {
    constexpr Color rim{1, 0.96f, 0.78f, 0.75f};
    p.fill({r.x + 1, r.y, r.w - 2, r.h}, rim);
    p.fill({r.x, r.y + 1, r.w, r.h - 2}, rim);
    p.fill({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, fill);
    p.text(label, {r.x, r.y + 1, r.w, r.h - 1}, TextAlign::MiddleCenter, kWhite);
}

}  // namespace

AdOverlay::AdOverlay(AdNetwork network, AdKind kind, const AdKindSettings& settings, AdCreative creative,
                     AdShowEvents events)
    : network_(network), kind_(kind), settings_(settings), creative_(std::move(creative)), events_(std::move(events)) {}

// A rewarded video ignores `closeAfter`: the end of the video is what makes it closable.
bool AdOverlay::closable() const {
    if (kind_ == AdKind::Rewarded) return rewarded_ || elapsed_ >= settings_.videoLength;
    return elapsed_ >= settings_.closeAfter;
}

// Earning the reward ends the skip offer, so from then on Back means close instead of skip.
bool AdOverlay::skippable() const {
    return kind_ == AdKind::Rewarded && !rewarded_ && elapsed_ >= settings_.skipAfter;
}

RectI AdOverlay::closeControl() const {
    return closable() && !closed_ ? RectI{width_ - kControl - 2, 1, kControl, kControl} : RectI{};
}

RectI AdOverlay::skipControl() const {
    return skippable() && !closed_ ? RectI{width_ - 46, height_ - 20, 42, kControl} : RectI{};
}

// Allows 6 pixels for each byte of the label plus 16, but at least 72: "PLAY FREE" needs 9 * 6 +
// 16 = 70 and gets 72. A rewarded video places it 14 pixels higher, which keeps it clear of the
// 24-pixel video bar.
RectI AdOverlay::actionControl() const {
    int w = std::max(72, static_cast<int>(creative_.button.size()) * 6 + 16);
    return {(width_ - w) / 2, height_ - (kind_ == AdKind::Rewarded ? 48 : 34), w, 16};
}

void AdOverlay::finish(AdShowEnd end) {
    if (closed_) return;
    // Set before the event goes out, so a listener that leads back here finds the ad closed and
    // `closed` fires at most once.
    closed_ = true;
    if (events_.closed) events_.closed(end);
}

void AdOverlay::earnReward() {
    if (rewarded_) return;
    rewarded_ = true;
    if (events_.rewardEarned) events_.rewardEarned();
}

// The order of the steps decides the result: an automatic skip comes before the reward, the reward
// before an automatic close, and the person's input last.
bool AdOverlay::update(double realTime, const Input& input, int canvasWidth, int canvasHeight) {
    if (closed_) return false;
    width_ = canvasWidth;
    height_ = canvasHeight;
    // A negative `openedAt_` means not yet shown. This frame's input is ignored, so the tap that
    // opened the ad cannot also act on it, and even a `closeAfter` of 0 leaves the ad up until the
    // next update.
    if (openedAt_ < 0) {  // the frame it appears: it starts, nothing ends yet
        openedAt_ = realTime;
        if (events_.started) events_.started();
        return true;
    }
    elapsed_ = realTime - openedAt_;

    const AdOutcome outcome = settings_.outcome;
    const bool rewarded = kind_ == AdKind::Rewarded;
    if (outcome == AdOutcome::Skip && (rewarded ? skippable() : closable())) {
        finish(AdShowEnd::Skipped);
        return false;
    }
    if (rewarded && !rewarded_ && elapsed_ >= settings_.videoLength) {
        // An unknown end takes the place of the reward, so `rewardEarned` is not sent for it.
        if (outcome == AdOutcome::Unknown) {
            finish(AdShowEnd::Unknown);
            return false;
        }
        earnReward();
    }
    // For a rewarded video this follows earnReward in the same update, so listeners get
    // `rewardEarned` first and `closed` second.
    if (outcome == AdOutcome::Watch && closable()) {
        finish(AdShowEnd::Completed);
        return false;
    }
    // Only interstitials are left for this case; a rewarded video with this outcome has already
    // ended above.
    if (outcome == AdOutcome::Unknown && !rewarded && closable()) {
        finish(AdShowEnd::Unknown);
        return false;
    }

    // The person's input; it counts for every outcome that is still waiting.
    const bool back = input.getKeyDown(BackKey) || input.getKeyDown(Key::PadBack) || input.getKeyDown(Key::PadB);
    const bool confirm = input.getKeyDown(Key::Enter) || input.getKeyDown(Key::PadA);
    // Back is shared by skip and close. With the default times it does nothing before 4 seconds,
    // skips from 4 to 12 and closes after the reward. Enter only closes, so it cannot forfeit a
    // reward.
    if (skippable() && (tapped(input, skipControl()) || back)) {
        finish(AdShowEnd::Skipped);
        return false;
    }
    if (closable() && (tapped(input, closeControl()) || back || confirm)) {
        finish(AdShowEnd::Completed);
        return false;
    }
    // A click is reported but leaves the ad open. It comes after the closing checks, so a frame
    // that closes the ad reports no click.
    if (tapped(input, actionControl()) && events_.clicked) events_.clicked();
    return true;
}

void AdOverlay::draw(Painter& p, const SpriteLookup& sprites) const {
    if (closed_ || openedAt_ < 0) return;
    const int W = width_, H = height_;

    // The advertiser's backdrop: a colour that deepens towards the bottom, with slow stripes.
    const int bands = 12;
    for (int i = 0; i < bands; ++i) {
        // Each height is the difference of two rounded edges, so the bands meet without gaps at
        // any canvas height: 220 pixels give edges 0, 18, 36, 55 and so on up to 220.
        RectI band{0, H * i / bands, W, H * (i + 1) / bands - H * i / bands};
        p.fill(band, mix(creative_.background, kInk, 0.45f * static_cast<float>(i) / bands));
    }
    // The stripes move 12 pixels a second and repeat every 48, so the pattern loops every 4
    // seconds without a jump. Starting at -48 lets a stripe slide in from the left edge.
    const int drift = static_cast<int>(elapsed_ * 12) % 48;
    for (int x = -48 + drift; x < W; x += 48) p.fill({x, kHeader, 16, H - kHeader}, {1, 1, 1, 0.04f});

    drawCreative(p, sprites);

    // The badge every ad carries, and who served it.
    p.fill({0, 0, W, kHeader}, kShade);
    p.fill({3, 4, 15, 9}, creative_.accent);
    p.text("Ad", {3, 4, 15, 9}, TextAlign::MiddleCenter, kInk);
    p.textAt(std::string(adNetworkName(network_)) + " test ad", 22, 5, {1, 1, 1, 0.7f});

    if (kind_ == AdKind::Rewarded) drawVideoBar(p);
    if (rewarded_) drawRewardMoment(p, sprites);

    if (RectI close = closeControl(); !close.empty()) {
        control(p, close, "X", mix(creative_.accent, kInk, 0.55f));
    } else if (kind_ == AdKind::Interstitial) {
        // The same square as closeControl, so the countdown turns into the X in place.
        RectI r{W - kControl - 2, 1, kControl, kControl};
        control(p, r, std::to_string(secondsLeft(settings_.closeAfter, elapsed_)), mix(creative_.background, kInk, 0.5f));
    }
}

void AdOverlay::drawCreative(Painter& p, const SpriteLookup& sprites) const {
    const int W = width_;
    const bool video = kind_ == AdKind::Rewarded;
    const Sprite* art = sprites ? sprites(creative_.sprite) : nullptr;
    const RectI action = actionControl();

    // Picture, title and line of text as one block, centred between the badge and the button.
    int scale = art && art->rect.h > 0 ? std::max(1, 64 / std::max(art->rect.w, art->rect.h)) : 0;
    // The scale is a whole number, which keeps the pixels even: a 16-pixel picture is drawn at 4
    // times its size, a 24-pixel one at 2, and one larger than 64 at its own size.
    int artW = art ? art->rect.w * scale : 0, artH = art ? art->rect.h * scale : 0;
    const int textH = 30;
    int block = artH + (art ? 10 : 0) + textH;
    // On a canvas 216 high, an interstitial with a 16 by 16 picture has a block of 64 + 10 + 30 =
    // 104 pixels; the button starts at 182, so the block starts at 16 + (182 - 16 - 104) / 2 = 47.
    // The minimum of 4 keeps a tall block from rising into the header.
    int top = kHeader + std::max(4, (action.y - kHeader - block) / 2);
    if (art) {
        int bob = static_cast<int>(std::lround(std::sin(elapsed_ * 3) * 2));
        int x = (W - artW) / 2;
        // The test for a positive length avoids a division by zero. A 64-pixel picture on a canvas
        // 384 wide goes from x = 24 to 24 + 272 = 296, 24 pixels from the right edge, and the
        // clamp holds it there once the video is over.
        if (video && settings_.videoLength > 0) {  // the video: the hero crosses the screen
            double t = std::clamp(elapsed_ / settings_.videoLength, 0.0, 1.0);
            x = static_cast<int>(std::lround(24 + t * (W - 48 - artW)));
        }
        // Uses `top` without the bob, so the shadow stays still while the picture moves above it.
        p.fill({x + 4, top + artH + 3, artW - 8, 3}, kShade);  // its shadow
        p.sprite(*art, {x, top + bob, artW, artH}, {1, 1, 1, 1});
        top += artH + 10;
    }
    p.text(creative_.title, {0, top, W, 16}, TextAlign::UpperCenter, creative_.accent, 2, false, kInk);
    p.text(creative_.tagline, {16, top + 19, W - 32, 10}, TextAlign::UpperCenter, kWhite, 1, false, kInk);

    const Sprite* button = sprites ? sprites("ui_button") : nullptr;
    if (button) p.sliced(*button, action, {1, 1, 1, 1});
    else p.fill(action, creative_.accent);
    p.text(creative_.button, {action.x, action.y + 1, action.w, action.h - 3}, TextAlign::MiddleCenter, kInk);
}

void AdOverlay::drawVideoBar(Painter& p) const {
    const int W = width_, H = height_;
    // The tiny minimum keeps the division below valid for a video length of 0.
    const double length = std::max(settings_.videoLength, 1e-6);
    const float done = static_cast<float>(std::clamp(elapsed_ / length, 0.0, 1.0));
    p.fill({0, H - 24, W, 24}, kShade);
    p.fill({4, H - 5, W - 8, 2}, {1, 1, 1, 0.25f});
    p.fill({4, H - 5, static_cast<int>((W - 8) * done), 2}, creative_.accent);
    std::string left = rewarded_ ? "Reward earned" : fmt::format("Reward in {}", secondsLeft(settings_.videoLength, elapsed_));
    p.textAt(left, 6, H - 17, kWhite);
    if (RectI skip = skipControl(); !skip.empty()) {
        control(p, skip, "SKIP >", kShade);
    } else if (!rewarded_ && settings_.skipAfter < settings_.videoLength) {
        p.text(fmt::format("Skip in {}", secondsLeft(settings_.skipAfter, elapsed_)), {W - 60, H - 19, 56, 10},
               TextAlign::MiddleRight, {1, 1, 1, 0.7f});
    }
}

void AdOverlay::drawRewardMoment(Painter& p, const SpriteLookup& sprites) const {
    const int W = width_, H = height_;
    // Leaves the header and the video bar undimmed, so the close control stays easy to see.
    p.fill({0, kHeader, W, H - kHeader - 24}, {0, 0, 0, 0.45f});
    RectI panel{(W - 184) / 2, (H - 72) / 2, 184, 66};
    if (const Sprite* frame = sprites ? sprites("ui_panel") : nullptr) p.sliced(*frame, panel, {1, 1, 1, 1});
    else p.fill(panel, kInk);
    p.text("REWARD EARNED!", {panel.x, panel.y + 9, panel.w, 16}, TextAlign::UpperCenter, creative_.accent, 2, false,
           kInk);
    // Three gems that hop in turn for a moment after the reward.
    if (const Sprite* gem = sprites ? sprites("icon_gem") : nullptr) {
        int gw = gem->rect.w * 2, gh = gem->rect.h * 2;
        for (int i = 0; i < 3; ++i) {
            // Each gem runs 1.2 radians behind the one before, about 0.2 seconds. The max cuts off
            // the lower half of the wave, so a gem rests between hops of up to 3 pixels.
            int hop = static_cast<int>(std::lround(std::max(0.0, std::sin(elapsed_ * 6 - i * 1.2)) * 3));
            RectI at{panel.x + panel.w / 2 + (i - 1) * (gw + 8) - gw / 2, panel.y + 29 - hop, gw, gh};
            p.sprite(*gem, at, {1, 1, 1, 1});
        }
    }
    p.text("Close the ad to collect it", {panel.x, panel.y + 50, panel.w, 10}, TextAlign::UpperCenter, kWhite);
}

}  // namespace gemhop::platform
