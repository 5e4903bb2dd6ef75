// How the physics grows with a level (100 / 1k / 10k, some to 100k; each with a
// complexity fit and its heap allocations per frame):
//  - static colliders: N ground tiles in rows, a few dynamic bodies walking on them;
//    one step, with the tiles standing alone or all on one standing body
//  - dynamic bodies: N walkers on a long floor, their velocity set every step; one step
//  - moved bodies with queries: N bodies that code moves every frame, each casting a
//    line as a walking monster does; one frame of those moves and casts, and the step
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace gemhop::platform;

namespace {

constexpr float kDt = 1.0f / 60.0f;
const LayerMask kGround = LayerMask::of(14);

struct World {
    Engine engine{EngineConfig{}};
    std::vector<Rigidbody2D*> walkers;
    std::vector<float> speeds;
    float length = 0;

    explicit World(std::function<void(World&, Scene&)> build) {
        Log::setConsoleOutput(false);
        engine.scenes().registerBuilder("bench", [this, build](Scene& s) { build(*this, s); });
        engine.scenes().loadNow("bench");
    }

    // A ground tile under `parent` (a layer of tiles, as a level loader builds it).
    static void tile(Scene& s, Object* parent, Vec2 p, Vec2 size = {1, 1}) {
        Object* t = s.createObject("Tile", parent);
        t->transform().setPosition({p.x, p.y, 0});
        t->setLayer(14);
        t->addComponent<BoxCollider>()->setSize(size);
    }

    void walker(Scene& s, Vec2 at, float speed) {
        Object* m = s.createObject("Walker");
        m->transform().setPosition({at.x, at.y, 0});
        m->setLayer(12);
        auto* rb = m->addComponent<Rigidbody2D>();
        m->addComponent<BoxCollider>()->setSize({0.9f, 1});
        walkers.push_back(rb);
        speeds.push_back(speed);
    }

    void step() {
        for (size_t i = 0; i < walkers.size(); ++i) {
            Rigidbody2D* rb = walkers[i];
            float x = rb->position().x;
            if ((x < 1 && speeds[i] < 0) || (x > length - 1 && speeds[i] > 0)) speeds[i] = -speeds[i];
            Vec2 v = rb->velocity();
            if (v.x != speeds[i]) rb->setVelocity({speeds[i], v.y});
        }
        PhysicsSystem::of(engine)->physicsStep(kDt);
    }
};

void measure(benchmark::State& state, const char* counter, const std::function<void()>& once) {
    gemhop::bench::measureAllocations(state, counter, once);
    state.SetComplexityN(state.range(0));
}

// Rows of 1,000 tiles, 3 units apart, and 20 walkers on the lowest one; the tiles stand
// alone (as coins and blocks do) or on one standing body of their layer (as a level's
// ground does).
void staticColliders(benchmark::State& state, bool ofALayer) {
    const int n = static_cast<int>(state.range(0));
    World w([n, ofALayer](World& w, Scene& s) {
        Object* ground = s.createObject("Ground");
        if (ofALayer) ground->addComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
        for (int i = 0; i < n; ++i) World::tile(s, ground, {(i % 1000) + 0.5f, -0.5f + 3.0f * static_cast<float>(i / 1000)});
        w.length = static_cast<float>(std::min(n, 1000));
        for (int i = 0; i < 20; ++i) w.walker(s, {(static_cast<float>(i) + 0.5f) * w.length / 20, 0.51f}, i % 2 ? 1.5f : -1.5f);
    });
    for (int i = 0; i < 120; ++i) w.step();
    measure(state, "allocations_per_step", [&] { w.step(); });
}

void BM_StaticColliders(benchmark::State& state) { staticColliders(state, false); }
BENCHMARK(BM_StaticColliders)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_StaticCollidersOfALayer(benchmark::State& state) { staticColliders(state, true); }
BENCHMARK(BM_StaticCollidersOfALayer)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_DynamicBodies(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w([n](World& w, Scene& s) {
        // A floor long enough for 2.4 units a walker, in runs of 40 tiles.
        w.length = 2.4f * static_cast<float>(n);
        Object* ground = s.createObject("Ground");
        for (float x = 0; x < w.length; x += 40) World::tile(s, ground, {x + 20, -0.5f}, {40, 1});
        for (int i = 0; i < n; ++i) w.walker(s, {2.4f * static_cast<float>(i) + 1.2f, 0.51f}, i % 2 ? 1.5f : -1.5f);
    });
    for (int i = 0; i < 120; ++i) w.step();
    measure(state, "allocations_per_step", [&] { w.step(); });
}
BENCHMARK(BM_DynamicBodies)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_MovedBodiesWithQueries(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Object*> movers;
    World w([n, &movers](World& w, Scene& s) {
        w.length = 2.4f * static_cast<float>(n);
        Object* ground = s.createObject("Ground");
        for (float x = 0; x < w.length; x += 40) World::tile(s, ground, {x + 20, -0.5f}, {40, 1});
        for (int i = 0; i < n; ++i) {
            Object* m = s.createObject("Mover");
            m->transform().setPosition({2.4f * static_cast<float>(i) + 1.2f, 0.5f, 0});
            m->setLayer(12);
            m->addComponent<Rigidbody2D>()->setKinematic(true);
            m->addComponent<BoxCollider>()->setSize({0.9f, 1});
            movers.push_back(m);
        }
    });
    for (int i = 0; i < 10; ++i) w.step();
    float dx = 0.01f;
    measure(state, "allocations_per_frame", [&] {
        dx = -dx;
        int hits = 0;
        for (Object* m : movers) {
            Transform& t = m->transform();
            Vec3 p = t.position();
            t.setPosition({p.x + dx, p.y, p.z});
            // A line down to the ground beside it, as a monster looks ahead.
            hits += Physics::linecast({p.x + 0.6f, p.y}, {p.x + 0.6f, p.y - 0.7f}, kGround) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
        w.step();
    });
}
BENCHMARK(BM_MovedBodiesWithQueries)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
