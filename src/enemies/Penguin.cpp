/*
 * Registers Penguin as a Monster with no fields of its own.
 */
#include "enemies/Penguin.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Penguin, Monster) {}

}  // namespace gemhop
