/*
 * Registers the component under EventListenerBase, with no fields of its own.
 */
#include "framework/EventDestroyListener.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(EventDestroyListener, EventListenerBase) {}

}  // namespace gemhop
