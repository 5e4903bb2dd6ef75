// Start-up to the first drawn frame, as far as drawing is concerned: the engine and
// the drawing system (settings, every art file parsed and packed into the atlas, the
// device), a small scene, one frame drawn. Goal: at most 300 ms (aim: 100 ms).
// Measured headless and with a window on SDL's dummy video driver.
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace gemhop::platform;

namespace {

void startUp(benchmark::State& state, bool headless) {
    Log::setConsoleOutput(false);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    EngineConfig c;
    c.headless = headless;
    c.userDataDir = (std::filesystem::temp_directory_path() / "gemhop-bench-startup").string();
    for (auto _ : state) {
        Engine engine(c);
        engine.scenes().registerBuilder("first", [](Scene& s) {
            s.createObject("Main Camera")->addComponent<Camera>();
            for (int i = 0; i < 24; ++i) {
                Object* tile = s.createObject("Ground");
                tile->transform().setPosition({i - 11.5f, -6.25f, 0});
                tile->addComponent<SpriteRenderer>()->setSprite("tile_ground");
            }
        });
        engine.scenes().loadNow("first");
        engine.frame(true);
        benchmark::DoNotOptimize(engine.system<RenderSystem>()->framesDrawn());
    }
}

void BM_StartToFirstFrame_Headless(benchmark::State& state) { startUp(state, true); }
BENCHMARK(BM_StartToFirstFrame_Headless)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame_Window(benchmark::State& state) { startUp(state, false); }
BENCHMARK(BM_StartToFirstFrame_Window)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
