#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RuleKJMurd.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleKJMurd, FindsNumbersOfOneProduct)
{
    const test::TSpansCase cases[] = {
        {"2*3*0,5", "0-1 2-3"},
        {"6*0,5", "0-1 2-5"},
        {"{1/2}*{1/3}", "0-5 6-11"},
        {"x+2*(-3)", "2-3 4-8"},
        {"1,5*{1/2}", ""},
        {"2x", ""},
        {"x+2", ""},
    };
    TRuleKJMurd rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleKJMurd, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`2*3`", "ok"},
        {"`-2*3`", "ok"},
        {"`2`x`*3`", "ok"},
        {"2*3", "error 0 #-1"},
        {"2`*`3", "error 1 #0"},
        {"`2*x`", "error 1 #-1"},
        {"`2`*x", "error 3 #-1"},
        {"`2`*(`3`)", "error 2 #-1"},
        {"`2`*(3*`4`)", "error 4 #-1"},
        {"`0,5*{1/2}`", "error 19 #-1"},
        {"`2:0`", "error 5 #-1"},
    };
    TRuleKJMurd rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleKJMurd, BuildsTheResultTemplate)
{
    const TTemplateCase cases[] = {
        {"`1:3`", 0, "????", "???{1/3}?", {10, 6}},
        {"`10:3`", 1, "????", "???3{1/3}?", {10, 6}},
        {"`0,5*0,5`", 2, "????", "???0,25?", {10, 6}},
        {"`-2*3`", 0, "????", "?-??6?", {10, 6}},
        {"1+`2*3`", 0, "1????", "1?+??6?", {10, 6}},
        {"x`*2*3`", 0, "??x????", "??x?*??6?", {10, 11, 6}},
        {"`{1/2}*{1/3}`", 0, "????", "???{1*1/2*3}?", {10, 20}},
        {"`{1/2}*{1/3}`", 1, "??{??*??/??*??}", "??{?1?*??/?2?*?3?}", {10, 7, 7, 7, 7}},
        {"1-2`*{3/4}*5`", 1, "1??2??{??*??/??*??}", "1?-?2?*?{?3?*?5?/?4?*??}", {10, 11, 7, 7, 7, 7}},
        {"`2{1/3}:{1/2}`", 2, "??{??*??/??*??}", "??{?7?*?2?/?3?*??}", {10, 7, 7, 7, 7}},
    };
    test::ExpectTemplates<TRuleKJMurd>(cases);
}

TEST(RuleKJMurd, ChecksASingleResult)
{
    const TTypedCase cases[] = {
        {"`1:3`", 0, {"", "{1/3}"}, "ok"},
        {"`10:3`", 0, {"", "3{1/3}"}, "ok"},
        {"`10:3`", 0, {"", "{10/3}"}, "ok"},
        {"`10:3`", 0, {"", "3"}, "error 10 #1"},
        {"`10:3`", 0, {"-", "3{1/3}"}, "error 10 #0"},
        {"`10:3`", 0, {"", "-3"}, "error 12 #1"},
        {"`10:3`", 0, {"", "{10/0}"}, "error 13 #1"},
        {"`1:3`", 0, {"", "0{1/3}"}, "error 14 #1"},
        {"`10:3`", 0, {"", ""}, "error 9 #1"},
        {"`10:3`", 0, {"", "3{"}, "error 11 #1"},
        {"`10:3`", 0, {"*", "3"}, "error 6 #-1"},
        {"`0*5`", 0, {"", ""}, "ok"},
        {"1+`2*3`", 0, {"", "6"}, "error 8 #0"},
        {"1+`2*3`", 0, {"+", "6"}, "ok"},
        {"`-2*3`", 0, {"-", "6"}, "ok"},
        {"x`*2*3`", 0, {"", "", "6"}, "error 8 #1"},
        {"x`*2*3`", 0, {"", "+", "6"}, "error 6 #1"},
        {"x`*2*3`", 0, {"", ":", "{1/6}"}, "ok"},
        {"x`*2*3`", 0, {"", ":", "6"}, "error 10 #2"},
        {"x`*2*3`", 0, {"", ":", "0"}, "error 5 #2"},
        {"`{1/2}:3`", 0, {"", "{1/6}"}, "ok"},
        {"`{1/2}:3`", 0, {"", "{1*1/2*3}"}, "ok"},
        {"`{1/2}:3`", 0, {"", "{{1/2}/3}"}, "error 21 #1"},
        {"`{1/2}:3`", 0, {"", "{1/5}"}, "error 10 #1"},
        {"x`*{1/2}:3`", 0, {"", ":", "6"}, "ok"},
    };
    TRuleKJMurd rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

// A ":" typed into the operator box asks for 1 divided by the result, also
// for a negative result: x*(-2)*3 is x*-6 or x:-{1/6}.
TEST(RuleKJMurd, TheReciprocalOfANegativeResultKeepsItsSign)
{
    const TTypedCase cases[] = {
        {"x`*(-2)*3`", 0, {"-", "*", "6"}, "ok"},
        {"x`*(-2)*3`", 0, {"-", ":", "{1/6}"}, "ok"},
        {"x`*(-2)*3`", 0, {"", ":", "{1/6}"}, "error 10 #0"},
        {"x`*(-2)*3`", 0, {"-", ":", "{1/3}"}, "error 10 #2"},
        {"x`*(-2)*{1/3}`", 0, {"-", ":", "{3/2}"}, "ok"},
        {"x`*(-2)*{1/3}`", 0, {"+", ":", "{3/2}"}, "error 10 #2"},
    };
    TRuleKJMurd rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleKJMurd, ChecksTheFactorsOfAFraction)
{
    const TTypedCase cases[] = {
        {"`{1/2}*{1/3}`", 1, {"", "1", "", "2", "3"}, "ok"},
        {"`{1/2}*{1/3}`", 1, {"", "1", "1", "2", "3"}, "ok"},
        {"`{1/2}*{1/3}`", 1, {"", "", "", "2", "3"}, "error 15 #1"},
        {"`{1/2}*{1/3}`", 1, {"", "2", "", "4", "3"}, "error 20 #1"},
        {"`{1/2}*{1/3}`", 1, {"", "1", "", "2", "4"}, "error 18 #4"},
        {"`{1/2}*{1/3}`", 1, {"", "1", "", "", "3"}, "error 15 #3"},
        {"`{1/2}*{1/3}`", 1, {"", "1", "", "0", "3"}, "error 5 #3"},
        {"`{1/2}*{1/3}`", 1, {"", "-1", "", "2", "3"}, "error 16 #1"},
        {"`{1/2}*{1/3}`", 1, {"-", "1", "", "2", "3"}, "error 17 #1"},
        {"`{1/2}*{1/3}`", 1, {"", "1", "", "", ""}, "error 15 #3"},
        {"1-2`*{3/4}*5`", 1, {"-", "*", "3", "5", "4", ""}, "ok"},
        {"1-2`*{3/4}*5`", 1, {"", "*", "3", "5", "4", ""}, "error 8 #0"},
        {"1-2`*{3/4}*5`", 1, {"-", ":", "4", "1", "3", "5"}, "ok"},
        {"1-2`*{3/4}*5`", 1, {"-", ":", "3", "5", "4", ""}, "error 18 #2"},
    };
    TRuleKJMurd rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleKJMurd, DropsEmptyFactorBoxesWhenTheStepIsComplete)
{
    TRuleKJMurd rule(nullptr);
    std::unique_ptr<TAvaldis> expression = test::Marked("1-2`*{3/4}*5`");
    ASSERT_TRUE(rule.CompleteResult(expression, {"-", "*", "3", "5", "4", ""}, nullptr, 1));
    EXPECT_EQ(expression->GetText(), "1-2*{3*5/4}");
    expression = test::Marked("`{1/2}*{1/3}`");
    ASSERT_TRUE(rule.CompleteResult(expression, {"", "1", "", "2", "3"}, nullptr, 1));
    EXPECT_EQ(expression->GetText(), "{1/2*3}");
    expression = test::Marked("`1:3`");
    EXPECT_FALSE(rule.CompleteResult(expression, {"", "{1/3}"}, nullptr, 0));
}

TEST(RuleKJMurd, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"1:3", "{1/3}"},
        {"10:3", "3{1/3}"},
        {"2*3*0,5", "6*0,5"},
        {"6*0,5", "3"},
        {"-2*3", "-6"},
        {"1+2*3", "1+6"},
        {"x:2*3", "x*1,5"},
        {"{1/2}*{1/3}", "{1*1/2*3}"},
        // What followed the last number side by side follows the result so
        // where it reads with it as with that number; a division stays.
        {"28*2y", "56y"},
        {"x*28*2y^{2}", "x*56y^{2}"},
        {"28*2(a+b)", "56(a+b)"},
        {"6:2y", "3:y"},
        {"28*2*y", "56*y"},
        // A marked "*" kept between other factors goes where they now read
        // side by side; after a ":" it keeps the factor multiplied.
        {"3x*2y", "6xy"},
        {"-{8/3}v^{2}*{7/4}c", "-{8*7/3*4}v^{2}c"},
        {"a:x*3*2y", "a:x*6y"},
    };
    for (const auto& c : cases) {
        TRuleKJMurd rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.next) << c.text;
    }
}

}  // namespace
}  // namespace kolvik
