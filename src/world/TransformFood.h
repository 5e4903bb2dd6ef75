#pragma once
// The growth food: turns the normal character super. A copy is two objects: the group
// (Rigidbody2D, kinematic until the food has risen; mirrored by negating its x scale)
// and its child with this component, the SpriteRenderer, the Animator and the solid
// BoxCollider (off while rising) that meets the character; the child's own children
// "SideStart" and "SideEnd" are the ends of the line that finds walls ahead.
//
// Life: rising out of the box (collider off) → walking at moveSpeed, turning back at
// whatever the side line hits on `layermask`, falling off edges (its vertical speed is
// left to gravity) → taken when the character touches it (score, and growth if the
// character was normal) or left behind. Play stopping holds it exactly where it is, at
// the velocity it had, its leaves still.
#include "world/PowerUp.h"

#include "platform/core/Math.h"

namespace gemhop::platform {
class Rigidbody2D;
}

namespace gemhop {

class TransformFood : public PowerUp {
public:
    static constexpr float kWalkingMass = 0.001f;

    // Level data ---------------------------------------------------------------------------
    int ScoreValue = 0;
    float moveSpeed = 2;  // signed; negative walks left
    platform::Ref<platform::Object> startPoint, endPoint;  // the side line
    platform::LayerMask layermask{};

    // Runtime ----------------------------------------------------------------------------------
    bool Appeared = false;
    bool frozen = false;
    platform::Vec2 velocityBeforeFreeze{};
    bool isColliding = false;

    platform::Ref<platform::Rigidbody2D> rb2D;  // the group's body

    void awake() override;
    void update() override;
    void onCollisionEnter(const platform::Contact& contact) override;

    void DetectSideCollide();
    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
