#pragma once
// Internal to the physics library: small conversions between our transforms and Box2D's
// bodies, shared by the sources of PhysicsWorld.
#include "platform/core/Transform.h"
#include "platform/core/Math.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace gemhop::platform::box2d_math {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// Shapes never get thinner than this (Box2D cannot build an empty polygon).
constexpr float kMinExtent = 0.0005f;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline Vec2 rotate(Vec2 v, float radians) {
    if (radians == 0) return v;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Pose {
    b2Vec2 position;
    float angle;  // radians
};

inline Pose poseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.rotation() * kDegToRad};
}

inline bool samePose(const b2Body& body, const Pose& pose) {
    return body.GetPosition() == pose.position && body.GetAngle() == pose.angle;
}

inline bool finitePose(const Pose& p) { return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle); }

inline void resync(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

}  // namespace gemhop::platform::box2d_math
