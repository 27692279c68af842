#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleLaena.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleLaena, FindsAndChecksTheMarking)
{
    TRuleLaena rule(nullptr);
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("1+3{2-5/7}"))), "2-10");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("3{5-2/7}+3{2/7}"))), "");
    const test::TMarkCase cases[] = {
        {"`3{2-5/7}`", "ok"},        {"`3{2/7}`", "ok"},            {"`3`", "ok"},
        {"x`-3{2/7}`", "ok"},        {"3{2/7}", "error 1 #-1"},     {"`x`", "error 0 #-1"},
        {"`{2/7}`", "error 0 #-1"},  {"`3`{2/7}", "error 8 #-1"},   {"`0`", "error 4 #-1"},
        {"`0{2/7}`", "error 4 #-1"}, {"`3`+`4`", "error 0 #-1"},
    };
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleLaena, BorrowsFromTheWholePart)
{
    TRuleLaena rule(nullptr);
    test::ExpectTemplate(rule, {"`3{2-5/7}`", 2, "??{??+2-5/7}", "?2?{?7?+2-5/7}", {7, 1}});
    test::ExpectTemplate(rule, {"`3{2-5/7}`", 1, "??{??/7}", "?2?{?7+2-5?/7}", {7, 13}});
    test::ExpectTemplate(rule, {"`3{2/7}`", 0, "??{??/7}", "?3?{?2?/7}", {7, 7}});
    test::ExpectTemplate(rule, {"`3`", 1, "??{??/??}", "??{?3?/?1?}", {7, 7, 7}});
    // As many wholes as the numerator needs, counted at once.
    test::ExpectTemplate(rule, {"`999999999999{2-999999999999/7}`", 2, "??{??+2-999999999999/7}",
                                "?857142857142?{?999999999999?+2-999999999999/7}", {7, 1}});
    // Not enough wholes: all of them, the whole part left empty.
    test::ExpectTemplate(rule, {"`2{1-20/7}`", 2, "??{??+1-20/7}", "??{?14?+1-20/7}", {7, 1}});

    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`3{2-5/7}`", 2, {"2", "7"}, "ok"},
        {"`3{2-5/7}`", 2, {"2", "6"}, "error 2 #-1"},
        {"`3{2-5/7}`", 2, {"2", ""}, "error 12 #1"},
        {"`3{2-5/7}`", 1, {"2", "7+2-5"}, "ok"},
        {"`3{2-5/7}`", 1, {"2", ""}, "error 11 #1"},
        {"`3{2/7}`", 1, {"2", "9"}, "ok"},
        {"`3{2/7}`", 1, {"4", "-5"}, "error 3 #0"},
        {"`3{2/7}`", 1, {"0", "23"}, "error 7 #0"},
        {"`3{2/7}`", 1, {"2", "9("}, "error 9 #1"},
        {"`3`", 1, {"2", "1", "1"}, "ok"},
        {"`3`", 1, {"", "3", "1"}, "ok"},
        {"`3`", 1, {"0", "3", "1"}, "error 7 #0"},
        {"`3`", 1, {"2", "1", ""}, "error 5 #2"},
        {"`3`", 1, {"2", "1", "0"}, "error 6 #2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " " << testing::PrintToString(c.typed);
    }
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("3{2-5/7}")), "2{7+2-5/7}");
}

}  // namespace
}  // namespace kolvik
