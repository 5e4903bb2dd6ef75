#pragma once
// A fire bar: a row of flames that turns about its pivot (its first flame) at a steady
// rate. One object: this component, a SpriteRenderer (the bar, pivot at its first
// flame), an Animator (its glow, a state per look) and a trigger BoxCollider on the
// hazard layer (18) laid along the bar. Four looks: long or short, on land or under
// water (isLong, isSea); the collider's horizontal offset and width follow the length.
//
// Life: turning every physics step by rotateVelocity degrees a second, clockwise when
// isClockWise; it hurts a character that touches it unless the character has the star,
// blinking or not. Play stopping freezes it where it is.
#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace gemhop::platform

namespace gemhop {

class LevelManager;

class RotatingFireStick : public MovableWorldObject {
public:
    float rotateVelocity = 0;  // degrees a second
    bool isClockWise = false;
    bool isLong = false;
    bool isSea = false;
    platform::AssetRef<platform::Sprite> long_ground, short_ground, long_sea, short_sea;
    float longColOffset = 0, longColSize = 0, shortColOffset = 0, shortColSize = 0;
    bool isFrozen = false;
    platform::Ref<platform::SpriteRenderer> spriteRend;
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<LevelManager> levelManager;
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;

    // The glow state of the chosen look: "long_ground", "short_ground", "long_sea" or "short_sea".
    const char* lookName() const;
};

}  // namespace gemhop
