// The polynomial (5, 6, 9, 13-16, 59), monomial (22-24), power (51-55) and
// collect-terms (60) problem types: task checks, final checks and solutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

// ---- Polynomials ----

TEST(PolynomialTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {5, "3x+2x", "accepted"},
        {5, "x+y", "problem 0"},  // no like terms
        {5, "x", "problem 0"},    // a single monomial
        {5, "2(x+1)+x", "problem 0"},
        {6, "3(x+2)+x", "accepted"},
        {6, "2(x+1)=x", "accepted"},
        {6, "x+y", "problem 0"},
        {9, "(2x+3)-(x-1)", "accepted"},
        {9, "2x+3", "problem 0"},
        {13, "2x(x+3)", "accepted"},
        {13, "2x(x+3):x", "problem 0"},  // a division anywhere
        {13, "x+3", "problem 1"},
        {14, "(4x^{2}+2x):(2x)", "accepted"},
        {14, "2x(x+3)", "problem 0"},        // no division
        {14, "2x(x+3)+x:y", "problem 1"},    // the polynomial is only multiplied
        {15, "(x+1)(x+2)", "accepted"},
        {15, "x+1", "problem 0"},
        {16, "(x+1)^{2}", "accepted"},
        {16, "(x+1)(x+2)", "problem 0"},  // only rule 26 applies
        {59, "3ax+6ay", "accepted"},
        {59, "x+y", "problem 0"},
    });
}

TEST(PolynomialTypes, FinalChecks)
{
    ExpectFinalCodes({
        {5, "3x+2x", "5x", -1},
        {5, "3x+2x", "3x+2x+0", 5},  // the zero is named before the like terms
        {5, "3x+2x", "3x+2x", 1},
        {5, "3x+2x", "2+3+x", 4},
        {5, "3x+2x", "{4/6}x", 2},
        {5, "3x+2x", "x:y", 16},
        {6, "3(x+2)+x", "3(x+2)+x", 1},
        {6, "3(x+2)+x", "4x+6", -1},
        {6, "3(x+2)+x", "4x+6x", 2},
        {6, "3(x+2)+x", "x:y", -1},  // no form of the sum of monomials when no rule applies
        {6, "3(x+2)+x", "x*0", 8},
        {9, "(2x+3)-(x-1)", "2x+3-x+1", 2},  // numbers before like terms
        {9, "(2x+3)-(x-1)", "2x-x+4", 3},
        {9, "(2x+3)-(x-1)", "x+4+0", 6},
        {9, "(2x+3)-(x-1)", "x:y", 17},
        {9, "(2x+3)-(x-1)", "x+4", -1},
        {13, "2x(x+3)", "2x(x+3)", 2},
        {13, "2x(x+3)", "x*1", 11},
        {13, "2x(x+3)", "2^{3}x", 23},
        {13, "2x(x+3)", "x:y", 8},
        {13, "2x(x+3)", "(x+1)(x+2)", 20},  // rule 26 is not one of type 13's
        {14, "(4x^{2}+2x):(2x)", "2x+1", -1},
        {15, "(x+1)(x+2)", "(x+1)(x+2)", 1},
        {15, "(x+1)(x+2)", "x^{2}+2x+x+2", 5},
        {16, "(x+1)^{2}", "(x+1)^{2}", 21},
        {16, "(x+1)^{2}", "(x+1)(x-1)", 23},
        {16, "(x+1)^{2}", "(x+1)(x+2)", 1},
        {16, "(x+1)^{2}", "2^{3}x", 27},  // the number rules number apart from types 13 to 15
        {59, "3ax+6ay", "3ax+6ay", 1},
        {59, "3ax+6ay", "3a(x+2y)", -1},
        {59, "3ax+6ay", "x+2", 3},  // not one product
    });
}

TEST(PolynomialTypes, SolvedExamples)
{
    ExpectSolved({
        {5, "3x+2x", "5x"},
        {5, "3x+2x+4y-y", "5x+3y"},
        {6, "3(x+2)+x", "4x+6"},
        {6, "2(x+1)=x", "2x+2=x"},
        {9, "(2x+3)-(x-1)", "x+4"},
        {13, "2x(x+3)", "2x^{2}+6x"},
        {14, "(4x^{2}+2x):(2x)", "2x+1"},
        {15, "(x+1)(x+2)", "x^{2}+3x+2"},
        {16, "(x+1)^{2}", "x^{2}+2x+1"},
        {16, "(a-b)^{3}", "a^{3}-3a^{2}b+3ab^{2}-b^{3}"},
        {59, "3ax+6ay", "3a(x+2y)"},
    });
}

TEST(PolynomialTypes, RuleButtonsAndStepSigns)
{
    struct Buttons {
        int32_t type;
        std::size_t length;
        int32_t first;
    };
    for (const Buttons& b : std::vector<Buttons>{
             {5, 24, 1}, {6, 26, 16}, {9, 23, 1}, {13, 28, 1}, {14, 28, 1}, {15, 29, 1}, {16, 33, 1}, {59, 4, 53}}) {
        const TIntegers rules = TProblem::AllowedRules(b.type);
        ASSERT_EQ(rules.size(), b.length) << b.type;
        EXPECT_EQ(rules.front(), b.first) << b.type;
        EXPECT_FALSE(TProblem::UsesSubstitution(b.type));
    }
    EXPECT_EQ(TProblem::AllowedRules(13), TProblem::AllowedRules(14));
    EXPECT_EQ(TProblem::AllowedRules(59), (TIntegers{53, 2, 5, 16}));

    // Type 6 joins the steps of an equation task without "=".
    auto equation = CreateProblemByType(6, ParseAvaldis("2(x+1)=x"), {});
    auto expression = CreateProblemByType(6, ParseAvaldis("3(x+2)+x"), {});
    EXPECT_EQ(equation->StepSign(37), "");
    EXPECT_EQ(expression->StepSign(37), "=");
}

// ---- Monomials ----

TEST(MonomialTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {22, "2x*3x", "accepted"},
        {22, "2x*3x:x", "problem 0"},  // the division before the product test
        {22, "2x+3", "problem 1"},
        {23, "6x^{3}:(2x)", "accepted"},
        {23, "2x*3x", "problem 0"},               // monomials only multiplied
        {23, "2x*3x+(x+1):2", "problem 1"},       // the division stands elsewhere
        {24, "(2x^{2})^{3}", "accepted"},
        {24, "x^{2}", "problem 0"},
    });
}

TEST(MonomialTypes, FinalChecks)
{
    ExpectFinalCodes({
        {22, "2x*3x", "6x^{2}", -1},
        {22, "2x*3x", "2x*3x+0", 7},  // the product before the zero
        {22, "2x*3x", "6x^{2}+0", 8},
        {22, "2x*3x", "(x+1)(x+2)", 19},
        {23, "6x^{3}:(2x)", "6x^{3}:(2x)", 7},
        {23, "6x^{3}:(2x)", "3x^{2}", -1},
        {24, "(2x^{2})^{3}", "2^{3}(x^{2})^{3}", 21},  // the number power before the monomial power
        {24, "(2x^{2})^{3}", "(x^{2})^{3}", 19},
        {24, "(2x^{2})^{3}", "x^{y}", 18},
        {24, "(2x^{2})^{3}", "8x^{6}", -1},
    });
}

TEST(MonomialTypes, SolvedExamples)
{
    ExpectSolved({
        {22, "2x*3x", "6x^{2}"},
        {22, "3a^{2}b*(-2ab^{3})", "-6a^{3}b^{4}"},
        {23, "6x^{3}:(2x)", "3x^{2}"},
        {24, "(2x^{2})^{3}", "8x^{6}"},
        {24, "(-3ab^{2})^{2}", "9a^{2}b^{4}"},
    });
    EXPECT_EQ(TProblem::AllowedRules(22).size(), 24u);
    EXPECT_EQ(TProblem::AllowedRules(22), TProblem::AllowedRules(23));
    EXPECT_EQ(TProblem::AllowedRules(24).size(), 26u);
}

// ---- Powers ----

TEST(PowerTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {51, "a^{2}*a^{3}", "accepted"},
        {51, "a^{2}*a^{3}:a", "problem 1"},
        {51, "a+b", "problem 0"},
        {52, "a^{5}:a^{2}", "accepted"},
        {52, "a^{2}*a^{3}", "problem 0"},  // rule 38 applies, but nothing is divided
        {53, "(ab)^{3}", "accepted"},
        {53, "(ab)^{2}+(a:b)^{2}", "problem 23"},
        {53, "(ab)^{2}+(a^{2})^{3}", "problem 24"},
        {53, "(ab)^{2}*{x/x+1}", "problem 26"},
        {53, "a+b", "problem 22"},
        {54, "(a:b)^{2}", "accepted"},
        {54, "(ab)^{2}", "problem 22"},
        {54, "(a:b)^{2}*(a^{2})^{2}", "problem 23"},
        {54, "(a:b)^{2}*{x/x+1}", "problem 25"},
        {55, "(a^{2})^{3}", "accepted"},
        {55, "(ab)^{2}", "problem 22"},
        {55, "(a^{2})^{3}*{x/x}", "problem 24"},
    });
}

TEST(PowerTypes, FinalChecks)
{
    ExpectFinalCodes({
        {51, "a^{2}*a^{3}", "a^{2}*a^{3}+0", 22},  // the same base before the identities
        {51, "a^{2}*a^{3}", "a^{5}+0", 8},
        {51, "a^{2}*a^{3}", "-a^{5}", -1},  // a signed power is a final form
        {51, "a^{2}*a^{3}", "(a+1)(a+2)", 19},
        {52, "a^{5}:a^{2}", "a^{5}:a^{2}", 21},
        {52, "a^{5}:a^{2}", "(a+1)(a+2)", 18},
        {53, "(ab)^{3}", "(ab)^{3}", 20},
        {53, "(ab)^{3}", "a^{3}b^{3}+0", 6},
        {53, "(ab)^{3}", "(a+1)(a+2)", -1},  // the type's own check has no final form
        {54, "(a:b)^{2}", "a^{2}:a", 19},
        {55, "(a^{2})^{3}", "(a^{2})^{3}", 20},
    });
}

TEST(PowerTypes, SolvedExamples)
{
    ExpectSolved({
        {51, "a^{2}*a^{3}", "a^{5}"},
        {51, "2^{3}*2^{2}", "2^{5}"},
        {52, "a^{5}:a^{2}", "a^{3}"},
        {53, "(ab)^{3}", "a^{3}b^{3}"},
        {53, "(2x)^{2}", "4x^{2}"},
        {54, "({a/b})^{3}", "{a^{3}/b^{3}}"},
        {55, "(a^{2})^{3}", "a^{6}"},
    });
    EXPECT_EQ(TProblem::AllowedRules(51).size(), 26u);
    EXPECT_EQ(TProblem::AllowedRules(51), TProblem::AllowedRules(52));
    EXPECT_EQ(TProblem::AllowedRules(53).size(), 27u);
    EXPECT_EQ(TProblem::AllowedRules(53), TProblem::AllowedRules(55));
}

// ---- Collect like terms of a sum ----

TEST(CollectTermsType, TaskFinalAndSolution)
{
    ExpectTaskOutcomes({
        {60, "3x^{2}+2x-x^{2}+5x", "accepted"},
        {60, "x", "problem 0"},
        {60, "x+y", "problem 0"},
    });
    ExpectFinalCodes({
        {60, "3x+2x", "3x+2x+0", 5},
        {60, "3x+2x", "3x+2x", 1},
        {60, "3x+2x", "x+{4/6}y", 2},  // a fraction left once no like terms remain
        {60, "3x+2x", "5x", -1},        // a single monomial is final
        {60, "3x+2x", "x:y", 16},
    });
    ExpectSolved({
        {60, "3x^{2}+2x-x^{2}+5x", "2x^{2}+7x"},
        {60, "3x+2x", "5x"},
    });
    EXPECT_EQ(TProblem::AllowedRules(60).size(), 24u);
}

}  // namespace
}  // namespace kolvik
