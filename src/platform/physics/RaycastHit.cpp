/*
 * Reaches the hit object through its collider, so a miss gives null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace gemhop::platform {

Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

}  // namespace gemhop::platform
