#pragma once
// Counts heap allocations of the whole program (the benchmarks' "allocations per
// frame" figures; the goal for a steady frame is none).
#include <benchmark/benchmark.h>

namespace gemhop::bench {

long allocationCount();

// Runs `step` once per benchmark iteration and reports its mean heap allocations
// under `counter`.
template <class Step>
void measureAllocations(benchmark::State& state, const char* counter, Step&& step) {
    long total = 0, steps = 0;
    for (auto _ : state) {
        long before = allocationCount();
        step();
        total += allocationCount() - before;
        ++steps;
    }
    state.counters[counter] = steps ? static_cast<double>(total) / static_cast<double>(steps) : 0;
}

}  // namespace gemhop::bench
