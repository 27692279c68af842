// The rule-search memo answers only for its own problem and expression.

#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/RuleSearchMemo.h"

namespace kolvik {
namespace {

TEST(RuleSearchMemo, AnswersOnlyForItsProblemAndExpression)
{
    TProblemContext problem(11);
    TProblemContext other(11);
    auto collect = ParseAvaldis("2x+3x=5");
    auto collected = ParseAvaldis("5x=5");
    {
        const TRuleSearchMemo memo(&problem, *collect);
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());
        EXPECT_TRUE(TProblem::RuleApplies(1, *collect, &problem));
        ASSERT_TRUE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());
        EXPECT_TRUE(*TRuleSearchMemo::Find(&problem, *collect, 1));
        // Another expression or another problem is searched afresh.
        EXPECT_FALSE(TProblem::RuleApplies(1, *collected, &problem));
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collected, 1).has_value());
        EXPECT_FALSE(TRuleSearchMemo::Find(&other, *collect, 1).has_value());
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 99).has_value());
    }
    EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());  // gone with its scope
}

TEST(RuleSearchMemo, AnInnerMemoOfTheSameSearchSharesTheOuterOnesAnswers)
{
    TProblemContext problem(11);
    auto collect = ParseAvaldis("2x+3x=5");
    const TRuleSearchMemo outer(&problem, *collect);
    {
        const TRuleSearchMemo inner(&problem, *collect);
        EXPECT_TRUE(TProblem::RuleApplies(1, *collect, &problem));
    }
    ASSERT_TRUE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());
    {
        auto other = ParseAvaldis("5x=5");
        const TRuleSearchMemo inner(&problem, *other);
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());  // the inner one is active
    }
}

}  // namespace
}  // namespace kolvik
