#pragma once
// Finds an input that wins a level (or wins it with every coin) by searching the game itself:
// the same input always makes the same run, so the search can go back to any place it has
// reached by playing the input that led there, and try other ways on from it.
//
// How: this process holds the level at the first frame of play and is the snapshot every run
// starts from (a forked copy replays a cell's input to reach it, then forks again for each way
// it tries). The places reached are kept as cells (SearchCells); new ways start mostly from the
// furthest cells, so the search presses on, and sometimes from others, so it finds ways round.
// It stops at the first run that reaches the goal, or when its time is up.
#include "Exploration.h"
#include "ForkPool.h"
#include "LevelRun.h"
#include "SearchCells.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::levels {

struct SearchOptions {
    SearchGoal goal = SearchGoal::Win;
    int jobs = 2;
    double seconds = 300;       // the search gives up after this
    std::uint64_t seed = 1;     // of the search's own random choices
    int waysPerRun = 8;         // ways tried from one cell by one forked run
    std::function<void(const std::string&)> progress;  // a line now and then; may be empty
};

struct SearchResult {
    bool found = false;
    std::vector<Controls> track;  // from the first frame of play to the end of the run
    RunStatus end;
    // When nothing was found: the furthest place reached, and the best won run (all coins wanted).
    std::optional<Cell> furthest;
    std::optional<Cell> bestWin;
    long long ways = 0;
    size_t cells = 0;
    double seconds = 0;
};

class ReplaySearch {
public:
    // `root` stands at the first frame of play and has been prepared for forking.
    ReplaySearch(LevelRun& root, SearchOptions options);
    SearchResult run();

    // The goal's test of a run's end.
    static bool reached(const RunStatus& end, SearchGoal goal) {
        return end.won && (goal == SearchGoal::Win || end.coins >= end.coinsRegistered);
    }

private:
    LevelRun& root_;
    SearchOptions options_;
    Exploration exploration_;
};

}  // namespace gemhop::levels
