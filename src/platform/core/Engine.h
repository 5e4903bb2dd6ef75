#pragma once
// The engine: the scene, the frame loop and the services around it.
//
// One frame, in order:
//   1. input is read (window events, replayed or injected events); the interface
//      hands this frame's touches to its widgets
//   2. before-first-frame of new components; then, unless the time scale is 0, one
//      physics step: every fixedUpdate, the world steps, trigger and contact reports
//   3. update of every active, enabled component
//   4. routines waiting on game time, real time, the next frame or a condition
//      resume; due timed calls fire
//   5. animation controllers advance and fire their events
//   6. late update
//   7. drawing (on drawn frames); then routines waiting for the end of the frame
//   8. deferred destroys; then a pending scene load replaces the scene
#include "platform/core/Assets.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/input/Input.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

struct EngineConfig {
    bool headless = true;                 // no window, no audio device, exact 1/60 s frames
    std::string dataPath = GEMHOP_DATA_DIR;  // templates, scenes, art, sound
    std::string userDataDir;              // the store and caches; empty: the user's data directory
    std::uint64_t seed = 0;
    bool fullscreen = false;
    // This run's exact window size (--window WxH; 0: as the player's settings say).
    int windowWidth = 0, windowHeight = 0;
    // How the window draws, from the command line: "software", "accelerated" or "auto" (kept
    // in the store for later starts); empty: as remembered (RendererChoice).
    std::string renderer;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    const EngineConfig& config() const { return config_; }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Assets& assets() { return assets_; }

    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void forEachSystem(const std::function<void(EngineSystem&)>& fn) {
        for (auto& s : systems_) fn(*s);
    }

    // Runs one frame. `draw` is false for frames that catch up with real time.
    void frame(bool draw = true);
    // Events for a coming frame (replays, tests); applied at step 1 of that frame.
    void queueInput(int frame, const InputEvent& event);
    // The clock of real time; headless runs count frames instead.
    void setRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // A normal exit: systems flush what they hold (the store), objects are destroyed.
    void shutdown();
    // Tells every component the app was paused (focus lost, minimised) or resumed.
    void applicationPause(bool paused);

    // Asks the drawing system to save the last drawn frame; false when nothing draws.
    bool saveScreenshot(const std::string& path);

    // The run's snapshot: scene, objects with their registered fields, systems' data.
    nlohmann::json snapshot() const;

    // Time, read through Time's static accessors.
    float deltaTime() const { return delta_; }
    double gameTime() const { return gameTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realTime() const;
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Component bookkeeping (Scene and Component use these).
    void list(Component& c);
    void unlist(Component& c);
    void queueStart(Component& c);
    void forget(Component& c);  // a component is being deleted

private:
    void runStarts();
    void compactLists();
    void applyQueuedInput();

    EngineConfig config_;
    Input input_;
    Assets assets_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    std::vector<Component*> listed_;
    bool listsDirty_ = false;
    std::vector<Component*> pendingStarts_, startScratch_;
    std::uint32_t startBatch_ = 0;  // bumped as each batch of pending starts begins to run
    std::multimap<int, InputEvent> queuedInput_;
    std::function<double()> realClock_;

    float delta_ = 0;
    double gameTime_ = 0, unscaledTime_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool quit_ = false;
    bool shutDown_ = false;
};

}  // namespace gemhop::platform
