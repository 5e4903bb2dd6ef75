/*
 * Keeps a Box2D world in line with the game's rigid bodies and colliders. User data on bodies and
 * fixtures points back at the components, while the components hold raw pointers to the Box2D
 * objects, so destroying one means clearing the pointers and list entries as well. Moves made by
 * code are only noted in dirty lists, to be written at the next sync. ensureBody creates bodies on
 * demand, and a body that leaves hands its active colliders on to the next body up or lets them
 * stand alone.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"

#include <cmath>

namespace gemhop::platform {

using namespace box2d_math;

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
    // world_ is a member and is destroyed after this body has run, so it must stop pointing at
    // this object first.
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

PhysicsWorld* PhysicsWorld::of(const Component& component) {
    PhysicsSystem* system = PhysicsSystem::of(component.object().scene().engine());
    return system ? &system->world() : nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    // A refused value changes neither copy, so the settings and Box2D keep agreeing.
    if (!finite(gravity)) {
        Log::error("Physics gravity must be finite");
        return;
    }
    settings_.setGravity(gravity);
    world_.SetGravity(toB2(gravity));
}

void PhysicsWorld::setLayersMeet(int a, int b, bool meet) {
    // Spares the walk over every fixture when nothing changes. An out-of-range layer counts as not
    // meeting, so forbidding it ends here silently, while allowing it goes on to setMeets, which
    // logs the error.
    if (settings_.meets(a, b) == meet) return;
    settings_.setMeets(a, b, meet);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        bool any = false;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = colliderOf(f);
            if (c && (c->fixtureLayer_ == a || c->fixtureLayer_ == b)) {
                // Box2D marks the fixture's contacts for filtering again and touches its proxies
                // so that newly allowed pairs are looked for. Both happen in the next step.
                f->Refilter();
                any = true;
            }
        }
        if (any) resync(*body);
    }
}

int PhysicsWorld::colliderCount() const {
    int n = 0;
    // A collider can hold a slot without having a fixture; only those with a fixture count.
    for (const Slot& s : slots_)
        if (s.collider && s.collider->fixture_) ++n;
    return n;
}

void PhysicsWorld::bodyMoved(Rigidbody2D& rb) {
    // A body is listed once, however often it moves. Without a b2Body no entry is needed, as
    // ensureBody reads the pose when it creates one. Moves made while the step writes this body's
    // transform are its own result and must not be sent back.
    if (rb.dirtyIndex_ >= 0 || !rb.body_ || &rb == writingBack_) return;
    rb.dirtyIndex_ = static_cast<int>(dirtyBodies_.size());
    dirtyBodies_.push_back(&rb);
}

void PhysicsWorld::colliderMoved(Collider& c) {
    if (!c.fixture_) return;
    // No host means the fixture belongs to a Rigidbody2D, so that body is marked instead, and
    // several moved colliders below it share one entry.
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
    // The entry is emptied, not erased, so the indices kept by the others stay right: dropping B
    // from {A, B, C} leaves {A, null, C}, with C still at 2. Readers of the list must skip nulls.
    dirtyBodies_[static_cast<size_t>(rb.dirtyIndex_)] = nullptr;
    rb.dirtyIndex_ = -1;
}

void PhysicsWorld::forgetDirty(Collider& c) {
    if (c.dirtyIndex_ < 0) return;
    dirtyHosted_[static_cast<size_t>(c.dirtyIndex_)] = nullptr;
    c.dirtyIndex_ = -1;
}

// ---------------------------------------------------------------------------
// Identities

Collider* PhysicsWorld::colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

PhysicsWorld::Kind PhysicsWorld::kindOf(b2Fixture* f) {
    // The kind comes from the component, because Box2D sees dynamic and kinematic bodies as the
    // same type. A body without a Rigidbody2D belongs to a lone collider, and hostMoved_ decides
    // its kind.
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
    // Slots are reused, so the generation must match as well: id {3, 0} finds nothing once slot 3
    // is at generation 1, even if another collider sits there.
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
    // The search starts at the collider's own object, so a body there wins over any parent's. A
    // disabled body still counts; only one that is destroyed or just leaving is passed over.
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
        // Only the Box2D body goes to the origin; the transform keeps its value.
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
    // Records which state of the transform the body was built from, so that a sync can tell
    // whether it has changed since.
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
    // Clears any spin left over from a time as a dynamic body.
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
        // Box2D takes zero inertia as no response to torque, so contacts cannot turn the body.
        md.I = 0;
    } else {
        body->ResetMassData();  // density 1: the shape's centre and inertia
        body->GetMassData(&md);
        // The mass from the shapes is replaced by mass_, and the inertia grows in proportion:
        // shapes of mass 2 with mass_ 5 give a scale of 2.5, so an inertia of 0.8 becomes 2. A
        // body without shapes has mass 0; the scale of 0 then avoids a division by zero.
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
        // Adding 1 makes the recorded version differ from the real one, so the body cannot pass
        // for up to date. The sync has to come before SetEnabled, which puts the fixtures into the
        // broad phase at the body's current pose.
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
        // Only colliders already in the world move, and only if no other body stands closer to
        // them than rb.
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
    // Pairs whose exit is being held back cannot begin again while the body is off, so there is
    // nothing left to wait for.
    for (Collider* c : rb.colliders_) releaseHeld(*c);
    deliverReports();
}

void PhysicsWorld::dropBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Contacts that end while this is raised report nothing. It is a count, so muted calls can
    // nest.
    ++muted_;
    for (Collider* c : rb.colliders_) {
        releaseHeld(*c);
        // There is no DestroyFixture here, because DestroyBody takes the fixtures with it; only
        // the pointers need clearing.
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
    // Makes nearestBody pass over rb, which would otherwise be found again when the colliders are
    // enabled below. It must stay set until that loop is done.
    leaving_ = &rb;
    for (Collider* c : colliders) {
        // Must come before DestroyFixture, which ends the contacts at once. Held back, an exit can
        // be dropped if the same pair touches again on the new body.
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
    // By now rb has left every list, so the colliders can settle elsewhere. Inactive ones will not
    // touch anything again, and their held exits are let go.
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) enableCollider(*c);
        else releaseHeld(*c);
    leaving_ = nullptr;
    // Comes last, because components may call back into the world while handling a report and
    // should find each collider already in its new place.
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
        // applyMode returns early for static bodies, so the component's velocity is cleared here,
        // as SetType does on the Box2D side.
        if (want == b2_staticBody) rb.velocity_ = {};
    }
    // Has to follow SetType, which recomputes the mass from the shapes and would overwrite ours.
    applyMode(rb);
    if (rb.bodyType_ == BodyType::Kinematic) {
        // Starts the step target at the present pose, so that none is left from an earlier time as
        // a kinematic body.
        rb.stepTarget_ = fromB2(body->GetPosition());
        rb.stepTargetAngle_ = body->GetAngle();
    }
    // What it touches stays reported as it was: the switch itself reports nothing.
    deliverReports();
}

void PhysicsWorld::bodyVelocityChanged(Rigidbody2D& rb) {
    // For a static body the value stays in the component, and applyMode hands it over if the body
    // becomes movable.
    if (rb.body_ && rb.bodyType_ != BodyType::Static) rb.body_->SetLinearVelocity(toB2(rb.velocity_));
}

void PhysicsWorld::bodyMassChanged(Rigidbody2D& rb) { applyMass(rb); }

void PhysicsWorld::bodyGravityScaleChanged(Rigidbody2D& rb) {
    // A kinematic body must keep a scale of 0. A new value waits in the component until applyMode
    // runs for a dynamic body.
    if (rb.body_ && rb.bodyType_ == BodyType::Dynamic) rb.body_->SetGravityScale(rb.gravityScale_);
}

void PhysicsWorld::bodyFixedRotationChanged(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.body_->SetFixedRotation(rb.fixedRotation_);
    applyMass(rb);  // Box2D recomputes the mass from the shapes here
}

}  // namespace gemhop::platform
