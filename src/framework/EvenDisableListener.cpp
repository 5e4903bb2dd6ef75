/*
 * Registers the component with EventListenerBase as its base, adding no fields.
 */
#include "framework/EvenDisableListener.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(EvenDisableListener, EventListenerBase) {}

}  // namespace gemhop
