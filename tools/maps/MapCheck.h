#pragma once
// Checks level maps as the game loads them, and reports every problem it finds with the map,
// the object's name and the field.
//
// Made on an engine (its templates and component types are what a map is checked against);
// `check` reads one map: first as the level loader reads it (a fault there is the map's only
// problem: the loader stops at it), then builds the scene's objects, putting aside each
// object that fails and building again, so each broken object is reported once; then looks
// at the placing: objects outside the map, coins inside solid ground.
#include <string>
#include <vector>

namespace gemhop::platform {
class Engine;
}

namespace gemhop::maps {

struct MapProblem {
    std::string map, object, field, message;
    std::string text() const;  // "MAP: object 'NAME': field 'FIELD': MESSAGE"
};

class MapCheck {
public:
    explicit MapCheck(platform::Engine& engine) : engine_(engine) {}

    std::vector<MapProblem> check(const std::string& mapPath) const;

    // How far beyond the map's bottom or top an object may wait (a lava ball waits below the
    // view before it leaps), in tiles.
    static constexpr float kVerticalMargin = 2;

private:
    platform::Engine& engine_;
};

}  // namespace gemhop::maps
