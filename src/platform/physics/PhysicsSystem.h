#pragma once
// The 2D physics of the running engine: one world with the project's gravity and
// layer matrix (data/physics/physics.json), stepped once per physics step after every
// component's fixedUpdate. The step's trigger and contact reports are delivered right
// after it to every component of both objects (disabled components included).
// Game code reaches it through the static accessors of Physics.
#include "platform/core/EngineSystem.h"
#include "platform/physics/PhysicsSettings.h"

#include <memory>

namespace gemhop::platform {

class Engine;
class PhysicsWorld;

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    // The physics system of that engine; nullptr when it has none.
    static PhysicsSystem* of(Engine& engine);

    void physicsStep(float dt) override;
    void shutdown() override;
    // The objects of a scene going away tell each other nothing, and leave the world
    // in one pass.
    void sceneUnloading() override;
    void sceneLoaded() override;
    void dump(nlohmann::json& snapshot) const override;

    Engine& engine() const { return engine_; }
    PhysicsWorld& world() { return *world_; }
    const PhysicsSettings& settings() const;

private:
    Engine& engine_;
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace gemhop::platform
