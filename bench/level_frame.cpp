// One frame of the test level with the character running (logic, physics, animation;
// headless, no drawing), and its heap allocations once play runs.
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace gemhop::platform;

namespace {

struct Level {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gemhop-bench-level";
    std::unique_ptr<Engine> engine;
    Level() {
        Log::setConsoleOutput(false);
        std::filesystem::create_directories(dir);
        EngineConfig config;
        config.userDataDir = dir.string();
        engine = std::make_unique<Engine>(config);
        engine->scenes().loadNow("1");
        engine->queueInput(1, InputEvent::keyDown(Key::Right));
        for (int i = 0; i < 180; ++i) engine->frame(false);  // the ready banner, then play
    }
    ~Level() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    int frames = 0;
    for (auto _ : state) {
        // jump now and then so the frame is not only running
        if (++frames % 90 == 0) level.engine->queueInput(level.engine->frameCount() + 1, InputEvent::keyDown(Key::Space));
        if (frames % 90 == 20) level.engine->queueInput(level.engine->frameCount() + 1, InputEvent::keyUp(Key::Space));
        level.engine->frame(false);
    }
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameAllocations(benchmark::State& state) {
    Level level;
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { level.engine->frame(false); });
}
BENCHMARK(BM_LevelFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
