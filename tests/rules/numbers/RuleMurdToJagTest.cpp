#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/RuleFactory.h"
#include "rules/numbers/RuleMurdToJag.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleMurdToJag, FindsTheFirstFractionWithLetters)
{
    const test::TSpansCase cases[] = {
        {"{a+b/c-d}", "0-9"},
        {"2*x:{a/b}", "4-9"},
        {"{1/2}+{x/3}", "6-11"},
        {"{{x/2}/3}", "0-9"},
        {"{1/2}+{3/4}", ""},
        {"3{1/4}", ""},
        {"x+1", ""},
    };
    TRuleMurdToJag rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleMurdToJag, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`{a/b}`", "ok"},
        {"2*x`:{a/b}`", "ok"},
        {"`-{a/b}`", "ok"},
        {"{a/b}", "error 0 #-1"},
        {"2`*`x:{a/b}", "error 1 #0"},
        {"`2*x`:{a/b}", "error 1 #-1"},
        {"`{a/b}+{c/d}`", "error 3 #-1"},
        {"`{a/b}`+`{c/d}`", "error 3 #-1"},
        {"3`{1/4}`", "error 2 #-1"},
    };
    TRuleMurdToJag rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleMurdToJag, WritesTheFractionAsAQuotient)
{
    const TTemplateCase cases[] = {
        {"`{a+b/c-d}`", 0, "(a+b)??(c-d)", "(a+b)?:?(c-d)", {11}},
        {"2*x`:{a/b}`", 1, "2*x??a??b", "2*x?:?a?*?b", {11, 11}},
        {"`{2x/3}`y", 2, "2x??3*y", "2x?:?3*y", {11}},
        {"2`*{a/b}`", 0, "2??a??b", "2?*?a?:?b", {11, 11}},
        {"`{-a/b}`", 0, "-a??b", "-a?:?b", {11}},
        {"2*`{-a/b}`", 0, "2??(-a)??b", "2?*?(-a)?:?b", {11, 11}},
        {"`{a/-b}`", 0, "a??(-b)", "a?:?(-b)", {11}},
        {"`{2*x*y/3}`", 0, "(2*x*y)??3", "(2*x*y)?:?3", {11}},
        {"`{a/2b}`+1", 0, "a??(2b)+1", "a?:?(2b)+1", {11}},
    };
    test::ExpectTemplates<TRuleMurdToJag>(cases);
}

TEST(RuleMurdToJag, ChecksTheTypedSigns)
{
    const TTypedCase cases[] = {
        {"2*x`:{a/b}`", 0, {":", "*"}, "ok"},
        {"2*x`:{a/b}`", 0, {":", ""}, "error 4 #1"},
        {"2*x`:{a/b}`", 0, {"+", "*"}, "error 5 #0"},
        {"2*x`:{a/b}`", 0, {":", ":"}, "error 6 #1"},
        {"2*x`:{a/b}`", 0, {"*", ":"}, "error 6 #0"},
        {"`{a/b}`", 1, {":"}, "ok"},
        {"`{a/b}`", 1, {"*"}, "error 6 #0"},
    };
    TRuleMurdToJag rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleMurdToJag, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"{a+b/c-d}", "(a+b):(c-d)"},
        {"2*x:{a/b}", "2*x:a*b"},
        {"{2x/3}y", "2x:3*y"},
        {"1+{x/2}", "1+x:2"},
    };
    for (const auto& c : cases) {
        TRuleMurdToJag rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.next) << c.text;
    }
}

TEST(RuleMurdToJag, TheFactoryMakesIt)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(13, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(dynamic_cast<TRuleMurdToJag*>(rule.get()), nullptr);
}

// With the factory's rules alone (no bracket of a sum to remove after a
// minus); the bracketed case stands in FormulaEqualityTest.
TEST(RuleMurdToJag, TheEqualityTestSeesAFractionAsAQuotient)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"{x/3}", "x:3", true},
        {"{2x/4}", "{x/2}", true},
        {"{a+b/2}-{a/2}", "{b/2}", true},
        {"{a+b/2}-{a/3}", "{b/2}", false},
        {"{x/3}", "x:2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal) << c.a << " = " << c.b;
}

}  // namespace
}  // namespace kolvik
