/*
 * Exercises the cancelling of common factors in a fraction, which goes in two stages. In the
 * first, the marked factors stay in view beside boxes for what remains of them, and the typed
 * remainders are judged; in the second, the remainders take the factors' places. Mode 0 has one
 * box for each side of the bar, while modes 1 and 2 give each marked factor its own, so the two
 * kinds of input are judged by different checks with different error codes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/RuleStepSupport.h"
#include "rules/numbers/RuleTaanda.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::TTemplateCase;

TEST(RuleTaanda, FindsTheFactorsThatCancel)
{
    // Spans are half-open offsets into the text, one for each factor that takes part. In {2*3*5/6}
    // the 5 at offset 5 is left out because it shares nothing with 6. In {0*3/2*3} the zero alone
    // answers for both factors below, so the 3 above gets no span.
    const test::TSpansCase cases[] = {
        {"{6/8}", "1-2 3-4"},
        {"{3/7}", ""},
        {"{2*3*5/6}", "1-2 3-4 7-8"},
        {"{5:3/6}", ""},          // a divisor takes no part
        {"x+{4/6}", "3-4 5-6"},
        {"{2x/4}", "1-2 4-5"},
        {"{1/2}", ""},
        // A zero above the bar cancels every factor below it.
        {"{0/5}", "1-2 3-4"},
        {"{0*3/2*3}", "1-2 5-6 7-8"},
        {"{0/1}", ""},
    };
    TRuleTaanda rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleTaanda, ChecksTheMarking)
{
    // Each marked factor must share something with the other side, not just the two products. With
    // 3 marked above and 2*9 below, 3 and 18 have a common factor, but the 2 has none with 3,
    // hence error 5. A marked 1 gets a code of its own, error 3.
    const test::TMarkCase cases[] = {
        {"`{6/8}`", "ok"},
        {"{`6`/`8`}", "ok"},
        {"{6/8}", "error 0 #-1"},
        {"`3`+{6/8}", "error 1 #-1"},
        {"{`6`/8}", "error 1 #-1"},        // nothing below the bar
        {"{`3`/`7`}", "error 4 #-1"},
        {"{`1*`6/`8`}", "error 3 #-1"},
        {"{`0*`6/`8`}", "ok"},             // a zero above the bar shares every factor below it
        {"`{0/5}`", "ok"},
        {"{`6`/`0*`8`}", "error 2 #-1"},
        {"{6*`3`/`2*9`}", "error 5 #-1"},
        {"{6`:3`/`9`}", "error 1 #-1"},    // a divisor, marked with its sign
        {"{`2x`/`4`}", "error 1 #-1"},
        {"`{6/8}`+`{2/4}`", "error 1 #-1"},
    };
    TRuleTaanda rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleTaanda, WritesTheReductions)
{
    // In mode 0 the box stands at the last marked factor of its side and takes the remainder of
    // the whole marked product: 4*6=24 and 8*9=72 share 24, which leaves 1 and 3.
    const TTemplateCase cases[] = {
        {"`{6/8}`", 1, "{{6#??}/{8_??}}", "{{6#?3?}/{8_?4?}}", {7, 7}},
        {"`{6/8}`", 0, "{{6#??}/{8_??}}", "{{6#?3?}/{8_?4?}}", {19, 19}},
        {"{`2*3`*5/`6`}", 2, "{{2#??}*{3#??}*5/{6_??}}", "{{2#?1?}*{3#?1?}*5/{6_?1?}}", {7, 7, 7}},
        {"{`4*6`/`8*9`}", 0, "{{4#}*{6#??}/{8_}*{9_??}}", "{{4#}*{6#?1?}/{8_}*{9_?3?}}", {19, 19}},
    };
    TRuleTaanda rule(nullptr);
    EXPECT_EQ(rule.StageCount(InputModeVaba, nullptr), 2);
    test::ExpectTemplates(rule, cases);
}

TEST(RuleTaanda, ChecksEachRemainderInModes1And2)
{
    // What is removed must be equal on both sides: 2 and 4 divide 6 and 8, but take out 3 above
    // and 2 below, hence error 11. An empty box counts as 1 if another box of its side is filled:
    // "", 1 over 1 removes 6 from both, while a 2 below removes only 3.
    const struct {
        const char* marked;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`{6/8}`", {"3", "4"}, "ok"},
        {"`{6/8}`", {"6", "8"}, "ok"},  // nothing removed
        {"`{6/8}`", {"2", "4"}, "error 11 #-1"},
        {"`{6/8}`", {"12", "16"}, "error 9 #0"},
        {"`{6/8}`", {"5", "4"}, "error 10 #0"},
        {"`{6/8}`", {"", "4"}, "error 6 #0"},
        {"`{6/8}`", {"3", ""}, "error 6 #1"},
        {"`{6/8}`", {"3(", "4"}, "error 7 #0"},
        {"`{6/8}`", {"0", "4"}, "error 8 #0"},
        {"`{0/5}`", {"0", "1"}, "ok"},   // a zero stays zero, whatever goes below the bar
        {"`{0/5}`", {"0", ""}, "error 6 #1"},
        {"`{0/10}`", {"0", "2"}, "ok"},
        {"`{0/5}`", {"1", "1"}, "error 9 #0"},
        {"`{0/5}`", {"0", "2"}, "error 10 #1"},
        {"`{0/5}`", {"0", "0"}, "error 8 #1"},
        {"{`2*3`*5/`6`}", {"", "1", "1"}, "ok"},
        {"{`2*3`*5/`6`}", {"", "1", "2"}, "error 11 #-1"},
    };
    TRuleTaanda rule(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, InputModeOsaline); }),
                  c.outcome)
            << c.marked << " " << testing::PrintToString(c.typed);
    }
}

TEST(RuleTaanda, ChecksBothSidesInMode0)
{
    // Here leaving 6 and 8 as they are is refused with error 12, though modes 1 and 2 accept it.
    // 12 and 16 keep the value but grow, which is error 14. Error 11 names a box when that side's
    // number is no divisor, as 4 is not of 6, and names none when both divide but the removed
    // factors differ.
    const struct {
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {{"3", "4"}, "ok"},          {{"3*1", "4"}, "ok"},          {{"6", "8"}, "error 12 #-1"},
        {{"12", "16"}, "error 14 #-1"}, {{"2", "4"}, "error 11 #-1"}, {{"4", "4"}, "error 11 #0"},
        {{"3", "5"}, "error 11 #1"},  {{"", "4"}, "error 6 #0"},     {{"x(", ""}, "error 7 #0"},
        {{"0", "4"}, "error 13 #0"},
    };
    TRuleTaanda rule(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked("`{6/8}`"), c.typed, nullptr, InputModeVaba); }),
                  c.outcome)
            << testing::PrintToString(c.typed);
    }
    // A zero above the bar stays zero and takes up what is removed below it.
    const struct {
        TStrings typed;
        const char* outcome;
    } zero[] = {
        {{"0", "1"}, "ok"},            {{"0*3", "1"}, "ok"},         {{"0", "5"}, "error 12 #-1"},
        {{"1", "1"}, "error 11 #0"},   {{"0", "2"}, "error 11 #1"},  {{"0", "10"}, "error 11 #1"},
        {{"0", "0"}, "error 13 #1"},
    };
    for (const auto& c : zero) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked("`{0/5}`"), c.typed, nullptr, InputModeVaba); }),
                  c.outcome)
            << "{0/5} " << testing::PrintToString(c.typed);
    }
}

TEST(RuleTaanda, Stage2PutsTheRemaindersInPlace)
{
    // The empty box may be either one of its side: "", 1 and 1, "" both end as {1*5/1}. A typed 1
    // stays in the row as a factor, while an empty remainder drops out, as the 2 does in
    // {5*2/4*x}.
    const struct {
        const char* marked;
        int32_t mode;
        TStrings firstStage;
        const char* row;
    } cases[] = {
        {"`{6/8}`", 1, {"3", "4"}, "{3/4}"},
        {"`{6/8}`", 0, {"3", "4"}, "{3/4}"},
        {"{`2*3`*5/`6`}", 1, {"", "1", "1"}, "{1*5/1}"},
        {"{`2*3`*5/`6`}", 1, {"1", "", "1"}, "{1*5/1}"},
        {"{5*`2`/`4`*x}", 1, {"", "2"}, "{5/2*x}"},
        {"{`4*6`/`8*9`}", 0, {"1", "3"}, "{1/3}"},
        {"{-`2*3`/`6`}", 1, {"", "1", "1"}, "{-1/1}"},  // the product keeps its minus
        {"`{0/5}`", 0, {"0", "1"}, "{0/1}"},
        {"`{0/5}`", 1, {"0", "1"}, "{0/1}"},
    };
    TRuleTaanda rule(nullptr);
    for (const auto& c : cases) {
        std::unique_ptr<TAvaldis> expression = Marked(c.marked);
        // The expression is handed over as the owning pointer itself, so the call can replace the
        // whole tree; each case therefore parses its own.
        rule.ApplyStage2(expression, c.firstStage, nullptr, c.mode);
        EXPECT_EQ(expression->TextWithEmptyBoxes(), c.row) << c.marked;
        // The boxes' constraint codes belong to the first stage and must not outlive it.
        EXPECT_TRUE(expression->GetConstraintCodes().empty()) << c.marked;
    }
}

TEST(RuleTaanda, AppliesItselfAutomatically)
{
    TRuleTaanda rule(nullptr);
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{6/8}")), "{3/4}");
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{2*3*5/6}")), "{1*5/1}");
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{0/5}")), "{0/1}");
}

}  // namespace
}  // namespace kolvik
