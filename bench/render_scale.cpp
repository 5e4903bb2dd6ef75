// How drawing grows with a level (headless canvas, the world only; each with a
// complexity fit and its heap allocations per drawn frame):
//  - on-screen sprites: N sprites inside the view (100 / 1k / 10k)
//  - off-screen static sprites: the same 300 sprites in the view and N more along a
//    long level that never move (100 / 1k / 10k / 100k): the cost of the level's length
//  - off-screen moving sprites: as above, but every one of the N moves each frame
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

using namespace gemhop::platform;

namespace {

EngineConfig config() {
    EngineConfig c;
    c.headless = true;
    c.userDataDir = (std::filesystem::temp_directory_path() / "gemhop-bench-render-scale").string();
    return c;
}

const char* const kSprites[] = {"tile_ground", "tile_brick", "coin_0", "coin_1", "jake_idle", "jake_walk_0", "bush"};

struct Level {
    Engine engine{config()};
    RenderSystem* render = nullptr;
    std::vector<Object*> offScreen;

    // `inView` sprites scattered over the view, `along` more over a level 16 units a
    // hundred sprites long, starting right of the view.
    Level(int inView, int along) {
        Log::setConsoleOutput(false);
        render = engine.system<RenderSystem>();
        engine.scenes().registerBuilder("bench", [=, this](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0, 0, -10});
            cam->addComponent<Camera>();
            std::mt19937 rng(42);
            std::uniform_real_distribution<float> x(-12.5f, 12.5f), y(-7, 7);
            for (int i = 0; i < inView; ++i) add(s, nullptr, {x(rng), y(rng)}, i);
            Object* layer = s.createObject("Level");
            float length = std::max(100.0f, static_cast<float>(along) * 0.16f);
            std::uniform_real_distribution<float> far(20, 20 + length);
            for (int i = 0; i < along; ++i) offScreen.push_back(add(s, layer, {far(rng), y(rng)}, i));
        });
        engine.scenes().loadNow("bench");
        for (int i = 0; i < 3; ++i) engine.frame(true);
    }

    static Object* add(Scene& s, Object* parent, Vec2 at, int i) {
        Object* o = s.createObject("s", parent);
        o->transform().setPosition({at.x, at.y, 0});
        auto* r = o->addComponent<SpriteRenderer>();
        r->setSprite(kSprites[i % 7]);
        r->flipX = i % 3 == 0;
        r->order = i % 5;
        return o;
    }
};

void drawn(benchmark::State& state, Level& l, const std::function<void()>& beforeDraw = {}) {
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] {
        if (beforeDraw) beforeDraw();
        l.render->draw();
    });
    state.counters["drawn"] = l.render->spritesDrawn();
    state.SetComplexityN(state.range(0));
}

void BM_OnScreenSprites(benchmark::State& state) {
    Level l(static_cast<int>(state.range(0)), 0);
    drawn(state, l);
}
BENCHMARK(BM_OnScreenSprites)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_OffScreenStaticSprites(benchmark::State& state) {
    Level l(300, static_cast<int>(state.range(0)));
    drawn(state, l);
}
BENCHMARK(BM_OffScreenStaticSprites)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_OffScreenMovingSprites(benchmark::State& state) {
    Level l(300, static_cast<int>(state.range(0)));
    float dy = 0.01f;
    drawn(state, l, [&] {
        dy = -dy;
        for (Object* o : l.offScreen) {
            Vec3 p = o->transform().localPosition();
            o->transform().setLocalPosition({p.x, p.y + dy, p.z});
        }
    });
}
BENCHMARK(BM_OffScreenMovingSprites)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
