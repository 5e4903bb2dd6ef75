/*
 * Draws all random numbers from one 256-bit state. seed() rebuilds that state, and value() and
 * both range() overloads advance it through nextBits(), so results depend on the order of draws as
 * well as on the seed. No lock guards the state.
 */
#include "platform/services/Random.h"

#include <cmath>

namespace gemhop::platform {
namespace {

struct GeneratorState {
    std::uint64_t s[4];
};

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

GeneratorState seeded(std::uint64_t seed) {
    GeneratorState st;
    // splitmix64 advances `seed` through its reference, so the four words differ. They are
    // therefore never all zero, a state from which the generator would return only zeros.
    for (auto& word : st.s) word = splitmix64(seed);
    return st;
}

GeneratorState& generator() {
    static GeneratorState st = seeded(0);
    return st;
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::seed(std::uint64_t value) { generator() = seeded(value); }

std::uint64_t Random::nextBits() {
    auto& s = generator().s;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since a span such as INT_MIN to INT_MAX does not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for every span up to 2^32.
    std::uint64_t x = nextBits() >> 32;
    std::uint64_t m = x * span;
    std::uint64_t low = m & 0xffffffffULL;
    if (low < span) {
        // This is 2^32 mod span. For span 6 it is 4, so products whose low half is 0 to 3 are
        // redrawn, leaving each result equally likely. It is always below span, hence the cheap
        // test before the division.
        const std::uint64_t threshold = (0x100000000ULL - span) % span;
        while (low < threshold) {
            x = nextBits() >> 32;
            m = x * span;
            low = m & 0xffffffffULL;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float Random::unitFromBits(std::uint64_t bits) {
    // 24 bits, divided by 2^24 - 1 so that both 0 and 1 come out; every step is exact in float.
    constexpr std::uint64_t kMax = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(bits >> 40) / static_cast<double>(kMax));
}

float Random::value() { return unitFromBits(nextBits()); }

// std::lerp gives exactly a at 0 and exactly b at 1.
float Random::range(float a, float b) { return std::lerp(a, b, value()); }

}  // namespace gemhop::platform
