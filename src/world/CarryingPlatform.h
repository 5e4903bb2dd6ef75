#pragma once
// The base of the platforms that carry the character: the shuttle, the elevator and the
// falling platform. The platform is one object: its picture (usually on a child with
// its own Animator), the solid BoxCollider on the ground layer that the character
// stands on (`deck`), and the kind's component. The character's feet trigger
// ("Player_Foot") touching the deck attaches the character; leaving it detaches it.
//
// A platform moves in late update, after the character has made its own move of the
// frame, so the character is never cast against a platform that moves later in the same
// frame. Each move gives the character its vertical part while attached (never the
// sideways part); going down, only as far as the ground below lets it, so a platform
// sinking into the ground leaves the character standing there. A platform rising into the feet of a character that has only just
// landed on it (not yet reported as attached) lifts it onto its top instead of passing
// through it, whatever its speed.
#include "world/MovableWorldObject.h"

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class BoxCollider;
}

namespace gemhop {

class PlayerController;

class CarryingPlatform : public MovableWorldObject {
public:
    bool isPlayerAttached = false;
    platform::Ref<PlayerController> player;
    platform::Ref<platform::BoxCollider> deck;

    void awake() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void onTriggerExit(const platform::Contact& contact) override;

protected:
    // Moves the platform to `position` and the character with it as above.
    void moveTo(platform::Vec3 position);
    // The character's feet have come onto the deck (after isPlayerAttached is set).
    virtual void footArrived() {}

private:
    static float roomBelow(const PlayerController& p, float wanted);
};

}  // namespace gemhop
