#pragma once
// An axis-aligned box in world units: the exact bounds of a collider.
#include "platform/core/Math.h"

namespace gemhop::platform {

struct Bounds {
    Vec2 min{};
    Vec2 max{};

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Shrunk by `amount` on every side (grown when negative).
    Bounds shrunk(float amount) const { return {{min.x + amount, min.y + amount}, {max.x - amount, max.y - amount}}; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace gemhop::platform
