#pragma once
// Boots the engine headless with a temporary data directory, loads or builds a
// scene, steps frames, injects keys and touches, and reads objects back.
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gemhop::testing {

struct HarnessOptions {
    std::string dataPath = GEMHOP_DATA_DIR;  // the game's data (templates, scenes)
    std::uint64_t seed = 1;
    bool quietLog = true;                    // keep the console clean; listeners still hear everything
    // The store and caches: a folder of the test's own (kept), as for a later start of the same
    // player's game; empty: a temporary folder removed afterwards.
    std::filesystem::path userDataDir;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    platform::Engine& engine() { return *engine_; }
    platform::Scene& scene() { return engine_->scene(); }
    const std::filesystem::path& userDataDir() const { return userDataDir_; }

    // Loads a scene from data at once (as at start-up); false when it failed.
    bool loadScene(const std::string& name);
    // Builds a scene in code and loads it at once under `name`.
    void buildScene(const std::string& name, std::function<void(platform::Scene&)> build);

    void step(int frames = 1);
    void stepSeconds(double seconds);  // whole frames covering that much game-independent time

    // Input for the next frame.
    void keyDown(platform::Key key);
    void keyUp(platform::Key key);
    void tapKey(platform::Key key);  // down now, up a frame later
    void touchDown(int id, platform::Vec2 position);
    void touchMove(int id, platform::Vec2 position);
    void touchUp(int id, platform::Vec2 position);
    // Touches the middle of the widget at `path` and lets go (two frames); false when the
    // widget is not on a canvas now.
    bool tapWidget(const std::string& path);

    platform::Object* find(const std::string& nameOrPath) const { return engine_->scene().find(nameOrPath); }
    template <class T>
    T* get(const std::string& nameOrPath) const {
        platform::Object* o = find(nameOrPath);
        return o ? o->getComponent<T>() : nullptr;
    }

private:
    std::filesystem::path userDataDir_;
    bool ownsDataDir_ = true;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace gemhop::testing
