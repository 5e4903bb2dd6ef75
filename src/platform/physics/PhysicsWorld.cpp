#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// Shapes never get thinner than this (Box2D cannot build an empty polygon).
constexpr float kMinExtent = 0.0005f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 rotate(Vec2 v, float radians) {
    if (radians == 0) return v;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Pose {
    b2Vec2 position;
    float angle;  // radians
};

Pose poseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.rotation() * kDegToRad};
}

bool samePose(const b2Body& body, const Pose& pose) {
    return body.GetPosition() == pose.position && body.GetAngle() == pose.angle;
}

bool finitePose(const Pose& p) { return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle); }

void resync(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings), world_(toB2(settings.gravity())) {
    world_.SetAllowSleeping(false);  // sleeping bodies stop reporting
    world_.SetContinuousPhysics(settings.continuous());
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    queue_.reserve(256);
    reported_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive the world: leave them nothing to touch.
    for (Slot& s : slots_)
        if (Collider* c = s.collider) {
            c->world_ = nullptr;
            c->fixture_ = nullptr;
            c->host_ = nullptr;
            c->registered_ = false;
            c->listIndex_ = -1;
            c->dirtyIndex_ = -1;
        }
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->listIndex_ = -1;
        rb->dirtyIndex_ = -1;
    }
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

PhysicsWorld* PhysicsWorld::of(const Component& component) {
    PhysicsSystem* system = PhysicsSystem::of(component.object().scene().engine());
    return system ? &system->world() : nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!finite(gravity)) {
        Log::error("Physics gravity must be finite");
        return;
    }
    settings_.setGravity(gravity);
    world_.SetGravity(toB2(gravity));
}

void PhysicsWorld::setLayersMeet(int a, int b, bool meet) {
    if (settings_.meets(a, b) == meet) return;
    settings_.setMeets(a, b, meet);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        bool any = false;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = colliderOf(f);
            if (c && (c->fixtureLayer_ == a || c->fixtureLayer_ == b)) {
                f->Refilter();
                any = true;
            }
        }
        if (any) resync(*body);
    }
}

int PhysicsWorld::colliderCount() const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.collider && s.collider->fixture_) ++n;
    return n;
}

void PhysicsWorld::bodyMoved(Rigidbody2D& rb) {
    if (rb.dirtyIndex_ >= 0 || !rb.body_ || &rb == writingBack_) return;
    rb.dirtyIndex_ = static_cast<int>(dirtyBodies_.size());
    dirtyBodies_.push_back(&rb);
}

void PhysicsWorld::colliderMoved(Collider& c) {
    if (!c.fixture_) return;
    if (!c.host_) {
        if (c.body_.rawUnchecked() == writingBack_) return;  // the step put it there
        if (Rigidbody2D* rb = c.body_.get()) bodyMoved(*rb);
        return;
    }
    if (c.dirtyIndex_ >= 0) return;
    c.dirtyIndex_ = static_cast<int>(dirtyHosted_.size());
    dirtyHosted_.push_back(&c);
}

void PhysicsWorld::forgetDirty(Rigidbody2D& rb) {
    if (rb.dirtyIndex_ < 0) return;
    dirtyBodies_[static_cast<size_t>(rb.dirtyIndex_)] = nullptr;
    rb.dirtyIndex_ = -1;
}

void PhysicsWorld::forgetDirty(Collider& c) {
    if (c.dirtyIndex_ < 0) return;
    dirtyHosted_[static_cast<size_t>(c.dirtyIndex_)] = nullptr;
    c.dirtyIndex_ = -1;
}

template <class T>
void PhysicsWorld::listAdd(std::vector<T*>& list, T& item) {
    item.listIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::listRemove(std::vector<T*>& list, T& item) {
    int i = item.listIndex_;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != &item) return;
    T* last = list.back();
    list[static_cast<size_t>(i)] = last;
    last->listIndex_ = i;
    list.pop_back();
    item.listIndex_ = -1;
}

// ---------------------------------------------------------------------------
// Identities

Collider* PhysicsWorld::colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

PhysicsWorld::Kind PhysicsWorld::kindOf(b2Fixture* f) {
    auto* rb = reinterpret_cast<const Rigidbody2D*>(f->GetBody()->GetUserData().pointer);
    if (rb) {
        switch (rb->bodyType_) {
            case BodyType::Static: return Kind::Static;
            case BodyType::Kinematic: return Kind::Kinematic;
            case BodyType::Dynamic: return Kind::Dynamic;
        }
    }
    Collider* c = colliderOf(f);
    return c && c->hostMoved_ ? Kind::Kinematic : Kind::Static;
}

// Triggers report whenever one side is not static; solid contacts only when one side
// is dynamic (a kinematic body touching a static or kinematic one reports nothing).
bool PhysicsWorld::reportable(b2Fixture* a, b2Fixture* b) {
    Kind ka = kindOf(a), kb = kindOf(b);
    if (ka == Kind::Static && kb == Kind::Static) return false;
    if (a->IsSensor() || b->IsSensor()) return true;
    return ka == Kind::Dynamic || kb == Kind::Dynamic;
}

Collider* PhysicsWorld::lookup(ColliderId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.collider : nullptr;
}

void PhysicsWorld::registerCollider(Collider& c) {
    if (c.registered_) return;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].collider = &c;
    c.slot_ = slot;
    c.generation_ = slots_[slot].generation;
    c.registered_ = true;
    c.world_ = this;
}

// ---------------------------------------------------------------------------
// Bodies

Rigidbody2D* PhysicsWorld::nearestBody(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent())
        for (auto& component : o->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb != leaving_ && !rb->destroyed()) return rb;
        }
    return nullptr;
}

b2Body* PhysicsWorld::ensureBody(Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    Pose pose = poseOf(rb.transform());
    if (!finitePose(pose)) {
        Log::error("Rigidbody2D on '{}': its position is not finite; placed at the origin", rb.object().path());
        pose = {{0, 0}, 0};
    }
    b2BodyDef def;
    def.type = rb.bodyType_ == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = pose.position;
    def.angle = pose.angle;
    def.fixedRotation = rb.fixedRotation_;
    def.allowSleep = false;
    def.enabled = rb.isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.world_ = this;
    rb.syncedVersion_ = rb.transform().version();
    listAdd(bodies_, rb);
    applyMode(rb);
    return rb.body_;
}

// Gravity scale, mass and velocity for the body's type.
void PhysicsWorld::applyMode(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || rb.bodyType_ == BodyType::Static) return;
    bool kinematic = rb.bodyType_ == BodyType::Kinematic;
    body->SetGravityScale(kinematic ? 0.0f : rb.gravityScale_);
    body->SetLinearVelocity(toB2(rb.velocity_));
    if (kinematic) body->SetAngularVelocity(0);
    applyMass(rb);
}

void PhysicsWorld::applyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    if (rb.bodyType_ == BodyType::Kinematic) {
        // Centred on the body's origin so that its step is exact.
        md.mass = kKinematicMass;
        md.center.SetZero();
        md.I = 0;
    } else {
        body->ResetMassData();  // density 1: the shape's centre and inertia
        body->GetMassData(&md);
        float scale = md.mass > 0 ? rb.mass_ / md.mass : 0.0f;
        if (md.mass <= 0) md.center.SetZero();
        md.mass = rb.mass_;
        md.I *= scale;
    }
    body->SetMassData(&md);
}

void PhysicsWorld::enableBody(Rigidbody2D& rb) {
    b2Body* body = ensureBody(rb);
    if (!body->IsEnabled()) {
        rb.syncedVersion_ = rb.transform().version() + 1;  // check its pose now
        syncBody(rb);
        body->SetEnabled(true);
    }
    // Colliders below that stood on their own or on a farther body now belong here.
    rehomeSubtree(rb.object(), rb);
}

void PhysicsWorld::rehomeSubtree(Object& o, Rigidbody2D& rb) {
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.components().size(); ++i) {
        auto* c = dynamic_cast<Collider*>(o.components()[i].get());
        if (c && c->fixture_ && c->body_.get() != &rb && nearestBody(*c) == &rb) rehome(*c);
    }
    for (size_t i = 0; i < o.children().size(); ++i) {
        Object& child = *o.children()[i];
        // A child with a body of its own keeps its colliders.
        if (child.getComponent<Rigidbody2D>()) continue;
        rehomeSubtree(child, rb);
    }
}

void PhysicsWorld::disableBody(Rigidbody2D& rb) {
    if (!rb.body_ || !rb.body_->IsEnabled()) return;
    if (rb.destroyed()) {
        // Going for good: colliders that stay hand their contacts on to their next body.
        forgetBody(rb);
        return;
    }
    if (rb.bodyType_ != BodyType::Static) rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
    rb.body_->SetEnabled(false);  // ends its contacts at once
    for (Collider* c : rb.colliders_) releaseHeld(*c);
    deliverReports();
}

void PhysicsWorld::dropBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    ++muted_;
    for (Collider* c : rb.colliders_) {
        releaseHeld(*c);
        c->fixture_ = nullptr;
        c->body_.reset();
    }
    rb.colliders_.clear();
    world_.DestroyBody(rb.body_);
    --muted_;
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    listRemove(bodies_, rb);
    forgetDirty(rb);
}

void PhysicsWorld::forgetBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Colliders still in the world move to the next body up, or stand on their own.
    std::vector<Collider*> colliders = std::move(rb.colliders_);
    rb.colliders_.clear();
    leaving_ = &rb;
    for (Collider* c : colliders) {
        holdContacts(*c);
        rb.body_->DestroyFixture(c->fixture_);
        c->fixture_ = nullptr;
        c->body_.reset();
    }
    world_.DestroyBody(rb.body_);  // ends what is left at once
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    listRemove(bodies_, rb);
    forgetDirty(rb);
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) enableCollider(*c);
        else releaseHeld(*c);
    leaving_ = nullptr;
    deliverReports();
}

void PhysicsWorld::bodyTypeChanged(Rigidbody2D& rb, BodyType before) {
    b2Body* body = rb.body_;
    if (!body) return;
    if (before != BodyType::Static) {
        // Keep the velocity across the switch (the kinematic one is ours, the dynamic one Box2D's).
        if (before == BodyType::Dynamic) rb.velocity_ = fromB2(body->GetLinearVelocity());
    }
    b2BodyType want = rb.bodyType_ == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    if (body->GetType() != want) {
        // To or from static: Box2D rebuilds the body's contacts (they end now and begin
        // again at the next step where they still touch).
        body->SetType(want);
        if (want == b2_staticBody) rb.velocity_ = {};
    }
    applyMode(rb);
    if (rb.bodyType_ == BodyType::Kinematic) {
        rb.stepTarget_ = fromB2(body->GetPosition());
        rb.stepTargetAngle_ = body->GetAngle();
    }
    // What it touches stays reported as it was: the switch itself reports nothing.
    deliverReports();
}

void PhysicsWorld::bodyVelocityChanged(Rigidbody2D& rb) {
    if (rb.body_ && rb.bodyType_ != BodyType::Static) rb.body_->SetLinearVelocity(toB2(rb.velocity_));
}

void PhysicsWorld::bodyMassChanged(Rigidbody2D& rb) { applyMass(rb); }

void PhysicsWorld::bodyGravityScaleChanged(Rigidbody2D& rb) {
    if (rb.body_ && rb.bodyType_ == BodyType::Dynamic) rb.body_->SetGravityScale(rb.gravityScale_);
}

void PhysicsWorld::bodyFixedRotationChanged(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.body_->SetFixedRotation(rb.fixedRotation_);
    applyMass(rb);  // Box2D recomputes the mass from the shapes here
}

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

// Writes a body's transform (and its colliders' shapes and layers) to the world when
// code changed them. Returns true when anything was written.
bool PhysicsWorld::syncBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body) return false;
    bool moved = false, touched = false;
    unsigned v = rb.transform().version();
    if (v != rb.syncedVersion_) {
        rb.syncedVersion_ = v;
        Pose pose = poseOf(rb.transform());
        if (!finitePose(pose)) {
            Log::error("Rigidbody2D on '{}': its position is not finite; left where it was", rb.object().path());
        } else if (!samePose(*body, pose)) {
            body->SetTransform(pose.position, pose.angle);
            moved = true;
        }
    }
    for (Collider* c : rb.colliders_) {
        unsigned cv = c->transform().version();
        if (cv != c->syncedVersion_ || moved) {
            c->syncedVersion_ = cv;
            if (refreshShape(*c, *body)) touched = true;
        }
        if (refreshLayer(*c)) touched = true;
    }
    if (touched) {
        if (!moved) resync(*body);
        applyMass(rb);
    }
    return moved || touched;
}

void PhysicsWorld::syncHosted(Collider& c) {
    b2Body* host = c.host_;
    if (!host) return;
    unsigned v = c.transform().version();
    bool touched = refreshLayer(c);
    if (v != c.syncedVersion_) {
        c.syncedVersion_ = v;
        Pose pose = poseOf(c.transform());
        if (!finitePose(pose)) {
            Log::error("Collider on '{}': its position is not finite; left where it was", c.object().path());
        } else if (!samePose(*host, pose)) {
            if (!c.hostMoved_) {
                promote(c);  // moved by code: from now on it stands on a moving body
                return;
            }
            host->SetTransform(pose.position, pose.angle);
            touched = false;  // SetTransform resynchronised it
            if (refreshShape(c, *host)) resync(*host);
            return;
        }
        if (refreshShape(c, *host)) touched = true;
    }
    if (touched) resync(*host);
}

void PhysicsWorld::syncForQueries() {
    // Index loops: a sync can move a collider onto a body of its own (and mark more).
    for (size_t i = 0; i < dirtyBodies_.size(); ++i)
        if (Rigidbody2D* rb = dirtyBodies_[i]) {
            rb->dirtyIndex_ = -1;
            syncBody(*rb);
        }
    dirtyBodies_.clear();
    for (size_t i = 0; i < dirtyHosted_.size(); ++i)
        if (Collider* c = dirtyHosted_[i]) {
            c->dirtyIndex_ = -1;
            syncHosted(*c);
        }
    dirtyHosted_.clear();
}

void PhysicsWorld::writeBack() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        if (!body->IsEnabled() || rb.bodyType_ == BodyType::Static) continue;
        Vec2 pos;
        float angle;
        if (rb.bodyType_ == BodyType::Kinematic) {
            b2Vec2 target = toB2(rb.stepTarget_);
            if (!(body->GetPosition() == target) || body->GetAngle() != rb.stepTargetAngle_)
                body->SetTransform(target, rb.stepTargetAngle_);
            body->SetLinearVelocity(toB2(rb.velocity_));
            body->SetAngularVelocity(0);
            pos = rb.stepTarget_;
            angle = rb.stepTargetAngle_;
        } else {
            pos = fromB2(body->GetPosition());
            angle = body->GetAngle();
        }
        Transform& t = rb.transform();
        Vec3 current = t.position();
        writingBack_ = &rb;  // its own moves need no sync (bodies below it still do)
        if (current.x != pos.x || current.y != pos.y) t.setPosition({pos.x, pos.y, current.z});
        if (!rb.fixedRotation_ || rb.bodyType_ == BodyType::Kinematic) {
            float degrees = angle * kRadToDeg;
            if (std::fabs(t.rotation() - degrees) > 1e-4f) t.setRotation(degrees);
        }
        writingBack_ = nullptr;
        rb.syncedVersion_ = t.version();
        for (Collider* c : rb.colliders_) c->syncedVersion_ = c->transform().version();
    }
    // Colliders moved by their transforms stay exactly where their transforms put them.
    for (size_t i = 0; i < movedHosted_.size(); ++i) {
        Collider& c = *movedHosted_[i];
        b2Body* host = c.host_;
        Pose pose = poseOf(c.transform());
        if (finitePose(pose) && !samePose(*host, pose)) host->SetTransform(pose.position, pose.angle);
        host->SetLinearVelocity({0, 0});
        host->SetAngularVelocity(0);
    }
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // 1. What code changed since the last step.
    syncForQueries();
    // 2. Where each kinematic body must end the step.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->bodyType_ != BodyType::Kinematic || !rb->body_->IsEnabled()) continue;
        b2Vec2 p = rb->body_->GetPosition();
        rb->stepTarget_ = {p.x + dt * rb->velocity_.x, p.y + dt * rb->velocity_.y};
        rb->stepTargetAngle_ = rb->body_->GetAngle();
        rb->body_->SetLinearVelocity(toB2(rb->velocity_));
    }
    // 3. The step; the listener only records.
    stepping_ = true;
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    writeBack();
    expireHeld();
    deliverReports();
}

// ---------------------------------------------------------------------------
// Contact filter and listener

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    return a && b && settings_.meets(a->fixtureLayer_, b->fixtureLayer_);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Only a truly dynamic body is pushed or pushes: kinematic bodies (and colliders
    // moved by code) pass through static and kinematic things.
    if (kindOf(contact->GetFixtureA()) != Kind::Dynamic && kindOf(contact->GetFixtureB()) != Kind::Dynamic)
        contact->SetEnabled(false);
}

std::vector<PhysicsWorld::Reported>::iterator PhysicsWorld::findReported(b2Contact* contact) {
    auto it = std::lower_bound(reported_.begin(), reported_.end(), contact,
                               [](const Reported& r, b2Contact* c) { return r.contact < c; });
    return it != reported_.end() && it->contact == contact ? it : reported_.end();
}

void PhysicsWorld::queueBegin(b2Contact* contact, Collider& a, Collider& b, bool trigger) {
    auto it = std::lower_bound(reported_.begin(), reported_.end(), contact,
                               [](const Reported& r, b2Contact* c) { return r.contact < c; });
    reported_.insert(it, Reported{contact, trigger});

    ColliderId ia = idOf(a), ib = idOf(b);
    for (size_t i = 0; i < held_.size(); ++i) {
        const Held& h = held_[i];
        if (h.trigger == trigger && ((h.a == ia && h.b == ib) || (h.a == ib && h.b == ia))) {
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
            return;  // the pair never stopped touching
        }
    }
    Report r{ia, ib, trigger ? ReportKind::TriggerEnter : ReportKind::CollisionEnter, {}, {}};
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        r.normal = fromB2(wm.normal);
        if (n > 0) {
            b2Vec2 sum(0, 0);
            for (int i = 0; i < n; ++i) sum += wm.points[i];
            r.point = {sum.x / static_cast<float>(n), sum.y / static_cast<float>(n)};
        }
    }
    queue_.push_back(r);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b || !reportable(fa, fb)) return;
    queueBegin(contact, *a, *b, fa->IsSensor() || fb->IsSensor());
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    if (forgetting_) return;
    auto it = findReported(contact);
    if (it == reported_.end()) return;
    bool trigger = it->trigger;
    reported_.erase(it);
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || muted_ > 0) return;
    queue_.push_back({idOf(*a), idOf(*b), trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, {}, {}});
}

// ---------------------------------------------------------------------------
// Delivery

void PhysicsWorld::forgetScene() {
    auto kept = [](const Object& object) {
        const Object* o = &object;
        while (o->parent()) o = o->parent();
        return o->keptAcrossLoads();
    };
    // 1. Which colliders go: they stop being registered now (their slots are freed below).
    std::vector<Collider*> leaving;
    for (Slot& s : slots_)
        if (Collider* c = s.collider; c && !kept(c->object())) {
            c->registered_ = false;
            leaving.push_back(c);
        }
    if (leaving.empty()) return;
    auto gone = [](const Collider* c) { return c && !c->registered_; };
    // 2. Everything that remembers them forgets them.
    std::erase_if(reported_, [&](const Reported& r) {
        return gone(colliderOf(r.contact->GetFixtureA())) || gone(colliderOf(r.contact->GetFixtureB()));
    });
    std::erase_if(held_, [&](const Held& h) { return gone(lookup(h.a)) || gone(lookup(h.b)); });
    queue_.clear();
    std::erase_if(dirtyHosted_, [&](Collider* c) { return c && gone(c); });
    for (size_t i = 0; i < dirtyHosted_.size(); ++i)
        if (dirtyHosted_[i]) dirtyHosted_[i]->dirtyIndex_ = static_cast<int>(i);
    std::erase_if(movedHosted_, gone);
    for (size_t i = 0; i < movedHosted_.size(); ++i) movedHosted_[i]->listIndex_ = static_cast<int>(i);
    // 3. Their bodies go, each with all its fixtures at once.
    forgetting_ = true;
    std::vector<Rigidbody2D*> staying;
    for (Rigidbody2D* rb : bodies_) {
        if (kept(rb->object())) {
            rb->listIndex_ = static_cast<int>(staying.size());
            staying.push_back(rb);
            continue;
        }
        forgetDirty(*rb);
        world_.DestroyBody(rb->body_);
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->colliders_.clear();
        rb->listIndex_ = -1;
    }
    bodies_ = std::move(staying);
    std::erase(dirtyBodies_, nullptr);
    for (size_t i = 0; i < dirtyBodies_.size(); ++i) dirtyBodies_[i]->dirtyIndex_ = static_cast<int>(i);
    for (Collider* c : leaving) {
        if (c->host_) world_.DestroyBody(c->host_);
        Slot& s = slots_[c->slot_];
        s.collider = nullptr;
        ++s.generation;
        freeSlots_.push_back(c->slot_);
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->host_ = nullptr;
        c->body_.reset();
        c->listIndex_ = -1;
        c->dirtyIndex_ = -1;
    }
    forgetting_ = false;
}

void PhysicsWorld::setQuiet(bool quiet) {
    quiet_ = quiet;
    if (quiet) queue_.clear();
}

void PhysicsWorld::deliverReports() {
    if (delivering_ || stepping_) return;  // the running pass picks them up
    if (quiet_) {
        queue_.clear();
        return;
    }
    struct Guard {
        PhysicsWorld& w;
        ~Guard() {
            w.queue_.clear();
            w.delivering_ = false;
        }
    } guard{*this};
    delivering_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        Report r = queue_[i];  // handlers may append
        Collider* a = lookup(r.a);
        Collider* b = lookup(r.b);
        if (!a || !b) continue;
        deliverSide(*a, *b, r.kind, r.normal, r.point);
        a = lookup(r.a);
        b = lookup(r.b);
        if (!a || !b) continue;
        deliverSide(*b, *a, r.kind, -r.normal, r.point);
    }
}

void PhysicsWorld::deliverSide(Collider& own, Collider& other, ReportKind kind, Vec2 normal, Vec2 point) {
    Object& otherObject = other.object();
    Contact contact;
    contact.collider = &other;
    contact.object = &otherObject;
    contact.tag = &otherObject.tag();
    contact.layer = otherObject.layer();
    contact.ownCollider = &own;
    contact.normal = normal;
    contact.point = point;

    auto send = [&](Object& o) {
        if (o.destroyed()) return;
        // Index loop: handlers may add components.
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (c->destroyed()) continue;
            switch (kind) {
                case ReportKind::TriggerEnter: c->onTriggerEnter(contact); break;
                case ReportKind::TriggerExit: c->onTriggerExit(contact); break;
                case ReportKind::CollisionEnter: c->onCollisionEnter(contact); break;
                case ReportKind::CollisionExit: c->onCollisionExit(contact); break;
            }
        }
    };
    Object& ownObject = own.object();
    send(ownObject);
    if (Rigidbody2D* rb = own.body_.get(); rb && &rb->object() != &ownObject) send(rb->object());
}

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
        if (f->IsSensor()) return -1;
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (!c || c == ignore || !mask.contains(c->object().layer())) return -1;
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
