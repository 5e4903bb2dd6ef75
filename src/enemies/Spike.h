#pragma once
// Spikes that hurt a character touching them, unless it has the star or is still
// blinking after a hit. One object: this component, a trigger BoxCollider on the hazard
// layer (18) and a SpriteRenderer; its position is the middle of its foot, on the ground.
// Play stopping switches its collider off (and on again when play resumes, so a
// character standing in it is touched anew); the left shredder switches it off.
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class BoxCollider;
}

namespace gemhop {

class PlayerController;

class Spike : public MovableWorldObject {
public:
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<PlayerController> player;

    void awake() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
