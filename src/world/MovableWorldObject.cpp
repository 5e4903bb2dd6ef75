/*
 * Registers three operations by name; being virtual, each one reaches the override of the actual
 * object.
 */
#include "world/MovableWorldObject.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(MovableWorldObject, platform::Component) {
    t.operation("Freeze", &MovableWorldObject::Freeze);
    t.operation("Unfreeze", &MovableWorldObject::Unfreeze);
    t.operation("GotHit", &MovableWorldObject::GotHit);
}

}  // namespace gemhop
