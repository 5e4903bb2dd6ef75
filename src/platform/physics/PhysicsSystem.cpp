/*
 * Ties a physics world to its engine. A factory registered at start-up creates the system, which
 * builds its world from the settings file under the engine's data path and passes steps and scene
 * events on to it. Unloading a scene silences the world before its objects are dropped, and it
 * stays silent until a scene has loaded.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace gemhop::platform {
namespace {

// The system built last, kept so that of() can usually answer without asking the engine.
PhysicsSystem* gCurrent = nullptr;

// Runs before drawing and sound so that what they show is where the step left it.
const bool kRegistered = SystemRegistry::add(SystemFactory{
    "physics", 100, [](Engine& engine) -> std::unique_ptr<EngineSystem> { return std::make_unique<PhysicsSystem>(engine); }});

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<PhysicsWorld>(PhysicsSettings::load(engine.config().dataPath + "/physics/physics.json"))) {
    (void)kRegistered;
    gCurrent = this;
}

PhysicsSystem::~PhysicsSystem() {
    // A newer system may have taken the place already; its entry must stay.
    if (gCurrent == this) gCurrent = nullptr;
}

PhysicsSystem* PhysicsSystem::of(Engine& engine) {
    // The engines are compared by address, so the kept system never answers for another engine.
    if (gCurrent && &gCurrent->engine_ == &engine) return gCurrent;
    return engine.system<PhysicsSystem>();
}

const PhysicsSettings& PhysicsSystem::settings() const { return world_->settings(); }

void PhysicsSystem::physicsStep(float dt) { world_->step(dt); }

void PhysicsSystem::shutdown() { world_->setQuiet(true); }
void PhysicsSystem::sceneUnloading() {
    world_->setQuiet(true);
    world_->forgetScene();
}
void PhysicsSystem::sceneLoaded() { world_->setQuiet(false); }

void PhysicsSystem::dump(nlohmann::json& snapshot) const {
    Vec2 g = world_->settings().gravity();
    snapshot["physics"] = {{"bodies", world_->bodyCount()},
                           {"colliders", world_->colliderCount()},
                           {"touching", world_->touchingCount()},
                           {"gravity", {g.x, g.y}}};
}

}  // namespace gemhop::platform
