#pragma once
// Draws a whole level into one picture, as the game draws it: the level is loaded headless
// and held still at its first frame (everything at its start position, the clock stopped),
// and the camera is carried along it from the left end to the right, one view at a time,
// through the game's own drawing of the world; the views are laid side by side. The canvas
// is as tall as the map, so what lies above the usual view shows too. The interface (the
// clock, the controls, the ready banner) is left out, and the backgrounds that scroll slower
// than the level in play are drawn standing still behind it, so the views join seamlessly.
#include "LevelRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::levels {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
};

class LevelOverview {
public:
    // The map's size in tiles, from its file.
    static bool mapSize(const std::string& mapPath, int& width, int& height, std::string& error);
    // `run` just loaded; false, with `error`, when it cannot be drawn.
    static bool draw(LevelRun& run, int mapWidth, int mapHeight, Picture& out, std::string& error);
};

}  // namespace gemhop::levels
