#include "TargetPlan.h"

#include "CoinSources.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace gemhop::levels {

using namespace platform;

namespace {
constexpr float kBraking = 37.0f;       // units a second squared with no direction held (about)
constexpr float kUnderBox = 0.3f;       // close enough under a box to jump into it
constexpr float kUnderCoin = 0.35f;
constexpr int kFullJump = 27;           // frames of a jump held to its top
constexpr int kMaxFrames = 900;         // a plan is one move: it ends in 15 s at most
constexpr int kGiveUpAfter = 150;       // frames without a knock or a coin
constexpr float kBoxReachX = 6, kBoxReachUp = 5.5f;
constexpr float kCoinReachX = 5, kCoinReachUp = 4.5f, kCoinReachDown = 1.5f;

Vec3 positionOf(const Component& c) { return c.object().transform().position(); }
}  // namespace

bool TargetPlan::worthTrying(Kind kind, const Component& target, const RunStatus& s) {
    Vec3 at = positionOf(target);
    float dx = std::fabs(at.x - s.x), dy = at.y - s.y;
    if (kind == Kind::KnockBox)
        return s.grounded && dx < kBoxReachX && dy > 0.8f && dy < kBoxReachUp && CoinSources::read(&target).payable() > 0;
    return dx < kCoinReachX && dy > -kCoinReachDown && dy < kCoinReachUp && CoinSources::coinInLevel(&target.object());
}

Controls TargetPlan::toward(float dx, float vx, float tolerance) const {
    if (std::fabs(dx) <= tolerance) return control::None;
    bool movingToward = (dx > 0) == (vx > 0) && vx != 0;
    // Let go in time to stop where wanted (no direction held brakes).
    if (movingToward && vx * vx / (2 * kBraking) >= std::fabs(dx)) return control::None;
    return dx > 0 ? control::Right : control::Left;
}

Controls TargetPlan::jumpFor(const RunStatus& s, bool start, int holdFrames) {
    if (jumpHeld_ > 0) {
        // Let go at the top, at the hold wanted, or once the jump has stopped rising.
        if (jumpHeld_ >= holdFrames || (jumpHeld_ > 2 && s.vy <= 0)) {
            jumpHeld_ = 0;
            released_ = 0;
            return control::None;
        }
        ++jumpHeld_;
        return control::Jump;
    }
    ++released_;
    if (start && s.grounded && released_ >= 2) {
        jumpHeld_ = 1;
        return control::Jump;
    }
    return control::None;
}

std::optional<Controls> TargetPlan::next(const RunStatus& s) {
    Component* target = target_.get();
    bool over = !target || target->destroyed() || s.won || s.lost || ++frames_ > kMaxFrames || ++sinceGain_ > kGiveUpAfter;
    std::optional<Controls> c;
    if (!over) c = kind_ == Kind::KnockBox ? knock(s) : reach(s);
    if (c) return c;
    if (jumpHeld_ > 0) {
        // End with the jump let go.
        jumpHeld_ = 0;
        return control::None;
    }
    return std::nullopt;
}

std::optional<Controls> TargetPlan::knock(const RunStatus& s) {
    CoinSources::Box box = CoinSources::read(target_.get());
    if (box.payable() <= 0) return std::nullopt;
    if (lastKnocks_ >= 0 && box.knocksLeft < lastKnocks_) {
        sinceGain_ = 0;
        if (jumpHeld_ > 0) {
            // The head hit it: let go, to come down and jump again.
            jumpHeld_ = 0;
            released_ = 0;
        }
    }
    lastKnocks_ = box.knocksLeft;
    float dx = box.x - s.x;
    Controls move = toward(dx, s.vx, kUnderBox);
    bool under = std::fabs(dx) <= kUnderBox + 0.15f && std::fabs(s.vx) < 3.5f;
    return static_cast<Controls>(move | jumpFor(s, under, kFullJump));
}

std::optional<Controls> TargetPlan::reach(const RunStatus& s) {
    const Object& coin = target_->object();
    if (!CoinSources::coinInLevel(&coin)) return std::nullopt;
    Vec3 at = coin.transform().position();
    float dx = at.x - s.x, dy = at.y - s.y;
    Controls move = toward(dx, s.vx, kUnderCoin);
    // Jump when the coin is above and near enough to be met on the way up; hold it as long as
    // its height asks (a jump's top is about four units up).
    bool start = dy > 0.9f && std::fabs(dx) < 1.0f + std::fabs(s.vx) * 0.2f;
    int hold = std::clamp(static_cast<int>(std::ceil(dy * 6.5f)), 4, kFullJump);
    return static_cast<Controls>(move | jumpFor(s, start, hold));
}

}  // namespace gemhop::levels
