/*
 * Registers Wasp as a component based on LoopingMonster, adding no fields.
 */
#include "enemies/Wasp.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Wasp, LoopingMonster) {}

}  // namespace gemhop
