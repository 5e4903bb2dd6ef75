#pragma once
// Uniform random numbers for the game. Our own generator (xoshiro256**, seeded through
// splitmix64) rather than the standard distributions, whose results differ between library
// versions: a given seed gives the same numbers everywhere, which replays, bots and
// deterministic tests rely on. One process-wide sequence, used from the main loop.
#include <cstdint>

namespace gemhop::platform {

class Random {
public:
    // Restarts the sequence. Before any call the sequence is the one of seed 0; the engine seeds
    // from the clock for normal play and from a fixed value for headless runs.
    static void seed(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int range(int minInclusive, int maxExclusive);
    // A float in [0, 1], both ends included.
    static float value();
    // A float between a and b, both included (either order).
    static float range(float a, float b);

    // The 64 raw bits the next draw would use; and how value() maps such bits to [0, 1]. Public
    // so tests can reach the end points without drawing millions of numbers.
    static std::uint64_t nextBits();
    static float unitFromBits(std::uint64_t bits);
};

}  // namespace gemhop::platform
