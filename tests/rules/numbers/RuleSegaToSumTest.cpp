/*
 * Exercises the rule that turns a mixed number into a sum or difference of its whole part and its
 * fraction, from the search and the marking through the template with its single sign box to the
 * judging of the typed sign.
 */
#include <gtest/gtest.h>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleSegaToSum.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleSegaToSum, FindsAMixedNumberWithNumeratorZero)
{
    TRuleSegaToSum rule(nullptr);
    // The search offers a mixed number only when its numerator is zero, so 2{1/3} gives no span,
    // yet the markings below show that the same number marked by hand is accepted.
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("2{1/3}+3{0/5}"))), "7-13");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("2{1/3}"))), "");
    const test::TMarkCase cases[] = {
        {"`2{1/3}`", "ok"},         {"x`-2{1/3}`", "ok"},          {"2{1/3}", "error 0 #-1"},
        {"`{1/3}`", "error 5 #-1"}, {"`2{1/3}`+`1{1/2}`", "error 6 #-1"},
    };
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleSegaToSum, WritesTheSumWithASignBox)
{
    TRuleSegaToSum rule(nullptr);
    for (const int32_t mode : {0, 1, 2}) {
        test::ExpectTemplate(rule, {"`2{1/3}`", mode, "2??{1/3}", "2?+?{1/3}", {10}});
        test::ExpectTemplate(rule, {"`-2{1/3}`", mode, "-2??{1/3}", "-2?-?{1/3}", {10}});
        // Inside a product the two parts need brackets, or the 2 would multiply the 1 alone; the *
        // before the bracket is not written.
        test::ExpectTemplate(rule, {"2*`1{1/2}`", mode, "2(1??{1/2})", "2(1?+?{1/2})", {10}});
    }
    const struct {
        const char* marked;
        const char* typed;
        const char* outcome;
    } cases[] = {
        {"`2{1/3}`", "+", "ok"},         {"`-2{1/3}`", "-", "ok"},          {"`2{1/3}`", "", "error 2 #0"},
        {"`2{1/3}`", "*", "error 3 #0"}, {"`-2{1/3}`", "+", "error 4 #0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), {c.typed}, nullptr, InputModeVaba); }),
                  c.outcome)
            << c.marked << " " << c.typed;
    }
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("3{0/5}")), "3+{0/5}");
}

}  // namespace
}  // namespace kolvik
