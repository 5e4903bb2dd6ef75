/*
 * Turns a box's local size and its object's transform into a world-space shape, from which the
 * axis-aligned bounds are computed.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(BoxCollider, Collider) { BoxCollider::reflect(t); }

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) { t.field("size", &BoxCollider::size_); }

void BoxCollider::setSize(Vec2 size) {
    // Written as !(x >= 0) so that NaN is refused too; 0 is allowed.
    if (!(size.x >= 0) || !(size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::error("BoxCollider on '{}': the size must be finite and not negative", object().path());
        return;
    }
    size_ = size;
    shapeChanged();
}

Collider::WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    Vec3 center = t.transformPoint(Vec3(offset()));
    Vec3 scale = t.lossyScale();
    WorldShape s;
    s.center = center.xy();
    s.angle = t.rotation();
    // fabs keeps a mirrored object's extents positive: size 2 at scale -3 gives a half size of 3.
    s.halfSize = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
    return s;
}

Bounds BoxCollider::bounds() const {
    WorldShape s = worldShape();
    Vec2 e = s.halfSize;
    if (s.angle != 0) {
        float r = s.angle * 3.14159265358979f / 180.0f;
        float c = std::fabs(std::cos(r)), n = std::fabs(std::sin(r));
        // Half extents of the upright box around the turned one: 2 by 1 at 90 degrees gives about
        // 1 by 2.
        e = {c * s.halfSize.x + n * s.halfSize.y, n * s.halfSize.x + c * s.halfSize.y};
    }
    return {s.center - e, s.center + e};
}

}  // namespace gemhop::platform
