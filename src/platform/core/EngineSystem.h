#pragma once
// A subsystem of the platform layer (physics, drawing, sound…) plugged into the
// frame loop. Each library registers a factory; the engine creates them all.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void pollEvents() {}              // step 1: feed the frame's input
    virtual void inputReady() {}              // step 1: every event of the frame has arrived
    virtual void physicsStep(float /*dt*/) {}  // step 2: after every component's fixedUpdate
    virtual void animate(float /*dt*/) {}      // step 5
    virtual void draw() {}                     // step 7, only on drawn frames
    virtual void endFrame() {}                 // after deferred destroys
    virtual void sceneUnloading() {}          // before a scene's objects go (load, exit)
    virtual void sceneLoaded() {}             // after the new scene's objects are created
    virtual void shutdown() {}                 // a normal exit, after every object is gone
    // Saves the last drawn frame as a PNG; false when this system does not draw.
    virtual bool saveScreenshot(const std::string& /*path*/) { return false; }
    // Adds what this system holds to the run's JSON snapshot.
    virtual void dump(nlohmann::json& /*snapshot*/) const {}
};

struct SystemFactory {
    std::string name;
    int order = 0;  // lower runs first in every step
    std::function<std::unique_ptr<EngineSystem>(Engine&)> create;
};

class SystemRegistry {
public:
    static bool add(SystemFactory factory);
    static const std::vector<SystemFactory>& all();
};

}  // namespace gemhop::platform
