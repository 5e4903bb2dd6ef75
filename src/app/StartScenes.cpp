#include "app/StartScenes.h"

#include "platform/core/SceneManager.h"

#include <algorithm>

namespace gemhop::app {

const std::vector<std::string>& StartScenes::extras() {
    static const std::vector<std::string> names = {
        "demo",     // a still frame of the art, drawn by a test
        "gallery",  // every object, enemy and boss kind side by side
        // a short stretch in each world look (tools/make_tiles.py)
        "look_castle", "look_ice", "look_desert", "look_dunes", "look_dusk", "look_night",
    };
    return names;
}

bool StartScenes::allowed(std::string_view name) {
    if (platform::SceneManager::buildIndexOf(name) >= 0) return true;
    const auto& e = extras();
    return std::find(e.begin(), e.end(), name) != e.end();
}

std::string StartScenes::describe() {
    const auto& list = platform::SceneManager::buildList();
    std::string out = list[0] + ", " + list[1] + ", " + list[2] + " … " + list.back();
    for (const auto& name : extras()) out += ", " + name;
    return out;
}

}  // namespace gemhop::app
