#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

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

// Withheld units end the bound as charged ones do, across a share's end
// too, but are not counted as spent, by the bound or one that defers to it;
// with no bound, or the active one paused, nothing is withheld.
TEST(WorkBound, WithheldUnitsShortenTheBoundWithoutBeingSpent)
{
    const uint64_t before = TWorkBound::SpentOnThread();
    {
        const TWorkBound bound(TWorkBound::ShareUnits + 100);
        TWorkBound::Charge(50);
        {
            const TWorkBound inner(10);
            TWorkBound::Withhold(TWorkBound::ShareUnits);
            TWorkBound::Charge(20);
            EXPECT_EQ(inner.Spent(), 20u);
        }
        EXPECT_EQ(bound.Spent(), 70u);
        EXPECT_THROW(TWorkBound::Charge(31), EWorkBoundExceeded);
    }
    // The 30 units the refused charge found are spent with it; the withheld
    // ones are not.
    EXPECT_EQ(TWorkBound::SpentOnThread() - before, 100u);
    {
        const TWorkBound bound(100);
        TWorkBound::Charge(40);
        EXPECT_THROW(TWorkBound::Withhold(61), EWorkBoundExceeded);
        EXPECT_TRUE(bound.Exceeded());
        EXPECT_EQ(bound.Spent(), 40u);
        EXPECT_THROW(TWorkBound::Charge(1), EWorkBoundExceeded);
    }
    {
        const TWorkBound bound(100);
        {
            const TWorkPause paused;
            EXPECT_NO_THROW(TWorkBound::Withhold(1000));
        }
        EXPECT_NO_THROW(TWorkBound::Charge(100));
    }
    EXPECT_NO_THROW(TWorkBound::Withhold(1000));
}

// A raised limit lets the work go on to it, past a share's end too, the
// units spent staying spent; an inner bound that defers, or one that ran
// out, keeps its limit.
TEST(WorkBound, ARaisedLimitGoesOnFromWhatWasSpent)
{
    {
        TWorkBound bound(100);
        TWorkBound::Charge(90);
        bound.RaiseLimit(50);  // less: nothing changes
        bound.RaiseLimit(TWorkBound::ShareUnits + 200);
        EXPECT_EQ(bound.Spent(), 90u);
        TWorkBound::Charge(TWorkBound::ShareUnits + 100);
        EXPECT_FALSE(bound.Exceeded());
        EXPECT_THROW(TWorkBound::Charge(11), EWorkBoundExceeded);
    }
    {
        const TWorkBound outer(100);
        TWorkBound inner(100);
        inner.RaiseLimit(1000);
        EXPECT_THROW(TWorkBound::Charge(101), EWorkBoundExceeded);
    }
    {
        TWorkBound spentOut(10);
        EXPECT_THROW(TWorkBound::Charge(11), EWorkBoundExceeded);
        spentOut.RaiseLimit(1000);
        EXPECT_THROW(TWorkBound::Charge(1), EWorkBoundExceeded);
    }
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

TEST(WorkBound, ALongerInputGetsLessRoomBeyondItsCharacters)
{
    constexpr uint64_t perCharacter = TWorkBound::UnitsPerCharacter;
    EXPECT_EQ(TWorkBound::LimitForLength(0), TWorkBound::BaseUnits);
    EXPECT_EQ(TWorkBound::LimitForLength(1000), TWorkBound::BaseUnits + 1000 * perCharacter);
    EXPECT_EQ(TWorkBound::LimitForLength(TWorkBound::RoomKneeLength),
              TWorkBound::BaseUnits + TWorkBound::RoomKneeLength * perCharacter);
    EXPECT_EQ(TWorkBound::LimitForLength(2 * TWorkBound::RoomKneeLength),
              TWorkBound::BaseUnits / 2 + 2 * TWorkBound::RoomKneeLength * perCharacter);
    // At the longest task text the room is 9 hundredths of the base, and
    // the characters' share always stays.
    EXPECT_EQ(TWorkBound::LimitForLength(100000), TWorkBound::BaseUnits * 9 / 100 + 100000 * perCharacter);
    EXPECT_GT(TWorkBound::LimitForLength(100000), 100000 * perCharacter);
}

// Every task of up to 9,040 characters that the bound of 100 million units
// and 100 a character accepted is accepted (among them the linear equations
// of up to 8,716 characters whose brackets the solution opens one by one),
// and no length gets more than the knee's length, where a unit costs about
// as much as at 10,000 characters: the longest check is bounded there.
TEST(WorkBound, TasksTheEarlierBoundAcceptedStayAcceptedUpToTheKnee)
{
    const auto earlier = [](std::size_t length) { return TWorkBound::BaseUnits + 100 * uint64_t{length}; };
    std::size_t firstWithLess = 0;
    uint64_t most = 0;
    std::size_t mostAt = 0;
    for (std::size_t length = 0; length <= 100000; ++length) {
        const uint64_t limit = TWorkBound::LimitForLength(length);
        if (firstWithLess == 0 && limit < earlier(length))
            firstWithLess = length;
        if (limit > most) {
            most = limit;
            mostAt = length;
        }
    }
    EXPECT_EQ(firstWithLess, 9041u);
    EXPECT_EQ(mostAt, TWorkBound::RoomKneeLength);
    EXPECT_EQ(most, TWorkBound::BaseUnits + 150 * uint64_t{9000});
}

TEST(WorkBound, ProgressIsHeardAfterEveryShareAndTheLimitStaysExact)
{
    std::vector<std::pair<uint64_t, uint64_t>> heard;
    const TWorkProgress progress([&heard](uint64_t spent, uint64_t limit) { heard.emplace_back(spent, limit); });
    const uint64_t limit = 3 * TWorkBound::ShareUnits + 10;
    const TWorkBound bound(limit);
    for (int i = 0; i < 3; ++i)
        TWorkBound::Charge(TWorkBound::ShareUnits);
    EXPECT_EQ(bound.Spent(), 3 * TWorkBound::ShareUnits);
    // A share is given when the one before it is used up.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(TWorkBound::ShareUnits, limit));
    EXPECT_EQ(heard[1], std::make_pair(2 * TWorkBound::ShareUnits, limit));
    // The last units are charged exactly.
    {
        const TWorkBound inner(5);  // defers to the outer bound
        TWorkBound::Charge(10);
        EXPECT_EQ(inner.Spent(), 10u);
    }
    EXPECT_EQ(heard.back(), std::make_pair(3 * TWorkBound::ShareUnits, limit));
    EXPECT_FALSE(bound.Exceeded());
    EXPECT_THROW(TWorkBound::Charge(1), EWorkBoundExceeded);
    EXPECT_TRUE(bound.Exceeded());
    EXPECT_EQ(bound.Spent(), limit);
}

// What the thread's bounds spent adds up over the bounds closed and the
// active one; a bound that defers adds nothing of its own, and one that ran
// out counts its whole limit. Work outside every bound is not counted.
TEST(WorkBound, SpentOnThreadAddsUpTheBoundsClosed)
{
    const uint64_t start = TWorkBound::SpentOnThread();
    TWorkBound::Charge(50);
    EXPECT_EQ(TWorkBound::SpentOnThread(), start);
    {
        const TWorkBound bound(TWorkBound::ShareUnits * 3);
        TWorkBound::Charge(TWorkBound::ShareUnits + 7);
        {
            const TWorkBound inner(10);
            TWorkBound::Charge(5);
        }
        EXPECT_EQ(TWorkBound::SpentOnThread() - start, TWorkBound::ShareUnits + 12);
    }
    EXPECT_EQ(TWorkBound::SpentOnThread() - start, TWorkBound::ShareUnits + 12);
    {
        const TWorkBound small(20);
        EXPECT_THROW(TWorkBound::Charge(30), EWorkBoundExceeded);
    }
    EXPECT_EQ(TWorkBound::SpentOnThread() - start, TWorkBound::ShareUnits + 32);
}

// A pause neither counts nor raises, even in a bound that ran out, and the
// bound counts on where it stood once it ends; a bound opened in a pause is
// one of its own. The work charged with no bound and no pause open is the
// unbounded work, and only that.
TEST(WorkBound, APauseStopsTheCountAndABoundInItIsItsOwn)
{
    const uint64_t unbounded = TWorkBound::UnboundedOnThread();
    TWorkBound::Charge(40);
    EXPECT_EQ(TWorkBound::UnboundedOnThread() - unbounded, 40u);
    {
        const TWorkPause pause;
        TWorkBound::Charge(1000);
    }
    EXPECT_EQ(TWorkBound::UnboundedOnThread() - unbounded, 40u);
    {
        const TWorkBound bound(100);
        TWorkBound::Charge(30);
        {
            const TWorkPause pause;
            TWorkBound::Charge(1000);
            EXPECT_EQ(bound.Spent(), 30u);
            const TWorkBound own(50);
            TWorkBound::Charge(20);
            EXPECT_EQ(own.Spent(), 20u);
            EXPECT_THROW(TWorkBound::Charge(31), EWorkBoundExceeded);
            EXPECT_TRUE(own.Exceeded());
        }
        EXPECT_EQ(bound.Spent(), 30u);
        EXPECT_FALSE(bound.Exceeded());
        EXPECT_THROW(TWorkBound::Charge(71), EWorkBoundExceeded);
        {
            const TWorkPause pause;
            EXPECT_NO_THROW(TWorkBound::Charge(5));
        }
        EXPECT_THROW(TWorkBound::Charge(1), EWorkBoundExceeded);
    }
    EXPECT_EQ(TWorkBound::UnboundedOnThread() - unbounded, 40u);
    TWorkBound::Charge(2);
    EXPECT_EQ(TWorkBound::UnboundedOnThread() - unbounded, 42u);
}

}  // namespace
}  // namespace kolvik
