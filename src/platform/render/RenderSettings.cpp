/*
 * Keeps one process-wide set of drawing settings and fills it from a JSON file. load() builds a
 * separate object, checks it field by field, and only hands it to set() once everything has
 * passed. Both outcomes go through set(), so the generation moves on even when the built-in values
 * are restored, and code that remembers the number can tell that it must read current() again.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace gemhop::platform {

namespace {
RenderSettings& storage() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static RenderSettings settings;
    return settings;
}
unsigned generationCounter = 1;
}  // namespace

const RenderSettings& RenderSettings::current() { return storage(); }
unsigned RenderSettings::generation() { return generationCounter; }

void RenderSettings::set(RenderSettings settings) {
    storage() = std::move(settings);
    ++generationCounter;
}

int RenderSettings::sortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

bool RenderSettings::load(const std::string& dataPath) {
    const std::string path = dataPath + "/render/settings.json";
    RenderSettings fresh;
    auto fail = [&](const std::string& why) {
        Log::error("{}: {}; using the built-in drawing settings", path, why);
        set(RenderSettings{});
        return false;
    };
    nlohmann::json j;
    try {
        j = DataLoader::readJsonFile(path);
    } catch (const DataError& e) {
        return fail(e.message());
    }
    if (!j.is_object()) return fail("not a JSON object");
    if (j.contains("canvas")) {
        const auto& c = j["canvas"];
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer())
            return fail("'canvas' must be [width, height] in whole pixels");
        fresh.canvasWidth = c[0].get<int>();
        fresh.canvasHeight = c[1].get<int>();
        if (fresh.canvasWidth < 64 || fresh.canvasHeight < 64 || fresh.canvasWidth > 4096 || fresh.canvasHeight > 4096)
            return fail("'canvas' must be between 64 and 4096 pixels on a side");
    }
    if (j.contains("sortingLayers")) {
        const auto& l = j["sortingLayers"];
        if (!l.is_array() || l.empty()) return fail("'sortingLayers' must be a list of names");
        // The built-in names go first, since the file's list replaces them rather than adding to
        // them. A file without this key keeps them.
        fresh.sortingLayers.clear();
        for (const auto& name : l) {
            if (!name.is_string() || name.get<std::string>().empty()) return fail("'sortingLayers' must be a list of names");
            // Searches only the names accepted so far, so the second of two equal names is the one
            // that is refused.
            if (fresh.sortingLayerIndex(name.get<std::string>()) >= 0)
                return fail("sorting layer '" + name.get<std::string>() + "' is listed twice");
            fresh.sortingLayers.push_back(name.get<std::string>());
        }
        if (fresh.sortingLayerIndex("Default") < 0) return fail("the sorting layers must include 'Default'");
    }
    set(std::move(fresh));
    return true;
}

}  // namespace gemhop::platform
