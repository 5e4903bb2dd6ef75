// The cost of one frame of the core loop with 2,000 active and 10,000 inactive
// components, and the heap allocations of a steady-state frame (goal: none).
#include "support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

using namespace gemhop::platform;

namespace {

class Ticker : public Component {
public:
    float value = 0;
    void update() override { value += Time::deltaTime(); }
    void lateUpdate() override { transform().setLocalPosition({value, 0, 0}); }
};

struct World {
    Engine engine{EngineConfig{}};
    World(int active, int inactive) {
        engine.scenes().registerBuilder("bench", [=](Scene& s) {
            for (int i = 0; i < active; ++i) s.createObject("a")->addComponent<Ticker>();
            Object* sleeping = s.createObject("sleeping");
            sleeping->setActive(false);
            for (int i = 0; i < inactive; ++i) s.createObject("i", sleeping)->addComponent<Ticker>();
        });
        engine.scenes().loadNow("bench");
        for (int i = 0; i < 10; ++i) engine.frame();  // past the first frames' starts
    }
};

void BM_Frame(benchmark::State& state) {
    World w(2000, 10000);
    for (auto _ : state) w.engine.frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    World w(2000, 10000);
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { w.engine.frame(); });
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
