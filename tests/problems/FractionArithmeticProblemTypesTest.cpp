// The types that compute with fractions and mixed numbers: 17, 25, 26, 43, 45.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProblemTypeTestSupport.h"
#include "problems/ProblemFractionArithmetic.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(FractionArithmeticTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {17, "{1/5}+{2/5}-{1/5}", "accepted"},
        {17, "-{1/5}+{3/5}", "accepted"},
        {17, "{1/5}+{1/3}", "problem 0"},  // different denominators
        {17, "{1/5}", "problem 0"},        // fewer than two terms
        {17, "{1/5}+1", "problem 0"},
        {25, "2{1/4}+{3/4}-1", "accepted"},  // the integer needs no denominator
        {25, "2{1/4}+{1/3}", "problem 0"},
        {25, "2{1/4}", "problem 0"},
        {26, "{1/2}", "accepted"},  // a single number
        {26, "{1/2}+{1/3}", "accepted"},
        {26, "{1/2}*{1/3}", "problem 0"},
        {26, "{1/2}+x", "problem 0"},
        {26, "{1/2}+0,5", "problem 0"},
        {43, "{1/2}:{1/3}", "problem 0"},  // a ":" mark
        {43, "{1/2}", "problem 0"},        // a single operand
        {43, "{1/2}*x", "problem 0"},
        {45, "{1/2}*{1/3}", "problem 0"},
        {45, "{1/2}:(2+1)", "problem 0"},
        {45, "{1/2}", "problem 0"},
    });
}

TEST(FractionArithmeticTypes, ShapeTests)
{
    EXPECT_TRUE(IsNumberSum(*ParseAvaldis("-({1/2}+{1/3})")));  // a bracketed sum after a sign
    EXPECT_TRUE(IsNumberSum(*ParseAvaldis("1{1/2}-({1/3}-2)")));
    EXPECT_FALSE(IsNumberSum(*ParseAvaldis("{1/2}*{1/3}")));
    EXPECT_EQ(OperandCount(*ParseAvaldis("{1/2}*{1/3}:2")), 3);
    EXPECT_EQ(OperandCount(*ParseAvaldis("-{1/2}")), 1);
    EXPECT_EQ(OperandCount(*ParseAvaldis("{1/2}")), 1);
    EXPECT_NO_THROW(CheckQuotient(*ParseAvaldis("{1/2}:({1/3}:{1/4})")));
    EXPECT_NO_THROW(CheckQuotient(*ParseAvaldis("({1/2}):3")));
    EXPECT_THROW(CheckQuotient(*ParseAvaldis("{1/2}:({1/3}*{1/4})")), EProblemException);
    EXPECT_THROW(CheckQuotient(*ParseAvaldis("{1/2}*{1/3}")), EProblemException);
}

TEST(FractionArithmeticTypes, FinalChecksAndStrategies)
{
    ExpectFinalCodes({
        {17, "{1/5}+{2/5}", "{1/5}+{2/5}", 1, 6},
        {17, "{1/5}+{2/5}", "+{3/5}", 6, 21},
        {17, "{1/5}+{2/5}", "{2/6}", 2, 7},
        {17, "{1/5}+{2/5}", "{0/5}", 4, 45},
        {17, "{1/5}+{2/5}", "{3/1}", 5, 41},
        {17, "{1/5}+{2/5}", "{3/5}", -1, -1},
        {25, "3-{1/4}", "+{1/4}", 7, 21},
        {25, "3-{1/4}", "{0/4}", 5, 45},
        {25, "3-{1/4}", "1{1/4}+{2/4}", 1, 6},
        {25, "3-{1/4}", "{6/4}", 2, 7},
        {25, "3-{1/4}", "{5/4}", 4, 4},
        {25, "3-{1/4}", "1{1/4}", -1, -1},
        {26, "{1/2}+{1/3}", "({1/2})", 9, 16},
        {26, "{1/2}+{1/3}", "{1/2}+{1/3}", 1, 6},
        {26, "{1/2}+{1/3}", "1{5/4}", 4, 4},
        {26, "{1/2}+{1/3}", "{5/6}", -1, -1},
        {43, "2*{1/3}", "{0/2}*{1/3}", 7, 45},
        {43, "2*{1/3}", "{2/4}*{1/3}", 1, 7},
        {43, "2*{1/3}", "1{1/2}*{1/3}", 2, 20},  // improper fractions while several operands are left
        {43, "2*{1/3}", "{4/3}:1", 3, 5},        // the quotient is computed before the ones are divided
        {43, "2*{1/3}", "{4/3}", 4, 4},
        {43, "2*{1/3}", "1{1/3}", -1, -1},       // rule 20 is not asked of one operand
        {43, "2*{1/3}", "+{1/3}", 6, 21},
        {45, "{1/2}:{1/3}", "1{1/2}:{1/3}", 2, 20},
        {45, "{1/2}:{1/3}", "{3/2}", 4, 4},
    });
}

// A learner who made a fraction of the task a whole (rules 7 and 41 on
// {29/29}): solving on ends in the type's form, a fraction or a proper mixed
// number, never a mixed number whose fraction part is negative or improper.
TEST(FractionArithmeticTypes, SolvingOnAfterTheLearnerMadeAWhole)
{
    const struct {
        const char* task;
        const char* state;
        const char* steps;
    } cases[] = {
        {"{20/29}+{15/29}-{29/29}", "{20/29}+{15/29}-1", "6: {6/29}, final"},
        {"{19/36}+{36/36}-{30/36}", "{19/36}+1-{30/36}", "6: {25/36}, final"},
        {"{24/24}-{5/24}-{19/24}", "1-{5/24}-{19/24}", "6: {0/24}, 45: 0, final"},
        {"{5/29}-{20/29}-{29/29}", "{5/29}-{20/29}-1", "6: -1{15/29}, final"},
        {"{20/29}+{29/29}", "{20/29}+1", "6: 1{20/29}, final"},
        {"{19/36}+{36/36}-{19/36}", "{19/36}+1-{19/36}", "6: 1{0/36}, 45: 1, final"},
        {"{20/29}+{15/29}+{29/29}", "{20/29}+{15/29}+1", "6: 2{6/29}, final"},
        {"{20/29}+{15/29}+{29/29}", "{35/29}+1", "6: 2{6/29}, final"},
        {"{20/29}+{15/29}-{29/29}", "{35/29}-1", "6: {6/29}, final"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepsFrom(17, c.task, c.state), c.steps) << c.state;
}

TEST(FractionArithmeticTypes, SolvedExamples)
{
    ExpectSolved({
        {17, "{1/5}+{2/5}-{1/5}", "{2/5}"},
        {17, "{1/6}+{3/6}", "{2/3}"},
        {17, "-{1/5}+{3/5}", "{2/5}"},
        {25, "2{1/4}+{3/4}-1", "2"},
        {25, "2{1/4}+1{1/4}", "3{1/2}"},
        {25, "3-{1/4}", "2{3/4}"},
        {26, "{1/2}+{1/3}", "{5/6}"},
        {26, "1{1/2}-{1/3}", "1{1/6}"},
    });
    EXPECT_EQ(TProblem::AllowedRules(26), (TIntegers{6, 3, 22, 21, 7, 45, 41, 4, 20, 16, 40}));
    EXPECT_EQ(TProblem::AllowedRules(45), (TIntegers{5, 7, 20, 4, 43, 21, 45, 41}));
    EXPECT_EQ(CreateProblemByType(17, ParseAvaldis("{1/5}+{2/5}"), {})->StepSign(6), "=");
}

}  // namespace
}  // namespace kolvik
