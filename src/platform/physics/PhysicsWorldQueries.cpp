/*
 * Answers ray, segment and circle queries by handing Box2D a callback that filters fixtures and
 * turning what it gathered into colliders. A raycast is reduced to a linecast, so both share one
 * path. The linecast and the circle query check their arguments first, then flush pending
 * transform changes into the Box2D world and only then search it. Sensors, the ignored collider
 * and layers outside the mask are dropped inside the callbacks.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Object.h"
#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

namespace gemhop::platform {

using namespace box2d_math;

// ---------------------------------------------------------------------------
// Queries

namespace {

struct ClosestHit final : b2RayCastCallback {
    LayerMask mask;
    const Collider* ignore = nullptr;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;

    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
        // Returning -1 tells Box2D to go on as if this fixture were not there, leaving the ray's
        // length as it was.
        if (f->IsSensor()) return -1;
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (!c || c == ignore || !mask.contains(c->object().layer())) return -1;
        // Fixtures arrive in no order of distance, but each accepted hit shortens the ray, so the
        // last one stored is the nearest.
        fixture = f;
        point = p;
        normal = n;
        fraction = fr;
        return fr;  // only closer hits from now on
    }
};

struct Candidates final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    LayerMask mask;
    const Collider* ignore = nullptr;
    std::span<Collider*> out;
    int count = 0;

    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor()) return true;
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (!c || c == ignore || !mask.contains(c->object().layer())) return true;
        // The exact shapes, without Box2D's contact skin.
        b2DistanceInput input;
        // With useRadii off, the distance runs between bare cores: the query's centre against a
        // box outline or another circle's centre. The radii are added by hand in reach. A query of
        // radius 0.5 against a circle of radius 1 reaches 1.5, so centres 1.4 apart overlap.
        input.proxyA.Set(&circle, 0);
        input.proxyB.Set(f->GetShape(), 0);
        input.transformA = identity;
        input.transformB = f->GetBody()->GetTransform();
        input.useRadii = false;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        float reach = circle.m_radius + (f->GetShape()->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : 0.0f);
        if (output.distance >= reach) return true;
        for (int i = 0; i < count; ++i)
            if (out[static_cast<size_t>(i)] == c) return true;
        out[static_cast<size_t>(count++)] = c;
        // False ends the search once out is full, which keeps the write above in bounds.
        return count < static_cast<int>(out.size());
    }
};

}  // namespace

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, const Collider* ignore) {
    RaycastHit hit;
    if (!finite(origin) || !finite(direction) || !(distance > 0) || std::isnan(distance)) return hit;
    float len = direction.length();
    if (!(len > 0) || !std::isfinite(len)) return hit;
    if (!std::isfinite(distance)) distance = 1e6f;
    // The direction need not be a unit vector: (3, 4) with distance 10 is scaled by 10 / 5 and
    // ends at origin + (6, 8).
    Vec2 end = origin + direction * (distance / len);
    return linecast(origin, end, mask, ignore);
}

RaycastHit PhysicsWorld::linecast(Vec2 start, Vec2 end, LayerMask mask, const Collider* ignore) {
    RaycastHit hit;
    if (!finite(start) || !finite(end) || mask.bits == 0) return hit;
    b2Vec2 p1 = toB2(start), p2 = toB2(end);
    // Box2D aborts on a ray of length zero.
    if (!((p2 - p1).LengthSquared() > 0)) return hit;
    syncForQueries();
    ClosestHit cb;
    cb.mask = mask;
    cb.ignore = ignore;
    world_.RayCast(&cb, p1, p2);
    if (!cb.fixture) return hit;
    hit.collider = colliderOf(cb.fixture);
    hit.point = fromB2(cb.point);
    hit.normal = fromB2(cb.normal);
    hit.fraction = cb.fraction;
    hit.distance = cb.fraction * (p2 - p1).Length();
    return hit;
}

// Returns how many entries of out were filled, in the order Box2D visits them, not by distance.
// Colliders beyond its size are left out.
int PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> out,
                                const Collider* ignore) {
    if (out.empty() || !finite(center) || !(radius >= 0) || !std::isfinite(radius) || mask.bits == 0) return 0;
    syncForQueries();
    Candidates cb;
    cb.circle.m_p = toB2(center);
    cb.circle.m_radius = radius;
    cb.identity.SetIdentity();
    cb.mask = mask;
    cb.ignore = ignore;
    cb.out = out;
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    world_.QueryAABB(&cb, box);
    return cb.count;
}

}  // namespace gemhop::platform
