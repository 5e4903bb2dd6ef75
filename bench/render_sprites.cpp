// Drawing a frame of 2,000 sprites with the software renderer: into the canvas and
// scaled into a 1280x720 output as into a window (goal: at most 4 ms), and into the
// canvas alone as headless runs do. (The interface on top: bench/ui_frame.cpp.)
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <filesystem>
#include <random>

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see that
// they pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    for (auto _ : state) {
        long before = gAllocations.load();
        w.engine.frame(true);
        state.counters["allocations"] = static_cast<double>(gAllocations.load() - before);
    }
}
BENCHMARK(BM_SteadyDrawnFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
