#pragma once
// A physics body on an object. Its colliders are those on its object and on
// descendants that carry no body of their own.
//
//  - Dynamic: moved by gravity (times the gravity scale), velocity and contacts;
//    its mass matters in pushes.
//  - Kinematic: moved only by its velocity or by code through its transform; not
//    pushed by anything, ignores gravity; pushes dynamic bodies. Reported against
//    static triggers, other kinematic bodies' triggers and dynamic bodies.
//  - Static: does not move (unless code moves it).
//
// Switching between kinematic and dynamic keeps the velocity and every contact: the
// switch itself reports nothing, and what was reported as touching stays so until it
// ends. (Switching to or from static rebuilds the body's contacts: they end at once and
// begin again at the next step.) Disabling the component takes
// the body and its colliders out of the world (exit reports at once).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class b2Body;

namespace gemhop::platform {

class Collider;
class PhysicsWorld;
template <class T>
class TypeBuilder;

enum class BodyType { Static = 0, Kinematic = 1, Dynamic = 2 };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    // The kinematic switch: kinematic when true, dynamic when false.
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Positive; 1 by default. Only dynamic bodies use it.
    float mass() const { return mass_; }
    void setMass(float mass);
    // No rotation from contacts (true by default).
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // Where the world has the body now (the transform's position after each step).
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void objectChanged(ObjectChange change) override;

    static void reflect(TypeBuilder<Rigidbody2D>& t);

private:
    friend class PhysicsWorld;

    BodyType bodyType_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float gravityScale_ = 1;
    float mass_ = 1;
    bool fixedRotation_ = true;

    // Physics world bookkeeping.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    int listIndex_ = -1;
    int dirtyIndex_ = -1;    // in the world's list of bodies to sync
    unsigned syncedVersion_ = 0;
    Vec2 stepTarget_{};      // kinematic bodies: where the step must leave them
    float stepTargetAngle_ = 0;  // radians
};

}  // namespace gemhop::platform
