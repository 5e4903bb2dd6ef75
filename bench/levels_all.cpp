// Every level that has a map and a replay: how long it takes to load (budget 20 ms), and the
// frames of its replay (logic and physics, headless, no drawing): the three slowest frames of
// play (budget 0.5 ms), the median, and the heap allocations of those frames (goal: none).
//
//     build/bench/bench_levels_all [--benchmark_filter=Level.*/12]
//
// Loads: the first load of the level in a new engine (its templates read from disk) as the
// counter "first_load_ms", the loads after it as the benchmark's time. Frames: each iteration
// plays the replay in a new run; the slowest frames are the lowest of each rank over the
// iterations, so one disturbed run on a busy machine does not set them.
#include "support/AllocationCounter.h"

#include "LevelRun.h"
#include "ReplayFile.h"

#include "platform/services/Log.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace gemhop::levels;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLastLevel = 100;
constexpr double kLoadBudgetMs = 20, kFrameBudgetUs = 500;
constexpr int kPlayStartLimit = 1800;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void levelLoad(benchmark::State& state, const std::string& level) {
    LevelRun run({level});
    double first = run.loadMilliseconds();
    for (auto _ : state) {
        auto start = Clock::now();
        bool loaded = run.engine().scenes().loadNow(level);
        state.SetIterationTime(microseconds(Clock::now() - start) / 1e6);
        if (!loaded) state.SkipWithError("the level does not load");
    }
    state.counters["first_load_ms"] = first;
    if (first > kLoadBudgetMs) state.SetLabel(fmt::format("first load over the {} ms budget", kLoadBudgetMs));
}

void levelReplay(benchmark::State& state, const std::string& level, const ReplayFile& replay) {
    std::vector<double> slowest(3, 1e18), medians;
    long allocations = 0, frames = 0, allocatingFrames = 0;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        LevelRun run({level, {}, {}, replay.seed.value_or(0)});
        run.queue(replay);
        if (!run.runUntilPlay(kPlayStartLimit)) {
            state.SkipWithError("play does not start");
            return;
        }
        state.ResumeTiming();
        times.clear();
        auto start = Clock::now();
        for (RunStatus s = run.status(); !s.won && !s.lost && run.frame() < replay.frames; s = run.status()) {
            long before = gemhop::bench::allocationCount();
            auto t0 = Clock::now();
            run.step();
            times.push_back(microseconds(Clock::now() - t0));
            long made = gemhop::bench::allocationCount() - before;
            allocations += made;
            allocatingFrames += made > 0;
        }
        state.SetIterationTime(microseconds(Clock::now() - start) / 1e6);
        state.PauseTiming();
        frames += static_cast<long>(times.size());
        std::sort(times.begin(), times.end(), std::greater<>());
        for (size_t k = 0; k < slowest.size() && k < times.size(); ++k) slowest[k] = std::min(slowest[k], times[k]);
        if (!times.empty()) medians.push_back(times[times.size() / 2]);
        state.ResumeTiming();  // the run's shutdown is not timed either: it ends outside the loop body
    }
    std::sort(medians.begin(), medians.end());
    state.counters["slowest_us"] = slowest[0];
    state.counters["slowest2_us"] = slowest[1];
    state.counters["slowest3_us"] = slowest[2];
    state.counters["median_us"] = medians.empty() ? 0 : medians[medians.size() / 2];
    state.counters["frames"] = frames / std::max<long>(1, state.iterations());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["frames_allocating"] = static_cast<double>(allocatingFrames) / std::max<long>(1, state.iterations());
    if (slowest[2] > kFrameBudgetUs) state.SetLabel(fmt::format("slowest frames over the {} us budget", kFrameBudgetUs));
}

}  // namespace

int main(int argc, char** argv) {
    gemhop::platform::Log::setConsoleOutput(false);
    fs::path data(GEMHOP_DATA_DIR);
    for (int n = 1; n <= kLastLevel; ++n) {
        std::string level = std::to_string(n);
        if (!fs::exists(data / "scenes" / (level + ".tmj"))) continue;
        benchmark::RegisterBenchmark(("LevelLoad/" + level).c_str(), levelLoad, level)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        std::string error;
        auto replay = ReplayFile::read(data / "replays" / (level + ".input"), error);
        if (!replay) continue;
        if (replay->frames <= 0) replay->frames = 60 * 300;
        benchmark::RegisterBenchmark(("LevelReplay/" + level).c_str(), levelReplay, level, *replay)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
