// The character controller's queries of one frame: 4 horizontal and 3 vertical ray
// casts from the edges of its box and one ground-test circle overlap, in a level-sized
// world (2,000 static colliders, 300 moving bodies). Includes writing the moved
// bodies' transforms to the world, which every query does first.
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

using namespace gemhop::platform;

namespace {

constexpr float kSkin = 0.01f;
const LayerMask kWalls{(1u << 14) | (1u << 12)};
const LayerMask kGround = LayerMask::of(14);

struct Level {
    Engine engine{EngineConfig{}};
    Object* player = nullptr;
    BoxCollider* box = nullptr;
    std::vector<Rigidbody2D*> walkers;

    Level() {
        engine.scenes().registerBuilder("bench", [this](Scene& s) {
            Object* ground = s.createObject("Ground");
            for (int i = 0; i < 1200; ++i) tile(s, ground, {i + 0.5f, -0.5f});
            for (int i = 0; i < 800; ++i) tile(s, ground, {(i * 7) % 1200 + 0.5f, 4.5f + (i % 3)});
            for (int i = 0; i < 300; ++i) {
                Object* m = s.createObject("Walker");
                m->transform().setPosition({i * 4.0f + 1, 0.51f, 0});
                m->setLayer(12);
                auto* rb = m->addComponent<Rigidbody2D>();
                m->addComponent<BoxCollider>()->setSize({0.9f, 1});
                rb->setVelocity({i % 2 ? 1.0f : -1.0f, 0});
                walkers.push_back(rb);
            }
            player = s.createObject("Player");
            player->setLayer(8);
            player->transform().setPosition({600.3f, 0.5f, 0});
            auto* rb = player->addComponent<Rigidbody2D>();
            rb->setKinematic(true);
            box = player->addComponent<BoxCollider>();
            box->setSize({0.8f, 1});
        });
        engine.scenes().loadNow("bench");
        for (int i = 0; i < 60; ++i) engine.frame();
    }

    static void tile(Scene& s, Object* parent, Vec2 p) {
        Object* t = s.createObject("Tile", parent);
        t->transform().setPosition({p.x, p.y, 0});
        t->setLayer(14);
        t->addComponent<BoxCollider>()->setSize({1, 1});
    }

    // One frame of the controller's collision work: a step right and down.
    float controllerQueries(Vec2 step) {
        Bounds b = box->bounds().shrunk(kSkin);
        float spacingH = b.size().y / 3, spacingV = b.size().x / 2;
        float rayLength = step.x + kSkin;
        for (int i = 0; i < 4; ++i) {
            RaycastHit hit = Physics::raycast({b.max.x, b.min.y + spacingH * i}, {1, 0}, rayLength, kWalls);
            if (hit) {
                step.x = hit.distance - kSkin;
                rayLength = hit.distance;
            }
        }
        rayLength = -step.y + kSkin;
        for (int i = 0; i < 3; ++i) {
            RaycastHit hit = Physics::raycast({b.min.x + spacingV * i + step.x, b.min.y}, {0, -1}, rayLength, kGround);
            if (hit) {
                step.y = -(hit.distance - kSkin);
                rayLength = hit.distance;
            }
        }
        bool grounded = Physics::overlapCircle({b.center().x, b.min.y}, 0.28f, kGround) != nullptr;
        return step.x + step.y + (grounded ? 1.0f : 0.0f);
    }
};

void BM_ControllerQueries(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        // The world changes between frames as in play: every walker has moved.
        state.PauseTiming();
        level.engine.frame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(level.controllerQueries({0.1f, -0.02f}));
    }
}
BENCHMARK(BM_ControllerQueries)->Unit(benchmark::kMicrosecond);

// The same queries again within a frame, nothing moved since the first ones.
void BM_ControllerQueriesSameFrame(benchmark::State& state) {
    Level level;
    level.controllerQueries({0.1f, -0.02f});
    for (auto _ : state) benchmark::DoNotOptimize(level.controllerQueries({0.1f, -0.02f}));
}
BENCHMARK(BM_ControllerQueriesSameFrame)->Unit(benchmark::kMicrosecond);

void BM_ControllerQueriesAllocations(benchmark::State& state) {
    Level level;
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { benchmark::DoNotOptimize(level.controllerQueries({0.1f, -0.02f})); });
}
BENCHMARK(BM_ControllerQueriesAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
