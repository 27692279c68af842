// Expressing a letter (type 40), an equation with a parameter (type 57) and
// the normal form of an equation in two variables (type 56).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemTypeFixtures.h"
#include "problems/ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(LetterEquationTypes, ParameterAndTaskChecks)
{
    ExpectTaskCodes({
             {40, "2x+y=5", {}, 1},
             {40, "2x+y=5", {""}, 1},
             {40, "2x+y=5", {"xy"}, 2},
             {40, "2x+y=5", {"X"}, 3},
             {40, "2x+y=5", {"5"}, 3},
             {57, "2x+y=5", {"z"}, 4},
             {40, "2x+y<5", {"x"}, 0},
             {40, "2x+y=5", {"y"}, Final},
             {57, "3x=1", {"x"}, 31},
             {57, "x^{2}+a=1", {"x"}, 32},
             {57, "x=b-a", {"x"}, Final},
             {56, "3x=1", {}, 1},
             {56, "x^{2}+y=1", {}, 2},
             {56, "x+y<1", {}, 0},
             {56, "3=2x+y", {}, Final},
    });
    EXPECT_EQ(Unvalidated(40, "2x+y=5", {"y"})->ParameterLetter, "y");
}

TEST(LetterEquationTypes, FinalCheckCodes)
{
    const std::string task = "x+y+a+b=1";
    ExpectFinalCodes({
        {40, task, {"x"}, "x=b-a", Final},
        {40, task, {"a"}, "x=b-a", 13},  // the letter is not yet on the left
        {40, task, {"y"}, "2x+y=5", 13},
        {40, task, {"y"}, "y=5-2x", Final},
        {40, task, {"x"}, "x+x=b", 6},
        {40, task, {"x"}, "2(x+1)=b", 5},
        {40, task, {"x"}, "{x/2}=b", 12},
        {40, task, {"x"}, "0=b", 29},  // the letter has vanished
        {57, task, {"x"}, "x=b-a", Final},
        {57, task, {"x"}, "x=b-x", 13},  // the letter still on the right
        {56, "x+y=1", {}, "3=2x+y", 22},
        {56, "x+y=1", {}, "2x=y+3", 21},
        {56, "x+y=1", {}, "{x/2}+y=1", 17},  // cleared by multiplying
        {56, "x+y=1", {}, "4x+2y=6", 23},    // simplified by dividing
        {56, "x+y=1", {}, "2x+y=3", Final},
    });
}

TEST(LetterEquationTypes, SolvedExamples)
{
    ExpectSolved({
        {40, "2x+y=5", {"y"}, "y=5-2x"},
        {40, "x=b-a", {"a"}, "a=b-x"},
        {56, "3=2x+y", {}, "2x+y=3"},
        {56, "2x=y+3", {}, "2x-y=3"},
        {56, "{x/2}+y=1", {}, "x+2y=2"},
        {56, "4x+2y=6", {}, "2x+y=3"},
    });
}

// Type 57 takes a common factor out (rule 53) only where the factor holds
// the letter to express: taken out of -s=9x-6 it was opened again by rule 37
// at once, and the two steps followed each other until the step guard
// refused the task.
TEST(LetterEquationTypes, ParameterEquationNeverUndoesItsOwnStep)
{
    ExpectSolved({
        {57, "-s=9x-6", {"s"}, "s=-9x+6"},
        {57, "2y-8=z", {"z"}, "z=2y-8"},
        {57, "z=-10+sz", {"z"}, "z=-{10/1-s}"},  // z(1-s)=-10 first
    });
}

// A factor taken out whose bracket ends as one number (t(7+v-v) to t(7)) is
// opened by rule 16 as t*7, a term no other rule of type 57 moves or divides
// by: rule 2 writes it as the monomial 7t, and the task goes on to its answer.
TEST(LetterEquationTypes, AFactorTakenOutAroundOneNumberEndsAsAMonomial)
{
    EXPECT_EQ(StepsFrom(57, "7t=-tv-7", "t(7)=-tv-7", {"v"}),
              "23: t(7)+tv=-7, 16: t*7+tv=-7, 2: 7t+tv=-7, 23: tv=-7-7t, 34: v={-7-7t/t}, final");
    EXPECT_EQ(StepsFrom(57, "6c=-8+v", "6c-v(2)=-8-v", {"c"}),
              "16: 6c-v*2=-8-v, 2: 6c-2v=-8-v, 23: 6c=-8-v+2v, 1: 6c=-8+v, 34: c={-8+v/6}, final");
    EXPECT_EQ(Rules(57)[9], 2);
}

// A learner who expressed the letter (s={-10y+2/-10y}), exchanged the sides
// and moved it back leaves it on the left beside a fraction without it, which
// rule 23 does not move: the sides are exchanged again and rule 23 brings the
// letter's terms to the left, the fraction staying on the right.
TEST(LetterEquationTypes, AFractionBesideTheLetterStaysWhereTheLetterLeaves)
{
    EXPECT_EQ(StepsFrom(57, "-10ys=-10y+2", "{-10y+2/-10y}-s=0", {"s"}),
              "22: -{-10y+2/10y}-s=0, 30: 0=-{-10y+2/10y}-s, 23: 0+s=-{-10y+2/10y}, 40: s=-{-10y+2/10y}, final");
    EXPECT_EQ(StepsFrom(57, "-10ys=-10y+2", "2s+{1/y}=0", {"s"}),
              "30: 0=2s+{1/y}, 23: 0-2s={1/y}, 40: -2s={1/y}, 34: s={{1/y}/-2}, 22: s=-{{1/y}/2}, final");
}

// Type 56 promises a normal form in two letters without fractions: a task in
// which a letter cancels (b on both sides of b-4s+1=-s+b+5) would end with
// s=-1{1/3}, and one in which both cancel would divide 0=6 to 0=1. Such a task
// is no equation in two unknowns.
TEST(LetterEquationTypes, NormalFormNeedsBothLetters)
{
    ExpectTaskCodes({
        {56, "b-4s+1=-s+b+5", {}, 1},
        {56, "-4a-2-4x=-x-3-4a", {}, 1},
        {56, "2(x+y)=2x+3y", {}, 1},
        {56, "-{-3b+1+5x/3}=-{5x-3b+1/3}", {}, 1},
        {56, "x+y=x+y+6", {}, 1},
        {56, "3y-{x-3/2}=-4x+{5y+2/4}", {}, Final},
    });
}

TEST(LetterEquationTypes, RulesAndTemplates)
{
    EXPECT_EQ(Rules(40).size(), 31u);
    EXPECT_EQ(Rules(57).size(), 33u);
    const TIntegers normal = Rules(56);
    ASSERT_EQ(normal.size(), 32u);
    EXPECT_EQ(normal[7], 2);
    EXPECT_EQ(normal[19], 13);
    EXPECT_EQ(normal[20], -1);
    const TParamTemplate express = Template(40, nullptr);
    EXPECT_EQ(express.Text, "??");
    EXPECT_EQ(express.CaptionIndex, 9);
    EXPECT_EQ(express.Codes, TConstraintCodes{2});
    EXPECT_EQ(Template(57, nullptr).CaptionIndex, 12);
    EXPECT_EQ(Template(56, nullptr).CaptionIndex, -1);
}

}  // namespace
}  // namespace kolvik
