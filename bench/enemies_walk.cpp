// The cost of a frame of play (logic and physics, no drawing) with many walking
// monsters: 30 awake ones pacing between walls (side lines every frame, turns, monsters
// meeting each other) and 100 dormant ones further on; and the heap allocations of such
// a steady frame (goal: none).
//
// Sized series (100 / 1k / 10k, with a complexity fit), each with its allocations per
// frame: a frame with N awake monsters (all woken at once, pens beside and above each
// other), and a frame with N dormant ones beside a few awake ones.
#include "support/AllocationCounter.h"

#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace gemhop;
using namespace gemhop::platform;

namespace {

EngineConfig config() {
    EngineConfig c;
    c.headless = true;
    c.userDataDir = (std::filesystem::temp_directory_path() / "gemhop-bench-enemies").string();
    return c;
}

struct Level {
    Engine engine{config()};
    LevelManager* lm = nullptr;

    // wakeAll: every monster walks from the start, wherever it is (not only those the
    // camera's activator reaches).
    Level(int awake, int dormant, bool wakeAll = false) {
        engine.scenes().registerBuilder("5", [&](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0, 4, -10});
            cam->addComponent<Camera>();
            s.instantiate("CameraActivator", {0, 4}, 0, cam);
            s.instantiate("CameraLeftShredder", {0, 4}, 0, cam);
            lm = s.createObject("LevelManager")->addComponent<LevelManager>();
            lm->cameraMovable = false;
            // The ground and walls on one standing body, as a level's tile layer has them.
            // Inactive while its boxes are laid, so each joins the body with its size (a size
            // set on a joined box moves the whole body's shapes again).
            Object* groundLayer = s.createObject("GroundLayer");
            groundLayer->setActive(false);
            groundLayer->addComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
            auto box = [&](Vec2 at, Vec2 size) {
                Object* o = s.createObject("Ground", groundLayer);
                o->setLayer(14);
                o->transform().setPosition(Vec3(at));
                o->addComponent<BoxCollider>()->setSize(size);
            };
            if (!wakeAll) box({230, -0.5f}, {500, 1});  // under the first row of pens
            if (wakeAll) {
                // The character (every level has one) stands in the view on a ledge of its
                // own under the first pen.
                box({-10, -3.5f}, {3, 1});
                s.instantiate("Player", {-10, -3});
            }
            // Pens of three monsters each, 3.5 units wide: five across in the view, or
            // a hundred across when all are woken.
            const char* kinds[] = {"Penguin", "Rabbit", "Shroom", "Spiky"};
            const int across = wakeAll ? 100 : 5;
            auto penAt = [&](int i, float& left, float& floor) {
                int pen = i / 3;
                left = -11.5f + static_cast<float>(pen % across) * 4.6f;
                floor = static_cast<float>(pen / across) * 3.0f;
            };
            float left = 0, floor = 0;
            for (int i = 0; i < awake; i += 3) {
                penAt(i, left, floor);
                box({left, floor + 1}, {0.5f, 2});
                box({left + 4.1f, floor + 1}, {0.5f, 2});
                if (floor > 0 || wakeAll) box({left + 2.05f, floor - 0.25f}, {4.6f, 0.5f});
            }
            // The ground stands before the monsters arrive, as a map's tile layers load before its objects.
            groundLayer->setActive(true);
            for (int i = 0; i < awake; ++i) {
                penAt(i, left, floor);
                s.instantiate(kinds[i % 4], {left + 0.9f + static_cast<float>(i % 3) * 1.1f, floor + 0.02f});
            }
            // Dormant ones further on (past every pen when all are woken).
            const float dormantFrom = wakeAll ? 500.0f : 40.0f;
            for (int i = 0; i < dormant; ++i)
                s.instantiate(kinds[i % 4], {dormantFrom + static_cast<float>(i) * 1.5f, 0.02f});
        });
        engine.scenes().loadNow("5");
        for (int i = 0; i < 60; ++i) engine.frame(false);  // the ready banner
        lm->GameResumes();
        if (wakeAll)
            for (Monster* m : engine.scene().findObjectsOfType<Monster>())
                if (m->transform().position().x < 490 && !m->appeared) {  // not the dormant ones
                    m->appeared = true;
                    m->Unfreeze();
                }
        for (int i = 0; i < 120; ++i) engine.frame(false);
    }

    int walking() {
        int n = 0;
        for (Monster* m : engine.scene().findObjectsOfType<Monster>())
            if (m->appeared && !m->isDying && !m->frozen) ++n;
        return n;
    }
};

void sizedFrame(benchmark::State& state, Level& l) {
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { l.engine.frame(false); });
    state.counters["walking"] = l.walking();
    state.SetComplexityN(state.range(0));
}

void BM_AwakeMonsters(benchmark::State& state) {
    Level l(static_cast<int>(state.range(0)), 0, true);
    sizedFrame(state, l);
}
BENCHMARK(BM_AwakeMonsters)->Arg(100)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_DormantMonsters(benchmark::State& state) {
    Level l(30, static_cast<int>(state.range(0)), true);
    sizedFrame(state, l);
}
BENCHMARK(BM_DormantMonsters)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_FrameWithMonsters(benchmark::State& state) {
    Level l(30, 100);
    for (auto _ : state) l.engine.frame(false);
    state.counters["walking"] = l.walking();
}
BENCHMARK(BM_FrameWithMonsters)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    Level l(30, 100);
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { l.engine.frame(false); });
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
