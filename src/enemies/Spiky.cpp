/*
 * Registers Spiky under Monster with no fields or operations added.
 */
#include "enemies/Spiky.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(Spiky, Monster) {}

}  // namespace gemhop
