// A level map, or a tileset it names, far over any sane size is refused by its size before it
// is read (the files are sparse: 4 GiB that take no disk).
#include "level/TiledLevelFormat.h"
#include "platform/core/DataError.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace gemhop;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

TEST(LevelMapSize, AMapOrItsTilesetFarOverAnySaneSizeIsRefusedByItsSize) {
    fs::path dir = fs::temp_directory_path() / ("gemhop-map-size-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto huge = [&](const std::string& name) {
        std::ofstream(dir / name).flush();
        fs::resize_file(dir / name, std::uintmax_t{4} << 30);
        return dir / name;
    };
    const json mapWithTileset = {{"width", 1}, {"height", 1}, {"tilewidth", 16}, {"tileheight", 16},
                                 {"tilesets", {{{"firstgid", 1}, {"source", "huge.tsj"}}}},
                                 {"layers", {{{"type", "tilelayer"}, {"name", "Ground"}, {"data", {0}}}}}};
    std::ofstream(dir / "small.tmj") << mapWithTileset.dump();
    huge("huge.tsj");
    for (const fs::path& map : {huge("huge.tmj"), dir / "small.tmj"}) {
        SCOPED_TRACE(map.filename().string());
        try {
            TiledLevelFormat::toSceneDocument(map.string(), json::object());
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("huge."), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("is larger than 16 MiB"), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
