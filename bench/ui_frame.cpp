// The interface's part of a frame: touches delivered to 40 buttons (two fingers
// holding controls), then drawing them with their labels into the canvas, scaled
// into a 1280x720 software output.
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include <filesystem>

using namespace gemhop::platform;

namespace {

// Holds the scene that the benchmarks below measure. Each benchmark builds its own Interface
// before its timing loop, so engine start, scene loading and the first frames are not in the
// figures. The engine member owns both systems; render and ui only point into it.
struct Interface {
    // The lambda runs at once, so the config is complete before the Engine is constructed from it.
    Engine engine{[] {
        EngineConfig c;
        c.userDataDir = (std::filesystem::temp_directory_path() / "gemhop-bench-ui").string();
        return c;
    }()};
    RenderSystem* render = nullptr;
    UiSystem* ui = nullptr;

    Interface() {
        Log::setConsoleOutput(false);
        render = engine.system<RenderSystem>();
        ui = engine.system<UiSystem>();
        std::string error;
        render->replaceDevice(GraphicsDevice::openOffscreen(384, 216, 1280, 720, error));
        engine.scenes().registerBuilder("bench", [](Scene& s) {
            s.createObject("Main Camera")->addComponent<Camera>();
            Object* canvas = s.createObject("Canvas");
            canvas->addComponent<Canvas>();
            for (int i = 0; i < 40; ++i) {
                Object* o = s.createObject("Button", canvas);
                auto* rect = o->addComponent<UiRect>();
                // Integer division makes i / 8 the row and i % 8 the column, a grid of 8 by 5.
                // Button 0 is anchored at (0.06, 0.1) and button 39 at (0.935, 0.9).
                rect->anchorMin = rect->anchorMax = {(i % 8) / 8.0f + 0.06f, (i / 8) / 5.0f + 0.1f};
                rect->sizeDelta = {44, 20};
                auto* img = o->addComponent<Image>();
                img->setSprite("ui_button");
                img->type = ImageType::Sliced;
                o->addComponent<Button>();
                Object* label = s.createObject("Label", o);
                label->addComponent<UiRect>()->stretch();
                auto* t = label->addComponent<Text>();
                t->text = "000123";
                t->alignment = TextAlign::MiddleCenter;
                t->shadowColor = {0, 0, 0, 1};
            }
        });
        engine.scenes().loadNow("bench");
        // Two fingers hold two buttons for the whole run.
        engine.queueInput(engine.frameCount() + 1, InputEvent::touch(1, InputEvent::Phase::Down, {24, 194}));
        // On a surface 384 wide, the outer columns are centred at 0.06 * 384 = 23 and 0.935 * 384
        // = 359, so x = 24 and x = 360 each land on a button 44 wide. No Up event follows, which
        // keeps both fingers down.
        engine.queueInput(engine.frameCount() + 1, InputEvent::touch(2, InputEvent::Phase::Down, {360, 194}));
        // The touches are queued for the next frame, so these frames must run before timing
        // starts.
        for (int i = 0; i < 3; ++i) engine.frame(false);
    }
};

void BM_InterfaceTouches(benchmark::State& state) {
    Interface w;
    for (auto _ : state) w.ui->deliverTouches();
}
BENCHMARK(BM_InterfaceTouches)->Unit(benchmark::kMicrosecond);

void BM_InterfaceDraw_1280x720(benchmark::State& state) {
    Interface w;
    for (auto _ : state) w.render->draw();
}
BENCHMARK(BM_InterfaceDraw_1280x720)->Unit(benchmark::kMillisecond);

// Whole frames with two fingers holding controls: heap allocations per frame (goal: none).
void BM_SteadyFrameWithHeldControlsAllocations(benchmark::State& state) {
    Interface w;
    // The count is taken around the whole frame and averaged: 600 allocations in 300 frames would
    // report 2.
    gemhop::bench::measureAllocations(state, "allocations", [&] { w.engine.frame(true); });
}
BENCHMARK(BM_SteadyFrameWithHeldControlsAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
