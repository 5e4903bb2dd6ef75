// Plays one replay of one level headless, as the game program would, and prints how the run
// ended as one JSON object (tools/check_levels makes its table from these).
//
//     level_play LEVEL REPLAY [--data-dir DIR] [--map FILE] [--frames N] [--verbose]
//
// Exit code: 0 when the run was won, 1 when it was not, 2 when it could not be played.
#include "LevelRun.h"
#include "ReplayCheck.h"
#include "ReplayFile.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace gemhop::levels;

int main(int argc, char** argv) {
    std::string level, replayPath, dataDir, map;
    int frames = 0;
    bool verbose = false;
    CLI::App cli{"Plays a replay of a level headless and reports how the run ended"};
    cli.add_option("level", level, "the level's scene name, 1 to 100")->required();
    cli.add_option("replay", replayPath, "the replay file")->required();
    cli.add_option("--data-dir", dataDir, "keep the store in DIR (a chain of levels shares one); default: a fresh one");
    cli.add_option("--map", map, "play this map file under the level's name (test maps)");
    cli.add_option("--frames", frames, "stop after N frames (default: the replay's '# frames', else the time limit)")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--verbose", verbose, "show the game's log");
    CLI11_PARSE(cli, argc, argv);

    std::string error;
    auto replay = ReplayFile::read(replayPath, error);
    if (!replay) {
        std::cerr << "level_play: " << error << "\n";
        return 2;
    }
    if (!replay->scene.empty() && replay->scene != level) {
        std::cerr << "level_play: " << replayPath << " is a replay of scene " << replay->scene << ", not of level " << level << "\n";
        return 2;
    }
    try {
        LevelRun run({level, map, dataDir, replay->seed.value_or(0), !verbose});
        ReplayOutcome outcome = ReplayCheck::play(run, *replay, frames);
        nlohmann::json report = outcome.toJson();
        report["level"] = level;
        report["replay"] = replayPath;
        report["timeLimit"] = run.timeLimitSeconds();
        std::cout << report.dump() << "\n";
        return outcome.won ? 0 : 1;
    } catch (const LevelRunError& e) {
        std::cerr << "level_play: " << e.what() << "\n";
        return 2;
    }
}
