// The types that change the form of a number: 1, 2, 18, 19, 20, 21, 37, 38
// and 44.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(FractionFormTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {1, "{3/4}", "accepted", {"12"}},
        {1, "{3/4}", "problem 6", {"10"}},  // 10 is no multiple of 4
        {1, "{3/4}", "problem 5", {"4"}},   // not above the denominator
        {1, "{3/4}", "problem 4", {"0"}},
        {1, "{3/4}", "problem 4", {"-8"}},
        {1, "{3/4}", "problem 1", {"x"}},
        {1, "{3/4}", "problem 1", {"12x"}},
        {1, "{3/4}", "problem 8", {""}},
        {1, "{3/4}", "problem 8"},
        {1, "x", "problem 2", {"12"}},
        {1, "3", "problem 2", {"12"}},
        {2, "{6/9}", "accepted"},
        {2, "{2*3/9}", "accepted"},
        {2, "{5/7}", "problem 0"},  // greatest common divisor 1
        {2, "{0/5}", "accepted"},
        {2, "{2+4/6}", "problem 0"},
        {2, "{2:3/9}", "problem 0"},
        {18, "2{1/3}", "accepted"},
        {18, "{7/3}", "problem 0"},
        {19, "{7/3}", "accepted"},
        {19, "2{1/3}", "problem 0"},
        {20, "{1/2} {1/3} {1/4}", "accepted"},
        {20, "{1/2}", "problem 0"},
        {20, "{1/2} 3", "problem 0"},
        {21, "{1/2} 3", "problem 0"},
        {21, "{1/2} {1/3} {1/4}", "problem 0"},
        {37, "0,25", "accepted"},
        {37, "3", "problem 0"},
        {37, "16,00", "problem 0"},
        // A positive decimal: a zero written with decimals is none, though
        // the notation keeps its denominator (0/1000, not an integer).
        {37, "0,000", "problem 0"},
        {37, "0,00", "problem 0"},
        {37, "0,001", "accepted"},
        {37, "10,0", "problem 0"},
        {38, "{1/3}", "problem 1"},  // no finite decimal
        {38, "0,5", "problem 0"},
        {44, "1", "accepted"},
        {44, "x", "problem 0"},
        {44, "2+3", "problem 0"},
    });
}

TEST(FractionFormTypes, FinalChecks)
{
    ExpectFinalCodes({
        {1, "{3/4}", "{9/12}", -1, AnyNextRule, {"12"}},
        {1, "{3/4}", "{6/8}", 7, AnyNextRule, {"12"}},
        // Not a fraction at all (a damaged solution file): not finished, no cast error.
        {1, "{3/4}", "x", 7, AnyNextRule, {"12"}},
        {1, "{3/4}", "12", 7, AnyNextRule, {"12"}},
        {1, "{3/4}", "{9/x}", 7, AnyNextRule, {"12"}},
        {2, "{6/9}", "{6/9}", 1},
        {2, "{6/9}", "+{2/3}", 3},
        {2, "{6/9}", "{3/1}", 4},
        {2, "{6/9}", "{2/3}", -1},
        // Zero over a number has its denominator in common with it: rule 7
        // reduces it, rule 41 then drops the denominator one.
        {2, "{0/5}", "{0/5}", 1, 7},
        {2, "{0/5}", "{0/1}", 4, 41},
        {2, "{0/5}", "0", -1, -1},
        {18, "2{1/3}", "2{1/3}", 1},
        {18, "2{1/3}", "{14/6}", 2},
        {18, "2{1/3}", "{7/3}", -1},
        {19, "{7/3}", "{7/3}", 1},
        {19, "{7/3}", "2{2/6}", 2},
        {19, "{7/3}", "2{1/3}", -1},
        {20, "{1/2} {1/3}", "{3/6} {2/6}", -1},
        {20, "{1/2} {1/3}", "{3/6} {1/3}", 1},
        {20, "{1/2} {1/3}", "x {1/2}", 1},  // no cast error either
        {20, "{1/2} {1/3}", "{1/2} x", 1},
        {20, "{1/2} {1/3}", "x", 1},
        {37, "0,25", "{2/4}", 2},
        {37, "0,25", "{1/4}", -1},
        {44, "2{1/3}", "2{1/3}", 2},     // the mixed number first
        {44, "2{1/3}", "{3/7}", -1},
        {44, "{3/4}", "{4/3}", 4},       // the reciprocal taken, still improper
        {44, "{3/4}", "1{2/6}", 5},
        {44, "{3/4}", "1{1/3}", -1},
    });
}

TEST(FractionFormTypes, SolvedExamples)
{
    ExpectSolved({
        {1, "{3/4}", "{9/12}", {"12"}},
        {2, "{6/9}", "{2/3}"},
        {2, "{12/4}", "3"},
        {2, "{0/5}", "0"},
        {2, "{0*3/6}", "0"},
        {18, "2{1/3}", "{7/3}"},
        {19, "{7/3}", "2{1/3}"},
        {19, "{6/4}", "1{1/2}"},
        {20, "{1/2} {1/3} {1/4}", "{6/12} {4/12} {3/12}"},
        {44, "1", "1"},  // 1 is its own reciprocal: nothing to do
    });
}

TEST(FractionFormTypes, ComparisonStrategyAndAnswer)
{
    auto problem = UncheckedProblem(21, "{1/2} {1/3}");
    EXPECT_EQ(TypeStrategy(21, *problem, "{1/2} {1/3}"), 15);     // equal numerators: compare at once
    EXPECT_EQ(TypeStrategy(21, *problem, "{1/2} {2/3}"), 9);      // a common denominator first
    EXPECT_EQ(TypeStrategy(21, *problem, "1{1/2} 2{2/3}"), 15);   // the whole parts decide
    EXPECT_EQ(TypeStrategy(21, *problem, "1{1/2} 1{2/3}"), 9);
    EXPECT_EQ(TypeStrategy(21, *problem, "{3/6} {4/6}"), 15);
    EXPECT_EQ(TypeFinalCode(21, *problem, "{1/2} {1/3}"), 1);
    EXPECT_EQ(TypeFinalCode(21, *problem, "{1/2}>{1/3}"), -1);

    // The answer is the relation of the task's numbers, whatever the last line.
    EXPECT_EQ(problem->AnswerText(*ParseAvaldis("{3/6}>{2/6}")), "{1/2}>{1/3}");
    EXPECT_EQ(UncheckedProblem(21, "{1/3} {1/2}")->AnswerText(*ParseAvaldis("x")), "{1/3}<{1/2}");
    EXPECT_EQ(UncheckedProblem(21, "{2/4} {1/2}")->AnswerText(*ParseAvaldis("x")), "{2/4}={1/2}");
    EXPECT_EQ(UncheckedProblem(21, "2{1/4} {9/4}")->AnswerText(*ParseAvaldis("x")), "2{1/4}={9/4}");
}

TEST(FractionFormTypes, ButtonsSignsAndTemplate)
{
    EXPECT_EQ(TProblem::AllowedRules(1), (TIntegers{9}));
    EXPECT_EQ(TProblem::AllowedRules(2), (TIntegers{7, 5, 21, 41}));
    EXPECT_EQ(TProblem::AllowedRules(21), (TIntegers{7, 9, 15}));
    EXPECT_EQ(TProblem::AllowedRules(44), (TIntegers{11, 20, 12, 4, 7}));

    const TParamTemplate expand = TProblem::ParamTemplate(1, nullptr);
    EXPECT_EQ(expand.Text, "??");
    EXPECT_EQ(expand.CaptionIndex, 1);
    EXPECT_EQ(expand.Codes, (TConstraintCodes{7}));
    EXPECT_EQ(TProblem::ParamTemplate(2, nullptr).CaptionIndex, -1);

    auto expanded = CreateProblemByType(1, ParseAvaldis("{3/4}"), {"12"});
    EXPECT_EQ(expanded->ExpandTarget, 12);
    EXPECT_EQ(expanded->StepSign(9), "=");
    EXPECT_EQ(CreateProblemByType(20, ParseAvaldis("{1/2} {1/3}"), {})->StepSign(9), "");
    auto reciprocal = CreateProblemByType(44, ParseAvaldis("1"), {});
    EXPECT_EQ(reciprocal->StepSign(12), "");
    EXPECT_EQ(reciprocal->StepSign(7), "=");
}

}  // namespace
}  // namespace kolvik
