// The rule-search memo answers only for its own problem and expression.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemFactory.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Equality.h"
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

// What the final check, the strategy and rule 33's search answer for the
// expression, in one line: "rule 33 applies" or not, the next rule, "final"
// or not.
std::string Answers(const TProblem& problem, TAvaldis& expression)
{
    std::string answers = TProblem::RuleApplies(33, expression, &problem) ? "rule 33 applies" : "no rule 33";
    answers += ", next " + std::to_string(problem.NextRule(expression));
    try {
        problem.CheckFinal(expression);
        answers += ", final";
    } catch (const std::exception&) {
        answers += ", not final";
    }
    return answers;
}

// Rule 33 refuses a relation with a marked part, and the strategy and the
// final check of type 10 follow it (no rule, and the answer is out of the
// type's form, the letter not alone): marks are read by what the memo
// keeps, so a mark made while the memo lives is a change it answers after.
TEST(RuleSearchMemo, AMarkMadeWhileTheMemoLivesIsAChange)
{
    auto problem = CreateProblemByType(10, ParseAvaldis("5a=-54"), {});
    auto expression = ParseAvaldis("5a=-54");
    const TRuleSearchMemo memo(problem.get(), *expression);
    EXPECT_EQ(Answers(*problem, *expression), "rule 33 applies, next 33, not final");
    SelectChild(*expression, {1, 2});  // the a
    ASSERT_EQ(expression->GetSelected().size(), 1u);
    auto fresh = expression->Clone();
    const std::string freshAnswers = [&] {
        const TRuleSearchMemo own(problem.get(), *fresh);
        return Answers(*problem, *fresh);
    }();
    EXPECT_EQ(freshAnswers, "no rule 33, next -1, not final");
    EXPECT_EQ(Answers(*problem, *expression), freshAnswers);
    ClearMarks(*expression);
    EXPECT_EQ(Answers(*problem, *expression), "rule 33 applies, next 33, not final");
}

// The places as text ("0-6"), "none" for no places kept.
std::string PlacesText(const TSelections* places)
{
    if (places == nullptr)
        return "none";
    std::string text;
    for (const TSelection& place : *places)
        text += (text.empty() ? "" : " ") + std::to_string(place.Start) + "-" + std::to_string(place.End);
    return text;
}

// Rule 33's place is the relation's whole span, read from the root: a new
// span of the root is a change, and the places kept before it are not given.
TEST(RuleSearchMemo, ANewSpanOfTheRootIsAChange)
{
    auto problem = CreateProblemByType(10, ParseAvaldis("5a=-54"), {});
    auto expression = ParseAvaldis("5a=-54");
    std::unique_ptr<TRule> rule = CreateRuleByCode(33, problem.get());
    const TRuleSearchMemo memo(problem.get(), *expression);
    ASSERT_TRUE(TProblem::RuleApplies(33, *expression, problem.get()));
    EXPECT_EQ(PlacesText(TRuleSearchMemo::FindPlaces(problem.get(), *expression, 33)), "0-6");
    expression->SetEndPos(7);
    const TSelections fresh = FindRuleSelections(*rule, *expression);
    EXPECT_EQ(PlacesText(&fresh), "0-7");
    EXPECT_EQ(PlacesText(TRuleSearchMemo::FindPlaces(problem.get(), *expression, 33)), "none");
    ASSERT_TRUE(TProblem::RuleApplies(33, *expression, problem.get()));
    EXPECT_EQ(PlacesText(TRuleSearchMemo::FindPlaces(problem.get(), *expression, 33)), "none");
}

}  // namespace
}  // namespace kolvik
