#pragma once
// What the growth food and the star share: both come out of a reward box. The box spawns
// a copy at its spawn point and sets Appearing; the power-up (this component, on a child
// of the copy's group object) then rises towards endPos by at most appearSpeed a second
// with its collider off, and when it gets there (exactly: the step is capped) its
// collider goes on and it is available. Taking it and what it does is the kind's own.
// Its Animator (on its own object) stands while play stops.
#include "world/AnimatedWorldObject.h"

#include "platform/core/Ref.h"

namespace gemhop::platform {
class BoxCollider;
}

namespace gemhop {

class LevelManager;
class PlayerController;

class PowerUp : public AnimatedWorldObject {
public:
    // Level data ---------------------------------------------------------------------------
    platform::Ref<platform::Object> startPos, endPos;  // endPos: where the rise ends
    float appearSpeed = 1;  // units a second

    // Runtime ----------------------------------------------------------------------------------
    bool Appearing = false;  // set by the box that releases it

    // Found when created ---------------------------------------------------------------------
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<LevelManager> levelManager;
    platform::Ref<PlayerController> player;

    void awake() override;

protected:
    // One step of the rise; true on the step that reaches endPos (Appearing then false,
    // collider on).
    bool rise();
    // Its group object (the parent), switched off when taken.
    platform::Object& group() const;
    void addScore(int score);
};

}  // namespace gemhop
