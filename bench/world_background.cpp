// The green world's background (four parallax depths: sky, drifting clouds, far and near
// hills) as the camera runs on: whole frames drawn into a 1280x720 output as into a
// window, and the heap allocations of such a frame (goal: none).
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace gemhop::platform;

namespace {

struct Background {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gemhop-bench-background";
    std::unique_ptr<Engine> engine;
    Transform* camera = nullptr;

    Background() {
        Log::setConsoleOutput(false);
        std::filesystem::create_directories(dir);
        EngineConfig config;
        config.userDataDir = dir.string();
        engine = std::make_unique<Engine>(config);
        std::string error;
        engine->system<RenderSystem>()->replaceDevice(GraphicsDevice::openOffscreen(384, 216, 1280, 720, error));
        engine->scenes().registerBuilder("bench", [](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({12, 6.75f, -10});
            cam->addComponent<Camera>();
            s.instantiate("GreenBackground", {0, 0});
        });
        engine->scenes().loadNow("bench");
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

void BM_GreenBackgroundFrame_1280x720(benchmark::State& state) {
    Background b;
    for (auto _ : state) b.step();
    state.counters["sprites"] = b.engine->system<RenderSystem>()->spritesDrawn();
}
BENCHMARK(BM_GreenBackgroundFrame_1280x720)->Unit(benchmark::kMillisecond);

void BM_GreenBackgroundFrameAllocations(benchmark::State& state) {
    Background b;
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { b.step(); });
}
BENCHMARK(BM_GreenBackgroundFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
