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

    struct Started {
        size_t cell;
        std::vector<Controls> track;
    };
    std::map<int, Started> started;  // each run's cell and starting track, by run id
    double nextReport = kProgressEvery;
    const int rootFrame = root_.status().frame;

    // Keeps the places a way reached; the count of new ones.
    auto consider = [&](const std::vector<Controls>& base, const Way& way) {
        int kept = 0;
        for (const RunStatus& s : way.steps) {
            // The track up to this step: the base and the way's frames so far (a move ends
            // early when the run does, so the track is cut where it ended).
            size_t length = static_cast<size_t>(s.frame - rootFrame);
            if (length < base.size() || length > base.size() + way.controls.size()) return kept;
            if (s.lost) return kept;
            // All coins wanted: a run that lost one for good can never reach the goal.
            if (options_.goal == SearchGoal::AllCoins && s.coinsLost > 0 && !s.won) return kept;
            std::vector<Controls> track = base;
            track.insert(track.end(), way.controls.begin(), way.controls.begin() + static_cast<long>(length - base.size()));
            if (s.won) {
                if (reached(s, options_.goal) && (!result.found || s.frame < result.end.frame)) {
                    result.found = true;
                    result.track = track;
                    result.end = s;
                } else if (!result.bestWin || s.coins > result.bestWin->status.coins) {
                    result.bestWin = Cell{cells.keyOf(s), s, track, 0};
                }
                return kept;
            }
            kept += cells.offer(s, track);
        }
        return kept;
    };

    while (!result.found && since(start) < options_.seconds) {
        while (pool.running() < pool.capacity()) {
            size_t cell = cells.pick(rng);
            std::uint64_t seed = rng();
            std::vector<Controls> track = cells[cell].track;
            int ways = options_.waysPerRun;
            int id = pool.start([this, track, ways, seed](int fd) {
                exploration_.exploreFrom(track, ways, seed, fd, kRunTimeout);
            });
            started.emplace(id, Started{cell, std::move(track)});
        }
        for (ForkPool::Done& done : pool.wait()) {
            auto it = started.find(done.id);
            if (it == started.end()) continue;
            int kept = 0;
            for (const Way& way : Exploration::readRecords(done.output)) {
                kept += consider(it->second.track, way);
                ++result.ways;
            }
            cells.yielded(it->second.cell, kept);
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
