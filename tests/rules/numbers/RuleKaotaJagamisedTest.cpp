#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RuleKaotaJagamised.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleKaotaJagamised, IsNeverAppliedAutomatically)
{
    TRuleKaotaJagamised rule(nullptr);
    EXPECT_EQ(test::SearchSpans(rule, "{x:2/y}"), "");
    EXPECT_EQ(test::SearchSpans(rule, "{x/{2/3}}"), "");
}

TEST(RuleKaotaJagamised, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"{x`:2`/y}", "ok"},
        {"{x`:0,5`/y}", "ok"},
        {"{x`:{2/3}`/y}", "ok"},
        {"{x/y`:(-2)`}", "ok"},
        {"{x/`{2/3}`}", "ok"},
        {"{`{2/3}`/y}", "ok"},
        {"{x:2/y}", "error 0 #-1"},
        {"{x`:`2/y}", "error 0 #0"},
        {"x`:2`", "error 0 #-1"},
        {"{x`*2`/y}", "error 0 #-1"},
        {"{x`:y`/2}", "error 0 #-1"},
        {"`{2/3}`", "error 0 #-1"},
        {"{`x`:`2`/y}", "error 0 #-1"},
    };
    TRuleKaotaJagamised rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleKaotaJagamised, MovesTheDivisorAcrossTheBar)
{
    const TTemplateCase cases[] = {
        {"{x`:2`/y}", 1, "{x/y????}", "{x/y?*??2?}", {11, 7}},
        {"{x`:2`/y}", 0, "{x????/y????}", "{x????/y?*??2?}", {11, 7, 11, 7}},
        {"{x`:0,5`/y}", 2, "{x/y????}", "{x/y?*??0,5?}", {11, 8}},
        {"{x`:2`/a+b}", 1, "{x/(a+b)????}", "{x/(a+b)?*??2?}", {11, 7}},
        {"{x/`{2/3}`}", 1, "{x????/??}", "{x?*??3?/?2?}", {11, 7, 7}},
        {"{`{2/3}`/y}", 1, "{??/y????}", "{?2?/y?*??3?}", {7, 11, 7}},
        {"{x`:{2/3}`/y}", 1, "{x????/y????}", "{x?*??3?/y?*??2?}", {11, 7, 11, 7}},
        {"{x`:(-2)`/y}", 1, "??{x/y????}", "?-?{x/y?*??2?}", {10, 11, 7}},
        {"1-{x`:(-2)`/y}", 1, "1??{x/y????}", "1?+?{x/y?*??2?}", {10, 11, 7}},
    };
    test::ExpectTemplates<TRuleKaotaJagamised>(cases);
}

TEST(RuleKaotaJagamised, ChecksTheTypedBoxes)
{
    const TTypedCase cases[] = {
        {"{x`:2`/y}", 1, {"*", "2"}, "ok"},
        {"{x`:2`/y}", 1, {"", "2"}, "error 1 #0"},
        {"{x`:2`/y}", 1, {"*", ""}, "error 3 #1"},
        {"{x`:2`/y}", 1, {"+", "2"}, "error 6 #0"},
        {"{x`:2`/y}", 1, {"*", "2{"}, "error 4 #1"},
        {"{x`:2`/y}", 1, {"*", "0"}, "error 8 #1"},
        {"{x`:2`/y}", 1, {":", "0"}, "error 7 #1"},
        {"{x`:2`/y}", 1, {"*", "3"}, "error 2 #-1"},
        {"{x`:2`/y}", 1, {":", "{1/2}"}, "ok"},
        // Mode 0: the two boxes after x may stay empty.
        {"{x`:2`/y}", 0, {"", "", "*", "2"}, "ok"},
        {"{x`:2`/y}", 0, {":", "2", "", ""}, "ok"},
        {"{x`:0,5`/y}", 0, {"*", "2", "", ""}, "error 9 #-1"},
        {"{x`:0,5`/y}", 0, {"", "", "*", "{1/2}"}, "ok"},
        {"{x`:0,5`/y}", 0, {"*", "", "", ""}, "error 3 #1"},
        // A fraction of a fraction.
        {"{x/`{2/3}`}", 1, {"*", "3", "2"}, "ok"},
        {"{x/`{2/3}`}", 1, {"*", "6", "4"}, "error 5 #1"},
        {"{x/`{2/3}`}", 1, {"*", "3", ""}, "error 3 #2"},
        {"{x/`{2/3}`}", 1, {"*", "3", "0"}, "error 8 #2"},
        // A negative divisor.
        {"{x`:(-2)`/y}", 1, {"-", "*", "2"}, "ok"},
        {"{x`:(-2)`/y}", 1, {"", "*", "2"}, "error 2 #0"},
        {"1-{x`:(-2)`/y}", 1, {"", "*", "2"}, "error 1 #0"},
        {"1-{x`:(-2)`/y}", 1, {"+", "*", "2"}, "ok"},
    };
    TRuleKaotaJagamised rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

}  // namespace
}  // namespace kolvik
