#pragma once
// How the window draws: on the GPU (an accelerated renderer scales the canvas into the
// window) or in software (our own copy of the canvas into the window's framebuffer).
//
// Made of two remembered settings in the store and a look at the machine. Opening an
// OpenGL renderer only to find that it is a software rasteriser is what makes a window
// heavy: the GL library, its threads and tens of MiB stay behind after the renderer is
// dropped, and the start takes a quarter second longer. So the choice is made before the
// window opens, in this order:
//   1. the player's choice ("software" or "accelerated"), kept until changed;
//   2. what an earlier start found drawing on this machine (a GPU found earlier is still
//      checked, which costs nothing when it is there);
//   3. the machine itself: with no GPU device there is nothing to accelerate, so software
//      without trying; with one, an accelerated renderer is tried once, kept when real
//      and dropped when it rasterises in software. What the try found is remembered, so
//      later starts go straight to the right path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gemhop::platform {

class KeyValueStore;

class RendererChoice {
public:
    enum class Kind { Software, Accelerated };
    // Accelerated with `trial` set: keep the renderer only if it is a GPU's (every choice
    // but the player's own is a trial).
    Kind kind = Kind::Software;
    bool trial = false;

    static constexpr const char* kPlayerKey = "windowRenderer";        // the player's choice
    static constexpr const char* kFoundKey = "windowRendererFound";    // what a start found

    // The choice for this start. `devices` is where the machine's device files are.
    static RendererChoice decide(const KeyValueStore& store, const std::filesystem::path& devices = "/dev");
    // The player's choice from the command line: "software" or "accelerated" is kept;
    // "auto" forgets it (and what earlier starts found), so the machine decides again.
    // False for any other word.
    static bool setPlayerChoice(KeyValueStore& store, std::string_view choice);
    // What drawing turned out to be on this machine (after a trial, or a path that failed).
    static void rememberFound(KeyValueStore& store, Kind found);

    // Whether the machine has a device a GPU driver draws through (a DRM node, or the
    // proprietary NVIDIA one).
    static bool machineHasGpu(const std::filesystem::path& devices);

    static std::optional<Kind> parse(std::string_view word);
    static const char* name(Kind kind);
};

}  // namespace gemhop::platform
