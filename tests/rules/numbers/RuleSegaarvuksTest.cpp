#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleSegaarvuks.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleSegaarvuks, FindsAndChecksTheMarking)
{
    TRuleSegaarvuks rule(nullptr);
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("{2/3}+{7/3}"))), "6-11");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("1{5/3}"))), "0-6");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("1{2/3}"))), "");
    const test::TMarkCase cases[] = {
        {"`{7/3}`", "ok"},          {"x`-{7/3}`", "ok"},         {"`1{5/3}`", "ok"},
        {"{7/3}", "error 0 #-1"},   {"`{2/3}`", "error 1 #-1"},  {"`1{2/3}`", "error 1 #-1"},
        {"`3`", "error 1 #-1"},     {"1`{5/3}`", "error 2 #-1"}, {"`{7/3}`+`{8/3}`", "error 1 #-1"},
    };
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleSegaarvuks, BuildsAndChecksTheMixedNumber)
{
    TRuleSegaarvuks rule(nullptr);
    test::ExpectTemplate(rule, {"`{7/3}`", 1, "??{??/??}", "?2?{?1?/?3?}", {7, 7, 7}});
    test::ExpectTemplate(rule, {"`{6/3}`", 0, "??{??/??}", "?2?{??/??}", {7, 7, 7}});
    test::ExpectTemplate(rule, {"`1{5/3}`", 2, "??{??/??}", "?2?{?2?/?3?}", {7, 7, 7}});
    const struct {
        const char* marked;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`{7/3}`", {"2", "1", "3"}, "ok"},
        {"`{7/3}`", {"1", "4", "3"}, "ok"},            // the whole part grew, the denominator stayed
        {"`{7/3}`", {"1", "8", "6"}, "error 6 #-1"},
        {"`{7/3}`", {"0", "7", "3"}, "error 5 #-1"},
        {"`{7/3}`", {"2", "2", "3"}, "error 4 #-1"},
        {"`{7/3}`", {"", "", ""}, "error 10 #-1"},
        {"`{7/3}`", {"2", "1", ""}, "error 11 #-1"},
        {"`{7/3}`", {"2", "", "3"}, "error 12 #-1"},
        {"`{7/3}`", {"", "1", "3"}, "error 3 #-1"},
        {"`{7/3}`", {"2", "1", "0"}, "error 7 #-1"},
        {"`{7/3}`", {"2", "1(", "3"}, "error 8 #-1"},
        {"`{7/3}`", {"2", "-1", "3"}, "error 9 #-1"},
        {"`{6/3}`", {"2", "", ""}, "ok"},              // the empty fraction may stay empty
        {"`{6/3}`", {"2", "0", "5"}, "ok"},
        {"`1{5/3}`", {"2", "2", "3"}, "ok"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, InputModeVaba); }),
                  c.outcome)
            << c.marked << " " << testing::PrintToString(c.typed);
    }
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{7/3}")), "2{1/3}");
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{6/3}")), "2");
}

}  // namespace
}  // namespace kolvik
