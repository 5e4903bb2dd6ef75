/*
 * Keeps a circle's local radius and derives its world shape and bounds from the object's
 * transform; a change of radius is passed on through shapeChanged().
 */
#include "platform/physics/CircleCollider.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(CircleCollider, Collider) { CircleCollider::reflect(t); }

void CircleCollider::reflect(TypeBuilder<CircleCollider>& t) { t.field("radius", &CircleCollider::radius_); }

void CircleCollider::setRadius(float radius) {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::error("CircleCollider on '{}': the radius must be finite and not negative", object().path());
        return;
    }
    radius_ = radius;
    shapeChanged();
}

Collider::WorldShape CircleCollider::worldShape() const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    WorldShape s;
    s.circle = true;
    s.center = t.transformPoint(Vec3(offset())).xy();
    s.angle = t.rotation();
    // The shape stays a circle under uneven scale, so the larger axis wins and mirroring is
    // ignored: radius 0.5 at scale (2, -3) gives 1.5.
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

Bounds CircleCollider::bounds() const {
    WorldShape s = worldShape();
    // The angle plays no part, since a turned circle fills the same box.
    return {{s.center.x - s.radius, s.center.y - s.radius}, {s.center.x + s.radius, s.center.y + s.radius}};
}

}  // namespace gemhop::platform
