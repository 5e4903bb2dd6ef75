#pragma once
// A ball of fire that leaps up out of lava to a top point and drops back, over and
// over. A group: the outer object (what the left shredder switches off) holds the
// fireball, with this component, a trigger CircleCollider on the hazard layer (18), a
// SpriteRenderer and an Animator (its flicker), and the two markers "Lowest" and
// "Highest" (only their heights count).
//
// Life: waiting below the bottom (waitLeft) → rising at moveSpeed until above the top
// → falling at the same speed, drawn upside down, until below the bottom → waiting
// waitDuration, and again. The end of a wait sounds "fireball" unless the ball is left
// of the view. It hurts a character that touches it unless the character has the star,
// blinking or not. Play stopping freezes it where it is.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class Animator;
class Camera;
}  // namespace gemhop::platform

namespace gemhop {

class GameSoundManager;
class LevelManager;
class PlayerController;

class UpDownFireball : public MovableWorldObject {
public:
    platform::Ref<platform::Object> lowestPosition, highestPosition;
    bool isMoving = true;
    bool isToHighest = true;
    float moveSpeed = 0;
    float waitDuration = 0;
    float waitLeft = 0.1f;
    platform::Vec3 zeroPos{0, 0, 0};  // viewport point: its world x is the left limit for the sound
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Animator> anim;
    platform::Ref<PlayerController> player;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
