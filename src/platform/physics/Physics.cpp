/*
 * Forwards static calls to the physics system of the current engine, which is looked up afresh on
 * each call rather than kept. Without such a system, queries find nothing, layer lookups give -1,
 * gravity reads as the default and changes are dropped. Gravity and layers are read from the
 * settings, but changed through the world, so that Box2D is updated along with them.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Log.h"

namespace gemhop::platform {

PhysicsSystem* Physics::system() {
    PhysicsSystem* s = Engine::exists() ? PhysicsSystem::of(Engine::current()) : nullptr;
    if (!s) {
        // The flag lasts as long as the process, so a later engine without physics logs nothing
        // more.
        static bool told = false;
        if (!told) Log::error("Physics was asked for, but no engine with physics is running");
        told = true;
    }
    return s;
}

RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, const Collider* ignore) {
    PhysicsSystem* s = system();
    return s ? s->world().raycast(origin, direction, distance, mask, ignore) : RaycastHit{};
}

RaycastHit Physics::linecast(Vec2 start, Vec2 end, LayerMask mask, const Collider* ignore) {
    PhysicsSystem* s = system();
    return s ? s->world().linecast(start, end, mask, ignore) : RaycastHit{};
}

Collider* Physics::overlapCircle(Vec2 center, float radius, LayerMask mask, const Collider* ignore) {
    // The array becomes a span of one, so the world writes at most one collider. When several
    // overlap the circle, the caller gets whichever is written first.
    Collider* one[1] = {nullptr};
    return overlapCircleAll(center, radius, mask, one, ignore) > 0 ? one[0] : nullptr;
}

int Physics::overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::span<Collider*> results,
                              const Collider* ignore) {
    PhysicsSystem* s = system();
    return s ? s->world().overlapCircle(center, radius, mask, results, ignore) : 0;
}

Vec2 Physics::gravity() {
    PhysicsSystem* s = system();
    return s ? s->settings().gravity() : Vec2{0, -9.81f};
}

void Physics::setGravity(Vec2 gravity) {
    if (PhysicsSystem* s = system()) s->world().setGravity(gravity);
}

bool Physics::layersMeet(int a, int b) {
    PhysicsSystem* s = system();
    // Without a system no pair meets, unlike the default settings, where all do.
    return s && s->settings().meets(a, b);
}

void Physics::setLayersMeet(int a, int b, bool meet) {
    if (PhysicsSystem* s = system()) s->world().setLayersMeet(a, b, meet);
}

int Physics::layerByName(std::string_view name) {
    PhysicsSystem* s = system();
    return s ? s->settings().layerByName(name) : -1;
}

LayerMask Physics::maskOf(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames) {
        int layer = layerByName(name);
        // An unknown name is logged and skipped, and the other layers still enter the mask. Layers
        // 3 and 14 give bits 8 | 16384 = 16392.
        if (layer < 0) Log::warning("No physics layer named '{}'", name);
        else mask.bits |= 1u << layer;
    }
    return mask;
}

void Physics::syncTransforms() {
    if (PhysicsSystem* s = system()) s->world().syncForQueries();
}

}  // namespace gemhop::platform
