#pragma once
// Internal to the physics library (only its sources include this): the Box2D world
// behind PhysicsSystem, the layer filter, the report queue and the queries.
//
// How our bodies map onto Box2D:
//  - A Rigidbody2D is one b2Body. Static is b2_staticBody; dynamic and kinematic are
//    both b2_dynamicBody. Kinematic is emulated ("pseudo-kinematic"): gravity scale 0,
//    a mass of 9999, our velocity written before each step and its pose put back after
//    the step if a contact moved it; PreSolve switches off every contact between two
//    bodies of which neither is truly dynamic, so nothing pushes it and it pushes no
//    static or kinematic thing. Box2D reports contacts only when one side is a
//    b2_dynamicBody, so this gives kinematic–static and kinematic–kinematic trigger
//    reports. Switching kinematic on and off never calls SetType, so contacts survive.
//  - A collider without a body gets a b2_staticBody of its own. The first time code
//    moves it, it moves onto a pseudo-kinematic body of its own ("moved by its
//    transform") and is reported like a kinematic body from then on; what it touched
//    stays reported.
//  - Each collider is one fixture; its offset, the scale and rotation of its object and
//    its place under its body are built into the shape.
//
// Reports: the contact listener only records {collider, collider, kind} into a queue,
// which is delivered after the step, or at once for reports caused by a call outside
// the step (a collider switched off, a body type switched). Reports appended while
// delivering are delivered in the same pass.
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

namespace gemhop::platform {

class Collider;
class Component;

class PhysicsWorld final : public b2ContactFilter, public b2ContactListener {
public:
    static constexpr float kKinematicMass = 9999.0f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the engine the component lives in; nullptr when there is none.
    static PhysicsWorld* of(const Component& component);

    const PhysicsSettings& settings() const { return settings_; }
    void setGravity(Vec2 gravity);
    // Changes the matrix; pairs it now forbids end and pairs it allows begin at the next step.
    void setLayersMeet(int a, int b, bool meet);

    // Writes changed transforms to the world, steps once, writes moved bodies back to
    // their transforms and delivers the step's reports.
    void step(float dt);
    // Writes what code moved or put on another layer since the last sync to the world
    // (before queries and steps). Bodies and colliders hear of every move through their
    // objects, so only those that changed are looked at.
    void syncForQueries();
    void deliverReports();
    // After a normal exit begins: no more reports.
    void setQuiet(bool quiet);
    // A scene unloads: the bodies and colliders of every object not kept across loads
    // leave the world in one pass (each body with all its fixtures), reporting nothing;
    // their components then find nothing left to do.
    void forgetScene();

    void enableCollider(Collider& c);
    void disableCollider(Collider& c);
    // quietly: from a destructor, nothing is reported.
    void forgetCollider(Collider& c, bool quietly = false);
    void colliderShapeChanged(Collider& c);
    void colliderTriggerChanged(Collider& c);
    void colliderMaterialChanged(Collider& c);
    // Its object moved or changed layer: synced before the next query or step.
    void colliderMoved(Collider& c);

    void enableBody(Rigidbody2D& rb);
    void disableBody(Rigidbody2D& rb);
    void forgetBody(Rigidbody2D& rb);
    // From a destructor: the body and its fixtures go, nothing is reported.
    void dropBody(Rigidbody2D& rb);
    void bodyTypeChanged(Rigidbody2D& rb, BodyType before);
    void bodyVelocityChanged(Rigidbody2D& rb);
    void bodyMassChanged(Rigidbody2D& rb);
    void bodyGravityScaleChanged(Rigidbody2D& rb);
    void bodyFixedRotationChanged(Rigidbody2D& rb);
    void bodyMoved(Rigidbody2D& rb);

    // `ignore`, when given, is never hit (a caster's own collider).
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, const Collider* ignore = nullptr);
    RaycastHit linecast(Vec2 start, Vec2 end, LayerMask mask, const Collider* ignore = nullptr);
    // Colliders (no triggers) on the mask's layers overlapping the circle, up to out.size();
    // returns how many were written.
    int overlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> out,
                      const Collider* ignore = nullptr);

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const;
    int touchingCount() const { return static_cast<int>(reported_.size()); }

private:
    struct ColliderId {
        std::uint32_t slot = 0, generation = 0;
        bool operator==(const ColliderId&) const = default;
    };
    enum class ReportKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Report {
        ColliderId a, b;
        ReportKind kind;
        Vec2 normal;  // from a towards b
        Vec2 point;
    };
    struct Reported {
        b2Contact* contact;
        bool trigger;
    };
    // A reported contact of a collider being moved to another body: its exit is held
    // back for one step, and dropped when the same pair begins again in that step.
    struct Held {
        ColliderId a, b;
        bool trigger;
    };
    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 0;
    };
    enum class Kind : std::uint8_t { Static, Kinematic, Dynamic };

    // b2ContactFilter, b2ContactListener
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    static Collider* colliderOf(b2Fixture* f);
    static Kind kindOf(b2Fixture* f);
    static bool reportable(b2Fixture* a, b2Fixture* b);

    ColliderId idOf(const Collider& c) const { return {c.slot_, c.generation_}; }
    Collider* lookup(ColliderId id) const;
    void registerCollider(Collider& c);

    // Bodies and fixtures.
    b2Body* ensureBody(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);
    void applyMode(Rigidbody2D& rb);
    void createFixture(Collider& c, b2Body& body);
    void destroyHostOrFixture(Collider& c);
    void rehome(Collider& c);
    void holdContacts(Collider& c);
    void releaseHeld(const Collider& c);
    void expireHeld();
    void promote(Collider& c);
    Rigidbody2D* nearestBody(const Collider& c) const;
    void rehomeSubtree(Object& o, Rigidbody2D& rb);

    // Transforms.
    bool syncBody(Rigidbody2D& rb);
    void syncHosted(Collider& c);
    void forgetDirty(Rigidbody2D& rb);
    void forgetDirty(Collider& c);
    static Collider::WorldShape localShapeOf(const Collider& c, const b2Body& body);
    static bool sameShape(const Collider::WorldShape& a, const Collider::WorldShape& b);
    bool refreshShape(Collider& c, const b2Body& body);
    bool refreshLayer(Collider& c);
    void writeBack();

    // Reports.
    std::vector<Reported>::iterator findReported(b2Contact* contact);
    void queueBegin(b2Contact* contact, Collider& a, Collider& b, bool trigger);
    void deliverSide(Collider& own, Collider& other, ReportKind kind, Vec2 normal, Vec2 point);

    // Lists with O(1) removal (each element knows its index).
    template <class T>
    static void listAdd(std::vector<T*>& list, T& item);
    template <class T>
    static void listRemove(std::vector<T*>& list, T& item);

    PhysicsSettings settings_;
    b2World world_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Rigidbody2D*> bodies_;
    // Moved or re-layered since the last sync (entries of those that left are null).
    std::vector<Rigidbody2D*> dirtyBodies_;
    std::vector<Collider*> dirtyHosted_;
    std::vector<Collider*> movedHosted_;  // colliders without a body that code moves
    std::vector<Reported> reported_;  // sorted by contact
    std::vector<Held> held_;
    std::vector<Report> queue_;
    Rigidbody2D* leaving_ = nullptr;  // a body being destroyed: no longer anyone's nearest
    const Rigidbody2D* writingBack_ = nullptr;  // a body whose transform the step is writing
    int muted_ = 0;
    bool forgetting_ = false;  // forgetScene: contacts that end are no one's concern
    bool delivering_ = false;
    bool stepping_ = false;
    bool quiet_ = false;
};

// Keeps each item's index in its list, so removing it is O(1) (the last item takes its place).
template <class T>
inline void PhysicsWorld::listAdd(std::vector<T*>& list, T& item) {
    item.listIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
inline void PhysicsWorld::listRemove(std::vector<T*>& list, T& item) {
    int i = item.listIndex_;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != &item) return;
    T* last = list.back();
    list[static_cast<size_t>(i)] = last;
    last->listIndex_ = i;
    list.pop_back();
    item.listIndex_ = -1;
}

}  // namespace gemhop::platform
