#include "world/MovingBGObject.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void MovingBGObject::awake() { anim = getComponent<platform::Animator>(); }

void MovingBGObject::onEnable() {
    if (anim) anim->speed = 1;
}

void MovingBGObject::Freeze() {
    if (anim) anim->speed = 0;
}

void MovingBGObject::Unfreeze() {
    if (anim) anim->speed = 1;
}

GEMHOP_COMPONENT(MovingBGObject, MovableWorldObject) { t.field("anim", &MovingBGObject::anim); }

}  // namespace gemhop
