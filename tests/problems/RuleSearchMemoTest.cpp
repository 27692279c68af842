// The rule-search memo answers only for its own problem and expression.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemFactory.h"
#include "problems/RuleSearchMemo.h"
#include "rules/RuleFactory.h"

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

TEST(RuleSearchMemo, KeepsOtherFactsApartFromTheRulesAndFromEachOther)
{
    using TFact = TRuleSearchMemo::TFact;
    TProblemContext problem(27);
    auto expression = ParseAvaldis("x+2<5");
    auto other = ParseAvaldis("x<3");
    {
        const TRuleSearchMemo memo(&problem, *expression);
        TRuleSearchMemo::StoreFact(&problem, *expression, TFact::SidesUnchanged, true);
        TRuleSearchMemo::StoreFact(&problem, *expression, TFact::SidesSwappedOpposite, false);
        TRuleSearchMemo::StoreFact(&problem, *other, TFact::SidesSwapped, true);  // not this memo's expression
        EXPECT_EQ(TRuleSearchMemo::FindFact(&problem, *expression, TFact::SidesUnchanged), std::optional<bool>(true));
        EXPECT_EQ(TRuleSearchMemo::FindFact(&problem, *expression, TFact::SidesSwappedOpposite),
                  std::optional<bool>(false));
        EXPECT_FALSE(TRuleSearchMemo::FindFact(&problem, *expression, TFact::SidesSwapped).has_value());
        EXPECT_FALSE(TRuleSearchMemo::FindFact(&problem, *other, TFact::SidesSwapped).has_value());
        for (const int32_t rule : {0, 1, 63})
            EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *expression, rule).has_value()) << rule;
    }
    EXPECT_FALSE(TRuleSearchMemo::FindFact(&problem, *expression, TFact::SidesUnchanged).has_value());
}

// The places a search found are kept with its answer, and the solver's step
// marks the chosen rule's places from them.
TEST(RuleSearchMemo, KeepsThePlacesOfARuleThatApplies)
{
    TProblemContext problem(11);
    auto collect = ParseAvaldis("2x+3x=5");
    {
        const TRuleSearchMemo memo(&problem, *collect);
        EXPECT_EQ(TRuleSearchMemo::FindPlaces(&problem, *collect, 1), nullptr);
        EXPECT_TRUE(TProblem::RuleApplies(1, *collect, &problem));
        EXPECT_FALSE(TProblem::RuleApplies(5, *collect, &problem));
        const TSelections* places = TRuleSearchMemo::FindPlaces(&problem, *collect, 1);
        ASSERT_NE(places, nullptr);
        std::unique_ptr<TRule> rule = CreateRuleByCode(1, &problem);
        EXPECT_EQ(*places, FindRuleSelections(*rule, *collect));
        EXPECT_EQ(TRuleSearchMemo::FindPlaces(&problem, *collect, 5), nullptr);  // found nowhere
    }
    EXPECT_EQ(TRuleSearchMemo::FindPlaces(&problem, *collect, 1), nullptr);

    const std::size_t hits = TRuleSearchMemo::PlacesHits;
    auto solved = CreateProblemByType(11, ParseAvaldis("2x+3x=5"), {});
    const std::size_t building = TRuleSearchMemo::PlacesHits;
    EXPECT_GT(building, hits);
    EXPECT_EQ(solved->SolveAutomatically(*solved->Avaldis), 2);
    EXPECT_EQ(TRuleSearchMemo::PlacesHits - building, 2u);
}

// An answer asked for after the expression has changed would be stale: the
// memo gives none and keeps none, in every build. So is one asked for after
// the expression was put into another tree, changed there and taken out.
TEST(RuleSearchMemo, AChangedExpressionGetsNoAnswer)
{
    using TFact = TRuleSearchMemo::TFact;
    TProblemContext problem(11);
    auto collect = ParseAvaldis("2x+3x=5");
    {
        const TRuleSearchMemo memo(&problem, *collect);
        EXPECT_TRUE(TProblem::RuleApplies(1, *collect, &problem));
        TRuleSearchMemo::StoreFact(&problem, *collect, TFact::SidesUnchanged, true);
        ASSERT_TRUE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());
        ASSERT_NE(TRuleSearchMemo::FindPlaces(&problem, *collect, 1), nullptr);
        collect->GetRightSide()->SetValue(TSmartArv::CreateFromInt64(6));
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 1).has_value());
        EXPECT_EQ(TRuleSearchMemo::FindPlaces(&problem, *collect, 1), nullptr);
        EXPECT_FALSE(TRuleSearchMemo::FindFact(&problem, *collect, TFact::SidesUnchanged).has_value());
        TRuleSearchMemo::Store(&problem, *collect, 5, true);
        EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *collect, 5).has_value());
        // Asked again, the rule is searched on the expression as it is now.
        EXPECT_TRUE(TProblem::RuleApplies(1, *collect, &problem));
    }

    auto equation = ParseAvaldis("2x+3x=5");
    auto holder = ParseAvaldis("x+1");
    const TRuleSearchMemo memo(&problem, *equation);
    TRuleSearchMemo::Store(&problem, *equation, 1, true);
    TAvaldis* inside = holder->AddChild(std::move(equation));
    inside->GetRightSide()->SetValue(TSmartArv::CreateFromInt64(6));
    inside->GetRightSide()->UpdateNumberText();
    equation = holder->ExtractChild(holder->ChildCount() - 1);
    EXPECT_FALSE(TRuleSearchMemo::Find(&problem, *equation, 1).has_value());
}

}  // namespace
}  // namespace kolvik
