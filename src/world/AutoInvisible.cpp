/*
 * Registers Disable as an operation, so that it can be called by name.
 */
#include "world/AutoInvisible.h"

#include "platform/core/Reflection.h"

namespace gemhop {

void AutoInvisible::Disable() { object().setActive(false); }

GEMHOP_COMPONENT(AutoInvisible, platform::Component) { t.operation("Disable", &AutoInvisible::Disable); }

}  // namespace gemhop
