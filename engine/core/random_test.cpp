/*
 * Pins the generator's exact output, the limits of its bounded draws and the repeatability of the
 * shared instance. The seeds are fixed, so the counting check gives the same result on each run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Engine {
namespace {

// The published PCG32 demonstration output for seed 42, stream 54: pins the
// generator so saved deals keep their cards.
TEST(RandomTest, MatchesTheReferenceSequence) {
    Random r(42, 54);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(r.NextUInt32(), e);
}

TEST(RandomTest, BoundedDrawsStayInRangeAndCoverIt) {
    Random r(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int v = r.NextInt(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[static_cast<std::size_t>(v)];
    }
    // An even spread would be 1000 per value; 850 leaves room for chance.
    for (int c : counts) EXPECT_GT(c, 850);
    EXPECT_EQ(r.NextInt(1), 0);
    EXPECT_EQ(r.NextInt(0), 0);
    EXPECT_EQ(r.NextInt(-5), 0);
    EXPECT_EQ(r.Range(3, 3), 3);
    for (int i = 0; i < 100; ++i) {
        // This span, 4294967295, is wider than NextInt covers and so exercises the separate
        // rejection loop in Range.
        const int v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        const float f = r.NextFloat();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

TEST(RandomTest, SharedGeneratorRepeatsForASeed) {
    Random::SeedShared(123);
    const int a = Random::Shared().NextInt(1000);
    const int b = Random::Shared().NextInt(1000);
    // Seeding again restarts the sequence even though the shared instance already exists and has
    // been drawn from.
    Random::SeedShared(123);
    EXPECT_EQ(Random::Shared().NextInt(1000), a);
    EXPECT_EQ(Random::Shared().NextInt(1000), b);
}

}  // namespace
}  // namespace Engine
