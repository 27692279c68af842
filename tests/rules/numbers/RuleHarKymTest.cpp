// Rules 10 and 11: a fraction to a decimal and a decimal to a fraction.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RuleHarToKym.h"
#include "rules/numbers/RuleKymToHar.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::SearchSpans;
using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleHarToKym, FindsAFractionBesideADecimal)
{
    const test::TSpansCase cases[] = {
        {"{1/2}x+0,3x", "0-5"},
        {"0,3x-{1/4}x", "5-10"},
        {"{1/3}x+0,3x", ""},
        {"{1/2}x+0,3x+{1/3}x", ""},
        {"{1/2}x+0,3y", ""},
        {"{1/2}x=0,3x", "0-5"},
        {"0,3x=1{1/2}x", "5-11"},
        {"{1/2}", ""},
    };
    TRuleHarToKym rule(nullptr);
    test::ExpectSpans(rule, cases);
    TProblemContext task(static_cast<int32_t>(TProblemClass::HarToKym));
    TRuleHarToKym inTask(&task);
    EXPECT_EQ(SearchSpans(inTask, "3{1/4}"), "0-6");
    EXPECT_EQ(SearchSpans(inTask, "-{1/4}"), "");
}

TEST(RuleHarToKym, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`3{1/4}`", "ok"},
        {"x`-{1/4}`", "ok"},
        {"`{1/4}`x", "ok"},
        {"3{1/4}", "error 0 #-1"},
        {"`{1/3}`", "error 2 #-1"},
        {"3`{1/4}`", "error 7 #-1"},
        {"`0,5`", "error 1 #-1"},
        {"`{1/2}`+`{1/4}`", "error 1 #-1"},
        {"`({1/4})`", "error 1 #-1"},
    };
    TRuleHarToKym rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleHarToKym, WritesTheDecimalIntoOneBox)
{
    const TTemplateCase cases[] = {
        {"`3{1/4}`", 0, "??", "?3,25?", {8}},
        {"x`-{1/4}`", 1, "x-??", "x-?0,25?", {8}},
        {"`{3/8}`x+0,5x", 2, "??x+0,5x", "?0,375?x+0,5x", {8}},
    };
    test::ExpectTemplates<TRuleHarToKym>(cases);
    const TTypedCase typed[] = {
        {"`3{1/4}`", 0, {"3,25"}, "ok"},
        {"`3{1/4}`", 0, {"3,250"}, "ok"},
        {"`3{1/4}`", 0, {""}, "error 3 #0"},
        {"`3{1/4}`", 0, {"3,2{"}, "error 4 #0"},
        {"`3{1/4}`", 0, {"{13/4}"}, "error 5 #0"},
        {"`3{1/4}`", 0, {"-3,25"}, "error 5 #0"},
        {"`3{1/4}`", 0, {"3,2"}, "error 6 #0"},
        {"x`-{1/4}`", 0, {"0,25"}, "ok"},
    };
    TRuleHarToKym rule(nullptr);
    test::ExpectTypedOutcomes(rule, typed);
    EXPECT_EQ(test::AutomaticResult(rule, "{1/2}x+0,3x"), "0,5x+0,3x");
}

TEST(RuleKymToHar, FindsADecimalBesideAFraction)
{
    const test::TSpansCase cases[] = {
        {"0,5*{1/3}", "0-3"},
        {"0,5x+{1/3}x", "0-3"},
        {"{1/3}x-0,5x", "7-10"},
        {"0,5x+{1/3}y", ""},
        {"0,5x=-{1/3}x", "0-3"},
        {"0,5*3", ""},
        {"0,5", ""},
    };
    TRuleKymToHar rule(nullptr);
    test::ExpectSpans(rule, cases);
    TProblemContext task(static_cast<int32_t>(TProblemClass::KymToHar));
    TRuleKymToHar inTask(&task);
    EXPECT_EQ(SearchSpans(inTask, "2,5"), "0-3");
    TProblemContext reciprocal(static_cast<int32_t>(TProblemClass::LeiaPoordarv));
    TRuleKymToHar inReciprocalTask(&reciprocal);
    EXPECT_EQ(SearchSpans(inReciprocalTask, "0,4"), "0-3");
}

TEST(RuleKymToHar, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`0,25`", "ok"},
        {"`3`", "ok"},
        {"x`-0,5`", "ok"},
        {"0,25", "error 0 #-1"},
        {"`{1/4}`", "error 1 #-1"},
        {"`3`{1/4}", "error 1 #-1"},
        {"`0,5`+`0,25`", "error 1 #-1"},
    };
    TRuleKymToHar rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleKymToHar, WritesAFractionOfTenths)
{
    const TTemplateCase cases[] = {
        {"`0,25`", 0, "??{??/??}", "??{?25?/?100?}", {7, 7, 7}},
        {"`2,5`", 1, "??{??/??}", "?2?{?5?/?10?}", {7, 7, 7}},
        {"`3`", 2, "??{??/??}", "?3?{??/??}", {7, 7, 7}},
        {"x`-1,05`", 0, "x-??{??/??}", "x-?1?{?5?/?100?}", {7, 7, 7}},
    };
    test::ExpectTemplates<TRuleKymToHar>(cases);
}

TEST(RuleKymToHar, AcceptsEveryEqualFraction)
{
    const TTypedCase cases[] = {
        {"`0,25`", 0, {"", "25", "100"}, "ok"},
        {"`0,25`", 0, {"", "1", "4"}, "ok"},
        {"`2,5`", 0, {"", "5", "2"}, "ok"},
        {"`3`", 0, {"3", "", ""}, "ok"},
        {"`0,25`", 0, {"", "", ""}, "error 4 #0"},
        {"`0,25`", 0, {"", "", "4"}, "error 5 #1"},
        {"`0,25`", 0, {"", "1", ""}, "error 6 #2"},
        {"`0,25`", 0, {"", "1", "0"}, "error 7 #2"},
        {"`0,25`", 0, {"0", "1", "4"}, "error 8 #0"},
        {"`0,25`", 0, {"", "1", "5"}, "error 9 #-1"},
        {"`0,25`", 0, {"", "-1", "4"}, "error 3 #1"},
        {"`0,25`", 0, {"", "1{", "4"}, "error 2 #1"},
    };
    TRuleKymToHar rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);

    // A conversion task wants the whole part kept as the whole part.
    TProblemContext task(static_cast<int32_t>(TProblemClass::KymToHar));
    TRuleKymToHar inTask(&task);
    const TTypedCase taskCases[] = {
        {"`2,5`", 0, {"", "5", "2"}, "error 10 #0"},
        {"`2,5`", 0, {"2", "1", "2"}, "ok"},
        {"`0,5`", 0, {"", "1", "2"}, "ok"},
    };
    for (const auto& c : taskCases)
        EXPECT_EQ(test::TypedOutcome(inTask, c), c.outcome) << c.marked << " " << testing::PrintToString(c.typed);
    EXPECT_EQ(test::AutomaticResult(rule, "0,5*{1/3}"), "{5/10}*{1/3}");
}

}  // namespace
}  // namespace kolvik
