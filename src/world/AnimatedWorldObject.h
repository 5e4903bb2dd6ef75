#pragma once
// A freezable world object whose animation stands while play stops: Freeze sets its
// Animator's speed to 0, Unfreeze back to 1. Coins, sparkles, flying coins, power-ups and
// springs build on it; where the Animator is (own object or a child) is the kind's to
// find.
#include "world/MovableWorldObject.h"

#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class AnimatedWorldObject : public MovableWorldObject {
public:
    platform::Ref<platform::Animator> anim;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
