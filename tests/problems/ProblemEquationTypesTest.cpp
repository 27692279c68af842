// The equation transformation types 3, 4, 7, 8 and 10: task checks,
// final-check codes and solved examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemMessages.h"
#include "ProblemTypeTestSupport.h"
#include "problems/ProblemTypeFixtures.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(EquationTransformTypes, TaskChecks)
{
    ExpectTaskCodes({
        {3, "x<3", {}, 0},
        {3, "2=3", {}, 14},  // a numeric equation must be true
        {3, "2x+1=5", {}, Final},
        // equal sides: the task would be its own swap; a false numeric
        // equation is refused as false first
        {3, "3s-2s-6s=3s-8s", {}, EqualSidesCode},
        {3, "x+1=x+1", {}, EqualSidesCode},
        {3, "2=2", {}, EqualSidesCode},
        {3, "3s-2s-6s=3s-7s", {}, Final},
        {4, "2=3", {}, 17},
        {4, "(x+1)(x+2)=x", {}, 18},  // a side that is no sum of monomials
        {4, "2x+3=x-1", {}, Final},
        {7, "2x=3", {}, 0},  // nothing to move
        {7, "(x+1)(x+2)=x", {}, 14},
        {7, "2x+3=x-1", {}, Final},
        {8, "3x=1", {}, 0},  // no fraction to clear
        {8, "{x/2,5}=1", {}, 16},
        {8, "{1/2}={1/3}", {}, 13},
        {8, "{x/2}+{1/3}=2", {}, Final},
        {10, "2x+1=3", {}, 0},
        {10, "3x=6", {}, Final},
        {10, "{1/2}x=3", {}, Final},
    });
}

TEST(EquationTransformTypes, FinalCheckCodes)
{
    ExpectFinalCodes({
        {3, "2x+1=5", {}, "5=2x+1", Final},
        {3, "2x+1=5", {}, "2x+1=5", 1},
        {3, "2x+1=5", {}, "2x=5-1", 1},
        {4, "2x+3=x-1", {}, "2x+3=x-1", 1},
        {4, "2x+3=x-1", {}, "2x-x=-1-3", 3},
        {4, "2x+3=x-1", {}, "2x-x=-4", 2},
        {4, "2x+3=x-1", {}, "x=-4", Final},
        {7, "2x+3=x-1", {}, "2x+3=x-1", 1},
        {7, "2x+3=x-1", {}, "2x-x=-1-3", Final},
        {8, "{x/3}=1", {}, "{x/3}=1", 1},
        {8, "{x/3}=1", {}, "x=3", Final},
        {10, "3x=6", {}, "3x=6", 1},
        {10, "3x=6", {}, "x={6/3}", 2},
        {10, "3x=6", {}, "x=2", Final},
    });
}

TEST(EquationTransformTypes, SolvedExamples)
{
    ExpectSolved({
        {3, "2x+1=5", {}, "5=2x+1"},
        {3, "x=5", {}, "5=x"},
        {4, "2x+3=x-1", {}, "x=-4"},
        {7, "2x+3=x-1", {}, "2x-x=-1-3"},
        {8, "{x/2}+{1/3}=2", {}, "3x+2=12"},
        {10, "3x=6", {}, "x=2"},
        {10, "6x+4=2", {}, "3x+2=1"},  // divided by the common factor
    });
}

// After the learner's rule 33 (0=-4c by -1) the zero changes sides as 0.
TEST(EquationTransformTypes, AZeroChangesSidesWithoutAMinus)
{
    EXPECT_EQ(StepsFrom(3, "0=-4c", "0=4c"), "23: -4c=0, final");
    EXPECT_EQ(StepsFrom(3, "0=2a", "0=-2a"), "23: 2a=0, final");
}

// Sides equal to the task's exchanged sides in value, but holding terms the
// learner moved across that make nothing together, are not the exchanged
// sides: the strategy moves terms until they are. The inequality type shares
// the check.
TEST(EquationTransformTypes, TermsMovedAcrossAreNotExchangedSides)
{
    const char* const task = "-10-10t-10t=-11-10t+10t";
    ExpectFinalCodes({
        {3, task, {}, "-11=-10-10t-10t+10t-10t", 1},
        {3, task, {}, "-11-10t+10t=-10-10t-10t", Final},
        {3, task, {}, "-10t-11+10t=-10t-10-10t", Final},  // the terms in another order
        {29, "-10-10t-10t<-11-10t+10t", {}, "-11>-10-10t-10t+10t-10t", 1},
        {29, "-10-10t-10t<-11-10t+10t", {}, "-11-10t+10t>-10-10t-10t", Final},
    });
    EXPECT_EQ(StepsFrom(3, task, "-11=-10-10t-10t+10t-10t"),
              "23: -11+10t+10t=-10+10t-10t, 23: -11-10t+10t=-10-10t-10t, final");
}

// Sides equal to the exchanged sides in value and in their count of terms,
// but with terms of the task standing on their own side, written as the task
// wrote them with the sign turned (4/5 is 8/10): not the answer. Terms the
// learner wrote anew, or only put in another order, do not count.
TEST(EquationTransformTypes, TaskTermsOnTheirOwnSideAreNotExchangedSides)
{
    const char* const task = "{8/10}<=-{4/5}+{v/2}";
    ExpectFinalCodes({
        {29, task, {}, "{v/2}-{8/10}>={4/5}", 1},
        {29, task, {}, "-{8/10}+{v/2}>={4/5}", 1},
        {29, task, {}, "-{4/5}+{v/2}>={8/10}", Final},
        {29, task, {}, "{v/2}-{4/5}>={8/10}", Final},
        {29, "{1/2}<={2/4}+{w/2}", {}, "0,5+0,5w>=0,5", Final},
        {29, "{3/7}<=-{3/7}+{w/3}", {}, "-{3/7}+{w/3}>={3/7}", Final},
    });
}

TEST(EquationTransformTypes, RuleButtonsAndStrategies)
{
    struct TCase {
        int32_t type;
        std::size_t count;
        int32_t first;
    };
    for (const TCase& c : std::vector<TCase>{{3, 15, 30}, {4, 24, 23}, {7, 13, 23}, {8, 15, 33}, {10, 17, 33}}) {
        SCOPED_TRACE(c.type);
        const TIntegers rules = Rules(c.type);
        EXPECT_EQ(rules.size(), c.count);
        EXPECT_EQ(rules.front(), c.first);
        EXPECT_EQ(rules.back(), 49);
        EXPECT_EQ(RowOf(c.type)->StepSign(30), "");
    }
    // Type 7 names rule 23 for any unfinished expression; type 3 exchanges
    // an unchanged task.
    const auto move = Unvalidated(7, "2x+3=x-1");
    auto e = ParseAvaldis("2x+3=x-1");
    EXPECT_EQ(move->NextRule(*e), 23);
    const auto exchange = Unvalidated(3, "2x+1=5");
    auto task = ParseAvaldis("2x+1=5");
    EXPECT_EQ(exchange->NextRule(*task), 30);
    EXPECT_EQ(GetProblemMessage(3, 2), "Poolte vahetamisel liikmete märgid ei muutu");
}

}  // namespace
}  // namespace kolvik
