// Rules 28 and 29: the square and the cube of a binomial.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleSummaKuup.h"
#include "rules/algebra/RuleSummaRuut.h"

namespace kolvik {
namespace {

using test::FormulaStep;
using test::Marked;
using test::Outcome;
using test::RightContentsOutcome;
using test::TTemplateCase;
using test::TypedOutcome;

TEST(RuleSummaRuut, FindsTheFirstBinomialPowerWithItsSign)
{
    const struct {
        int32_t rule;
        const char* text;
        const char* spans;
    } cases[] = {
        {28, "5a+(x-1)^{2}-(y+2)^{2}", "2-12"},  // +(x-1)^{2}, sign and power
        {28, "(x+1)^{2}+y", "0-9"},
        {28, "2(x+3)^{2}", "1-10"},
        {28, "(x+3)^{3}+(x+y+z)^{2}+(x+3)^{n}", ""},
        {29, "(x+3)^{2}+(x+3)^{3}", "9-19"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::SearchSpans(c.rule, c.text), c.spans) << c.rule << " " << c.text;
}

TEST(RuleSummaRuut, ChecksTheMarking)
{
    const struct {
        int32_t rule;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {28, "`(x+3)^{2}`", "ok"},
        {28, "y-`(x+3)^{2}`", "ok"},
        {28, "`-``(x+3)^{2}`z", "ok"},
        {29, "`(x+3)^{3}`", "ok"},
        {28, "(x+3)^{2}", "mark 0"},
        {28, "`(x+3)^{3}`", "mark 1 @0-9"},
        {28, "`(x+y+z)^{2}`", "mark 1 @0-11"},
        {28, "`3(x+3)^{2}`", "mark 1 @0-10"},
        {28, "`-``x^{2}`z", "mark 1 @1-6"},
        {28, "`2``(x+3)^{2}`y", "mark 2 @1-10"},
        {28, "`2``(x+3)^{2}``y`z", "mark 2 @10-11"},
        {28, "`-`(x+3)^{2}`z`", "mark 19 @0-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::MarkOutcome(c.rule, c.marked), c.outcome) << c.rule << " " << c.marked;
}

TEST(RuleSummaRuut, MultipliesOutInModeZero)
{
    const struct {
        int32_t rule;
        const char* marked;
        const char* result;
    } cases[] = {
        {28, "`(x+3)^{2}`", "x^{2}+6x+9"},
        {28, "`(x-3)^{2}`", "x^{2}-6x+9"},
        {28, "`(-x+3)^{2}`", "x^{2}-6x+9"},
        {28, "`(2a+3b)^{2}`", "4a^{2}+12ab+9b^{2}"},
        {29, "`(x+y)^{3}`", "x^{3}+3x^{2}y+3xy^{2}+y^{3}"},
        {29, "`(a-1)^{3}`", "a^{3}-3a^{2}+3a-1"},
        // The brackets stay inside a product, with "*" before them.
        {28, "2`(x-3)^{2}`", "2(x^{2}-6x+9)"},
        {28, "2*`(x-3)^{2}`", "2*(x^{2}-6x+9)"},
        // A power in a divisor stays in the divisor, and so does a factor
        // behind it.
        {28, "a:`(x+1)^{2}`", "a:(x^{2}+2x+1)"},
        {29, "a:b`(x+1)^{3}`c", "a:b:(x^{3}+3x^{2}+3x+1):c"},
        // A signed term: the sign goes into the terms; the first term of a
        // later term of a sum carries its sign.
        {28, "y-`(x+3)^{2}`", "y-x^{2}-6x-9"},
        {28, "y+`(x+3)^{2}`", "y+x^{2}+6x+9"},
        {28, "`-(x+3)^{2}`", "-x^{2}-6x-9"},
        // The sign marked as a part of its own stays in front of the bracket.
        {28, "`-``(x+3)^{2}`z", "-(x^{2}+6x+9)z"},
        // Exponents that cancel, negative exponents, coefficients that are
        // not integers.
        {28, "`(x+x^{-1})^{2}`", "x^{2}+2+x^{-2}"},
        {28, "`(x^{-1}+y)^{2}`", "x^{-2}+2x^{-1}y+y^{2}"},
        {28, "`({1/2}x+1)^{2}`", "0,25x^{2}+x+1"},
        {28, "`({1/3}x+1)^{2}`", "{1/9}x^{2}+{2/3}x+1"},
        {28, "`({2/3}x+1)^{2}`", "{4/9}x^{2}+1{1/3}x+1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::AppliedText(c.rule, c.marked), c.result) << c.marked;
}

TEST(RuleSummaRuut, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`(x+3)^{2}`", 0, "??", "?x^{2}+6x+9?", {17}},
        {"`(x+3)^{2}`", 2, "????x^{??}????x^{??}????", "????x^{?2?}?+??6?x^{??}?+??9?", {10, 6, 13, 10, 6, 13, 10, 6}},
        {"`(x+x^{-1})^{2}`", 2, "????x^{??}????x^{??}????x^{??}", "????x^{?2?}?+??2?x^{?0?}?+???x^{?-2?}",
         {10, 6, 13, 10, 6, 13, 10, 6, 13}},
        {"2`(x-3)^{2}`", 0, "2??", "2?(x^{2}-6x+9)?", {17, 17}},
        // Modes 1 and 2 keep a marked term's sign in front of a visible bracket.
        {"y-`(x+3)^{2}`", 2, "y-(????x^{??}????x^{??}????)", "y-(????x^{?2?}?+??6?x^{??}?+??9?)",
         {10, 6, 13, 10, 6, 13, 10, 6}},
    };
    test::ExpectTemplates<TRuleSummaRuut>(cases);
}

TEST(RuleSummaRuut, StructuredTemplateShowsTheLearnersSlots)
{
    const struct {
        int32_t rule;
        int32_t slots;
        const char* filled;
    } cases[] = {
        {28, 1, "???x^{2}?"},
        {28, 2, "???x^{2}??+??6x?"},
        {28, 3, "???x^{2}??+??6x??+??9?"},
        {28, 4, "???x^{2}??+??6x??+??9?????"},
        {29, 4, "???x^{3}??+??9x^{2}??+??27x??+??27?"},
    };
    for (const auto& c : cases) {
        const char* marked = c.rule == 28 ? "`(x+3)^{2}`" : "`(x+3)^{3}`";
        const test::TFormulaStep step = FormulaStep(c.rule, marked, 1, c.slots);
        EXPECT_EQ(step.Template->TextWithFilledBoxes(), c.filled) << c.rule << " with " << c.slots;
    }
}

TEST(RuleSummaRuut, ParameterCountsTheTermsOfTheExpansion)
{
    for (const int32_t mode : {0, 1, 2, 3}) {
        TRuleSummaRuut square(nullptr);
        TRuleSummaKuup cube(nullptr);
        auto expression = Marked("`(x+3)^{2}`");
        std::unique_ptr<TRuleObject> squareObject;
        std::unique_ptr<TRuleObject> cubeObject;
        EXPECT_TRUE(square.CheckParamInput(*expression, mode, squareObject));
        EXPECT_TRUE(cube.CheckParamInput(*expression, mode, cubeObject));
        if (mode == 3) {
            EXPECT_EQ(squareObject, nullptr);
            continue;
        }
        ASSERT_NE(dynamic_cast<TRuleSummaRuutObject*>(squareObject.get()), nullptr);
        ASSERT_NE(dynamic_cast<TRuleSummaKuupObject*>(cubeObject.get()), nullptr);
        EXPECT_EQ(squareObject->ToText(), mode == 1 ? "1|3" : "-1|-1");
        EXPECT_EQ(cubeObject->ToText(), mode == 1 ? "1|4" : "-1|-1");
    }
}

TEST(RuleSummaRuut, ChecksTheTypedResultWithItsOwnCodes)
{
    const struct {
        int32_t rule;
        int32_t mode;
        int32_t slots;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {28, 1, 3, {"", "x^{2}", "+", "6x", "+", "9"}, "ok"},
        {28, 1, 3, {"", "9", "+", "x^{2}", "+", "6x"}, "ok"},
        {28, 1, 1, {"", "x^{2}"}, "error 17 #-1"},
        {28, 1, 4, {"", "x^{2}", "+", "6x", "+", "9", "+", "y"}, "error 18 #-1"},
        {28, 1, 3, {"", "x^{2}", "-", "6x", "+", "9"}, "error 12 #2"},
        {28, 1, 3, {"", "x^{2}", "+", "3x", "+", "9"}, "error 13 #3"},
        {28, 1, 3, {"", "x^{2}", "+", "-6x", "+", "9"}, "error 20 #3"},
        {28, 1, 3, {"", "x^{2}", "+", "6x+", "+", "9"}, "error 3 #3"},
        {29, 2, -1, {"", "", "3", "+", "9", "2", "+", "27", "", "+", "27"}, "ok"},
        {29, 2, -1, {"", "", "3", "+", "9", "2", "+", "27", "2", "+", "27"}, "error 14 #8"},
        {28, 0, -1, {"x^{2}+6x+"}, "error 3 #0"},
        {28, 0, -1, {"x^{2}+9"}, "error 6 #0"},
    };
    for (const auto& c : cases) {
        const char* marked = c.rule == 28 ? "`(x+3)^{2}`" : "`(x+3)^{3}`";
        const test::TFormulaStep step = FormulaStep(c.rule, marked, c.mode, c.slots);
        EXPECT_EQ(TypedOutcome(c.rule, step, c.mode, c.typed), c.outcome) << c.rule << " mode " << c.mode;
    }
}

TEST(RuleSummaRuut, RightContentsPassInTheStructuredModes)
{
    for (const int32_t rule : {28, 29}) {
        for (const char* marked : {"`(2a+3b)^{2}`", "`(a-1)^{3}`", "y-`(x+3)^{2}`", "2`(x-3)^{3}`", "`-``(x+3)^{2}`z"}) {
            for (const int32_t mode : {1, 2}) {
                auto expression = Marked(marked);
                auto probe = CreateRuleByCode(rule, nullptr);
                if (Outcome([&] { probe->CheckMarks(*expression); }) != "ok")
                    continue;
                const test::TFormulaStep step = FormulaStep(rule, marked, mode);
                EXPECT_EQ(RightContentsOutcome(rule, step, mode), "ok") << rule << " " << marked << " mode " << mode;
            }
        }
    }
}

// An exponent or a coefficient beyond 64 bits is an arithmetic error, never
// a wrapped value.
TEST(RuleSummaRuut, OverflowIsAnArithmeticError)
{
    const struct {
        int32_t rule;
        const char* marked;
    } cases[] = {
        {28, "`(x^{4611686018427387904}+1)^{2}`"},
        {29, "`(1+y^{3074457345618258603})^{3}`"},
        {28, "`(4611686018427387904x+1)^{2}`"},
        {29, "`(2097152x+1)^{3}`"},
    };
    for (const auto& c : cases) {
        auto rule = CreateRuleByCode(c.rule, nullptr);
        EXPECT_EQ(test::ApplyArithmCode(*rule, c.marked), EArithmException::Overflow) << c.marked;
    }
}

}  // namespace
}  // namespace kolvik
