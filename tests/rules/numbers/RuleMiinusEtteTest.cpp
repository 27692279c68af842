/*
 * Tests a rule that moves a leading minus from a numerator or denominator to the front of the term
 * holding the fraction. The marked minuses are combined with the sign already there, and the
 * result goes into a single sign box, which the user fills in or the solver completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RuleMiinusEtte.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleMiinusEtte, FindsALeadingMinusOfAFraction)
{
    // The span covers the sign alone, and {-a/-b} yields just its first minus. A subtraction
    // inside the numerator is not a leading minus.
    const test::TSpansCase cases[] = {
        {"{-a/b}", "1-2"},
        {"{a/-b}", "3-4"},
        {"2*{-a/-b}", "3-4"},
        {"1+{a-b/c}", ""},
        {"-{a/b}", ""},
        {"x+({a/-2})", "6-7"},
    };
    TRuleMiinusEtte rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleMiinusEtte, ChecksTheMarking)
{
    // Two marks pass within one product, but not across a sum or in a fraction standing alone.
    const test::TMarkCase cases[] = {
        {"{`-`a/b}", "ok"},
        {"2*{`-`a/`-`b}", "ok"},
        {"{-a/b}", "error 0 #-1"},
        {"{`-a`/b}", "error 7 #-1"},
        {"{a`-`b/c}", "error 5 #0"},
        {"{`-`a/`-`b}", "error 6 #-1"},
        {"{`-`a/b}*{`-`c/d}", "ok"},
        {"{`-`a/b}+{`-`c/d}", "error 6 #-1"},
    };
    TRuleMiinusEtte rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleMiinusEtte, PutsTheSignInFrontOfTheFraction)
{
    // In 1-{-a/b} the two minuses make a plus. In 2*{-a/-b} they cancel at the start of the
    // expression, where the expected box is empty.
    const TTemplateCase cases[] = {
        {"{`-`a/b}", 0, "??{a/b}", "?-?{a/b}", {10}},
        {"2*{`-`a/`-`b}", 1, "??2*{a/b}", "??2*{a/b}", {10}},
        {"1+{`-`a/b}", 0, "1??{a/b}", "1?-?{a/b}", {10}},
        {"1-{`-`a/b}", 2, "1??{a/b}", "1?+?{a/b}", {10}},
        {"x*({a/`-`2})", 0, "x*(??{a/2})", "x*(?-?{a/2})", {10}},
        {"-2*{a/`-`b}", 0, "??2*{a/b}", "??2*{a/b}", {10}},
    };
    test::ExpectTemplates<TRuleMiinusEtte>(cases);
}

TEST(RuleMiinusEtte, ChecksTheTypedSign)
{
    // An empty box reads as plus at the start, so it is a wrong sign (error 3) for {-a/b}. After
    // another term a sign must be typed, hence error 2.
    const TTypedCase cases[] = {
        {"{`-`a/b}", 0, {"-"}, "ok"},
        {"{`-`a/b}", 0, {""}, "error 3 #0"},
        {"{`-`a/b}", 0, {"*"}, "error 1 #0"},
        {"1+{`-`a/b}", 0, {""}, "error 2 #0"},
        {"1+{`-`a/b}", 0, {"+"}, "error 3 #0"},
        {"1-{`-`a/b}", 0, {"+"}, "ok"},
        {"1-{`-`a/b}", 0, {""}, "error 2 #0"},
        {"1-{`-`a/b}", 0, {"-"}, "error 3 #0"},
        {"2*{`-`a/`-`b}", 0, {""}, "ok"},
        {"2*{`-`a/`-`b}", 0, {"+"}, "ok"},
        {"2*{`-`a/`-`b}", 0, {"-"}, "error 3 #0"},
    };
    TRuleMiinusEtte rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
    EXPECT_EQ(test::AutomaticResult(rule, "{-a/b}"), "-{a/b}");
    EXPECT_EQ(test::AutomaticResult(rule, "1+{a/-b}"), "1-{a/b}");
}

}  // namespace
}  // namespace kolvik
