/*
 * Advances the simulation and carries state both ways between transforms and Box2D. Changed
 * transforms are written in before the step, simulated poses are written back after it, and
 * contact events reach component handlers last. Contact callbacks only append to a queue, because
 * they can arrive while Box2D is stepping. Announced contacts are kept sorted by address, and
 * pairs whose collider is being rebuilt on another body are held back so that touching again stays
 * silent. Clearing a scene has to purge all of these records before the bodies they refer to are
 * destroyed.
 */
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

// Writes a body's transform (and its colliders' shapes and layers) to the world when
// code changed them. Returns true when anything was written.
bool PhysicsWorld::syncBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body) return false;
    bool moved = false, touched = false;
    unsigned v = rb.transform().version();
    if (v != rb.syncedVersion_) {
        // Recorded before the pose is checked, so a position that is not finite is logged once per
        // change, not at every sync.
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
        // Shapes are stored relative to the body, so once the body has moved each one is measured
        // again, even if its own version is unchanged.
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
                // promote destroys this host and creates another at the new pose, so the local
                // host pointer is dead afterwards and the function must return.
                promote(c);  // moved by code: from now on it stands on a moving body
                return;
            }
            host->SetTransform(pose.position, pose.angle);
            touched = false;  // SetTransform resynchronised it
            // The shape is measured against the host's new pose, hence after SetTransform. If it
            // changed too, that earlier synchronisation used the old shape and another is needed.
            if (refreshShape(c, *host)) resync(*host);
            return;
        }
        // The pose is the same but the version moved on, as when only the size changed.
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
            // Reset before the sync, because promote can pass this same collider to forgetDirty
            // while the list is still being walked.
            c->dirtyIndex_ = -1;
            syncHosted(*c);
        }
    dirtyHosted_.clear();
}

// Copies the result of the step into the transforms. Static and disabled bodies are skipped, so
// their transforms are left alone.
void PhysicsWorld::writeBack() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        if (!body->IsEnabled() || rb.bodyType_ == BodyType::Static) continue;
        Vec2 pos;
        float angle;
        if (rb.bodyType_ == BodyType::Kinematic) {
            b2Vec2 target = toB2(rb.stepTarget_);
            // Contacts may have pushed the body off its course, so it is put exactly on the target
            // planned in step, and its velocity is restored below.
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
        // Physics knows only x and y; z is carried over from the transform.
        if (current.x != pos.x || current.y != pos.y) t.setPosition({pos.x, pos.y, current.z});
        // A dynamic body with fixed rotation keeps whatever angle its transform has. The small
        // tolerance below absorbs rounding between radians and degrees.
        if (!rb.fixedRotation_ || rb.bodyType_ == BodyType::Kinematic) {
            float degrees = angle * kRadToDeg;
            if (std::fabs(t.rotation() - degrees) > 1e-4f) t.setRotation(degrees);
        }
        writingBack_ = nullptr;
        // Taking the versions after the write keeps the next sync from mistaking the step's own
        // movement for a change made by code.
        rb.syncedVersion_ = t.version();
        for (Collider* c : rb.colliders_) c->syncedVersion_ = c->transform().version();
    }
    // Colliders moved by their transforms stay exactly where their transforms put them.
    for (size_t i = 0; i < movedHosted_.size(); ++i) {
        Collider& c = *movedHosted_[i];
        b2Body* host = c.host_;
        Pose pose = poseOf(c.transform());
        // The solver can displace these hosts, since they are dynamic bodies to Box2D. The
        // transform wins, and the velocity is zeroed so that no push carries into the next step.
        if (finitePose(pose) && !samePose(*host, pose)) host->SetTransform(pose.position, pose.angle);
        host->SetLinearVelocity({0, 0});
        host->SetAngularVelocity(0);
    }
}

// A zero, negative, infinite or NaN dt does nothing at all: no sync, no reports.
void PhysicsWorld::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // 1. What code changed since the last step.
    syncForQueries();
    // 2. Where each kinematic body must end the step.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->bodyType_ != BodyType::Kinematic || !rb->body_->IsEnabled()) continue;
        b2Vec2 p = rb->body_->GetPosition();
        // For example, a body at x = 1 with velocity 5 and dt 0.02 must end at x = 1.1. The angle
        // is held as it is.
        rb->stepTarget_ = {p.x + dt * rb->velocity_.x, p.y + dt * rb->velocity_.y};
        rb->stepTargetAngle_ = rb->body_->GetAngle();
        rb->body_->SetLinearVelocity(toB2(rb->velocity_));
    }
    // 3. The step; the listener only records.
    stepping_ = true;
    // Box2D's world is locked during this call. stepping_ makes deliverReports return at once, so
    // no handler runs while bodies cannot be created or destroyed.
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    // The order matters: handlers must see the transforms after the step, and held pairs can
    // expire only once the step has had its chance to begin them again. Their exits then go out in
    // the same delivery.
    writeBack();
    expireHeld();
    deliverReports();
}

// ---------------------------------------------------------------------------
// Contact filter and listener

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Filtering uses the layer stored with the fixture, so a changed object layer counts only
    // after refreshLayer has copied it and refiltered. A refused pair gets no contact, hence no
    // reports either.
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    return a && b && settings_.meets(a->fixtureLayer_, b->fixtureLayer_);
}

// Disabling lasts for one step, so it is repeated at each call. It removes only the physical
// response; the contact still touches, and its begin and end callbacks still come.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Only a truly dynamic body is pushed or pushes: kinematic bodies (and colliders
    // moved by code) pass through static and kinematic things.
    if (kindOf(contact->GetFixtureA()) != Kind::Dynamic && kindOf(contact->GetFixtureB()) != Kind::Dynamic)
        contact->SetEnabled(false);
}

// Binary search by contact address, which relies on queueBegin inserting in sorted order. The
// search may stop at the next larger address, so equality is checked as well.
std::vector<PhysicsWorld::Reported>::iterator PhysicsWorld::findReported(b2Contact* contact) {
    auto it = std::lower_bound(reported_.begin(), reported_.end(), contact,
                               [](const Reported& r, b2Contact* c) { return r.contact < c; });
    return it != reported_.end() && it->contact == contact ? it : reported_.end();
}

void PhysicsWorld::queueBegin(b2Contact* contact, Collider& a, Collider& b, bool trigger) {
    auto it = std::lower_bound(reported_.begin(), reported_.end(), contact,
                               [](const Reported& r, b2Contact* c) { return r.contact < c; });
    // Recorded before the held pairs are looked at, so a contact that resumes silently still gets
    // its exit later.
    reported_.insert(it, Reported{contact, trigger});

    ColliderId ia = idOf(a), ib = idOf(b);
    for (size_t i = 0; i < held_.size(); ++i) {
        const Held& h = held_[i];
        // The new contact may list the two colliders the other way round, so both orders match. A
        // pair that returns as the other kind does not match: it gets a fresh enter, and the held
        // exit follows when it expires.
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
        // Box2D's normal points from A to B; the second side receives it negated. The point is the
        // average of the contact points: (1, 0) and (3, 0) give (2, 0). Trigger reports leave both
        // at zero.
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
    // No entry means the contact was never announced, or holdContacts has taken it over and its
    // exit is being held back.
    if (it == reported_.end()) return;
    bool trigger = it->trigger;
    reported_.erase(it);
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    // Muting drops the report but not the erase above: Box2D is about to release the contact, and
    // its address may be used again.
    if (!a || !b || muted_ > 0) return;
    queue_.push_back({idOf(*a), idOf(*b), trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, {}, {}});
}

// ---------------------------------------------------------------------------
// Delivery

void PhysicsWorld::forgetScene() {
    // The flag is read from the topmost ancestor, so a whole hierarchy stays or goes together.
    auto kept = [](const Object& object) {
        const Object* o = &object;
        while (o->parent()) o = o->parent();
        return o->keptAcrossLoads();
    };
    // 1. Which colliders go: they stop being registered now (their slots are freed below).
    std::vector<Collider*> leaving;
    for (Slot& s : slots_)
        if (Collider* c = s.collider; c && !kept(c->object())) {
            // Clearing registered_ also serves as the mark that gone tests in the purges below.
            c->registered_ = false;
            leaving.push_back(c);
        }
    if (leaving.empty()) return;
    auto gone = [](const Collider* c) { return c && !c->registered_; };
    // 2. Everything that remembers them forgets them.
    std::erase_if(reported_, [&](const Reported& r) {
        // Reads fixtures through the contact pointers, so it must run before any body is
        // destroyed.
        return gone(colliderOf(r.contact->GetFixtureA())) || gone(colliderOf(r.contact->GetFixtureB()));
    });
    // The ids are resolved here while the slots are still filled; they are emptied further down.
    std::erase_if(held_, [&](const Held& h) { return gone(lookup(h.a)) || gone(lookup(h.b)); });
    // Drops all pending reports, including those between colliders that stay.
    queue_.clear();
    std::erase_if(dirtyHosted_, [&](Collider* c) { return c && gone(c); });
    // Erasing shifted the entries, so each stored index is rewritten to match its new place.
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
    // Null entries must go first, since the loop below dereferences each one.
    std::erase(dirtyBodies_, nullptr);
    for (size_t i = 0; i < dirtyBodies_.size(); ++i) dirtyBodies_[i]->dirtyIndex_ = static_cast<int>(i);
    for (Collider* c : leaving) {
        if (c->host_) world_.DestroyBody(c->host_);
        Slot& s = slots_[c->slot_];
        s.collider = nullptr;
        // The new generation sets the slot's next user apart from ids handed out for the old one.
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

// Reports made while quiet are discarded, not postponed. Contacts are still recorded meanwhile, so
// a pair whose enter was dropped can send an exit later.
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
    // The destructor runs even if a handler throws. Otherwise delivering_ would stay set and block
    // every later delivery.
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
        // Reports carry ids because a handler run earlier in this pass may have removed a
        // collider. If either is gone, neither side is told.
        Collider* a = lookup(r.a);
        Collider* b = lookup(r.b);
        if (!a || !b) continue;
        deliverSide(*a, *b, r.kind, r.normal, r.point);
        // Looked up again, as the first side's handlers may have removed either one.
        a = lookup(r.a);
        b = lookup(r.b);
        if (!a || !b) continue;
        deliverSide(*b, *a, r.kind, -r.normal, r.point);
    }
}

// Tells the collider's own object first, then the object of its body. The contact is a local
// holding pointers into the other object, so handlers should not keep its address.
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
        // Handlers may destroy the object or its components midway, so both are checked before
        // use.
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
    // A collider on a different object from its body reports to both; when they share one object,
    // it is told once.
    if (Rigidbody2D* rb = own.body_.get(); rb && &rb->object() != &ownObject) send(rb->object());
}

}  // namespace gemhop::platform
