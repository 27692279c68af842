// Rule 35: a power written as a product, a^{n} = a·a^{n-1}.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/algebra/RuleAsteKorrutiseks.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::FormulaStep;
using test::Marked;
using test::Outcome;
using test::RightContentsOutcome;
using test::SpansText;
using test::TypedOutcome;

constexpr int32_t Rule = 35;

TEST(RuleAsteKorrutiseks, PrefersABracketedBaseAndSkipsDivisors)
{
    const struct {
        const char* text;
        const char* spans;
    } cases[] = {
        {"x^{2}+(2a)^{3}", "6-14"},
        {"x^{2}+y^{3}", "0-5"},
        {"a:x^{3}", ""},
        {"a:(x^{3})", "3-8"},
        {"a:x^{3}*y^{2}", "8-13"},
        {"x^{1}+x^{0}+x^{-1}+x^{n}", ""},
        {"x^{-2}", "0-6"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorrutiseks rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(SpansText(FindRuleSelections(rule, *expression)), c.spans) << c.text;
    }
}

TEST(RuleAsteKorrutiseks, ChecksTheMarking)
{
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"`x^{5}`", "ok"},
        {"`-x^{3}`", "ok"},
        {"3*`2^{4}`", "ok"},
        {"`x^{-2}`", "ok"},
        {"x^{5}", "mark 0"},
        {"`x^{1}`", "mark 1 @0-5"},
        {"`x^{0}`", "mark 1 @0-5"},
        {"`x^{-1}`", "mark 1 @0-6"},
        {"`x^{n}`", "mark 1 @0-5"},
        {"`2x^{3}`", "mark 2 @1-6"},
        {"`x^{2}``y^{2}``z^{2}`", "mark 2 @10-15"},
        {"a`:x^{3}`", "mark 3 @2-7"},
        {"`-`x^{3}`y`", "mark 4 @0-1"},
        {"`-``y`x^{3}", "mark 1 @1-2"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorrutiseks rule(nullptr);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(c.marked)); }), c.outcome) << c.marked;
    }
}

TEST(RuleAsteKorrutiseks, PeelsOneFactorOffThePower)
{
    const struct {
        const char* marked;
        const char* result;  // as printed
        const char* reads;   // as read back
    } cases[] = {
        {"`x^{5}`", "x^{}x^{4}", "xx^{4}"},
        {"`x^{2}`", "x^{}x^{}", "xx"},
        {"`(a+b)^{3}`", "(a+b)^{}(a+b)^{2}", "(a+b)(a+b)^{2}"},
        {"`2^{3}`", "2^{}*2^{2}", "2*2^{2}"},
        {"`x^{-2}`", "x^{}x^{-3}", "xx^{-3}"},
        // The marked "*" between two numbers is written again.
        {"3*`2^{4}`", "3*2^{}*2^{3}", "3*2*2^{3}"},
        {"5`x^{3}`y", "5x^{}x^{2}*y", "5xx^{2}*y"},
        {"`x^{3}`a", "x^{}x^{2}*a", "xx^{2}*a"},
        {"`x^{3}`:a", "x^{}x^{2}:a", "xx^{2}:a"},
        {"`-x^{3}`", "-x^{}x^{2}", "-xx^{2}"},
        {"y+`x^{3}`", "y+x^{}x^{2}", "y+xx^{2}"},
        // A factor after ":" stays in the divisor: no "*" is written; a
        // marked "*" that ended the divisor is written again.
        {"a:b`x^{3}`", "a:bx^{}x^{2}", "a:bxx^{2}"},
        {"a:b*`x^{3}`", "a:b*x^{}x^{2}", "a:b*xx^{2}"},
        {"a:b*`x^{3}`c", "a:b*x^{}x^{2}*c", "a:b*xx^{2}*c"},
        {"a:b`x^{3}`c", "a:bx^{}x^{2}:c", "a:bxx^{2}:c"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorrutiseks rule(nullptr);
        auto expression = Marked(c.marked);
        rule.Apply(expression, 0, nullptr);
        EXPECT_EQ(expression->GetText(), c.result) << c.marked;
        EXPECT_EQ(ParseAvaldis(expression->GetText())->GetText(), c.reads) << c.marked;
    }
}

// Writing "*" in front of the peeled factor after ":" would take it out of
// the divisor (a:b*xx^{2} is (a:b)x^{3}), and so would "*" in front of a
// factor left behind it (a:bxx^{2}*c). The result keeps the value.
TEST(RuleAsteKorrutiseks, ResultAfterADivisorKeepsTheValue)
{
    for (const char* marked : {"a:b`x^{3}`", "a:b*`x^{3}`", "a:b`y^{2}`c", "6:3*`2^{4}`", "5`x^{3}`y"}) {
        TRuleAsteKorrutiseks rule(nullptr);
        auto expression = Marked(marked);
        const auto before = expression->Clone();
        rule.Apply(expression, 0, nullptr);
        auto after = ParseAvaldis(expression->GetText());
        EXPECT_EQ(Outcome([&] { EXPECT_TRUE(ExpressionsEqual(*before, *after, nullptr)) << after->GetText(); }), "ok")
            << marked;
    }
    EXPECT_FALSE(ExpressionsEqual(*ParseAvaldis("a:b*xx^{2}"), *ParseAvaldis("a:bx^{3}"), nullptr));
}

TEST(RuleAsteKorrutiseks, BuildsTheTemplateOfEachInputMode)
{
    const struct {
        const char* marked;
        int32_t mode;
        int32_t slots;
        const char* filled;
        TConstraintCodes codes;
    } cases[] = {
        {"`x^{5}`", 0, 0, "?x^{}x^{4}?", {17}},
        {"`x^{5}`", 1, 1, "???x?^{??}", {11, 21, 13}},
        {"`x^{5}`", 1, 2, "???x?^{??}???x?^{?4?}", {11, 21, 13, 11, 17, 13}},
        {"`x^{5}`", 1, 3, "???x?^{??}???x?^{?4?}????^{??}", {11, 21, 13, 11, 17, 13, 11, 17, 13}},
        {"`x^{5}`", 2, 0, "x^{??}x^{?4?}", {13, 13}},
        {"`2^{3}`", 0, 0, "?2^{}*2^{2}?", {17}},
        {"`2^{3}`", 1, 2, "???2?^{??}?*??2?^{?2?}", {11, 21, 13, 11, 17, 13}},
        {"`(a+b)^{3}`", 1, 2, "???(a+b)?^{??}???(a+b)?^{?2?}", {11, 21, 13, 11, 17, 13}},
        {"`(a+b)^{3}`", 2, 0, "(a+b)^{??}(a+b)^{?2?}", {13, 13}},
    };
    for (const auto& c : cases) {
        const test::TFormulaStep step = FormulaStep(Rule, c.marked, c.mode, c.slots);
        EXPECT_EQ(step.Template->TextWithFilledBoxes(), c.filled) << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Template->GetConstraintCodes(), c.codes) << c.marked << " mode " << c.mode;
    }
}

TEST(RuleAsteKorrutiseks, ParameterCountsTwoFactors)
{
    TRuleAsteKorrutiseks rule(nullptr);
    for (const int32_t mode : {0, 1, 2}) {
        auto expression = Marked("`x^{5}`");
        std::unique_ptr<TRuleObject> object;
        EXPECT_TRUE(rule.CheckParamInput(*expression, mode, object));
        ASSERT_NE(dynamic_cast<TRuleAsteKorrutiseksObject*>(object.get()), nullptr);
        EXPECT_EQ(object->ToText(), mode == 1 ? "1|2" : "-1|-1");
    }
}

TEST(RuleAsteKorrutiseks, ChecksTheWholeTypedProduct)
{
    const struct {
        const char* marked;
        const char* typed;
        const char* outcome;
    } cases[] = {
        {"`x^{5}`", "xx^{4}", "ok"},
        {"`x^{5}`", "x*x^{4}", "ok"},
        {"`x^{5}`", "*xx^{4}", "error 7 #0"},
        {"5`x^{3}`y", "*xx^{2}", "ok"},
        {"a:b`x^{3}`", "*xx^{2}", "error 7 #0"},
        {"`x^{5}`", "xx^{3}", "error 7 #0"},
        {"`x^{5}`", "xx^{4}+", "error 5 #0"},
        {"`x^{5}`", "", "error 5 #0"},
        {"3*`2^{4}`", "*2*2^{3}", "ok"},
        {"3*`2^{4}`", "2*2^{3}", "error 6 #0"},
        {"5`x^{3}`y", "xx^{2}", "ok"},
        {"5`x^{3}`y", "x^{2}+x", "error 8 #0"},
        // Behind a sign a typed sum is read as it will stand.
        {"`-x^{3}`", "x^{3}+x-x", "ok"},
        {"`-x^{3}`", "x^{3}+x", "error 7 #0"},
        {"`(2a)^{3}`", "(2a)(2a)^{2}", "ok"},
    };
    for (const auto& c : cases) {
        const test::TFormulaStep step = FormulaStep(Rule, c.marked, 0);
        EXPECT_EQ(TypedOutcome(Rule, step, 0, {c.typed}), c.outcome) << c.marked << " typed " << c.typed;
    }
}

// Modes 1 and 2 compare every factor's operator, base and exponent box with
// the right template and name the box in error.
TEST(RuleAsteKorrutiseks, ChecksEachFactorBox)
{
    const struct {
        const char* marked;
        int32_t mode;
        int32_t slots;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`x^{5}`", 1, 2, {"", "x", "", "", "x", "4"}, "ok"},
        {"`x^{5}`", 1, 2, {"", "x", "1", "", "x", "4"}, "ok"},
        {"`x^{5}`", 1, 2, {"", "x", "", "*", "x", "4"}, "ok"},
        {"`x^{5}`", 1, 3, {"", "x", "", "", "x", "4", "", "", ""}, "ok"},
        {"`x^{5}`", 1, 1, {"", "x", ""}, "error 7 #-1"},
        {"`x^{5}`", 1, 2, {"", "x", "", "", "x", "3"}, "error 7 #5"},
        {"`x^{5}`", 1, 2, {"", "y", "", "", "x", "4"}, "error 7 #1"},
        {"`x^{5}`", 1, 2, {"", "", "", "", "x", "4"}, "error 7 #1"},
        {"`x^{5}`", 1, 2, {"", "x", "", "", "x", "4+"}, "error 5 #5"},
        {"`x^{5}`", 1, 2, {"", "x+1", "", "", "x", "4"}, "error 8 #1"},
        {"`x^{5}`", 1, 2, {"", "x", "", ":", "x", "4"}, "error 7 #3"},
        {"`x^{5}`", 1, 2, {"+", "x", "", "", "x", "4"}, "error 5 #0"},
        {"`x^{5}`", 1, 2, {"*", "x", "", "", "x", "4"}, "error 7 #0"},
        {"`x^{5}`", 1, 3, {"", "x", "", "", "x", "4", "*", "x", ""}, "error 7 #6"},
        {"`2^{3}`", 1, 2, {"", "2", "", "", "2", "2"}, "error 6 #3"},
        {"5`x^{3}`y", 1, 2, {"*", "x", "", "*", "x", "2"}, "ok"},
        {"a:b`x^{3}`", 1, 2, {"", "x", "", "*", "x", "2"}, "error 7 #3"},
        {"`(a+b)^{3}`", 1, 2, {"", "(a+b)", "", "", "(a+b)", "2"}, "ok"},
        {"`(a+b)^{3}`", 1, 2, {"", "a+b", "", "", "(a+b)", "2"}, "error 8 #1"},
        {"`x^{5}`", 2, 0, {"", "4"}, "ok"},
        {"`x^{5}`", 2, 0, {"1", "4"}, "ok"},
        {"`x^{5}`", 2, 0, {"2", "4"}, "error 7 #0"},
        {"`x^{5}`", 2, 0, {"", "3"}, "error 7 #1"},
        {"`x^{5}`", 2, 0, {"", "n"}, "error 7 #1"},
        {"`x^{5}`", 2, 0, {"", "4+"}, "error 5 #1"},
        {"`x^{-2}`", 2, 0, {"", "-3"}, "ok"},
    };
    for (const auto& c : cases) {
        const test::TFormulaStep step = FormulaStep(Rule, c.marked, c.mode, c.slots);
        EXPECT_EQ(TypedOutcome(Rule, step, c.mode, c.typed), c.outcome) << c.marked << " mode " << c.mode;
    }
}

TEST(RuleAsteKorrutiseks, RightContentsPassInEveryMode)
{
    for (const char* marked : {"`x^{5}`", "`(a+b)^{3}`", "`2^{3}`", "3*`2^{4}`", "5`x^{3}`y", "`x^{-2}`", "a:b`x^{3}`"}) {
        for (const int32_t mode : {0, 1, 2}) {
            const test::TFormulaStep step = FormulaStep(Rule, marked, mode);
            EXPECT_EQ(RightContentsOutcome(Rule, step, mode), "ok") << marked << " mode " << mode;
        }
    }
}

TEST(RuleAsteKorrutiseks, OverflowIsAnArithmeticError)
{
    TRuleAsteKorrutiseks rule(nullptr);
    EXPECT_EQ(test::ApplyArithmCode(rule, "`x^{-9223372036854775807}`"), EArithmException::Overflow);
}

}  // namespace
}  // namespace kolvik
