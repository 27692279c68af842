// Rules 31 and 32: a sum times a difference, and a binomial times the
// matching trinomial giving a sum or difference of cubes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/algebra/RuleKorrutKuupSumma.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleSummaVaheKorrut.h"

namespace kolvik {
namespace {

using test::FormulaStep;
using test::Marked;
using test::RightContentsOutcome;
using test::TypedOutcome;

TEST(RuleSummaVaheKorrut, FindsTheFirstPairOfBracketsOfOneProduct)
{
    const struct {
        int32_t rule;
        const char* text;
        const char* spans;
    } cases[] = {
        {31, "5(a-b)+(x+1)(x-1)", "7-12 12-17"},
        {31, "(x+1)y(x-1)", "0-5 6-11"},
        {31, "(x+3)(x+3)+(x+3):(x-3)", ""},
        {31, "(2a-b)(x+1)(2a+b)", "0-6 11-17"},
        {32, "2(2x+1)(4x^{2}-2x+1)", "1-7 7-20"},
        {32, "(a^{2}-ab+b^{2})(a+b)", "0-16 16-21"},
        {32, "(a+b)(a^{2}+ab+b^{2})+(a+b):(a^{2}-ab+b^{2})", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::SearchSpans(c.rule, c.text), c.spans) << c.rule << " " << c.text;
}

TEST(RuleSummaVaheKorrut, ChecksTheMarking)
{
    const struct {
        int32_t rule;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {31, "2`(x+3)``(x-3)`", "ok"},
        {31, "y+`(x+3)``(x-3)`", "ok"},
        {31, "(x+3)(x-3)", "mark 0"},
        {31, "`(x+3)`(x-3)", "mark 1"},
        {31, "(`x+3`)`(x-3)`", "mark 2 @1-4"},
        {31, "`(x+3)`(x-3)+`(x+3)`(x-3)", "mark 3 @10-11"},
        {31, "`(x+3)*`(x-3)", "mark 4 @5-6"},
        {31, "`2(x+3)(x-3)`", "mark 5 @0-1"},
        {31, "`(x+3)(x-3)(x+1)`", "mark 6"},
        {31, "`(x+3+y)(x-3)`", "mark 7 @0-7"},
        {31, "`(x-3)(x+3+y)`", "mark 7 @5-12"},
        {31, "`(x+3)`:`(x-3)`", "mark 8"},
        {31, "`(x+3)(x+3)`", "mark 8"},
        {31, "`(x+3)`(`x-3`)", "mark 25 @6-9"},
        {32, "2`(2x+1)``(4x^{2}-2x+1)`", "ok"},
        {32, "`(a+b)`(a^{2}-ab+b^{2})", "mark 1"},
        {32, "`2(a+b)(a^{2}-ab+b^{2})`", "mark 5 @0-1"},
        {32, "`(a+b+c)(a^{2}-ab+b^{2})`", "mark 7 @0-7"},
        {32, "`(a+b)(a+b)`", "mark 8 @5-10"},
        {32, "`(a+b)(a^{2}+ab+b^{2})`", "mark 9"},
        {32, "`(a+b)`:`(a^{2}-ab+b^{2})`", "mark 9"},
        {32, "`(a+b)`(`a^{2}-ab+b^{2}`)", "mark 26 @6-20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::MarkOutcome(c.rule, c.marked), c.outcome) << c.rule << " " << c.marked;
}

TEST(RuleSummaVaheKorrut, MultipliesOutInModeZero)
{
    const struct {
        int32_t rule;
        const char* marked;
        const char* result;
    } cases[] = {
        {31, "`(x+3)(x-3)`", "x^{2}-9"},
        {31, "2`(x+3)``(x-3)`", "2(x^{2}-9)"},
        {31, "`(3+x)(x-3)`", "-9+x^{2}"},
        {31, "`(2a-b)(2a+b)`", "4a^{2}-b^{2}"},
        {31, "y+`(x+3)``(x-3)`", "y+x^{2}-9"},
        {31, "`-(x+3)(x-3)`", "-x^{2}+9"},
        {31, "`-(x+3)``(x-3)`y", "-(x^{2}-9)y"},
        {31, "`(x+1)`y`(x-1)`", "(x^{2}-1)y"},
        {31, "`(x^{-1}+1)(x^{-1}-1)`", "x^{-2}-1"},
        {31, "`({1/2}x+1)({1/2}x-1)`", "0,25x^{2}-1"},
        {31, "`({1/3}x+1)({1/3}x-1)`", "{1/9}x^{2}-1"},
        {32, "`(a+b)(a^{2}-ab+b^{2})`", "a^{3}+b^{3}"},
        {32, "`(a-b)(a^{2}+ab+b^{2})`", "a^{3}-b^{3}"},
        {32, "`(a^{2}-ab+b^{2})(a+b)`", "a^{3}+b^{3}"},
        {32, "`(a+b)(b^{2}-ab+a^{2})`", "a^{3}+b^{3}"},
        {32, "2`(2x+1)``(4x^{2}-2x+1)`", "2(8x^{3}+1)"},
        {32, "`(1-x)(1+x+x^{2})`", "1-x^{3}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::AppliedText(c.rule, c.marked), c.result) << c.marked;
}

TEST(RuleSummaVaheKorrut, BuildsTheTemplateOfEachInputMode)
{
    const struct {
        int32_t rule;
        const char* marked;
        int32_t mode;
        int32_t slots;
        const char* filled;
        TConstraintCodes codes;
    } cases[] = {
        // The factor 2 stays in front of a bracket in every mode.
        {31, "2`(x+3)``(x-3)`", 0, 0, "2?(x^{2}-9)?", {17, 17}},
        {31, "2`(x+3)``(x-3)`", 1, 1, "2(???x^{2}?)", {10, 21}},
        {31, "2`(x+3)``(x-3)`", 1, 2, "2(???x^{2}??-??9?)", {10, 21, 10, 21}},
        {31, "2`(x+3)``(x-3)`", 1, 3, "2(???x^{2}??-??9?????)", {10, 21, 10, 21, 10, 21}},
        {31, "2`(x+3)``(x-3)`", 2, 0, "2(????x^{?2?}?-??9?)", {10, 6, 13, 10, 6}},
        // A marked term keeps its sign in front of a visible bracket in
        // modes 1 and 2.
        {31, "y+`(x+3)``(x-3)`", 1, 2, "y+(???x^{2}??-??9?)", {10, 21, 10, 21}},
        {31, "`-(x+3)(x-3)`", 2, 0, "-(????x^{?2?}?-??9?)", {10, 6, 13, 10, 6}},
        {32, "2`(a+b)``(a^{2}-ab+b^{2})`", 0, 0, "2?(a^{3}+b^{3})?", {17, 17}},
        {32, "2`(a+b)``(a^{2}-ab+b^{2})`", 1, 2, "2(???a^{3}??+??b^{3}?)", {10, 21, 10, 21}},
        {32, "2`(a+b)``(a^{2}-ab+b^{2})`", 2, 0, "2(????a^{?3?}?+???b^{?3?})", {10, 6, 13, 10, 6, 13}},
    };
    for (const auto& c : cases) {
        const test::TFormulaStep step = FormulaStep(c.rule, c.marked, c.mode, c.slots);
        EXPECT_EQ(step.Template->TextWithFilledBoxes(), c.filled) << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Template->GetConstraintCodes(), c.codes) << c.marked << " mode " << c.mode;
    }
}

TEST(RuleSummaVaheKorrut, ParameterCountsTwoTerms)
{
    for (const int32_t mode : {0, 1, 2}) {
        auto expression = Marked("`(x+3)(x-3)`");
        TRuleSummaVaheKorrut difference(nullptr);
        TRuleKorrutKuupSumma cubes(nullptr);
        std::unique_ptr<TRuleObject> a;
        std::unique_ptr<TRuleObject> b;
        EXPECT_TRUE(difference.CheckParamInput(*expression, mode, a));
        EXPECT_TRUE(cubes.CheckParamInput(*expression, mode, b));
        ASSERT_NE(dynamic_cast<TRuleSummaVaheKorrutObject*>(a.get()), nullptr);
        ASSERT_NE(dynamic_cast<TRuleKorrutKuupSummaObject*>(b.get()), nullptr);
        EXPECT_EQ(a->ToText(), mode == 1 ? "1|2" : "-1|-1");
        EXPECT_EQ(b->ToText(), mode == 1 ? "1|2" : "-1|-1");
    }
}

TEST(RuleSummaVaheKorrut, ChecksTheTypedResultWithItsOwnCodes)
{
    const struct {
        int32_t rule;
        int32_t mode;
        int32_t slots;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {31, 1, 2, {"", "x^{2}", "-", "9"}, "ok"},
        {31, 1, 1, {"", "x^{2}"}, "error 23 #-1"},
        {31, 1, 3, {"", "x^{2}", "-", "9", "+", "x"}, "error 24 #-1"},
        {31, 1, 2, {"", "x^{2}", "+", "9"}, "error 18 #2"},
        {31, 1, 2, {"", "x^{2}", "*", "9"}, "error 14 #2"},
        {31, 2, 0, {"", "", "2", "-", "9"}, "ok"},
        {31, 2, 0, {"", "", "3", "-", "9"}, "error 20 #2"},
        {31, 0, 0, {"x^{2}-9"}, "error 10 #0"},
        {31, 0, 0, {"(x^{2}+9)"}, "error 12 #0"},
        {32, 1, 2, {"", "a^{3}", "+", "b^{3}"}, "ok"},
        {32, 1, 1, {"", "a^{3}"}, "error 24 #-1"},
        {32, 1, 2, {"", "a^{3}", "+", "3b^{3}"}, "error 20 #3"},
        {32, 1, 2, {"", "a^{3}", "", "b^{3}"}, "error 14 #2"},
        {32, 2, 0, {"", "", "3", "+", "", "2"}, "error 21 #5"},
        {32, 0, 0, {"a^{3}+b^{3}"}, "error 11 #0"},
        {32, 0, 0, {"(a^{3}+"}, "error 10 #0"},
    };
    for (const auto& c : cases) {
        const char* marked = c.rule == 31 ? "2`(x+3)``(x-3)`" : "2`(a+b)``(a^{2}-ab+b^{2})`";
        const test::TFormulaStep step = FormulaStep(c.rule, marked, c.mode, c.slots);
        EXPECT_EQ(TypedOutcome(c.rule, step, c.mode, c.typed), c.outcome) << c.rule << " mode " << c.mode;
    }
}

TEST(RuleSummaVaheKorrut, RightContentsPassInTheStructuredModes)
{
    const struct {
        int32_t rule;
        const char* marked;
    } cases[] = {
        {31, "`(3+x)(x-3)`"},
        {31, "y+`(x+3)``(x-3)`"},
        {31, "`-(x+3)``(x-3)`y"},
        {32, "`(a-b)(a^{2}+ab+b^{2})`"},
        {32, "2`(2x+1)``(4x^{2}-2x+1)`"},
    };
    for (const auto& c : cases) {
        for (const int32_t mode : {1, 2}) {
            const test::TFormulaStep step = FormulaStep(c.rule, c.marked, mode);
            EXPECT_EQ(RightContentsOutcome(c.rule, step, mode), "ok") << c.marked << " mode " << mode;
        }
    }
}

TEST(RuleSummaVaheKorrut, OverflowIsAnArithmeticError)
{
    const struct {
        int32_t rule;
        const char* marked;
    } cases[] = {
        {31, "`(x^{4611686018427387904}+1)(x^{4611686018427387904}-1)`"},
        {31, "`(3037000500x+1)(3037000500x-1)`"},
        {32, "`(x^{3074457345618258603}+1)(x^{6148914691236517206}-x^{3074457345618258603}+1)`"},
    };
    for (const auto& c : cases) {
        auto rule = CreateRuleByCode(c.rule, nullptr);
        EXPECT_EQ(test::ApplyArithmCode(*rule, c.marked), EArithmException::Overflow) << c.marked;
    }
}

}  // namespace
}  // namespace kolvik
