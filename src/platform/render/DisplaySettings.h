#pragma once
// How the game's window is shown: fullscreen or windowed, the window's size as a whole
// number of canvas pixels per pixel (the picture is always scaled by whole numbers and
// letterboxed), and whether drawing waits for the display (vsync; a GPU-drawn window only,
// the software path is paced by the frame clock).
//
// Made of three settings the player chooses, kept in the store under keys of their own
// and read when the window opens, and an exact window size for this run only (--window,
// never stored). A stored value out of range reads as the default.
namespace gemhop::platform {

class KeyValueStore;

struct DisplaySettings {
    static constexpr const char* kFullscreenKey = "opt_fullscreen";
    static constexpr const char* kScaleKey = "opt_window_scale";
    static constexpr const char* kVsyncKey = "opt_vsync";
    static constexpr int kMaxScale = 8;

    bool fullscreen = false;
    int scale = 0;  // canvas pixels per window pixel in a window; 0: the largest that fits the desktop
    bool vsync = true;
    int width = 0, height = 0;  // this run's exact window size (0: from the scale)

    static DisplaySettings load(const KeyValueStore& store);
    void save(KeyValueStore& store) const;
    // The settings of the running game, and what the open window can do.
    static DisplaySettings current();
    // The largest scale a window may have on this desktop (1 without a window).
    static int largestScale();
    // Whether vsync applies to the window as it draws now.
    static bool vsyncApplies();
    // Stores the settings and applies them to the open window at once.
    static void change(const DisplaySettings& settings);

    bool operator==(const DisplaySettings&) const = default;
};

}  // namespace gemhop::platform
