/*
 * Halts and restarts the icon's Animator through its speed, so the animation goes on from where it
 * stood.
 */
#include "ui/GameUIIcons.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void GameUIIcons::awake() { anim = getComponent<platform::Animator>(); }

void GameUIIcons::Freeze() {
    if (anim) anim->speed = 0;
}

void GameUIIcons::Unfreeze() {
    // Sets 1 outright; a different speed held before Freeze is not brought back.
    if (anim) anim->speed = 1;
}

GEMHOP_COMPONENT(GameUIIcons, platform::Component) {
    t.field("anim", &GameUIIcons::anim);
    t.operation("Freeze", &GameUIIcons::Freeze);
    t.operation("Unfreeze", &GameUIIcons::Unfreeze);
}

}  // namespace gemhop
