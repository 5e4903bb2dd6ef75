#pragma once
// Which levels this build ships: a level is in the build when its scene file is in the
// game's data. The levels are made a world at a time, so some tests look for the first one
// that is not there yet (a level map button that cannot start, a "next level" with nowhere
// to go) instead of naming one that a later change will add.
#include <filesystem>
#include <optional>
#include <string>

namespace gemhop::testing {

inline bool levelInBuild(int level) {
    namespace fs = std::filesystem;
    fs::path scenes = fs::path(GEMHOP_DATA_DIR) / "scenes";
    for (const char* ext : {".tmj", ".json"}) {
        if (fs::is_regular_file(scenes / (std::to_string(level) + ext))) return true;
    }
    return false;
}

// The first of levels 2 to 100 that is missing while the level before it is there; none
// once every level is in the build.
inline std::optional<int> firstLevelMissingAfterOne() {
    for (int level = 2; level <= 100; ++level) {
        if (levelInBuild(level - 1) && !levelInBuild(level)) return level;
    }
    return std::nullopt;
}

}  // namespace gemhop::testing
