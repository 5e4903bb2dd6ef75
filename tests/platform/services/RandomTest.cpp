/*
 * Pins down the numbers Random produces and the limits of its ranges. The generator is shared
 * state, so each test seeds it before drawing, and seeding again starts the same sequence over.
 * Some tests compare exact values for known seeds, others draw many numbers and check bounds and
 * spread.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace gemhop::platform {
namespace {

// Mixes the three kinds of draw, so a kind that used up a different amount of the sequence would
// shift all that follow. A double holds each int and float exactly, so the lists can be compared
// for equality.
std::vector<double> draws(std::uint64_t seed) {
    Random::seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::range(-1000, 1000));
        out.push_back(Random::value());
        out.push_back(Random::range(-3.0f, 7.0f));
    }
    return out;
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));

    // Pinned values: a change of generator or mapping would change every replay and recorded run.
    Random::seed(42);
    EXPECT_EQ(Random::nextBits(), 1546998764402558742ULL);
    EXPECT_EQ(Random::nextBits(), 6990951692964543102ULL);
    // Starting over ties the mappings to the bits pinned above: the first is about 0.0839 of the
    // 64-bit range, giving 8 out of 100 and the value 0.0838..., the second about 0.379, giving
    // 37.
    Random::seed(42);
    std::array<int, 6> ints{};
    for (int& i : ints) i = Random::range(0, 100);
    EXPECT_EQ(ints, (std::array<int, 6>{8, 37, 68, 92, 99, 76}));
    Random::seed(42);
    EXPECT_FLOAT_EQ(Random::value(), 0.0838629678f);
    EXPECT_FLOAT_EQ(Random::value(), 0.378980249f);
}

TEST(Random, IntegerRangesAreHalfOpenAndUniform) {
    Random::seed(1);
    std::array<int, 10> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        int v = Random::range(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
        // Adding 5 moves the values -5 to 4 onto the indexes 0 to 9.
        ++counts[static_cast<std::size_t>(v + 5)];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 10, kDraws / 100);  // within 10% of the mean

    struct Case {
        int min, max, expected;
    };
    // An empty or reversed range gives its first argument, and 9 to 10 can only give 9 because the
    // upper end is left out.
    for (auto c : {Case{5, 5, 5}, Case{5, 2, 5}, Case{-3, -4, -3}, Case{9, 10, 9}})
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::range(c.min, c.max), c.expected) << c.min << ", " << c.max;

    // The widest span does not overflow and stays in bounds.
    for (int i = 0; i < 1000; ++i) {
        int v = Random::range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatsIncludeBothEnds) {
    EXPECT_EQ(Random::unitFromBits(0), 0.0f);
    EXPECT_EQ(Random::unitFromBits(~0ULL), 1.0f);
    // The top 24 bits being set is enough to reach 1. Clearing the lowest of them, on the next
    // line, must give less.
    EXPECT_EQ(Random::unitFromBits(0xFFFFFF0000000000ULL), 1.0f);
    EXPECT_LT(Random::unitFromBits(0xFFFFFE0000000000ULL), 1.0f);

    // Seeds whose first draw uses the highest and the lowest bits (found by search).
    constexpr std::uint64_t kTopSeed = 8280086, kBottomSeed = 15115159;
    Random::seed(kTopSeed);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::seed(kTopSeed);
    EXPECT_EQ(Random::range(2.0f, 5.0f), 5.0f);
    Random::seed(kTopSeed);
    // Reversed float ends are used as given: a draw of 1 lands on the second argument, here the
    // smaller one.
    EXPECT_EQ(Random::range(5.0f, 2.0f), 2.0f);
    Random::seed(kBottomSeed);
    EXPECT_EQ(Random::range(2.0f, 5.0f), 2.0f);
    Random::seed(kTopSeed);
    // In float arithmetic, min + (max - min) need not round back to max, so the upper end is
    // checked for exact equality.
    EXPECT_EQ(Random::range(-0.1f, 0.3f), 0.3f);

    Random::seed(3);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::range(-0.1f, 0.3f);
        ASSERT_GE(v, -0.1f);
        ASSERT_LE(v, 0.3f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::range(4.5f, 4.5f), 4.5f);
}

}  // namespace
}  // namespace gemhop::platform
