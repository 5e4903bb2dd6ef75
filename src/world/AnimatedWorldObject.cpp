/*
 * Stops and resumes the animation through the Animator's speed, so it goes on from the frame where
 * it stood.
 */
#include "world/AnimatedWorldObject.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void AnimatedWorldObject::Freeze() {
    if (anim) anim->speed = 0;
}

void AnimatedWorldObject::Unfreeze() {
    if (anim) anim->speed = 1;
}

GEMHOP_COMPONENT(AnimatedWorldObject, MovableWorldObject) { t.field("anim", &AnimatedWorldObject::anim); }

}  // namespace gemhop
