/*
 * Registers Rabbit under Monster, adding no fields or operations.
 */
#include "enemies/Rabbit.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Rabbit, Monster) {}

}  // namespace gemhop
