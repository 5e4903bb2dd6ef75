#pragma once
// Level scenes are maps made with the Tiled editor (.tmj, its JSON format):
//
// - Every level scene starts with the objects of data/scenes/common_level.json (the
//   objects kept for the whole run and the level rig), then the map's content.
// - Map properties "Component.field" set fields of the rig's LevelManager
//   ("LevelManager.isWater": true).
// - Tile layers draw their tiles as sprites (a tile's "sprite" property names it;
//   the layer's "sortingLayer" and "order" place it), 16 columns to an object (a
//   TileChunk). A layer with "solid" true also gets colliders on "physicsLayer"
//   (default 14, ground): one box per run of tiles in a row, all on one standing body.
// - Object layers: an object whose type (or class) names a template becomes a copy
//   of it; one without a type becomes a plain marker object (patrol bounds, line
//   ends). Properties "Component.field" override that component's field, and
//   "Child/Component.field" one of a child's ("Monster/Penguin.isSmart"); a property
//   of type object refers to the object made for that map object. Text values
//   starting with '[' or '{' are read as JSON (vectors, lists). "tag", "layer",
//   "active" and "scale" ("[-1, 1]" mirrors) set the object's own values.
//
// One world unit is one 16-pixel tile; Tiled's y grows downwards, ours upwards.
#include <nlohmann/json.hpp>

#include <string>

namespace gemhop {

class TiledLevelFormat {
public:
    // The scene document (as the data loader reads it) for the map at `path`, whose
    // common objects come from `commonScene`. Throws DataError naming the file.
    static nlohmann::json toSceneDocument(const std::string& path, const nlohmann::json& commonScene);
};

}  // namespace gemhop
