/*
 * Builds a private copy of the game's data layout out of links, starts one engine on it and lets
 * fuzz inputs take the place of scene files. The constructor must finish the folders before it
 * creates the engine, which gets their paths in its config. Inputs share that engine one after
 * another, so a caller loads the empty scene through reset() when it is done with playScene().
 */
#include "support/FuzzGame.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace gemhop::fuzz {

namespace fs = std::filesystem;
using namespace platform;

FuzzGame& FuzzGame::instance() {
    // Never destroyed: libFuzzer ends the process with exit(), and an engine torn down among the
    // static objects would reach for ones already gone. Only the folders are removed.
    static FuzzGame* game = [] {
        auto* g = new FuzzGame();
        // atexit takes a plain function, so the lambda captures nothing and reaches the folder
        // through the static pointer.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(game->root_, ec);
        });
        return g;
    }();
    return *game;
}

FuzzGame::FuzzGame() {
    root_ = fs::temp_directory_path() / ("gemhop-fuzz-" + std::to_string(::getpid()));
    dataPath_ = root_ / "data";
    userDataDir_ = root_ / "user";
    // Process ids are reused, so an earlier run may have left a folder of this name.
    fs::remove_all(root_);
    fs::create_directories(dataPath_ / "scenes");
    fs::create_directories(userDataDir_);
    const fs::path real = GEMHOP_DATA_DIR;
    // The scenes folder is real and its files are linked one by one, which lets a single scene be
    // swapped without touching the others.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), dataPath_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "scenes"))
        fs::create_symlink(entry.path(), dataPath_ / "scenes" / entry.path().filename());

    Log::setConsoleOutput(false);
    EngineConfig config;
    config.headless = true;
    config.dataPath = dataPath_.string();
    config.userDataDir = userDataDir_.string();
    config.seed = 1;
    engine_ = std::make_unique<Engine>(config);
    engine_->scenes().registerBuilder("fuzz-empty", [](Scene&) {});
}

fs::path FuzzGame::writeFile(const std::string& name, std::string_view bytes) const {
    fs::path path = userDataDir_ / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void FuzzGame::playScene(std::string_view bytes, const std::string& name, const std::string& extension, int frames) {
    // The input stands in for the game's own scene of that name while it plays.
    fs::path path = dataPath_ / "scenes" / (name + extension);
    std::error_code ec;
    // Read the target before the link is removed. If there is no link of that name, shipped stays
    // empty and nothing is put back at the end.
    fs::path shipped = fs::read_symlink(path, ec);
    // The link has to go first: opening it for writing would follow it and overwrite the game's
    // real file.
    fs::remove(path, ec);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (engine_->scenes().loadNow(name)) step(frames);
    fs::remove(path, ec);
    if (!shipped.empty()) fs::create_symlink(shipped, path, ec);
}

void FuzzGame::reset() { engine_->scenes().loadNow("fuzz-empty"); }

void FuzzGame::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(true);
}

}  // namespace gemhop::fuzz
