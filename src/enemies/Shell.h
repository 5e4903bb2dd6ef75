#pragma once
// A cannon's bullet. One object: this component, a trigger BoxCollider, a SpriteRenderer
// and an Animator (its flame), and the child "StompPos" whose height is the stomp line.
// The cannon (Cannon.h) makes the bullets and keeps them switched off until it fires.
//
// Life: pooled (off) → fired: it flies straight along its own horizontal axis at
// moveSpeed on layer 12, hurting a character that touches it (not while the character
// blinks after a hit) → stomped from above the stomp line, or touched from any side by
// a character with the star, it bounces the character and drops along its own
// vertical axis at fallSpeed on layer 16, where it meets nothing but the bottom
// shredders; no score → the left shredder (flying) or a bottom shredder switches it off,
// which puts it back in the pool. Play stopping freezes it where it is.
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class BoxCollider;
}

namespace gemhop {

class GameSoundManager;
class LevelManager;
class PlayerController;

class Shell : public MovableWorldObject {
public:
    static constexpr int kFlyingLayer = 12;
    static constexpr int kFallingLayer = 16;

    platform::Ref<PlayerController> player;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;
    platform::Ref<platform::Object> stompPos;
    platform::Ref<platform::BoxCollider> BoxCol;
    bool isFrozen = false;
    bool isFalling = false;
    float moveSpeed = 0;  // units a second along its own x (signed)
    float fallSpeed = 0;  // units a second along its own y (negative drops)
    float PlayerBounceForce = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
