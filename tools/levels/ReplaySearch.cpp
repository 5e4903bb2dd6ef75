#include "ReplaySearch.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace gemhop::levels {

namespace {
constexpr double kRunTimeout = 60;        // one forked run: its replay and its ways
constexpr double kProgressEvery = 5;      // seconds between progress lines

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

ReplaySearch::ReplaySearch(LevelRun& root, SearchOptions options)
    : root_(root), options_(std::move(options)), exploration_(root, options_.goal) {
    exploration_.findTargets();
}

SearchResult ReplaySearch::run() {
    auto start = std::chrono::steady_clock::now();
    SearchCells cells(options_.goal);
    SearchResult result;
    std::mt19937 rng(static_cast<std::uint32_t>(options_.seed));
    cells.offer(root_.status(), {});

    ForkPool pool(options_.jobs, kRunTimeout);
    std::map<int, std::vector<Controls>> started;  // each run's starting track, by run id
    double nextReport = kProgressEvery;

    auto consider = [&](const std::vector<Controls>& base, const std::vector<Step>& steps) {
        std::vector<Controls> track = base;
        for (const Step& step : steps) {
            moves()[step.move].appendTo(track);
            const RunStatus& s = step.status;
            // A move ends early when the run does: cut the track where it ended.
            track.resize(static_cast<size_t>(s.frame - root_.status().frame));
            if (s.lost) return;
            if (s.won) {
                if (reached(s, options_.goal) && (!result.found || s.frame < result.end.frame)) {
                    result.found = true;
                    result.track = track;
                    result.end = s;
                } else if (!result.bestWin || s.coins > result.bestWin->status.coins) {
                    result.bestWin = Cell{cells.keyOf(s), s, track, 0};
                }
                return;
            }
            cells.offer(s, track);
        }
    };

    while (!result.found && since(start) < options_.seconds) {
        while (pool.running() < pool.capacity()) {
            Cell& cell = cells.pick(rng);
            std::uint64_t seed = rng();
            std::vector<Controls> track = cell.track;
            int ways = options_.waysPerRun;
            int id = pool.start([this, track, ways, seed](int fd) {
                exploration_.exploreFrom(track, ways, seed, fd, kRunTimeout);
            });
            started.emplace(id, std::move(track));
        }
        for (ForkPool::Done& done : pool.wait()) {
            auto it = started.find(done.id);
            if (it == started.end()) continue;
            for (const auto& steps : Exploration::readRecords(done.output)) {
                consider(it->second, steps);
                ++result.ways;
            }
            started.erase(it);
        }
        if (options_.progress && since(start) >= nextReport) {
            nextReport += kProgressEvery;
            const Cell* best = cells.best();
            options_.progress(fmt::format("{:.0f} s: {} ways tried, {} places; furthest x {:.1f} y {:.1f}, coins {}/{}",
                                          since(start), result.ways, cells.size(), best->status.x, best->status.y,
                                          best->status.coins, best->status.coinsRegistered));
        }
    }
    result.cells = cells.size();
    result.seconds = since(start);
    if (const Cell* best = cells.best()) result.furthest = *best;
    return result;
}

}  // namespace gemhop::levels
