/*
 * Holds a body's settings and passes each change on to the physics world, which is looked up on
 * enabling if it is not yet known. Setters store the value before they notify the world, so a
 * value set while there is no world simply stays in its field.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Log.h"

#include <cmath>

namespace gemhop::platform {

namespace {
// The bool exists only so that its initialiser runs and fills the enum's name table.
const bool kBodyTypeNames = [] {
    EnumNames<BodyType>::names = {{"Static", 0}, {"Kinematic", 1}, {"Dynamic", 2}};
    return true;
}();
}  // namespace

GEMHOP_COMPONENT(Rigidbody2D, Component) { Rigidbody2D::reflect(t); }

void Rigidbody2D::reflect(TypeBuilder<Rigidbody2D>& t) {
    (void)kBodyTypeNames;
    t.field("bodyType", &Rigidbody2D::bodyType_);
    t.field("velocity", &Rigidbody2D::velocity_);
    t.field("gravityScale", &Rigidbody2D::gravityScale_);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("fixedRotation", &Rigidbody2D::fixedRotation_);
}

Rigidbody2D::~Rigidbody2D() {
    // world_ is still null if the body was never enabled or no world was found.
    if (world_) world_->dropBody(*this);
}

void Rigidbody2D::onEnable() {
    if (!world_) world_ = PhysicsWorld::of(*this);
    if (!world_) {
        Log::error("Rigidbody2D on '{}': there is no physics world", object().path());
        return;
    }
    // Reflection works on mass_ directly, past the check in setMass. The negated test also catches
    // NaN, which fails every comparison; infinity needs its own.
    if (!(mass_ > 0) || !std::isfinite(mass_)) {
        Log::error("Rigidbody2D on '{}': mass {} is not positive; using 1", object().path(), mass_);
        mass_ = 1;
    }
    world_->enableBody(*this);
    watchObject(true);
}

void Rigidbody2D::onDisable() {
    watchObject(false);
    if (world_) world_->disableBody(*this);
}

void Rigidbody2D::objectChanged(ObjectChange) {
    if (world_) world_->bodyMoved(*this);
}

void Rigidbody2D::onDestroy() {
    if (world_) world_->forgetBody(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == bodyType_) return;
    // The world is told the old type as well, because by then the field holds the new one.
    BodyType before = bodyType_;
    bodyType_ = type;
    if (world_) world_->bodyTypeChanged(*this, before);
}

Vec2 Rigidbody2D::velocity() const {
    // A dynamic body's velocity is read live from Box2D, since gravity and contacts alter it and
    // velocity_ keeps only what was stored. A static body reports zero whatever velocity_ holds.
    if (body_ && bodyType_ == BodyType::Dynamic) {
        b2Vec2 v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return bodyType_ == BodyType::Static ? Vec2{} : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Log::error("Rigidbody2D on '{}': the velocity must be finite", object().path());
        return;
    }
    velocity_ = velocity;
    if (world_) world_->bodyVelocityChanged(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::error("Rigidbody2D on '{}': the gravity scale must be finite", object().path());
        return;
    }
    gravityScale_ = scale;
    if (world_) world_->bodyGravityScaleChanged(*this);
}

void Rigidbody2D::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::error("Rigidbody2D on '{}': the mass must be a positive number", object().path());
        return;
    }
    mass_ = mass;
    if (world_) world_->bodyMassChanged(*this);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    if (fixed == fixedRotation_) return;
    fixedRotation_ = fixed;
    if (world_) world_->bodyFixedRotationChanged(*this);
}

Vec2 Rigidbody2D::position() const {
    // Without a Box2D body, the transform is the only position there is.
    if (body_) {
        b2Vec2 p = body_->GetPosition();
        return {p.x, p.y};
    }
    return transform().position().xy();
}

}  // namespace gemhop::platform
