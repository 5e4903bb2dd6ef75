/*
 * Converts points, angles and scales between an object's own space and the world by walking up the
 * parent chain. World values are worked out on each call and not stored, so a moved parent needs
 * no update of its children here. The world setters convert into the parent's space and then use
 * the local setters, which end in `touched`.
 */
#include "platform/core/Transform.h"

#include "platform/core/Object.h"

#include <cmath>

namespace gemhop::platform {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns from x towards y: (1, 0) by 90 degrees becomes (0, 1). z is kept, and an angle of 0
// returns the exact input.
Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touched();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touched();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touched();
}

// Scale, then rotation, then offset. With scale 2, rotation 90 and position (10, 0), the point (1,
// 0) goes to (2, 0), (0, 2) and finally (10, 2) in the parent.
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vec3 inParent = rotate(scaled, localRotation_) + localPosition_;
    const Object* parent = owner_.parent();
    return parent ? parent->transform().transformPoint(inParent) : inParent;
}

// Undoes `transformPoint` from the outermost parent inwards, with the steps in reverse order.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Object* parent = owner_.parent();
    Vec3 inParent = parent ? parent->transform().inverseTransformPoint(world) : world;
    Vec3 v = rotate(inParent - localPosition_, -localRotation_);
    // A scale of 0 flattens its axis and has no inverse; 0 stands in for what would be an infinity
    // or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

// A plain sum that is not wrapped: 300 under a parent at 100 gives 400.
float Transform::rotation() const {
    const Object* parent = owner_.parent();
    return localRotation_ + (parent ? parent->transform().rotation() : 0.0f);
}

// Multiplied axis by axis without regard to rotation, so the skew of a turned child under an
// unevenly scaled parent does not show in it.
Vec3 Transform::lossyScale() const {
    const Object* parent = owner_.parent();
    if (!parent) return localScale_;
    Vec3 p = parent->transform().lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::setPosition(Vec3 p) {
    const Object* parent = owner_.parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

void Transform::setRotation(float degrees) {
    const Object* parent = owner_.parent();
    setLocalRotation(degrees - (parent ? parent->transform().rotation() : 0.0f));
}

unsigned Transform::version() const {
    // The sum of the chain's counters changes whenever any of them does.
    unsigned v = version_;
    for (const Object* p = owner_.parent(); p; p = p->parent()) v += p->transform().version_;
    return v;
}

void Transform::touched() {
    ++version_;
    owner_.notifyMoved();
}

}  // namespace gemhop::platform
