/*
 * Holds the settings that colliders share and tells the physics world when they change. The world
 * is looked up when the collider is enabled and kept once found; before that, setters only store
 * their value. Enabling hands the collider to the world and starts watching its object, so that
 * changes to the object are reported as moves. Disabling undoes both, and destruction makes the
 * world forget the collider.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"

#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(Collider, Collider) { Collider::reflect(t); }

void Collider::reflect(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger_);
    t.field("offset", &Collider::offset_);
    t.field("friction", &Collider::friction_);
    t.field("bounciness", &Collider::bounciness_);
}

Collider::~Collider() {
    if (world_) world_->forgetCollider(*this, true);
}

void Collider::onEnable() {
    if (!world_) world_ = PhysicsWorld::of(*this);
    if (!world_) {
        Log::error("Collider on '{}': there is no physics world", object().path());
        return;
    }
    world_->enableCollider(*this);
    // Watching starts only after the world has been given the collider, and onDisable() ends it
    // before taking the collider out, so object changes are watched for only in between.
    watchObject(true);
}

void Collider::onDisable() {
    watchObject(false);
    if (world_) world_->disableCollider(*this);
}

void Collider::objectChanged(ObjectChange) {
    if (world_) world_->colliderMoved(*this);
}

void Collider::onDestroy() {
    if (world_) world_->forgetCollider(*this);
}

bool Collider::simulated() const {
    return fixture_ != nullptr && fixture_->GetBody()->IsEnabled();
}

// body_ can still name the last body after the collider has left it, so it counts only while there
// is a fixture that is not on the collider's own host body.
Rigidbody2D* Collider::attachedRigidbody() const { return fixture_ && !host_ ? body_.get() : nullptr; }

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->colliderTriggerChanged(*this);
}

void Collider::setOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::error("Collider on '{}': the offset must be finite", object().path());
        return;
    }
    offset_ = offset;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    if (!(friction >= 0) || !std::isfinite(friction)) {
        Log::error("Collider on '{}': friction must be a finite number of at least 0", object().path());
        return;
    }
    friction_ = friction;
    if (world_) world_->colliderMaterialChanged(*this);
}

void Collider::setBounciness(float bounciness) {
    if (!(bounciness >= 0) || !std::isfinite(bounciness)) {
        Log::error("Collider on '{}': bounciness must be a finite number of at least 0", object().path());
        return;
    }
    bounciness_ = bounciness;
    if (world_) world_->colliderMaterialChanged(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->colliderShapeChanged(*this);
}

}  // namespace gemhop::platform
