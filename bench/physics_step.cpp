// One physics step of a level-sized world: 2,000 static colliders (1,700 ground and
// block tiles, 300 coin triggers) and 300 moving bodies (250 dynamic walkers on the
// ground, 50 kinematic trigger bodies sweeping over the coins), with the walkers'
// velocity set every step as the monsters do; and the heap allocations of a steady step.
// For comparison, the same level with its floor merged into runs of 40 tiles (one box
// each), as a level loader can build it.
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

using namespace gemhop::platform;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Level {
    Engine engine{EngineConfig{}};
    std::vector<Rigidbody2D*> walkers, sweepers;
    std::vector<float> speeds;

    explicit Level(int floorRun = 1) {
        engine.scenes().registerBuilder("bench", [this, floorRun](Scene& s) {
            Object* ground = s.createObject("Ground");
            // A floor 1,200 tiles long and 500 floating blocks above it.
            for (int i = 0; i < 1200; i += floorRun) tile(s, ground, {i + floorRun * 0.5f, -0.5f}, {float(floorRun), 1});
            for (int i = 0; i < 500; ++i) tile(s, ground, {(i * 7) % 1200 + 0.5f, 4.5f + (i % 3)});
            for (int i = 0; i < 300; ++i) {
                Object* coin = s.createObject("Coin");
                coin->transform().setPosition({i * 4 + 2.0f, 1.5f, 0});
                auto* c = coin->addComponent<CircleCollider>();
                c->setRadius(0.3f);
                c->setIsTrigger(true);
            }
            for (int i = 0; i < 250; ++i) {
                Object* m = s.createObject("Walker");
                m->transform().setPosition({i * 4.8f + 1, 0.51f, 0});
                m->setLayer(12);
                auto* rb = m->addComponent<Rigidbody2D>();
                m->addComponent<BoxCollider>()->setSize({0.9f, 1});
                walkers.push_back(rb);
                speeds.push_back(i % 2 ? 1.5f : -1.5f);
            }
            for (int i = 0; i < 50; ++i) {
                Object* k = s.createObject("Sweeper");
                k->transform().setPosition({i * 24.0f, 1.5f, 0});
                auto* rb = k->addComponent<Rigidbody2D>();
                rb->setKinematic(true);
                auto* box = k->addComponent<BoxCollider>();
                box->setSize({1, 1});
                box->setIsTrigger(true);
                rb->setVelocity({4, 0});
                sweepers.push_back(rb);
            }
        });
        engine.scenes().loadNow("bench");
        for (int i = 0; i < 120; ++i) step();  // settled on the ground
    }

    static void tile(Scene& s, Object* parent, Vec2 p, Vec2 size = {1, 1}) {
        Object* t = s.createObject("Tile", parent);
        t->transform().setPosition({p.x, p.y, 0});
        t->setLayer(14);
        t->addComponent<BoxCollider>()->setSize(size);
    }

    void step() {
        for (size_t i = 0; i < walkers.size(); ++i) {
            Rigidbody2D* rb = walkers[i];
            float x = rb->position().x;
            if ((x < 1 && speeds[i] < 0) || (x > 1199 && speeds[i] > 0)) speeds[i] = -speeds[i];
            Vec2 v = rb->velocity();
            if (v.x != speeds[i]) rb->setVelocity({speeds[i], v.y});
        }
        for (Rigidbody2D* rb : sweepers) {
            float x = rb->position().x;
            if (x > 1199) rb->transform().setPosition({1, 1.5f, 0});
        }
        PhysicsSystem::of(engine)->physicsStep(kDt);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.step();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepMergedFloor(benchmark::State& state) {
    Level level(40);
    for (auto _ : state) level.step();
}
BENCHMARK(BM_PhysicsStepMergedFloor)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAllocations(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 600; ++i) level.step();  // every buffer at its working size
    gemhop::bench::measureAllocations(state, "allocations_per_step", [&] { level.step(); });
}
BENCHMARK(BM_PhysicsStepAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
