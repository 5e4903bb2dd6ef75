#pragma once
// The result of a ray cast or line cast: the closest collider hit, or nothing.
#include "platform/core/Math.h"

namespace gemhop::platform {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;  // nullptr: nothing was hit
    Vec2 point{};                  // where the ray met the collider's surface
    Vec2 normal{};                 // the surface normal there, pointing back along the ray
    float distance = 0;            // from the ray's origin to `point`
    float fraction = 0;            // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
    Object* object() const;        // the hit collider's object
};

}  // namespace gemhop::platform
