/*
 * Registers Seahorse as a LoopingMonster and adds nothing to it.
 */
#include "enemies/Seahorse.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Seahorse, LoopingMonster) {}

}  // namespace gemhop
