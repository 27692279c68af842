#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleLiigmurruks.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleLiigmurruks, FindsAndChecksTheMarking)
{
    TRuleLiigmurruks rule(nullptr);
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("x+2{1/3}"))), "2-8");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("{7/3}+3"))), "");
    const test::TMarkCase cases[] = {
        {"`2{1/3}`", "ok"},       {"x`-2{1/3}`", "ok"},         {"`3`", "ok"},
        {"2{1/3}", "error 0 #-1"}, {"`x`", "error 10 #-1"},      {"`{1/3}`", "error 10 #-1"},
        {"`3`+`2{1/3}`", "error 11 #-1"}, {"`2`{1/3}", "error 1 #-1"}, {"`0`", "error 2 #-1"},
        {"`0{1/3}`", "error 3 #-1"},
    };
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleLiigmurruks, BuildsAndChecksTheImproperFraction)
{
    TRuleLiigmurruks rule(nullptr);
    for (const int32_t mode : {0, 1, 2}) {
        test::ExpectTemplate(rule, {"x`-2{1/3}`", mode, "x-{??/??}", "x-{?7?/?3?}", {7, 7}});
        test::ExpectTemplate(rule, {"`3`", mode, "{??/??}", "{?3?/?1?}", {7, 7}});
    }
    const struct {
        const char* marked;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`2{1/3}`", {"7", "3"}, "ok"},
        {"`2{1/3}`", {"14", "6"}, "error 9 #-1"},   // no expanding within this rule
        {"`2{1/3}`", {"8", "3"}, "error 7 #-1"},
        {"`2{1/3}`", {"", "3"}, "error 4 #0"},
        {"`2{1/3}`", {"7", ""}, "error 5 #1"},
        {"`2{1/3}`", {"7", "3("}, "error 6 #1"},
        {"`2{1/3}`", {"7", "0"}, "error 8 #-1"},
        {"`3`", {"6", "2"}, "ok"},                  // an integer may become any fraction of its value
        {"`3`", {"3", "1"}, "ok"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, InputModeVaba); }),
                  c.outcome)
            << c.marked << " " << testing::PrintToString(c.typed);
    }
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("1+2{1/3}")), "1+{7/3}");
    // The "*" the mixed number needed goes where the fraction reads side by
    // side with the factor after it.
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("1{1/2}*x")), "{3/2}x");
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("x*1{1/2}")), "x*{3/2}");
}

}  // namespace
}  // namespace kolvik
