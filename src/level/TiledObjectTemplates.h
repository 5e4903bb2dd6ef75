#pragma once
// The object templates a Tiled map's objects use (JSON templates, .tj): a template is one
// object (its class, shape, tile and properties) that instances in maps refer to by file,
// changing only what they set themselves.
//
// Made per map read; each template file is looked up once in the read (the parsed file is
// shared by every read of the run: TiledFileCache).
// `resolve` gives an instance as a whole object: the template's object with the instance's
// own keys over it and its properties merged by name (the instance's win). A template's tile
// belongs to the template's own tileset, so the tilesets to look a tile number up in come
// with it. A template that cannot be read throws DataError naming its file.
#include "level/TiledTilesets.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

namespace gemhop {

class TiledObjectTemplates {
public:
    struct Resolved {
        nlohmann::json object;
        const TiledTilesets* tilesets = nullptr;  // for its "gid"; null: the map's own
    };

    // `instance` has a "template" (a path relative to the map file `mapFile`).
    Resolved resolve(const nlohmann::json& instance, const std::string& mapFile);

private:
    struct Template {
        nlohmann::json object;
        TiledTilesets tilesets;
    };
    const Template& load(const std::string& path);

    std::unordered_map<std::string, Template> cache_;
};

}  // namespace gemhop
