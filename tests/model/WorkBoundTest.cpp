#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"

namespace kolvik {
namespace {

TEST(WorkBound, CountsTheWorkOfItsThreadUntilItIsSpent)
{
    const TWorkBound bound(100);
    TWorkBound::Charge(60);
    EXPECT_EQ(bound.Spent(), 60u);
    EXPECT_FALSE(bound.Exceeded());
    EXPECT_THROW(TWorkBound::Charge(41), EWorkBoundExceeded);
    EXPECT_TRUE(bound.Exceeded());
    // Whoever swallowed it meets it again at the next step of work.
    EXPECT_THROW(TWorkBound::Charge(1), EWorkBoundExceeded);
    EXPECT_NO_THROW(TWorkBound::Charge(0));
}

TEST(WorkBound, AnInnerBoundSharesTheOuterOne)
{
    const TWorkBound outer(100);
    {
        const TWorkBound inner(1000000);
        TWorkBound::Charge(70);
        EXPECT_EQ(inner.Spent(), 70u);
        EXPECT_THROW(TWorkBound::Charge(31), EWorkBoundExceeded);
        EXPECT_TRUE(inner.Exceeded());
    }
    EXPECT_TRUE(outer.Exceeded());
}

TEST(WorkBound, TreeOperationsChargeAndNothingIsRefusedOutsideABound)
{
    uint64_t parsed = 0;
    uint64_t copied = 0;
    {
        const TWorkBound bound(1000000);
        const auto tree = ParseAvaldis("2x+3(x-1)");
        parsed = bound.Spent();
        (void)tree->Clone();
        copied = bound.Spent() - parsed;
    }
    EXPECT_GT(parsed, 9u);  // at least a unit per character
    EXPECT_GT(copied, 0u);
    EXPECT_FALSE(TWorkBound::Active());
    for (int i = 0; i < 100; ++i)
        TWorkBound::Charge(1u << 30);
    {
        const TWorkBound small(5);
        EXPECT_THROW(ParseAvaldis("2x+3(x-1)"), EWorkBoundExceeded);
    }
    EXPECT_NO_THROW(ParseAvaldis("2x+3(x-1)"));
}

TEST(WorkBound, TheLimitGrowsWithTheInput)
{
    EXPECT_EQ(TWorkBound::LimitForLength(0), TWorkBound::BaseUnits);
    EXPECT_EQ(TWorkBound::LimitForLength(1000) - TWorkBound::LimitForLength(0), 1000 * TWorkBound::UnitsPerCharacter);
}

}  // namespace
}  // namespace kolvik
