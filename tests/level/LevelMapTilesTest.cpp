// What a map's tile layers become: chunks of 16 columns that draw the tiles, and for a
// solid layer one box a run of tiles, all on one standing body of the layer's.
#include "level/TiledLevelFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace gemhop;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const json* childNamed(const json& group, const std::string& name) {
    for (auto& c : group["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

TEST(LevelMapTiles, TileLayersBecomeChunksAndASolidLayerOneBodyOfRuns) {
    // 20 columns, 2 rows: the top row full of two kinds of tile, the bottom one a run of 3.
    json data = json::array();
    for (int col = 0; col < 20; ++col) data.push_back(col % 2 ? 2 : 1);
    for (int col = 0; col < 20; ++col) data.push_back(col >= 14 && col < 17 ? 1 : 0);
    json map = json::parse(R"({
        "width": 20, "height": 2, "tilewidth": 16, "tileheight": 16,
        "tilesets": [ { "firstgid": 1, "tiles": [
            { "id": 0, "properties": [ { "name": "sprite", "type": "string", "value": "tile_ground" } ] },
            { "id": 1, "properties": [ { "name": "sprite", "type": "string", "value": "tile_brick" } ] } ] } ],
        "layers": [ { "type": "tilelayer", "name": "Ground",
                      "properties": [ { "name": "solid", "type": "bool", "value": true } ] } ] })");
    map["layers"][0]["data"] = data;
    fs::path dir = fs::temp_directory_path() / ("gemhop-map-tiles-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "map.tmj") << map.dump();
    json document = TiledLevelFormat::toSceneDocument((dir / "map.tmj").string(), json::object());
    fs::remove_all(dir);

    const json* ground = nullptr;
    for (auto& o : document["objects"])
        if (o.value("name", "") == "Ground") ground = &o;
    ASSERT_TRUE(ground);
    ASSERT_EQ((*ground)["components"].size(), 1u);
    EXPECT_EQ((*ground)["components"][0]["type"], "Rigidbody2D");
    EXPECT_EQ((*ground)["components"][0]["bodyType"], "Static");

    struct Chunk {
        const char* name;
        float x;
        size_t tiles;
    };
    for (const Chunk& want : {Chunk{"chunk0", 0, 16 + 2}, Chunk{"chunk16", 16, 4 + 1}}) {
        SCOPED_TRACE(want.name);
        const json* chunk = childNamed(*ground, want.name);
        ASSERT_TRUE(chunk);
        EXPECT_EQ((*chunk)["position"], json({want.x, 2.0}));  // its top left corner
        const json& c = (*chunk)["components"][0];
        EXPECT_EQ(c["type"], "TileChunk");
        EXPECT_EQ(c["sprites"], json({"tile_ground", "tile_brick"}));
        EXPECT_EQ(c["tiles"].size(), want.tiles * 3);
        EXPECT_EQ(c["sortingLayer"], "Default");
    }
    // The second chunk's first tile: column 16 of the map, row 0, the first picture.
    EXPECT_EQ((*childNamed(*ground, "chunk16"))["components"][0]["tiles"][0], 0);
    EXPECT_EQ((*childNamed(*ground, "chunk16"))["components"][0]["tiles"][2], 0);

    // Runs: the whole top row, and the bottom one's three tiles across the chunks' seam.
    const json* top = childNamed(*ground, "ground0_0");
    const json* bottom = childNamed(*ground, "ground14_1");
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ((*top)["components"][0]["size"], json({20.0, 1.0}));
    EXPECT_EQ((*bottom)["components"][0]["size"], json({3.0, 1.0}));
    EXPECT_EQ((*bottom)["position"], json({15.5, 0.5}));
    EXPECT_EQ((*ground)["children"].size(), 4u);  // two chunks, two runs: no object a tile
}

}  // namespace
