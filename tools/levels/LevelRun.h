#pragma once
// One level played headless in this process, as `gemhop --headless --scene N` plays it: the
// engine booted on the game's data with a data folder of the run's own, the level's scene
// loaded, input events applied on the frames they name (a replay), or the four controls held
// frame by frame (the replay search).
//
// Made of: the engine, the level's LevelManager and character (found after the load), the
// boss if the level has one, and a fresh temporary data folder unless one is given (removed
// when the run ends). Life: construct (boots and loads; throws LevelRunError when the level
// cannot be loaded), step frames, read status(). The destructor shuts the engine down as a
// normal exit does, so what the run stored (stars, unlocks) is on disk in its data folder.
//
// A fixture map (any .tmj) can be played under a level's name, so the run reads that level
// number as a real level does.
#include "Controls.h"
#include "ReplayFile.h"
#include "RunStatus.h"

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace gemhop {
class LevelManager;
class PlayerController;
}  // namespace gemhop

namespace gemhop::levels {

struct LevelRunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LevelRun {
public:
    struct Config {
        std::string level;              // the scene name: "1" … "100"
        std::filesystem::path map;      // a map file to play under that name instead of data/scenes/N.tmj
        std::filesystem::path dataDir;  // the store; empty: a fresh temporary folder
        std::uint64_t seed = 0;         // as `gemhop --headless` without --seed
        bool quiet = true;              // the game's log stays off the console
    };

    explicit LevelRun(Config config);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    platform::Engine& engine() { return *engine_; }
    const Config& config() const { return config_; }
    // The scene build of the level, in milliseconds of this process's time.
    double loadMilliseconds() const { return loadMs_; }
    int frame() const { return engine_->frameCount(); }
    int timeLimitSeconds() const;

    // Every event of the replay on its frame.
    void queue(const ReplayFile& replay);
    // The key events that make `controls` the held ones from the next frame on.
    void hold(Controls controls);
    Controls held() const { return held_; }
    void step();
    // Frames until play has started (the ready banner is gone); false if it has not after `limit`.
    bool runUntilPlay(int limit);

    RunStatus status() const;
    LevelManager* levelManager() const;
    PlayerController* player() const;

    // Before the process is forked: the store keeps its values in memory and stops writing
    // to its file, and the analytics writer and checks stop, so that every copy runs on its
    // own in one thread. Returns false, with `error`, if other threads still run.
    bool prepareForFork(std::string& error);

private:
    Config config_;
    std::filesystem::path ownDataDir_;
    std::unique_ptr<platform::Engine> engine_;
    platform::Ref<LevelManager> level_;
    platform::Ref<PlayerController> player_;
    platform::Ref<platform::Component> boss_;
    double loadMs_ = 0;
    Controls held_ = control::None;
};

}  // namespace gemhop::levels
