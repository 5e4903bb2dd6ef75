#pragma once
// A move of the replay search that steers by what it sees, frame by frame, to get one thing:
// a box's coins (go under the box, jump into it, land, again while it pays and its time
// lasts) or a coin in reach (run to it, jump as high as it sits). Random moves find these
// only by luck: a coin box of five knocks wants five well-placed jumps in a row, in time.
//
// Made of: the target, and the plan's own counters (frames played, the jump held). Life: made
// where the character stands, asked next() once a frame until it answers nothing; it also
// gives up when the target stops paying off (nothing knocked or taken for a while).
#include "Controls.h"
#include "RunStatus.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>

namespace gemhop::levels {

class TargetPlan {
public:
    enum class Kind { KnockBox, ReachCoin };

    // `target`: the box's RewardBox, or the coin's CollectableCoin.
    TargetPlan(Kind kind, platform::Ref<platform::Component> target) : kind_(kind), target_(std::move(target)) {}

    // The controls to hold for the next frame; nothing when the plan is over (never while the
    // jump is held, so the next move's jump is a new press).
    std::optional<Controls> next(const RunStatus& s);

    // Whether the plan can start from here: the box is within a short run and above the
    // character's head, within a jump's reach; the coin within a short run and a jump.
    static bool worthTrying(Kind kind, const platform::Component& target, const RunStatus& s);

private:
    std::optional<Controls> knock(const RunStatus& s);
    std::optional<Controls> reach(const RunStatus& s);
    Controls toward(float dx, float vx, float tolerance) const;
    Controls jumpFor(const RunStatus& s, bool start, int holdFrames);

    Kind kind_;
    platform::Ref<platform::Component> target_;
    int frames_ = 0;
    int sinceGain_ = 0;      // frames since the last knock or coin
    int lastKnocks_ = -1;
    int jumpHeld_ = 0;       // frames the jump has been held in this jump; 0: released
    int released_ = 2;       // frames since the jump was let go
};

}  // namespace gemhop::levels
