/*
 * Finds the Animator on its own object in awake and sets its speed to 1 on every enable.
 */
#include "world/MovingBGObject.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void MovingBGObject::awake() { anim = getComponent<platform::Animator>(); }

void MovingBGObject::onEnable() {
    if (anim) anim->speed = 1;
}

GEMHOP_COMPONENT(MovingBGObject, AnimatedWorldObject) {}

}  // namespace gemhop
