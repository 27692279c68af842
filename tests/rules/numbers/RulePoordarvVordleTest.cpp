// Rules 12 and 15: the reciprocal of a number and the comparison of two.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RulePoordarv.h"
#include "rules/RuleStepSupport.h"
#include "rules/numbers/RuleVordleMurde.h"

namespace kolvik {
namespace {

using test::SearchSpans;
using test::TTemplateCase;
using test::TTypedCase;

TEST(RulePoordarv, FindsOnlyAnIntegerOrFractionOfAReciprocalTask)
{
    TProblemContext task(static_cast<int32_t>(TProblemClass::LeiaPoordarv));
    TRulePoordarv rule(&task);
    EXPECT_EQ(SearchSpans(rule, "{3/4}"), "0-5");
    EXPECT_EQ(SearchSpans(rule, "7"), "0-1");
    EXPECT_EQ(SearchSpans(rule, "2{1/3}"), "");
    EXPECT_EQ(SearchSpans(rule, "0,4"), "");
    EXPECT_EQ(SearchSpans(rule, "-{3/4}"), "");
    TRulePoordarv withoutTask(nullptr);
    EXPECT_EQ(SearchSpans(withoutTask, "{3/4}"), "");
}

TEST(RulePoordarv, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"{3/4}", "ok"},
        {"`{3/4}`", "ok"},
        {"-2{1/3}", "ok"},
        {"`-`2{1/3}", "error 11 #-1"},
        {"0", "error 2 #-1"},
        {"{3/4}+1", "error 1 #-1"},
        {"({3/4})", "error 1 #-1"},
    };
    TRulePoordarv rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RulePoordarv, BuildsTheReciprocalAsAMixedNumber)
{
    const TTemplateCase cases[] = {
        {"{3/4}", 0, "??{??/??}", "??{?4?/?3?}", {7, 7, 7}},
        {"5", 1, "??{??/??}", "??{?1?/?5?}", {7, 7, 7}},
        {"2{1/3}", 2, "??{??/??}", "??{?3?/?7?}", {7, 7, 7}},
        {"0,5", 0, "??{??/??}", "?2?{??/??}", {7, 7, 7}},
        {"0,4", 0, "??{??/??}", "?2?{?1?/?2?}", {7, 7, 7}},
        {"-{3/4}", 0, "-??{??/??}", "-??{?4?/?3?}", {7, 7, 7}},
    };
    test::ExpectTemplates<TRulePoordarv>(cases);
}

TEST(RulePoordarv, AcceptsEveryEqualForm)
{
    const TTypedCase cases[] = {
        {"{3/4}", 0, {"", "4", "3"}, "ok"},
        {"{3/4}", 0, {"1", "1", "3"}, "ok"},
        {"{3/4}", 0, {"", "8", "6"}, "ok"},
        {"-{3/4}", 0, {"", "4", "3"}, "ok"},
        {"0,5", 0, {"2", "", ""}, "ok"},
        {"{3/4}", 0, {"", "", ""}, "error 9 #0"},
        {"{3/4}", 0, {"", "", "3"}, "error 3 #-1"},
        {"{3/4}", 0, {"", "4", ""}, "error 4 #-1"},
        {"{3/4}", 0, {"", "4", "0"}, "error 6 #-1"},
        {"{3/4}", 0, {"0", "4", "3"}, "error 10 #-1"},
        {"{3/4}", 0, {"", "-4", "3"}, "error 5 #1"},
        {"{3/4}", 0, {"", "4", "3{"}, "error 8 #2"},
        {"{3/4}", 0, {"", "3", "4"}, "error 7 #-1"},
    };
    TRulePoordarv rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
    TProblemContext task(static_cast<int32_t>(TProblemClass::LeiaPoordarv));
    TRulePoordarv inTask(&task);
    EXPECT_EQ(test::AutomaticResult(inTask, "{3/4}"), "{4/3}");
    EXPECT_EQ(test::AutomaticResult(inTask, "7"), "{1/7}");
}

TEST(RuleVordleMurde, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"{1/2} 0,5", "ok"},
        {"`{1/2} 0,5`", "ok"},
        {"`{1/2}` 0,5", "error 4 #-1"},
        {"{1/2}", "error 0 #-1"},
        {"1 2 3", "error 0 #-1"},
        {"x 2", "error 1 #-1"},
        {"2 (3)", "error 1 #-1"},
    };
    TRuleVordleMurde rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
    EXPECT_EQ(SearchSpans(rule, "{1/2} 0,5"), "0-9");
}

TEST(RuleVordleMurde, TypesTheRelation)
{
    const TTemplateCase cases[] = {
        {"{1/2} 0,5", 0, "{1/2}??0,5", "{1/2}?=?0,5", {9}},
        {"{2/3} 0,6", 1, "{2/3}??0,6", "{2/3}?>?0,6", {9}},
        {"-1 2{1/2}", 2, "-1??2{1/2}", "-1?<?2{1/2}", {9}},
    };
    test::ExpectTemplates<TRuleVordleMurde>(cases);
    const TTypedCase typed[] = {
        {"{2/3} 0,6", 0, {">"}, "ok"},
        {"{2/3} 0,6", 0, {"<"}, "error 3 #0"},
        {"{2/3} 0,6", 0, {"="}, "error 3 #0"},
        {"{2/3} 0,6", 0, {"<="}, "error 2 #0"},
        {"{2/3} 0,6", 0, {""}, "error 2 #0"},
    };
    TRuleVordleMurde rule(nullptr);
    test::ExpectTypedOutcomes(rule, typed);
    EXPECT_EQ(test::AutomaticResult(rule, "{2/3} 0,6"), "{2/3}>0,6");
}

}  // namespace
}  // namespace kolvik
