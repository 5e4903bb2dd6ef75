#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Object.h"
#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

using namespace box2d_math;

// ---------------------------------------------------------------------------
// Colliders

void PhysicsWorld::enableCollider(Collider& c) {
    if (c.fixture_) return;
    registerCollider(c);
    if (Rigidbody2D* rb = nearestBody(c)) {
        b2Body* body = ensureBody(*rb);
        // Its pose is where the shape is measured from (a body of many colliders that
        // stands still is not looked over for each one added).
        if (rb->transform().version() != rb->syncedVersion_) syncBody(*rb);
        c.body_ = rb;
        rb->colliders_.push_back(&c);
        createFixture(c, *body);
        applyMass(*rb);
        return;
    }
    c.body_.reset();
    Pose pose = poseOf(c.transform());
    if (!finitePose(pose)) {
        Log::error("Collider on '{}': its position is not finite; placed at the origin", c.object().path());
        pose = {{0, 0}, 0};
    }
    // One body each: Box2D looks for an existing contact along one body's contact list,
    // so a body shared by many colliders makes every new pair slower.
    b2BodyDef def;
    def.position = pose.position;
    def.angle = pose.angle;
    def.allowSleep = false;
    if (c.hostMoved_) {
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.fixedRotation = true;
    }
    c.host_ = world_.CreateBody(&def);
    createFixture(c, *c.host_);
    if (c.hostMoved_) {
        b2MassData md;
        md.mass = kKinematicMass;
        md.center.SetZero();
        md.I = 0;
        c.host_->SetMassData(&md);
        listAdd(movedHosted_, c);
    }
}

void PhysicsWorld::createFixture(Collider& c, b2Body& body) {
    c.localShape_ = localShapeOf(c, body);
    const auto& s = c.localShape_;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (s.circle) {
        circle.m_p = toB2(s.center);
        circle.m_radius = s.radius;
        def.shape = &circle;
    } else {
        polygon.SetAsBox(s.halfSize.x, s.halfSize.y, toB2(s.center), s.angle * kDegToRad);
        def.shape = &polygon;
    }
    def.density = 1;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtureLayer_ = c.object().layer();
    c.syncedVersion_ = c.transform().version();
    c.fixture_ = body.CreateFixture(&def);
}

// The collider's shape in its body's space.
Collider::WorldShape PhysicsWorld::localShapeOf(const Collider& c, const b2Body& body) {
    Collider::WorldShape w = c.worldShape();
    Collider::WorldShape local = w;
    float bodyAngle = body.GetAngle();
    Vec2 d = w.center - fromB2(body.GetPosition());
    local.center = rotate(d, -bodyAngle);
    local.angle = w.angle - bodyAngle * kRadToDeg;
    local.halfSize = {std::max(kMinExtent, std::isfinite(w.halfSize.x) ? w.halfSize.x : kMinExtent),
                      std::max(kMinExtent, std::isfinite(w.halfSize.y) ? w.halfSize.y : kMinExtent)};
    local.radius = std::max(kMinExtent, std::isfinite(w.radius) ? w.radius : kMinExtent);
    if (!finite(local.center)) local.center = {};
    if (!std::isfinite(local.angle)) local.angle = 0;
    return local;
}

bool PhysicsWorld::sameShape(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    return a.circle == b.circle && a.center == b.center && a.angle == b.angle && a.halfSize == b.halfSize &&
           a.radius == b.radius;
}

// Recomputes the collider's shape in its body's space; when it differs from the
// fixture's, edits the fixture in place (the caller resynchronises the body) and
// returns true.
bool PhysicsWorld::refreshShape(Collider& c, const b2Body& body) {
    Collider::WorldShape local = localShapeOf(c, body);
    if (sameShape(local, c.localShape_)) return false;
    c.localShape_ = local;
    if (!c.fixture_) return true;
    b2Shape* shape = c.fixture_->GetShape();
    if (local.circle && shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = toB2(local.center);
        circle->m_radius = local.radius;
    } else if (!local.circle && shape->GetType() == b2Shape::e_polygon) {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(local.halfSize.x, local.halfSize.y, toB2(local.center),
                                                      local.angle * kDegToRad);
    }
    return true;
}

void PhysicsWorld::destroyHostOrFixture(Collider& c) {
    if (!c.fixture_) return;
    if (c.host_) {
        if (c.hostMoved_) listRemove(movedHosted_, c);
        forgetDirty(c);
        world_.DestroyBody(c.host_);  // ends its contacts at once
        c.host_ = nullptr;
    } else if (Rigidbody2D* rb = c.body_.get(); rb && rb->body_) {
        std::erase(rb->colliders_, &c);
        rb->body_->DestroyFixture(c.fixture_);  // ends its contacts at once
        applyMass(*rb);
    }
    c.fixture_ = nullptr;
}

void PhysicsWorld::disableCollider(Collider& c) {
    if (!c.fixture_) return;
    destroyHostOrFixture(c);
    releaseHeld(c);
    deliverReports();
}

void PhysicsWorld::forgetCollider(Collider& c, bool quietly) {
    if (!c.registered_) return;
    if (quietly) ++muted_;
    disableCollider(c);
    releaseHeld(c);
    if (quietly) --muted_;
    deliverReports();
    Slot& s = slots_[c.slot_];
    s.collider = nullptr;
    ++s.generation;
    freeSlots_.push_back(c.slot_);
    c.registered_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::colliderShapeChanged(Collider& c) {
    if (!c.fixture_) return;
    b2Body* body = c.fixture_->GetBody();
    if (!refreshShape(c, *body)) return;
    resync(*body);
    if (Rigidbody2D* rb = c.body_.get()) applyMass(*rb);
}

void PhysicsWorld::colliderTriggerChanged(Collider& c) {
    if (!c.fixture_) return;
    // A new fixture: what it touched ends now and begins again, as the new kind, next step.
    destroyHostOrFixture(c);
    releaseHeld(c);
    enableCollider(c);
    deliverReports();
}

void PhysicsWorld::colliderMaterialChanged(Collider& c) {
    if (!c.fixture_) return;
    c.fixture_->SetFriction(c.friction_);
    c.fixture_->SetRestitution(c.bounciness_);
    for (b2ContactEdge* e = c.fixture_->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == c.fixture_ || e->contact->GetFixtureB() == c.fixture_) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}

// Moves a collider onto the body it now belongs to, keeping its reported contacts:
// pairs that touch again in the next step report nothing.
void PhysicsWorld::rehome(Collider& c) {
    holdContacts(c);
    destroyHostOrFixture(c);
    enableCollider(c);
}

void PhysicsWorld::holdContacts(Collider& c) {
    if (!c.fixture_) return;
    for (b2ContactEdge* e = c.fixture_->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (contact->GetFixtureA() != c.fixture_ && contact->GetFixtureB() != c.fixture_) continue;
        auto it = findReported(contact);
        if (it == reported_.end()) continue;
        Collider* a = colliderOf(contact->GetFixtureA());
        Collider* b = colliderOf(contact->GetFixtureB());
        held_.push_back({idOf(*a), idOf(*b), it->trigger});
        reported_.erase(it);
    }
}

// The collider left the world: its held-back exits go out now.
void PhysicsWorld::releaseHeld(const Collider& c) {
    if (held_.empty()) return;
    ColliderId id = idOf(c);
    for (size_t i = 0; i < held_.size();) {
        const Held& h = held_[i];
        if (h.a == id || h.b == id) {
            if (muted_ == 0) queue_.push_back({h.a, h.b, h.trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, {}, {}});
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// After a step: held pairs that did not begin again have ended.
void PhysicsWorld::expireHeld() {
    for (const Held& h : held_)
        queue_.push_back({h.a, h.b, h.trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, {}, {}});
    held_.clear();
}

// A collider without a body was moved by code: from now on it stands on a
// pseudo-kinematic body of its own and is reported like a kinematic one.
void PhysicsWorld::promote(Collider& c) {
    holdContacts(c);
    destroyHostOrFixture(c);
    c.hostMoved_ = true;
    enableCollider(c);
}

// ---------------------------------------------------------------------------
// Transforms

bool PhysicsWorld::refreshLayer(Collider& c) {
    int layer = c.object().layer();
    if (layer == c.fixtureLayer_) return false;
    c.fixtureLayer_ = layer;
    c.fixture_->Refilter();
    return true;
}

}  // namespace gemhop::platform
