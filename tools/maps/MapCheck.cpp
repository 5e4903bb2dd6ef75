/*
 * Checks one map in three stages, each working on what the one before left. The map is first
 * turned into a scene document together with the shared common_level.json, and a fault there ends
 * the check. The document is then built on the engine again and again, losing one failing object
 * each time, until a build succeeds or the fault cannot be tied to one of the map's objects. The
 * objects still in the document are last compared with the map's size and its ground boxes. Faults
 * from all stages are gathered in one list, which is empty for a map without problems.
 */
#include "MapCheck.h"

#include "level/TiledLevelFormat.h"
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/services/Log.h"

#include <filesystem>
#include <fmt/format.h>

namespace gemhop::maps {

using nlohmann::json;
using platform::DataError;
namespace fs = std::filesystem;

// Empty parts are skipped: a message with neither object nor field gives just "MAP: MESSAGE".
std::string MapProblem::text() const {
    std::string s = map;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += ": field '" + field + "'";
    return s + ": " + message;
}

namespace {

// The edges do not count as inside, so a point exactly on the border of the ground is not held.
struct Box {
    float left, bottom, right, top;
    bool holds(float x, float y) const { return x > left && x < right && y > bottom && y < top; }
};

// The solid ground of the map: the boxes the loader gave its solid tile layers.
std::vector<Box> solidGround(const json& objects, std::size_t from) {
    std::vector<Box> out;
    for (std::size_t i = from; i < objects.size(); ++i) {
        const json& o = objects[i];
        if (!o.contains("children") || !o.contains("components")) continue;
        for (auto& c : o["children"]) {
            // rfind with position 0 matches only at the start of the name, so "ground2" passes and
            // "underground" does not.
            if (c.value("name", std::string()).rfind("ground", 0) != 0 || !c.contains("components")) continue;
            const json& box = c["components"][0];
            float x = c["position"][0].get<float>(), y = c["position"][1].get<float>();
            float w = box["size"][0].get<float>(), h = box["size"][1].get<float>();
            // The position is the box's centre: a box at (5, 1) of size 10 x 2 spans 0 to 10
            // across and 0 to 2 upwards.
            out.push_back({x - w / 2, y - h / 2, x + w / 2, y + h / 2});
        }
    }
    return out;
}

// The name of the map object a fault at `path` (an object path) belongs to.
std::string rootOf(const std::string& path) { return path.substr(0, path.find('/')); }

}  // namespace

std::vector<MapProblem> MapCheck::check(const std::string& mapPath) const {
    std::vector<MapProblem> problems;
    auto report = [&](const std::string& object, const std::string& field, const std::string& message) {
        problems.push_back({mapPath, object, field, message});
    };
    json common = json::object();
    fs::path commonPath = fs::path(engine_.config().dataPath) / "scenes" / "common_level.json";
    json document;
    json map;
    try {
        // Without the shared file `common` stays an empty object, and `first` below becomes 0.
        if (fs::exists(commonPath)) common = platform::DataLoader::readJsonFile(commonPath.string());
        map = platform::DataLoader::readJsonFile(mapPath);
        document = TiledLevelFormat::toSceneDocument(mapPath, common);
    } catch (const DataError& e) {
        report(e.objectPath(), e.field(), e.message());
        return problems;
    }
    json& objects = document["objects"];
    // Counts the shared objects, which are taken to stand ahead of the map's own. Removing and
    // placing start from here, so shared objects are neither dropped nor measured.
    const std::size_t first = common.contains("objects") ? common["objects"].size() : 0;

    // Build everything; an object that fails is reported and left out of the next try.
    for (;;) {
        std::vector<std::string> logged;
        // Catches errors that are logged but not thrown. The listener holds a reference to this
        // pass's `logged`, so both the normal and the failing path must remove it before the pass
        // ends.
        int listener = platform::Log::addListener([&](platform::LogType type, std::string_view message) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) logged.emplace_back(message);
        });
        try {
            auto built = platform::DataLoader(engine_).buildScene(document, mapPath);
            platform::Log::removeListener(listener);
            // Only the build that succeeds hands on its logged errors; those of a failed pass are
            // dropped, as the next build may log them again.
            for (auto& m : logged) report("", "", m);
            break;
        } catch (const DataError& e) {
            platform::Log::removeListener(listener);
            report(e.objectPath(), e.field(), e.message());
            // The fault may lie in a child: "Door/Handle" leads to the top object "Door", and a
            // path without a slash is used whole.
            std::string root = rootOf(e.objectPath());
            bool removed = false;
            for (std::size_t i = first; i < objects.size() && !removed; ++i)
                if (objects[i].value("name", std::string()) == root) {
                    // Each further pass has one object fewer, so the loop must come to an end.
                    objects.erase(i);
                    removed = true;
                }
            if (!removed) break;  // a fault outside the map's own objects: nothing more to learn
        }
    }

    // Placing: inside the map (with a margin below and above for what waits out of view),
    // and no coin inside the ground.
    float width = static_cast<float>(map.value("width", 0)), height = static_cast<float>(map.value("height", 0));
    std::vector<Box> ground = solidGround(objects, first);
    for (std::size_t i = first; i < objects.size(); ++i) {
        const json& o = objects[i];
        if (!o.contains("position")) continue;
        float x = o["position"][0].get<float>(), y = o["position"][1].get<float>();
        std::string name = o.value("name", std::string());
        // Only the vertical range has a margin: on a map 12 tiles high y may run from -2 to 14,
        // while x must stay within 0 and the width.
        if (x < 0 || x > width || y < -kVerticalMargin || y > height + kVerticalMargin)
            report(name, "", fmt::format("is outside the map at ({}, {}); the map is {} x {} tiles", x, y, width, height));
        if (o.value("template", std::string()) == "Coin")
            for (const Box& b : ground)
                if (b.holds(x, y)) {
                    report(name, "", fmt::format("is a coin inside solid ground at ({}, {})", x, y));
                    // One report per coin is enough, even where ground boxes overlap.
                    break;
                }
    }
    return problems;
}

}  // namespace gemhop::maps
