#pragma once
// A platform that starts falling for good the moment the character's feet touch it,
// at YVelocity, carrying the character down while it stays on (see CarryingPlatform).
// It stands still while play stops. Its picture's Animator (if any) gets "isFalling"
// when the fall starts. Once it has fallen a view's height below the view it switches
// itself off, so a platform gone down a pit costs nothing more.
#include "world/CarryingPlatform.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class Falling_Platform : public CarryingPlatform {
public:
    bool isFalling = false;
    bool isFrozen = false;
    float YVelocity = -3;  // negative
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void lateUpdate() override;

    void Freeze() override;
    void Unfreeze() override;

protected:
    void footArrived() override;
};

}  // namespace gemhop
