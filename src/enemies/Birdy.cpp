/*
 * Registers Birdy for reflection as a LoopingMonster, with no fields added.
 */
#include "enemies/Birdy.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Birdy, LoopingMonster) {}

}  // namespace gemhop
