// Each world's background (the green one: four parallax depths, sky, drifting clouds, far
// and near hills; the others up to seven, with snow, embers and bubbles drifting, and under
// water a tint over the whole view) as the camera runs on: whole frames drawn into a
// 1280x720 output as into a window, and the heap allocations of such a frame (goal: none).
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Log.h"
#include "world/ScrollingBackground.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace gemhop::platform;

namespace {

struct Background {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gemhop-bench-background";
    std::unique_ptr<Engine> engine;
    Transform* camera = nullptr;
    int depths = 0;  // none: the template did not load, and a frame would measure nothing

    explicit Background(const char* look) {
        Log::setConsoleOutput(false);
        std::filesystem::create_directories(dir);
        EngineConfig config;
        config.userDataDir = dir.string();
        engine = std::make_unique<Engine>(config);
        std::string error;
        engine->system<RenderSystem>()->replaceDevice(GraphicsDevice::openOffscreen(384, 216, 1280, 720, error));
        engine->scenes().registerBuilder("bench", [look](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({12, 6.75f, -10});
            cam->addComponent<Camera>();
            s.instantiate(look, {0, 0});
        });
        engine->scenes().loadNow("bench");
        depths = static_cast<int>(engine->scene().findObjectsOfType<gemhop::ScrollingBackground>().size());
        camera = &Camera::main()->transform();
        for (int i = 0; i < 3; ++i) step();
    }
    ~Background() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void step() {
        camera->setPosition(camera->position() + Vec3{10.0f / 60, 0, 0});
        engine->frame(true);
    }
};

void BM_BackgroundFrame_1280x720(benchmark::State& state, const char* look) {
    Background b(look);
    if (b.depths == 0) return state.SkipWithError("the background did not load");
    for (auto _ : state) b.step();
    state.counters["depths"] = b.depths;
    state.counters["sprites"] = b.engine->system<RenderSystem>()->spritesDrawn();
}

void BM_BackgroundFrameAllocations(benchmark::State& state, const char* look) {
    Background b(look);
    if (b.depths == 0) return state.SkipWithError("the background did not load");
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { b.step(); });
}

#define GEMHOP_BACKGROUND(Look)                                                                        \
    BENCHMARK_CAPTURE(BM_BackgroundFrame_1280x720, Look, #Look)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_BackgroundFrameAllocations, Look, #Look)->Unit(benchmark::kMillisecond)

GEMHOP_BACKGROUND(GreenBackground);
GEMHOP_BACKGROUND(CastleBackground);
GEMHOP_BACKGROUND(IceBackground);
GEMHOP_BACKGROUND(DesertBackground);
GEMHOP_BACKGROUND(WaterBackground);
GEMHOP_BACKGROUND(DuskBackground);
GEMHOP_BACKGROUND(NightBackground);

}  // namespace

BENCHMARK_MAIN();
