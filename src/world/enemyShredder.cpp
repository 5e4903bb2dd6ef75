/*
 * Registers the marker component with reflection; its empty body lists nothing.
 */
#include "world/enemyShredder.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(enemyShredder, platform::Component) {}

}  // namespace gemhop
