/*
 * Tests a rule that numbers the operations of an arithmetic expression in the order they are
 * carried out. The rule counts the operations, wants the whole expression marked, puts an answer
 * box on each operation sign and checks the typed numbers. In the expected texts backquotes
 * enclose the marked part, and "error 6 #1" means error code 6 at the box with index 1, with -1
 * where no single box is meant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleMaaraTJ.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

// A leading minus, a fraction bar and the whole part of a mixed number add nothing to the count,
// so {1/2}+0,5*2{1/3} gives 2. Letters, powers, equations and a product written without its sign
// raise error 0.
TEST(RuleMaaraTJ, CountsTheOperations)
{
    const struct {
        const char* text;
        const char* count;
    } cases[] = {
        {"1+2*3+4", "3"},
        {"2*(3+4)-5", "3"},
        {"-2*3", "1"},
        {"8:4:2", "2"},
        {"{1/2}+0,5*2{1/3}", "2"},
        {"2*(-3)", "1"},
        {"7", "0"},
        {"2x+1", "error 0 #-1"},
        {"2(3+4)", "error 0 #-1"},
        {"2^{3}+1", "error 0 #-1"},
        {"x=1+2", "error 0 #-1"},
    };
    for (const auto& c : cases) {
        std::string count;
        const std::string outcome = test::Outcome(
            [&] { count = std::to_string(TRuleMaaraTJ::CountOperations(*ParseAvaldis(c.text))); });
        // When the call throws, count stays empty, so the error text is compared instead.
        EXPECT_EQ(outcome == "ok" ? count : outcome, c.count) << c.text;
    }
    EXPECT_EQ(test::Outcome([] { TRuleMaaraTJ::RequireSeveralOperations(*ParseAvaldis("2*3")); }), "error 0 #-1");
    EXPECT_EQ(TRuleMaaraTJ::RequireSeveralOperations(*ParseAvaldis("2*3+1")), 2);
}

TEST(RuleMaaraTJ, FindsTheWholeExpressionOfItsTask)
{
    TProblemContext task(static_cast<int32_t>(TProblemClass::MaaraTJ));
    TRuleMaaraTJ rule(&task);
    EXPECT_EQ(test::SearchSpans(rule, "1+2*3"), "0-5");
    EXPECT_EQ(test::SearchSpans(rule, "2x+1"), "");
    // Without the task the search finds nothing, although a marking made by hand is accepted with
    // a null task.
    TRuleMaaraTJ elsewhere(nullptr);
    EXPECT_EQ(test::SearchSpans(elsewhere, "1+2*3"), "");
}

TEST(RuleMaaraTJ, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`1+2*3`", "ok"},
        {"1+`2*3`", "error 7 #-1"},
        {"1+2*3", "error 7 #-1"},
        {"`2*3`", "error 0 #-1"},
        {"`2x+1`", "error 0 #-1"},
    };
    TRuleMaaraTJ rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleMaaraTJ, PutsAnOrderBoxOnEverySign)
{
    // Boxes follow the text, while their numbers follow the order of work: in 1+2*3+4 the product
    // is 1, the left plus 2 and the right plus 3.
    const TTemplateCase cases[] = {
        {"`1+2*3+4`", 0, "1{+@??}2{*@??}3{+@??}4", "1{+@?2?}2{*@?1?}3{+@?3?}4", {7, 7, 7}},
        {"`2*(3+4)-5`", 1, "2{*@??}(3{+@??}4){-@??}5", "2{*@?2?}(3{+@?1?}4){-@?3?}5", {7, 7, 7}},
        {"`-2*3:(1-{1/2})`", 2, "-2{*@??}3{:@??}(1{-@??}{1/2})", "-2{*@?2?}3{:@?3?}(1{-@?1?}{1/2})",
         {7, 7, 7}},
    };
    test::ExpectTemplates<TRuleMaaraTJ>(cases);
}

TEST(RuleMaaraTJ, ChecksTheTypedOrder)
{
    // Mode 1 accepts only the expected order and reports the first box that differs. Mode 0 also
    // takes 3, 1, 2 for 1+2*3+4, since the product still precedes both sums, and otherwise reports
    // the operation numbered too early. A repeated number is reported at its second box.
    const TTypedCase cases[] = {
        {"`2*3+4`", 1, {"1", "2"}, "ok"},
        {"`2*3+4`", 1, {"2", "1"}, "error 6 #0"},
        {"`2*3+4`", 0, {"2", "1"}, "error 6 #1"},
        {"`1+2*3+4`", 0, {"2", "1", "3"}, "ok"},
        {"`1+2*3+4`", 0, {"3", "2", "1"}, "error 6 #2"},
        {"`1+2*3+4`", 0, {"3", "1", "2"}, "ok"},
        {"`1+2*3+4`", 1, {"3", "1", "2"}, "error 6 #0"},
        {"`2*(3+4)-5`", 0, {"2", "1", "3"}, "ok"},
        {"`2*(3+4)-5`", 0, {"1", "2", "3"}, "error 6 #0"},
        {"`8:4:2`", 1, {"2", "1"}, "error 6 #0"},
        {"`8:4:2`", 0, {"2", "1"}, "ok"},
        {"`1+2+3`", 1, {"2", "1"}, "error 6 #0"},
        {"`(1+2)*(3+4)`", 0, {"2", "3", "1"}, "ok"},
        {"`(1+2)*(3+4)`", 0, {"1", "2", "3"}, "error 6 #1"},
        {"`1+2*3+4`", 0, {"", "1", "3"}, "error 1 #0"},
        {"`1+2*3+4`", 0, {"2", "x", "3"}, "error 2 #1"},
        {"`1+2*3+4`", 0, {"2", "0", "3"}, "error 3 #1"},
        {"`1+2*3+4`", 0, {"2", "1", "4"}, "error 4 #2"},
        {"`1+2*3+4`", 0, {"2", "1", "2"}, "error 5 #2"},
    };
    TRuleMaaraTJ rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleMaaraTJ, TheSolverFillsInTheExpectedOrder)
{
    TProblemContext task(static_cast<int32_t>(TProblemClass::MaaraTJ));
    TRuleMaaraTJ rule(&task);
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("1+2*3+4")), "1{+@2}2{*@1}3{+@3}4");
}

}  // namespace
}  // namespace kolvik
