// Finds a replay that wins a level, or wins it with all its coins, by searching the game
// itself (ReplaySearch), makes it read like play (ReplaySimplifier), writes it in the replay
// format and proves it with level_play in a fresh process.
//
//     level_bot LEVEL [--three-star] [--out FILE] [--map FILE] [-j N] [--seconds S] [--seed N]
//
// Exit code: 0 with the replay written, 1 when no replay was found in time (the furthest run
// is written beside it as FILE.unfinished, to look at), 2 on errors.
#include "ForkPool.h"
#include "LevelRun.h"
#include "ReplayFile.h"
#include "ReplaySearch.h"
#include "ReplaySimplifier.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <thread>
#include <unistd.h>

using namespace gemhop::levels;
namespace fs = std::filesystem;

namespace {

constexpr int kFramesToPlayStart = 1800;
constexpr int kFramesAfterTheEnd = 60;  // the replay test looks at the won state this much later

// The track and end must come from the same run: the replay's length, the expected game state and
// the figures in the notes are all read from end, while the events come from the track.
ReplayFile replayOf(const std::string& level, int firstFrame, const std::vector<Controls>& track, const RunStatus& end,
                    SearchGoal goal, const std::string& remake) {
    ReplayFile r;
    r.notes.push_back(goal == SearchGoal::AllCoins
                          ? fmt::format("Wins level {} with all {} coins (three stars), {:.0f} s left on the clock.", level,
                                        end.coinsRegistered, end.timeLeft)
                          : fmt::format("Wins level {} ({} of {} coins), {:.0f} s left on the clock.", level, end.coins,
                                        end.coinsRegistered, end.timeLeft));
    r.notes.push_back("Found by the replay search; after changing the level, make it again with");
    r.notes.push_back("    " + remake);
    r.notes.push_back("");
    r.scene = level;
    // A run that ends on frame 1500 gives a replay of 1560 frames.
    r.frames = end.frame + kFramesAfterTheEnd;
    r.expectations.push_back(fmt::format("LevelRig/LevelManager LevelManager.gameState {}", end.state));
    if (goal == SearchGoal::AllCoins) r.expectations.push_back("LevelRig/LevelManager LevelManager.starsEarned 3");
    // The first control is held during the step that leaves firstFrame, so the track is numbered
    // from the frame after it: play starting on frame 200 puts track[0] on 201.
    r.events = ReplayFile::eventsFor(firstFrame + 1, track);
    return r;
}

// Plays the written file with level_play, in a process of its own: what the checker will see.
std::optional<nlohmann::json> proveWithLevelPlay(const std::string& level, const fs::path& replay, const fs::path& map) {
    // Looks beside the running executable, so the working directory does not matter. Without
    // level_play there, the empty result makes main() skip the proof and still end with 0.
    fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "level_play";
    if (!fs::exists(program)) return std::nullopt;
    ForkPool::Done done = ForkPool::runOnce(
        [&](int fd) {
            // Standard output becomes the pool's descriptor and stays so across execv, so what
            // level_play prints arrives in done.output.
            dup2(fd, 1);
            std::vector<std::string> args{program.string(), level, replay.string()};
            if (!map.empty()) args.insert(args.end(), {"--map", map.string()});
            std::vector<char*> argv;
            // These pointers lead into the strings of args, so args must stay alive and unchanged
            // until execv; the null pointer after them ends the list.
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            // Returns only on failure. The child then has no report to send, and the parse below
            // throws.
            execv(program.c_str(), argv.data());
        },
        600);
    try {
        return nlohmann::json::parse(done.output);
    } catch (const std::exception&) {
        // Shaped like a report with won false, so main() handles a missing report and a lost run
        // by the same check.
        return nlohmann::json{{"won", false}, {"error", "level_play wrote no report: " + done.failure}};
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string level, out, map;
    bool threeStar = false, verbose = false, keepRaw = false;
    // hardware_concurrency() may return 0 when the number is unknown; at least one job is then
    // used.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double seconds = 600;
    std::uint64_t seed = 1;
    CLI::App cli{"Finds a replay that wins a level (or takes all its coins) by searching the game"};
    cli.add_option("level", level, "the level's scene name, 1 to 100")->required();
    cli.add_flag("--three-star", threeStar, "take every coin the level registers, then win (N-3star.input)");
    cli.add_option("--out", out, "where to write the replay (default: data/replays/N.input or N-3star.input)");
    cli.add_option("--map", map, "search this map file, played under the level's name (test maps)");
    cli.add_option("-j,--jobs", jobs, "runs at once (default: the cores)")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", seconds, "give up after this long (default 600)")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "seed of the search's random choices (another seed, another replay)");
    cli.add_flag("--raw", keepRaw, "keep the input as found (do not drop what the run does not need)");
    cli.add_flag("--verbose", verbose, "show the game's log");
    // On a bad argument or --help this macro returns from main() with CLI11's own exit code.
    CLI11_PARSE(cli, argc, argv);

    SearchGoal goal = threeStar ? SearchGoal::AllCoins : SearchGoal::Win;
    if (out.empty()) out = (fs::path(GEMHOP_DATA_DIR) / "replays" / (level + (threeStar ? "-3star.input" : ".input"))).string();
    // Names only the level, the goal and the map. Seed, jobs and time limit are left out, so the
    // command may find a different replay of the same kind.
    std::string remake = "tools/level_bot " + level + (threeStar ? " --three-star" : "") + (map.empty() ? "" : " --map " + map);
    auto say = [](const std::string& line) { std::cerr << "level_bot: " << line << std::endl; };

    try {
        LevelRun root({level, map, {}, 0, !verbose});
        if (!root.runUntilPlay(kFramesToPlayStart)) {
            say(fmt::format("play does not start by itself in level {} within {} frames (is something waiting for a touch?)",
                            level, kFramesToPlayStart));
            return 2;
        }
        std::string error;
        // Must follow runUntilPlay() and precede the search and the simplifier: the simplifier
        // forks from this root and counts its frames from where the root stands now.
        if (!root.prepareForFork(error)) {
            say(error);
            return 2;
        }
        int firstFrame = root.frame();
        say(fmt::format("level {}: play starts on frame {}; searching for {} with {} runs at once, for up to {:.0f} s",
                        level, firstFrame, threeStar ? "a win with every coin" : "a win", jobs, seconds));

        SearchOptions options;
        options.goal = goal;
        options.jobs = jobs;
        options.seconds = seconds;
        options.seed = seed;
        options.progress = say;
        SearchResult found = ReplaySearch(root, options).run();
        if (!found.found) {
            // A won run is preferred to the furthest place; with neither, show is null and no
            // unfinished file is written.
            const Cell* show = found.bestWin ? &*found.bestWin : found.furthest ? &*found.furthest : nullptr;
            say(fmt::format("no replay found in {:.0f} s ({} ways, {} places)", found.seconds, found.ways, found.cells));
            if (found.bestWin)
                say(fmt::format("the best won run took {} of {} coins", found.bestWin->status.coins, found.bestWin->status.coinsRegistered));
            if (found.furthest)
                say(fmt::format("the furthest place reached: x {:.1f}, y {:.1f} on frame {}", found.furthest->status.x,
                                found.furthest->status.y, found.furthest->status.frame));
            if (show) {
                ReplayFile partial = replayOf(level, firstFrame, show->track, show->status, goal, remake);
                partial.notes.insert(partial.notes.begin(), "UNFINISHED: where the search got to; it does not reach the goal.");
                // The expectations describe a reached goal, which this run does not have; its
                // notes and events are enough to play it back.
                partial.expectations.clear();
                fs::path unfinished = out + ".unfinished";
                // A failed write only leaves out this message; the exit code stays 1 because the
                // search itself found nothing.
                if (partial.write(unfinished, error)) say("that run is in " + unfinished.string());
            }
            return 1;
        }
        say(fmt::format("found in {:.1f} s ({} ways, {} places): the run ends on frame {} with {} of {} coins", found.seconds,
                        found.ways, found.cells, found.end.frame, found.end.coins, found.end.coinsRegistered));

        std::vector<Controls> track = found.track;
        RunStatus end = found.end;
        // The track and its end status are replaced together, since dropping changes can move the
        // end to another frame and replayOf() takes the replay's length from it. With --raw both
        // stay as the search gave them.
        if (!keepRaw) {
            ReplaySimplifier::Result simple = ReplaySimplifier(root, goal).simplify(track);
            say(fmt::format("{} of {} changes of the controls were not needed", simple.dropped, simple.tried));
            track = std::move(simple.track);
            end = simple.end;
        }
        ReplayFile replay = replayOf(level, firstFrame, track, end, goal, remake);
        // The file is written only after simplifying has succeeded, so an exception thrown there
        // leaves no new replay behind.
        if (!replay.write(out, error)) {
            say(error);
            return 2;
        }
        say(fmt::format("wrote {} ({} events; the run ends on frame {}, {:.0f} s left)", out, replay.events.size(), end.frame,
                        end.timeLeft));
        // An empty map string becomes an empty path, for which no --map argument is passed on.
        if (auto report = proveWithLevelPlay(level, out, map)) {
            // The fallbacks -1 and -2 differ on purpose: a report that lacks both coin fields must
            // not compare as equal and pass for a run with every coin. For a plain win the coins
            // are not compared.
            bool ok = report->value("won", false) &&
                      (goal == SearchGoal::Win || report->value("coins", -1) == report->value("coinsRegistered", -2));
            if (!ok) {
                say("level_play does not see the same run in a fresh process: " + report->dump());
                // The replay already written stays on disk, so the exit code is what tells that
                // the proof failed.
                return 2;
            }
            say("level_play agrees in a fresh process");
        }
        return 0;
    } catch (const std::exception& e) {
        // Exceptions from the search, the simplifier and the proof end up here, among them the
        // simplifier's complaint that its final input misses the goal, and all give exit code 2.
        say(e.what());
        return 2;
    }
}
