#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/algebra/RuleAvaSulud.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::SpansText;
using test::TTemplateCase;

TEST(RuleAvaSulud, FindsANumberBesideABracket)
{
    const struct {
        const char* text;
        const char* spans;
    } cases[] = {
        {"{1/2}(4x-6)", "0-5 5-11"},
        {"{x/2}(4x+2)", "0-5 5-11"},
        {"2({x/2}+1)", "0-1 1-10"},
        {"(a+b):{2/3}", "0-5 6-11"},
        {"x:(a+b)", ""},
    };
    for (const auto& c : cases) {
        TRuleAvaSulud rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(SpansText(FindRuleSelections(rule, *expression)), c.spans) << c.text;
    }
}

TEST(RuleAvaSulud, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`{1/2}(4x-6)`", "ok"},
        {"`{x/2}(4x+2)`", "ok"},
        {"`2({x/2}+1)`", "ok"},
        {"(`x`)`(a+b)`", "mark 2 @3-8"},  // no own code for a monomial inside its brackets
        {"{1/2}(4x-6)", "mark 1"},
        {"`{1/2}`(4x-6)", "mark 5"},
        {"{1/2}`(4x-6)`", "mark 6"},
        {"`y:(a+b)`", "mark 7"},
        {"{1/2}(`4x-6`)", "mark 25 @6-10"},
        {"`{x/y}(4x-6)`", "mark 3 @0-5"},
        {"`2(a+b)(c+d)`", "mark 4 @6-11"},
    };
    TRuleAvaSulud rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleAvaSulud, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`{1/2}(4x-6)`", 0, "??", "?2x-3?", {17}},
        {"`{1/2}(4x-6)`", 1, "????????", "???2x??-??3?", {10, 21, 10, 21}},
        {"`{1/2}(4x-6)`", 2, "????x????", "???2?x?-??3?", {10, 6, 10, 6}},
        {"`{x/2}(4x+2)`", 0, "??", "?2x^{2}+x?", {17}},
        {"`2(a+{b/3})`", 0, "??", "?2a+{2/3}b?", {17}},
        {"`3(a+{b/2})`", 0, "??", "?3a+1,5b?", {17}},
        // A letter's fraction in brackets keeps its letter.
        {"`-7(5-({w/8}))`", 0, "??", "?-35+0,875w?", {17}},
        {"`2(a+(({b/3})))`", 0, "??", "?2a+{2/3}b?", {17}},
        {"`-7(5-{(w)/8})`", 0, "??", "?-35+0,875w?", {17}},
        // Mode 2 prints the powers; only signs and coefficients are asked.
        {"`2(x^{2}+x)`", 2, "????x^{2}????x", "???2?x^{2}?+??2?x", {10, 6, 10, 6}},
        // Mode 1 shows every term at once.
        {"`3(a+b-c)`", 1, "????????????", "???3a??+??3b??-??3c?", {10, 21, 10, 21, 10, 21}},
    };
    test::ExpectTemplates<TRuleAvaSulud>(cases);
}

TEST(RuleAvaSulud, OverflowIsAnArithmeticError)
{
    TRuleAvaSulud rule(nullptr);
    EXPECT_EQ(test::ApplyArithmCode(rule, "`{1/9223372036854775807}({x/9223372036854775806}+1)`"),
              EArithmException::Overflow);
}

}  // namespace
}  // namespace kolvik
