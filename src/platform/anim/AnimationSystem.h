#pragma once
// Advances every Animator whose object is active, in frame step 5: by the frame's game
// time, or by the real frame time for those that ask for unscaled time. Animators join
// when they become active and leave when they become inactive, in that order; an
// update of a registered animator allocates nothing.
//
// It also makes the engine's assets find controllers by name under data/anim.
#include "platform/core/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace gemhop::platform {

class Animator;
class Engine;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    void animate(float dt) override;
    // "animators": the object, controller, state and time of every live animator.
    void dump(nlohmann::json& snapshot) const override;

    std::size_t animatorCount() const;

private:
    friend class Animator;
    void add(Animator& animator);
    void remove(Animator& animator);
    void compact();

    Engine& engine_;
    std::vector<Animator*> animators_;  // null where one left during an update
    bool dirty_ = false;
};

}  // namespace gemhop::platform
