#pragma once
// Project drawing settings from data/render/settings.json: the canvas resolution
// and the sorting layers, back to front. Missing or faulty files fall back to the
// built-in values with a logged error.
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class RenderSettings {
public:
    int canvasWidth = 384;   // 24 world units of 16 pixels
    int canvasHeight = 216;  // 13.5 world units
    std::vector<std::string> sortingLayers{"Background", "Default", "Foreground", "UI"};

    static const RenderSettings& current();
    // Reads <dataPath>/render/settings.json; returns false (defaults kept) on a fault.
    static bool load(const std::string& dataPath);
    // For tests: replaces the current settings.
    static void set(RenderSettings settings);
    // Bumped on every load or set.
    static unsigned generation();

    // Back-to-front position of a sorting layer; -1 when there is none of that name.
    int sortingLayerIndex(std::string_view name) const;
};

}  // namespace gemhop::platform
