// Drawing a frame of 2,000 sprites with the software renderer: into the canvas and
// scaled into a 1280x720 output as into a window (goal: at most 4 ms), and into the
// canvas alone as headless runs do. (The interface on top: bench/ui_frame.cpp.)
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include <filesystem>
#include <random>

using namespace gemhop::platform;

namespace {

EngineConfig config() {
    EngineConfig c;
    c.headless = true;
    c.userDataDir = (std::filesystem::temp_directory_path() / "gemhop-bench-render").string();
    return c;
}

struct Scene2000 {
    Engine engine{config()};
    RenderSystem* render = nullptr;

    explicit Scene2000(bool window) {
        Log::setConsoleOutput(false);
        render = engine.system<RenderSystem>();
        if (window) {
            std::string error;
            render->replaceDevice(GraphicsDevice::openOffscreen(384, 216, 1280, 720, error));
        }
        engine.scenes().registerBuilder("bench", [](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0, 0, -10});
            cam->addComponent<Camera>();
            std::mt19937 rng(42);
            std::uniform_real_distribution<float> x(-12.5f, 12.5f), y(-7, 7);
            const char* sprites[] = {"tile_ground", "tile_brick", "coin_0", "coin_1", "jake_idle", "jake_walk_0", "bush"};
            for (int i = 0; i < 2000; ++i) {
                Object* o = s.createObject("s");
                o->transform().setPosition({x(rng), y(rng), 0});
                auto* r = o->addComponent<SpriteRenderer>();
                r->setSprite(sprites[i % 7]);
                r->flipX = i % 3 == 0;  // facing left costs the same
                r->order = i % 5;
            }
        });
        engine.scenes().loadNow("bench");
        for (int i = 0; i < 3; ++i) engine.frame(false);
    }
};

void BM_Draw2000Sprites_1280x720(benchmark::State& state) {
    Scene2000 w(true);
    for (auto _ : state) w.render->draw();
    state.counters["sprites"] = w.render->spritesDrawn();
}
BENCHMARK(BM_Draw2000Sprites_1280x720)->Unit(benchmark::kMillisecond);

void BM_Draw2000Sprites_Headless(benchmark::State& state) {
    Scene2000 w(false);
    for (auto _ : state) w.render->draw();
}
BENCHMARK(BM_Draw2000Sprites_Headless)->Unit(benchmark::kMillisecond);

// Whole frames (update, drawing) after the first ones: heap allocations per frame (goal: none).
void BM_SteadyDrawnFrameAllocations(benchmark::State& state) {
    Scene2000 w(true);
    gemhop::bench::measureAllocations(state, "allocations", [&] { w.engine.frame(true); });
}
BENCHMARK(BM_SteadyDrawnFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
