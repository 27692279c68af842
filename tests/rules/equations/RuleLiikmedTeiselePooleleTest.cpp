#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "rules/equations/RuleLiikmedTeiselePoolele.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

std::string Places(const TProblemContext* problem, const char* text)
{
    TRuleLiikmedTeiselePoolele rule(problem);
    auto expression = ParseAvaldis(text);
    return test::SpansText(FindRuleSelections(rule, *expression));
}

TEST(RuleLiikmedTeiselePoolele, ChoiceOfTermsPerProblemClass)
{
    EXPECT_EQ(Places(nullptr, "3=x"), "0-1 2-3");
    EXPECT_EQ(Places(nullptr, "2x+3=5-x"), "2-4 6-8");
    EXPECT_EQ(Places(nullptr, "0=x"), "2-3");
    EXPECT_EQ(Places(nullptr, "x=3"), "");
    // A number in brackets is a number: it moves as one, and stays where
    // numbers stay.
    EXPECT_EQ(Places(nullptr, "4x=((4))-5x+3"), "8-11");
    EXPECT_EQ(Places(nullptr, "((4))=x"), "0-5 6-7");
    EXPECT_EQ(Places(nullptr, "2x-((4))=x"), "9-10 2-8");

    TProblemContext express(static_cast<int32_t>(TProblemClass::Avalda));
    express.ParameterLetter = "y";
    // Moves the terms without y to the right and the y terms to the left.
    EXPECT_EQ(Places(&express, "2x+3=y-x"), "0-2 2-4 5-6");

    TProblemContext exchange(static_cast<int32_t>(TProblemClass::Vaheta));
    exchange.Avaldis = ParseAvaldis("2x+3=5");
    EXPECT_EQ(Places(&exchange, "2x+3=5"), "0-2 2-4 5-6");
    EXPECT_EQ(Places(&exchange, "3=5-2x"), "0-1 2-3");  // -2x has moved already
}

// Systems solved by substitution (type 41): equations in one letter first,
// then the letters of the left side that the right side also holds.
TEST(RuleLiikmedTeiselePoolele, ChoiceOfTermsInASubstitutionSystem)
{
    TProblemContext substitution(static_cast<int32_t>(TProblemClass::SusteemAsendus));
    const struct {
        const char* text;
        const char* places;
    } cases[] = {
        {"x=5-y", ""},                       // x already stands alone
        {"5+x=y", "0-1"},                    // the number leaves the left side
        {"2x-y=1", "2-4"},                   // y goes right, x stays
        {"x+2=3y+x", "1-3 4-6 6-8"},         // x on both sides: the right side's letters come over
        {"3=x&x+y=5", "0-1 2-3"},            // an equation in one letter first
        {"2y+3=y+4&x+y=5", "2-4 5-6"},
        {"x+y=5&2x-y=1", "0-1"},            // two letters everywhere: y has coefficient 1, x goes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Places(&substitution, c.text), c.places) << c.text;
    // Equation by equation the ordinary choice when no task class says more.
    EXPECT_EQ(Places(nullptr, "x+y=5&2x-y=1"), "");
    EXPECT_EQ(Places(nullptr, "x+y=5&2x=3-y"), "10-12");
}

// Where a letter can be substituted, the equation whose left side shares a
// letter with its right side is tidied first.
TEST(RuleLiikmedTeiselePoolele, SystemMovesWhereALetterCanBeSubstituted)
{
    const auto moves = [](const char* text) {
        TRuleLiikmedTeiselePoolele rule(nullptr);
        auto expression = ParseAvaldis(text);
        return test::SpansText(FindSystemMoveSelections(rule, *expression));
    };
    EXPECT_EQ(moves("x=5-y&2x+y=x+7"), "11-12");  // x goes left
    EXPECT_EQ(moves("x=5-y&2x+y=7"), "");     // nothing to tidy
    EXPECT_EQ(moves("x+y=5&2x+y=x+7"), "");   // nothing to substitute
    EXPECT_EQ(moves("2x+y=x+7"), "");
}

TEST(RuleLiikmedTeiselePoolele, MovesForTheLetterOfTheDifferenceOfSides)
{
    TRuleLiikmedTeiselePoolele rule(nullptr);
    auto single = ParseAvaldis("2x+3=x");
    EXPECT_EQ(test::SpansText(rule.FindSingleVariableMoves(*single)), "5-6 2-4");
    auto two = ParseAvaldis("2x+y=3");
    EXPECT_EQ(test::SpansText(rule.FindSingleVariableMoves(*two)), "");
    EXPECT_EQ(test::SpansText(rule.FindUnitCoefficientMoves(*two)), "0-2");  // y has coefficient 1
    auto numbers = ParseAvaldis("2=3");
    EXPECT_EQ(test::SpansText(rule.FindUnitCoefficientMoves(*numbers)), "");
}

TEST(RuleLiikmedTeiselePoolele, Marks)
{
    TRuleLiikmedTeiselePoolele rule(nullptr);
    const struct {
        const char* marked;
        const char* expected;
    } cases[] = {
        {"2x`+3`=5`-x`", "ok"},
        {"`x=3`", "ok"},
        {"x+1", "mark 18"},
        {"2x+3=5-x", "mark 19"},
        {"2x+3=5-(`x+1`)", "mark 2 @8-9"},
        {"`2(x+1)`=4", "mark 0 @0-6"},
        {"`x`+y=1&x-`y`=3", "mark 1 @7-9"},
        {"2`x`=4", "mark 2 @1-2"},
    };
    for (const auto& c : cases) {
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*expression); }), c.expected) << c.marked;
    }
}

TEST(RuleLiikmedTeiselePoolele, Templates)
{
    const test::TTemplateCase cases[] = {
        {"2x`+3`=5`-x`", 0, "2x??=5??", "2x?+x?=5?-3?", {18, 18}},
        {"2x`+3`=5`-x`", 2, "2x??x=5??3", "2x?+?x=5?-?3", {10, 10}},
        {"2x`+3`=5`-x`", 1, "2x????=5????", "2x?+??x?=5?-??3?", {10, 22, 10, 22}},
        {"`x=3`", 0, "??=??", "?-3?=?-x?", {18, 18}},
        {"`x=-3`", 0, "??=??", "?3?=?-x?", {18, 18}},
        {"`2x`+3<5", 1, "3??5????", "3?<?5?-??2x?", {5, 10, 22}},
        {"`(-3b)`=7+`2a`", 1, "????=7????", "?-??2a?=7?-??(-3b)?", {10, 22, 10, 22}},
        {"`3`=x", 2, "??=x??3", "?0?=x?-?3", {7, 10}},
        {"`3`=x", 0, "??=x??", "?0?=x?-3?", {18, 18}},
        // A zero arrives as 0, never as -0.
        {"`0=4c`", 0, "??=??", "?-4c?=?0?", {18, 18}},
        {"`0=4c`", 2, "??4c=??0", "?-?4c=??0", {10, 10}},
        {"`0=4c`", 1, "????=????", "?-??4c?=???0?", {10, 22, 10, 22}},
        {"x`+0`=3", 0, "x??=3??", "x??=3?+0?", {18, 18}},
        {"x`-0`=3", 0, "x??=3??", "x??=3?+0?", {18, 18}},
        {"2x`-0x`=3", 0, "2x??=3??", "2x??=3?+0x?", {18, 18}},  // 5x-5x collected
    };
    test::ExpectTemplates<TRuleLiikmedTeiselePoolele>(cases);
}

TEST(RuleLiikmedTeiselePoolele, TypedResult)
{
    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* expected;
    } cases[] = {
        {"2x`+3`=5`-x`", 0, {"+x", "-3"}, "ok"},
        {"2x`+3`=5`-x`", 0, {"x", "-3"}, "error 8 #0"},
        {"2x`+3`=5`-x`", 0, {"-x", "-3"}, "error 5 #0"},
        {"2x`+3`=5`-x`", 0, {"+2x", "-3"}, "error 9 #0"},
        {"2x`+3`=5`-x`", 0, {"", "-3"}, "error 20 #0"},
        {"2x`+3`=5`-x`", 0, {"*x", "-3"}, "error 21 #0"},
        {"2x`+3`=5`-x`", 0, {"+x+", "-3"}, "error 7 #0"},
        {"`3`=x", 0, {"0", "-3"}, "ok"},
        {"`3`=x", 0, {"", "-3"}, "error 20 #0"},
        {"`2x`+3<5", 0, {"", ">", "-2x"}, "error 24 #1"},
        {"`2x`+3<5", 0, {"", "", "-2x"}, "error 22 #1"},
        {"`2x`+3<5", 0, {"", "x", "-2x"}, "error 23 #1"},
        {"`2x`+3<5", 0, {"", "<=", "-2x"}, "error 25 #1"},
        {"`2x`+3<5", 0, {"", "<", "-2x"}, "ok"},
        // Modes 1 and 2.
        {"2x`+3`=5`-x`", 2, {"+", "-"}, "ok"},
        {"2x`+3`=5`-x`", 2, {"", "-"}, "error 4 #0"},
        {"2x`+3`=5`-x`", 2, {"-", "-"}, "error 5 #0"},
        {"2x`+3`=5`-x`", 2, {"*", "-"}, "error 3 #0"},
        {"2x`+3`=5`-x`", 1, {"+", "x", "-", "3"}, "ok"},
        {"2x`+3`=5`-x`", 1, {"+", "", "-", "3"}, "error 10 #1"},
        {"2x`+3`=5`-x`", 1, {"+", "2x", "-", "3"}, "error 12 #1"},
        {"2x`+3`=5`-x`", 1, {"+", "(x+1)", "-", "3"}, "error 11 #1"},
        {"2x`+3`=5`-x`", 1, {"", "", "-", "3"}, "error 13 #-1"},
        {"2x`+3`=5`-x`", 1, {"+", "x", "", ""}, "error 14 #-1"},
        {"`x=3`", 1, {"-", "3", "-", "x"}, "ok"},
        {"`x=3`", 1, {"", "", "-", "x"}, "error 16 #0"},
        {"`x=3`", 1, {"-", "3", "", ""}, "error 17 #3"},
        {"`x=-3`", 2, {"", "-"}, "ok"},
        {"`3`=x", 2, {"0", "-"}, "ok"},
        {"`3`=x", 2, {"", "-"}, "error 20 #0"},
        {"`3`=x", 2, {"1", "-"}, "error 6 #0"},
        // A learner who writes the arriving zero as -0 is not wrong.
        {"`0=4c`", 2, {"-", ""}, "ok"},
        {"`0=4c`", 2, {"-", "-"}, "ok"},
        {"`0=4c`", 0, {"-4c", "-0"}, "ok"},
        {"`2x`+3<5", 1, {"<", "-", "2x"}, "ok"},
        {"`2x`+3<5", 1, {">", "-", "2x"}, "error 24 #0"},
        // A monomial in brackets arrives as its bracket behind the new sign,
        // as the template writes it; the learner may write it plain.
        {"`(-3b)`=7+`2a`", 1, {"-", "2a", "-", "(-3b)"}, "ok"},
        {"`(-3b)`=7+`2a`", 1, {"-", "2a", "+", "3b"}, "ok"},
        {"`(-3b)`=7+`2a`", 1, {"-", "2a", "+", "(-3b)"}, "error 5 #2"},
        {"`(-3b)`=7+`2a`", 1, {"-", "2a", "+", "(3a)"}, "error 12 #3"},
        {"`(-3b)`=7+`2a`", 1, {"-", "2a", "-", "(-3b+1)"}, "error 11 #3"},
        {"`(-3b)`=7+`2a`", 2, {"-", "-"}, "ok"},
        {"`(-3b)`=7+`2a`", 2, {"-", "+"}, "error 5 #1"},
        {"2x`+3`=5`-x`", 1, {"+", "x", "-", "(3)"}, "ok"},
    };
    for (const auto& c : cases) {
        TRuleLiikmedTeiselePoolele rule(nullptr);
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); }), c.expected)
            << c.marked << " mode " << c.mode;
    }
}

// Moving terms is work in proportion to the equation: the terms leave each
// side together, not one at a time with the rest of the side shifted after
// each (type 7's equation of 36,899 characters spent 24 million units so).
TEST(RuleLiikmedTeiselePoolele, MovingManyTermsIsChargedInProportion)
{
    const auto movedUnits = [](int terms) {
        std::string text = "1";
        for (int k = 0; k < terms; ++k)
            text += "`+x`+1";  // each moved term between two that stay
        text += "=0";
        auto expression = Marked(text);
        TRuleLiikmedTeiselePoolele rule(nullptr);
        const TWorkBound bound(UINT64_MAX / 2);
        rule.Apply(expression, InputModeVaba, nullptr);
        EXPECT_EQ(expression->GetChild(2)->ChildCount(), 2);  // 0 and the moved terms' group
        return bound.Spent();
    };
    const uint64_t few = movedUnits(250);
    EXPECT_LT(movedUnits(2000), 12 * few);
}

}  // namespace
}  // namespace kolvik
