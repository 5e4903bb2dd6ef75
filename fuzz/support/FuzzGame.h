#pragma once
// What the fuzz programs that need the game share: one headless engine for the process, on a
// data folder of its own that shows the game's data (every folder linked to the real one) beside
// a scenes folder where an input can be put as a scene file, and a data directory for the store
// and caches. Both folders are made at the first use and removed when the process ends; the
// engine is left to the end of the process (never torn down among the static objects).
//
// The engine lives for the whole process: each input loads its scene into it in turn, as a
// player's run loads scene after scene. The log is quiet (a fuzz run would print every fault the
// inputs provoke); messages still reach the log's listeners.
#include "platform/core/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gemhop::fuzz {

class FuzzGame {
public:
    static FuzzGame& instance();

    platform::Engine& engine() { return *engine_; }
    // Puts `bytes` in the place of the scene file data/scenes/<name><extension> (the game's own
    // comes back afterwards), loads that scene as the game loads any scene (one that does not
    // load leaves the running one) and plays `frames` frames of it.
    void playScene(std::string_view bytes, const std::string& name, const std::string& extension, int frames);
    // Writes `bytes` to a file of the fuzz data directory; its path.
    std::filesystem::path writeFile(const std::string& name, std::string_view bytes) const;
    // Loads a scene built in code (an empty one), so the next input starts from nothing.
    void reset();
    void step(int frames);

private:
    FuzzGame();

    std::filesystem::path root_, dataPath_, userDataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace gemhop::fuzz
