#pragma once
// The base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its
// object or an ancestor; without one it is static where it stands, and becomes a
// "moved by its transform" collider (reported like a kinematic one) once code moves it.
//
// A collider is in the physics world while it is enabled and its object is active in
// the hierarchy. Leaving (disable, deactivation, destroy) sends exit reports to both
// sides at once; coming back reports what it overlaps at the next physics step, so
// switching a collider off and on again reports its overlaps anew.
//
// Its layer is its object's layer; a change takes effect at the next step.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

class b2Body;
class b2Fixture;

namespace gemhop::platform {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class TypeBuilder;

class Collider : public Component {
public:
    ~Collider() override;

    // Triggers report overlaps (onTriggerEnter/Exit) and stop nothing; queries skip them.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Centre of the shape in the object's local space (scaled and rotated with it).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // Exact world bounds from the transform, offset and size (no contact skin).
    virtual Bounds bounds() const = 0;
    // The body this collider belongs to; nullptr when it stands on its own.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the collider is in the physics world now.
    bool simulated() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void objectChanged(ObjectChange change) override;

    static void reflect(TypeBuilder<Collider>& t);

protected:
    // The shape in world space, built from the transform.
    struct WorldShape {
        bool circle = false;
        Vec2 center{};
        float angle = 0;    // degrees
        Vec2 halfSize{};    // boxes
        float radius = 0;   // circles
    };
    virtual WorldShape worldShape() const = 0;
    // Subclasses call this when their size changes.
    void shapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;

    // Physics world bookkeeping.
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* host_ = nullptr;          // own body when no Rigidbody2D carries it
    bool hostMoved_ = false;          // the host has been moved by code: kinematic-like
    Ref<Rigidbody2D> body_;           // the Rigidbody2D it belongs (or last belonged) to
    std::uint32_t slot_ = 0, generation_ = 0;
    bool registered_ = false;
    int listIndex_ = -1;              // in the world's list of moved hosted colliders
    int dirtyIndex_ = -1;             // in the world's list of hosted colliders to sync
    int fixtureLayer_ = 0;            // the layer the fixture was filtered with
    unsigned syncedVersion_ = 0;      // transform version last written to the world
    WorldShape localShape_{};         // the fixture's shape, in its body's space
};

}  // namespace gemhop::platform
