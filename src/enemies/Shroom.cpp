/*
 * Registers Shroom as a Monster, adding no reflected fields of its own.
 */
#include "enemies/Shroom.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Shroom, Monster) {}

}  // namespace gemhop
