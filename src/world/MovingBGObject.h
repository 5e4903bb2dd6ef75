#pragma once
// A background object that moves by its own animation (drifting clouds, swaying trees).
// It is the object with its Animator; the animation moves it or its children and
// nothing in it collides. Life: it plays from the moment it is switched on and stands
// still with the world whenever play stops, like every other world object.
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class MovingBGObject : public MovableWorldObject {
public:
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void onEnable() override;
    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
