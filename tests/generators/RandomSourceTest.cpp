/*
 * Pins the exact arithmetic of the random numbers and the state behind them, then the spread of
 * the results. SetRandomState fixes the start and RandomState reads where a draw has left it. The
 * state is shared by all draws, so a test that needs known values sets its own seed first and does
 * not depend on the tests before it.
 */
#include "generators/RandomSource.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kolvik {
namespace {

// One step: state * 134775813 + 1 (mod 2^32), result floor(state * n / 2^32).
TEST(RandomSource, FollowsItsLinearCongruentialStep)
{
    for (uint32_t seed : {0u, 1u, 12345u, 4294967295u}) {
        for (int32_t n : {2, 7, 21, 1000, 2147483647}) {
            SetRandomState(seed);
            // Unsigned arithmetic wraps at 2^32, as the step asks. For seed 1 this is 134775814,
            // and with n = 1000 the product shifted by 32 bits gives 31.
            const uint32_t next = seed * 134775813u + 1u;
            const auto expected = static_cast<int32_t>((static_cast<uint64_t>(next) * static_cast<uint32_t>(n)) >> 32);
            EXPECT_EQ(RandomBelow(n), expected) << seed << " " << n;
            EXPECT_EQ(RandomState(), next);
        }
    }
}

TEST(RandomSource, ZeroAndOneGiveZeroAndStillAdvance)
{
    SetRandomState(99);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomState(), 99u * 134775813u + 1u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomBelow(1), 0);
    EXPECT_EQ(RandomBelow(-5), 0);  // never raises nor leaves the range
}

TEST(RandomSource, UniformOverTheRange)
{
    SetRandomState(7);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 60000; ++i)
        ++counts[RandomBelow(6)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 6);
        // Chance spreads each count by about 91 around 60000 / 6, so a miss of 500 points to a
        // bias.
        EXPECT_NEAR(count, 10000, 500) << value;
    }
}

TEST(RandomSource, SameSeedSameDraws)
{
    SetRandomState(31);
    const int32_t a = RandomBelow(1000);
    const int32_t b = RandomBelow(1000);
    SetRandomState(31);
    EXPECT_EQ(RandomBelow(1000), a);
    EXPECT_EQ(RandomBelow(1000), b);
}

TEST(RandomSource, SeedIsTheTimeOfDayInMilliseconds)
{
    SeedRandom();
    // The bound is 86400000, the milliseconds of one day.
    EXPECT_LT(RandomState(), 24u * 60 * 60 * 1000);
}

TEST(RandomSource, RandomMuutujaGivesEachOfTenLetters)
{
    SetRandomState(5);
    std::set<char> letters;
    for (int i = 0; i < 2000; ++i)
        letters.insert(RandomMuutuja());
    EXPECT_EQ(letters, (std::set<char>{'a', 'b', 'c', 's', 't', 'v', 'w', 'x', 'y', 'z'}));
}

TEST(RandomSource, SwapIntegers)
{
    int32_t a = 3;
    int32_t b = -8;
    SwapIntegers(a, b);
    EXPECT_EQ(a, -8);
    EXPECT_EQ(b, 3);
}

}  // namespace
}  // namespace kolvik
