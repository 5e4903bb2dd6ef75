#pragma once
// Counts heap allocations of the whole program (the benchmarks' "allocations per
// frame" figures; the goal for a steady frame is none).
namespace gemhop::bench {

long allocationCount();

}  // namespace gemhop::bench
