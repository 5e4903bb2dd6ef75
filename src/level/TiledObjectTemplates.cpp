/*
 * Lays a map object's own keys and properties over the template it names, giving one whole object.
 * Templates are cached by file path, and a result may point at tilesets inside that cache, so it
 * must not outlive the TiledObjectTemplates that made it.
 */
#include "level/TiledObjectTemplates.h"

#include "level/TiledFileCache.h"

#include "platform/core/DataError.h"

#include <filesystem>

namespace gemhop {

using nlohmann::json;
using platform::DataError;
namespace fs = std::filesystem;

const TiledObjectTemplates::Template& TiledObjectTemplates::load(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    std::shared_ptr<const json> doc = TiledFileCache::read(path);
    if (!doc->is_object() || !doc->contains("object") || !doc->at("object").is_object())
        throw DataError(path, "", "", "an object template needs an \"object\" (save templates as JSON, .tj)");
    Template t;
    t.object = doc->at("object");
    if (doc->contains("tileset")) t.tilesets = TiledTilesets(json::array({doc->at("tileset")}), path);
    return cache_.emplace(path, std::move(t)).first->second;
}

TiledObjectTemplates::Resolved TiledObjectTemplates::resolve(const json& instance, const std::string& mapFile) {
    if (!instance["template"].is_string()) throw DataError(mapFile, instance.value("name", ""), "template", "must be a file name");
    // Normalizing lets different spellings share one cache entry: "../templates/x.tj" in
    // data/scenes/a.tmj becomes data/templates/x.tj.
    fs::path path = (fs::path(mapFile).parent_path() / instance["template"].get<std::string>()).lexically_normal();
    const Template& t = load(path.string());
    Resolved out{t.object, nullptr};
    for (auto& [key, value] : instance.items()) {
        if (key == "template") continue;
        // Properties are merged only when both sides have them; otherwise the instance's value
        // simply replaces or adds the key.
        if (key != "properties" || !out.object.contains("properties")) {
            out.object[key] = value;
            continue;
        }
        if (!value.is_array()) throw DataError(mapFile, instance.value("name", ""), "properties", "must be a list");
        json& merged = out.object["properties"];
        for (auto& p : value) {
            bool replaced = false;
            for (auto& q : merged)
                if (q.is_object() && p.is_object() && q.value("name", json()) == p.value("name", json())) {
                    q = p;
                    replaced = true;
                }
            if (!replaced) merged.push_back(p);
        }
    }
    out.object.erase("template");
    // A number taken from the template counts in the template's tileset, one the instance sets in
    // the map's. The pointer survives later loads because unordered_map never moves its elements
    // on insertion.
    if (t.object.contains("gid") && !instance.contains("gid")) out.tilesets = &t.tilesets;
    return out;
}

}  // namespace gemhop
