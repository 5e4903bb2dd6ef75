#pragma once
// The game's way into the physics of the running engine:
//
//     RaycastHit hit = Physics::raycast(origin, {0, -1}, rayLength, bottomCollisionMask);
//     if (hit) step.y = -(hit.distance - skin);
//
// Queries never hit triggers and allocate nothing. They see every transform and layer
// changed by code this frame without a physics step (only what changed is written to
// the world first). A ray that starts inside a collider does not hit it; a ray of
// length zero hits nothing. `ignore`, when given, is a collider the query never hits
// (the caster's own), so it need not be switched off around the query.
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

#include <span>
#include <string_view>

namespace gemhop::platform {

class Collider;
class PhysicsSystem;

class Physics {
public:
    static constexpr float kUnlimited = 1e6f;

    // The closest collider on the mask's layers along the ray (direction need not be unit).
    static RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                              const Collider* ignore = nullptr);
    static RaycastHit raycast(Vec2 origin, Vec2 direction, LayerMask mask) { return raycast(origin, direction, kUnlimited, mask); }
    // The closest collider on the segment from start to end.
    static RaycastHit linecast(Vec2 start, Vec2 end, LayerMask mask, const Collider* ignore = nullptr);
    // A collider on the mask's layers overlapping the circle, or nullptr.
    static Collider* overlapCircle(Vec2 center, float radius, LayerMask mask, const Collider* ignore = nullptr);
    // Every such collider, up to results.size(); returns how many were written.
    static int overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::span<Collider*> results,
                                const Collider* ignore = nullptr);

    static Vec2 gravity();
    static void setGravity(Vec2 gravity);
    // The layer matrix; a change takes effect at the next step.
    static bool layersMeet(int a, int b);
    static void setLayersMeet(int a, int b, bool meet);
    // Layer number by name from the project's layer table ("Ground" → 14); -1 if none.
    static int layerByName(std::string_view name);
    static LayerMask maskOf(std::initializer_list<std::string_view> layerNames);

    // Writes the transforms of moving things to the world now (queries do it themselves).
    static void syncTransforms();

    // The running engine's physics, or nullptr (an error is logged once).
    static PhysicsSystem* system();
};

}  // namespace gemhop::platform
