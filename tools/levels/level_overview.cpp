// Draws a whole level into one PNG (LevelOverview), to look at a level's rhythm at a glance.
//
//     level_overview LEVEL [OUT.png] [--map FILE]
//
// OUT.png defaults to level-LEVEL.png in the current folder.
#include "LevelOverview.h"
#include "LevelRun.h"

#include "platform/render/ImageFile.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

using namespace gemhop::levels;

// Exits with 0 once the picture is written, 1 when drawing or saving it fails, and 2 when the
// map's size cannot be read or the run throws LevelRunError. Bad arguments end inside CLI11_PARSE,
// with that library's own code.
int main(int argc, char** argv) {
    std::string level, out, map;
    bool verbose = false;
    CLI::App cli{"Draws a whole level into one PNG, as the game draws it"};
    cli.add_option("level", level, "the level's scene name, 1 to 100")->required();
    cli.add_option("out", out, "the PNG to write (default: level-LEVEL.png)");
    cli.add_option("--map", map, "draw this map file under the level's name (test maps)");
    cli.add_flag("--verbose", verbose, "show the game's log");
    CLI11_PARSE(cli, argc, argv);
    if (out.empty()) out = "level-" + level + ".png";
    // This path only serves to read the size. The run below gets `map` itself, which stays empty
    // without --map. Level 7 alone gives scenes/7.tmj under GEMHOP_DATA_DIR.
    std::string mapPath = map.empty() ? (std::filesystem::path(GEMHOP_DATA_DIR) / "scenes" / (level + ".tmj")).string() : map;

    std::string error;
    int width = 0, height = 0;
    // Comes before the run is built, so an unreadable map ends the tool early; draw needs both
    // sizes, in tiles.
    if (!LevelOverview::mapSize(mapPath, width, height, error)) {
        std::cerr << "level_overview: " << error << "\n";
        return 2;
    }
    try {
        // No data folder and seed 0, as level_play passes without --data-dir and a replay seed.
        LevelRun run({level, map, {}, 0, !verbose});
        Picture picture;
        if (!LevelOverview::draw(run, width, height, picture, error)) {
            std::cerr << "level_overview: " << error << "\n";
            return 1;
        }
        if (!gemhop::platform::ImageFile::savePng(out, picture.width, picture.height, picture.rgba)) {
            std::cerr << "level_overview: cannot write " << out << "\n";
            return 1;
        }
        std::cout << out << ": level " << level << ", " << width << " x " << height << " tiles, " << picture.width << " x "
                  << picture.height << " pixels\n";
        return 0;
    } catch (const LevelRunError& e) {
        std::cerr << "level_overview: " << e.what() << "\n";
        return 2;
    }
}
