// Damaged level maps are refused with a message naming the file and the place, never read
// past their end, wrapped round to small numbers, or read from a device without end.
#include "level/TiledLevelFormat.h"
#include "platform/core/DataError.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace gemhop;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A small sound map: one tileset with one tile, a tile layer and an object layer.
json soundMap() {
    // Tile 0 of a tileset whose firstgid is 1 has the number 1, so data [1, 0] is one ground tile
    // and one empty cell. The faults reach in by index: layers[0] must stay the tile layer and
    // layers[1] the object layer.
    return json::parse(R"({
        "width": 2, "height": 1, "tilewidth": 16, "tileheight": 16,
        "tilesets": [ { "firstgid": 1, "tiles": [ { "id": 0, "properties": [
            { "name": "sprite", "type": "string", "value": "ground" } ] } ] } ],
        "layers": [
            { "type": "tilelayer", "name": "Ground", "data": [1, 0] },
            { "type": "objectgroup", "name": "Things", "objects": [
                { "id": 3, "name": "Hero", "type": "Player", "x": 8, "y": 8 } ] } ] })");
}

// One way to spoil the sound map, with the complaint it must bring.
struct MapFault {
    const char* name;
    std::function<void(json&)> damage;
    // A leading '/' also tells the test to look for the device's path instead of the map's file
    // name.
    const char* words;  // expected in the message, besides the file's name
};

// Several numbers are picked to look harmless once cut to 32 bits: the width 4294967298 is 2^32 +
// 2 and would wrap to 2, the sound map's own width.
const MapFault kFaults[] = {
    {"a map far bigger than any level", [](json& m) { m["width"] = 65536; m["height"] = 65536; m["layers"][0]["data"] = json::array(); },
     "the map is 65536 x 65536 tiles"},
    {"a width beyond 32 bits", [](json& m) { m["width"] = 4294967298LL; }, "\"width\" is out of range: 4294967298"},
    {"no tiles at all", [](json& m) { m["width"] = 0; }, "a level has at least one tile"},
    {"a first tile number that overflows", [](json& m) { m["tilesets"][0]["firstgid"] = 2147483647; m["tilesets"][0]["tiles"][0]["id"] = 5; },
     "firstgid 2147483647 is not a tile number"},
    {"a tile id that overflows", [](json& m) { m["tilesets"][0]["tiles"][0]["id"] = 2147483600; },
     "tile 2147483600 gives tile number 2147483601"},
    {"a tileset read from a device", [](json& m) { m["tilesets"][0] = {{"firstgid", 1}, {"source", "/dev/zero"}}; },
     "/dev/zero: is not a regular file"},
    {"a tileset source that is not text", [](json& m) { m["tilesets"][0]["source"] = 7; }, "a tileset's \"source\" must be a file name"},
    {"a negative tile in the data", [](json& m) { m["layers"][0]["data"][1] = -1; }, "tile 1 of its data is -1"},
    {"a physics layer beyond 31", [](json& m) {
         // 4294967296 is 2^32, which would wrap to 0, a valid layer number.
         m["layers"][0]["properties"] = json::array({{{"name", "physicsLayer"}, {"type", "int"}, {"value", 4294967296LL}}});
     }, "object 'Ground': physicsLayer must be a layer number 0..31, got 4294967296"},
    {"a position that is text", [](json& m) { m["layers"][1]["objects"][0]["x"] = "left"; },
     "object 'Hero': a value has the wrong type"},
    {"a layer type that is a number", [](json& m) { m["layers"][1]["type"] = 5; }, "object 'Things': a value has the wrong type"},
    {"a property nested without end", [](json& m) {
         // The brackets sit inside a string, so the map's own JSON stays shallow; the depth shows
         // only when the property's text is parsed.
         m["layers"][1]["objects"][0]["properties"] =
             json::array({{{"name", "Body.points"}, {"type", "string"}, {"value", std::string(500, '[') + std::string(500, ']')}}});
     }, "is nested more than 100 levels deep"},
};

TEST(LevelMapFaults, AreRefusedWithTheFileAndThePlaceNamed) {
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("gemhop-maps-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        fs::path sound = dir / "sound.tmj";
        std::ofstream(sound) << soundMap().dump();
        // If the undamaged map failed too, the refusals below would prove nothing about the
        // damage.
        EXPECT_NO_THROW(TiledLevelFormat::toSceneDocument(sound.string(), json::object()));
    }
    for (const MapFault& f : kFaults) {
        SCOPED_TRACE(f.name);
        // A fresh map for each row, so that faults do not pile up.
        json map = soundMap();
        f.damage(map);
        fs::path file = dir / "damaged.tmj";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the loader opens it.
        std::ofstream(file, std::ios::trunc) << map.dump();
        try {
            TiledLevelFormat::toSceneDocument(file.string(), json::object());
            // Does not stop the test, so the remaining rows still run and the folder is removed.
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(f.words), std::string::npos) << message;
            EXPECT_NE(message.find(f.words[0] == '/' ? "/dev/zero" : "damaged.tmj"), std::string::npos) << message;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
