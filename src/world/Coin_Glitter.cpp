/*
 * Finds its own Animator for the inherited Freeze and Unfreeze, and switches the object off
 * through DestroyIt so it can be shown again.
 */
#include "world/Coin_Glitter.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void Coin_Glitter::awake() { anim = getComponent<platform::Animator>(); }

void Coin_Glitter::DestroyIt() { object().setActive(false); }

GEMHOP_COMPONENT(Coin_Glitter, AnimatedWorldObject) { t.operation("DestroyIt", &Coin_Glitter::DestroyIt); }

}  // namespace gemhop
