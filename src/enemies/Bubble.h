#pragma once
// A harmless air bubble rising under water. One object: this component, a
// SpriteRenderer and a small trigger CircleCollider on the scenery layer (19), which
// meets only the shredders.
//
// Life: when created it takes a speed, an opacity, a size and a nudge from where it was
// placed, each drawn at random; then it rises for ever: above riseTop it starts again
// somewhere between respawnLow and respawnHigh, shifted sideways by up to respawnShift.
// Play stopping holds it where it is; the left shredder switches it off.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class SpriteRenderer;
}

namespace gemhop {

class Bubble : public MovableWorldObject {
public:
    bool isMoving = false;
    float moveSpeed = 0, startingAlpha = 0, startingX = 0, startingY = 0, bSize = 0;
    platform::Ref<platform::SpriteRenderer> spriteRend;
    platform::Color color{};
    // The world heights of the water it rises through: above riseTop it goes back down to
    // between respawnLow and respawnHigh, and sideways by up to respawnShift either way.
    float riseTop = 13, respawnLow = -9, respawnHigh = -6, respawnShift = 3;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
