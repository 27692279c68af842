#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "rules/ApplyDialogue.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleLLMurd.h"
#include "rules/ProblemContext.h"
#include "rules/RuleParamObjects.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleStepSupport.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::TTemplateCase;

TEST(RuleLLMurd, FindsTheFirstSumWithTwoNumbers)
{
    const test::TSpansCase cases[] = {
        {"{1/2}+{1/3}", "0-5 5-11"},
        {"x+2+3", "1-3 3-5"},
        {"2,5+x-1,5", "0-3 5-9"},   // integers and decimals when fractions give fewer than two
        {"2,5+{1/2}", ""},
        {"x+(1-{1/2})", "3-4 4-10"},
        {"3+2x", ""},
    };
    TRuleLLMurd rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleLLMurd, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`1+2+3`", "ok"},          // a marked sum marks its terms
        {"1`+2`+3", "error 3 #-1"},
        {"1+2+3", "error 0 #-1"},
        {"`x`+`2`", "error 1 #-1"},
        {"`2,5`+`{1/2}`", "error 28 #-1"},
        {"`2,5`+`1`", "ok"},
        {"`1`+(`2`+3)", "error 4 #-1"},
        {"`5``-{1/3}`", "ok"},
    };
    TRuleLLMurd rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleLLMurd, BuildsTheSumRowInEveryMode)
{
    const TTemplateCase cases[] = {
        // Mode 0: one box, its code by the kinds marked.
        {"`1`+`2`+3", 0, "??+3", "?3?+3", {13}},
        {"`5``-{1/3}`", 0, "??", "?4{2/3}?", {15}},
        {"`2,5`+`1`", 0, "??", "?3,5?", {14}},
        {"1`+2``+3`", 0, "1??", "1?+5?", {13}},
        {"7`+3``-3`", 0, "7??", "7??", {13}},  // the zero term is written as nothing
        // Leading terms that cancel leave the next term without its plus.
        {"`7``+3``-10`+4", 0, "??4", "??4", {13}},
        {"`7``+3``-10`-4", 0, "??-4", "??-4", {13}},
        {"`7``+3``-10`+4", 1, "????4", "????4", {10, 7}},
        {"`0,5``-0,5`+x", 2, "????x", "????x", {10, 8}},
        // Mode 1: sign, whole part, numerator (one box) and denominator.
        {"`{1/5}``+{2/5}`", 1, "??{??/??}", "??{?1+2?/?5?}", {10, 13, 7}},
        {"`{1/5}``-{2/5}`", 1, "??{??/??}", "??{?1-2?/?5?}", {10, 13, 7}},
        {"x`+1``+2`", 1, "x????", "x?+??3?", {10, 7}},
        // Mode 2: the numerator term by term; 5 - 1/3 borrows at once.
        {"`5``-{1/3}`", 2, "????{????/??}", "???4?{???2?/?3?}", {10, 7, 10, 7, 7}},
        {"`{1/5}``-{2/5}`", 2, "??{????????/??}", "??{???1??-??2?/?5?}", {10, 10, 7, 10, 7, 7}},
        {"`-2{1/3}``+{1/2}`", 0, "??", "?-2{2-3/6}?", {15}},
    };
    TRuleLLMurd rule(nullptr);
    test::ExpectTemplates(rule, cases);
}

TEST(RuleLLMurd, AsksTheCommonDenominatorAndChecksIt)
{
    test::TTypedWindowScope windows;
    TRuleLLMurd rule(nullptr);
    std::unique_ptr<TAvaldis> expression = Marked("`{1/2}``+{1/3}`");

    // Mode 0, or equal denominators: no window, one stage.
    rule.Prepare(*expression, InputModeVaba, true);
    EXPECT_EQ(rule.ParamWindow, nullptr);
    rule.Prepare(*Marked("`{1/5}``+{2/5}`"), InputModeStruktuurne, true);
    EXPECT_EQ(rule.ParamWindow, nullptr);

    rule.Prepare(*expression, InputModeStruktuurne, false);
    test::TTypedWindow* window = test::WindowOf(rule);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Label, MSG[89]);
    EXPECT_EQ(window->Editor, "??");
    EXPECT_EQ(window->Codes, TConstraintCodes{7});
    EXPECT_FALSE(window->HelpEnabled);

    const struct {
        const char* typed;
        const char* outcome;
    } cases[] = {
        {"??", "error 6 #-1"}, {"?1+?", "error 7 #-1"}, {"?99999999999999999999?", "error 7 #-1"},
        {"?0?", "error 8 #-1"}, {"?-6?", "error 8 #-1"}, {"?(6)?", "error 8 #-1"},
        {"?4?", "error 9 #-1"}, {"?6?", "ok"},          {"?12?", "ok"},
    };
    for (const auto& c : cases) {
        window->Editor = c.typed;
        std::unique_ptr<TRuleObject> object;
        EXPECT_EQ(Outcome([&] { EXPECT_TRUE(rule.CheckParamInput(*expression, InputModeStruktuurne, object)); }),
                  c.outcome)
            << c.typed;
        if (std::string(c.outcome) == "ok") {
            ASSERT_NE(dynamic_cast<TRuleLLMurdObject*>(object.get()), nullptr);
            EXPECT_EQ("?" + object->ToText() + "?", c.typed);
        }
    }

    // The window's help shows the least common denominator.
    rule.Avaldis = expression.get();
    rule.InputMode = InputModeStruktuurne;
    window->Rule = &rule;
    window->Editor = "??";
    EXPECT_TRUE(ParamWindowHelp(*window).Done);
    EXPECT_EQ(window->Editor, "?6?");
    rule.FreeParamWindow();
}

// The apply dialogue runs without a display: the window's input is refused
// until it is a multiple of the least common denominator.
TEST(RuleLLMurd, RunsTheApplyDialogueHeadless)
{
    struct THost : TApplyDialogueHost {
        bool MarkError(const ERuleException& e, const TAvaldis&) override
        {
            errors.push_back("mark " + std::to_string(e.Code));
            return false;
        }
        void ParamInputError(const ERuleException& e, const std::string& text, const TConstraintCodes&) override
        {
            errors.push_back("param " + std::to_string(e.Code) + " " + text);
        }
        void ParamKeysDropped(const std::string& text) override { errors.push_back("dropped " + text); }
        std::vector<std::string> errors;
    } host;
    std::deque<std::string> typed = {"?4?", "??", "?12?"};
    test::TTypedWindowScope windows(&typed);
    TRuleLLMurd rule(nullptr);
    std::unique_ptr<TRuleObject> object;
    const auto marked = Marked("`{1/2}``+{1/3}`");
    TApplyDialogueResult result = RunApplyDialogue(rule, *marked, InputModeStruktuurne, true, object, "", host);
    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"param 9 ?4?", "param 6 ??"}));
    EXPECT_EQ(result.Expression->TextWithEmptyBoxes(), "{{1/2}@??}+{{1/3}@??}");
    EXPECT_EQ(object->ToText(), "12");
    EXPECT_EQ(rule.ParamWindow, nullptr);

    // Cancelling leaves the step in marking.
    typed = {};
    std::unique_ptr<TRuleObject> none;
    EXPECT_EQ(RunApplyDialogue(rule, *marked, InputModeOsaline, true, none, "", host).Outcome,
              TApplyOutcome::Cancelled);
    // Mode 0 asks nothing.
    EXPECT_EQ(RunApplyDialogue(rule, *marked, InputModeVaba, true, none, "", host).Outcome, TApplyOutcome::Applied);
}

TEST(RuleLLMurd, WorksInTwoStagesWithACommonDenominator)
{
    TRuleLLMurd rule(nullptr);
    const TRuleLLMurdObject twelve(12);
    EXPECT_EQ(rule.StageCount(InputModeStruktuurne, &twelve), 2);
    EXPECT_EQ(rule.StageCount(InputModeVaba, &twelve), 1);
    EXPECT_EQ(rule.StageCount(InputModeStruktuurne, nullptr), 1);

    std::unique_ptr<TAvaldis> stage1 = Marked("`{1/2}``+{1/3}`");
    rule.Apply(stage1, InputModeStruktuurne, &twelve);
    EXPECT_EQ(stage1->TextWithEmptyBoxes(), "{{1/2}@??}+{{1/3}@??}");
    EXPECT_EQ(stage1->TextWithFilledBoxes(), "{{1/2}@?6?}+{{1/3}@?4?}");
    EXPECT_EQ(rule.JuhisState(StepStateFirstInput, stage1->TextWithEmptyBoxes()), 1);

    std::unique_ptr<TAvaldis> stage2 = Marked("`{1/2}``+{1/3}`");
    rule.ApplyStage2(stage2, {"6", "4"}, &twelve, InputModeStruktuurne);
    EXPECT_EQ(stage2->TextWithEmptyBoxes(), "??{??/12}");
    EXPECT_EQ(stage2->TextWithFilledBoxes(), "??{?6+4?/12}");
    EXPECT_EQ(rule.JuhisState(StepStateFirstInput, stage2->TextWithEmptyBoxes()), 3);
    EXPECT_EQ(rule.JuhisState(StepStateSecondInput, "{x@y}"), 3);

    const auto marked = Marked("`{1/2}``-{3/4}`");
    const TRuleLLMurdObject four(4);
    const struct {
        TStrings typed;
        const char* outcome;
    } factors[] = {
        {{"2", "1"}, "ok"}, {{"", "1"}, "error 10 #0"}, {{"2", "3"}, "error 12 #1"}, {{"2", "x+"}, "error 5 #1"},
    };
    for (const auto& c : factors)
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*marked, c.typed, &four, InputModeStruktuurne); }), c.outcome);

    const struct {
        TStrings typed;
        const char* outcome;
    } sums[] = {
        {{"", "2-3"}, "ok"}, {{"-", "3-2"}, "ok"}, {{"", "2-4"}, "error 23 #1"}, {{"", ""}, "error 25 #1"},
    };
    for (const auto& c : sums)
        EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*marked, c.typed, &four, InputModeStruktuurne, {}); }),
                  c.outcome);
}

// Each row: the marked expression, the mode, the typed boxes, the outcome.
struct TLLMurdTypedCase {
    const char* marked;
    int32_t mode;
    TStrings typed;
    const char* outcome;
};

TEST(RuleLLMurd, ChecksTheTypedSum)
{
    const TLLMurdTypedCase cases[] = {
        // Mode 0: only the value counts; a later term needs its sign.
        {"1`+2``+3`", 0, {"5"}, "error 15 #0"},
        {"1`+2``+3`", 0, {"+5"}, "ok"},
        {"1`+2``+3`", 0, {"+4+1"}, "ok"},
        {"1`+2``+3`", 0, {"+6"}, "error 17 #0"},
        {"7`+3``-3`", 0, {""}, "ok"},
        {"`3``-3`", 0, {""}, "error 21 #0"},
        {"`5``-{1/3}`", 0, {"4{2/3}"}, "ok"},
        {"`5``-{1/3}`", 0, {"{14/3}"}, "ok"},
        {"`5``-{1/3}`", 0, {"x"}, "error 5 #0"},
        // Integers in modes 1 and 2: the value and the sign of the result.
        {"`2``-5`", 1, {"-", "3"}, "ok"},
        {"`2``-5`", 1, {"", "3"}, "error 17 #0"},
        {"`2``-5`", 1, {"-", ""}, "error 21 #1"},
        {"`2``-5`", 2, {"-", "4"}, "error 17 #1"},
        {"`2``-5`", 2, {"*", "3"}, "error 13 #0"},
        {"x`+2``-2`", 1, {"", ""}, "ok"},
        {"x`+2``-1`", 1, {"", "1"}, "error 15 #0"},
        // Mode 1 without a whole part: the minus may stand in front.
        {"`{1/5}``-{2/5}`", 1, {"-", "2-1", "5"}, "ok"},
        {"`{1/5}``-{2/5}`", 1, {"", "2-1", "5"}, "error 13 #0"},
        {"`{1/5}``-{2/5}`", 1, {"", "1-3", "5"}, "error 23 #1"},
        {"`{1/5}``-{2/5}`", 1, {"", "1-2", "10"}, "error 9 #2"},
        {"`{1/5}``-{2/5}`", 1, {"", "1-2", ""}, "error 22 #2"},
        // Mode 1 with a whole part: the totals.
        {"`5``-{1/3}`", 1, {"", "4", "2", "3"}, "ok"},
        {"`5``-{1/3}`", 1, {"", "5", "-1", "3"}, "ok"},
        {"`5``-{1/3}`", 1, {"", "4", "1", "3"}, "error 17 #-1"},
        {"`5``-{1/3}`", 1, {"", "0", "14", "3"}, "error 18 #1"},
        // Mode 2: term by term.
        {"`5``-{1/3}`", 2, {"", "4", "", "2", "3"}, "ok"},
        {"`5``-{1/3}`", 2, {"", "4", "", "", "3"}, "error 25 #3"},
        {"`{1/5}``-{2/5}`", 2, {"", "", "1", "", "2", "5"}, "error 27 #3"},
        {"`{1/5}``-{2/5}`", 2, {"", "", "1", "-", "", "5"}, "error 26 #4"},
        {"`{1/5}``-{2/5}`", 2, {"", "", "1", "-", "3", "5"}, "error 24 #4"},
        {"`{1/5}``-{2/5}`", 2, {"", "", "1", "+", "2", "5"}, "error 24 #4"},
        {"`{1/5}``-{2/5}`", 2, {"-", "-", "1", "+", "2", "5"}, "ok"},
        {"`1{1/2}``-1`", 2, {"", "", "", "1", "2"}, "ok"},
        {"`1{1/2}``-1`", 2, {"", "0", "", "1", "2"}, "error 18 #1"},
        {"`1{1/2}``-1`", 2, {"", "1", "", "1", "2"}, "error 20 #1"},
    };
    TRuleLLMurd rule(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << testing::PrintToString(c.typed);
    }
}

// Mode 2 with a whole part other than 0 used to accept any sign in the sign
// box: the result's sign now has to be typed as it is.
TEST(RuleLLMurd, Mode2ChecksTheSignOfAResultWithAWholePart)
{
    const TLLMurdTypedCase cases[] = {
        {"`-5``+{1/3}`", 2, {"-", "4", "", "2", "3"}, "ok"},
        {"`-5``+{1/3}`", 2, {"", "4", "", "2", "3"}, "error 17 #0"},
        {"`-5``+{1/3}`", 2, {"+", "4", "", "2", "3"}, "error 17 #0"},
        {"`5``-{1/3}`", 2, {"-", "4", "", "2", "3"}, "error 17 #0"},
        {"`5``-{1/3}`", 2, {"+", "4", "", "2", "3"}, "ok"},
        {"x`+5``-{1/3}`", 2, {"-", "4", "", "2", "3"}, "error 17 #0"},
        // Whole part 0: the minus may still move into the numerator.
        {"`1``-{4/3}`", 2, {"-", "", "", "1", "3"}, "ok"},
    };
    TRuleLLMurd rule(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " typed " << testing::PrintToString(c.typed);
    }
}

// Fractions of one denominator (type 17) have no rule that borrows for a
// mixed number's numerator later: a whole added to fractions there gives the
// numerators' total at once, paid from the whole part.
TEST(RuleLLMurd, AddsAWholeToFractionsOfOneDenominatorAsOneNumerator)
{
    TProblemContext sameDenominator(static_cast<int32_t>(TProblemClass::YhenimelisedMurrud));
    const struct {
        const TProblemContext* problem;
        const char* text;
        const char* result;
    } cases[] = {
        {&sameDenominator, "{20/29}+{15/29}-1", "{6/29}"},  // the whole part does not pay: the sign turns
        {&sameDenominator, "1-{20/29}-{15/29}", "-{6/29}"},
        {&sameDenominator, "{19/36}+1-{30/36}", "{25/36}"},
        {&sameDenominator, "{12/25}-{21/25}+1", "{16/25}"},
        {&sameDenominator, "1-{5/24}-{19/24}", "{0/24}"},
        {&sameDenominator, "{5/29}-{20/29}-1", "-1{15/29}"},
        {&sameDenominator, "{20/29}+{15/29}+1", "2{6/29}"},  // a total over the denominator carries
        {&sameDenominator, "-{20/29}-{15/29}-1", "-2{6/29}"},
        {&sameDenominator, "{35/29}+1", "2{6/29}"},
        {&sameDenominator, "{20/29}+{9/29}+1", "2{0/29}"},
        {&sameDenominator, "{1/5}+{2/5}", "{1+2/5}"},  // no whole: term by term as before
        // Elsewhere a later rule borrows, and the numerators stay term by term.
        {nullptr, "{20/29}+{15/29}-1", "-1{-20-15/29}"},
        {nullptr, "1-{5/24}-{19/24}", "1{-5-19/24}"},
        {nullptr, "{35/29}+1", "1{35/29}"},
    };
    for (const auto& c : cases) {
        TRuleLLMurd rule(c.problem);
        EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis(c.text)), c.result) << c.text;
    }
    // The boxes of each mode hold the total, and the typed checks take it.
    const TTemplateCase templates[] = {
        {"`{20/29}``+{15/29}``-1`", 0, "??", "?{6/29}?", {15}},
        {"`{20/29}``+{15/29}``-1`", 1, "????{??/??}", "????{?6?/?29?}", {10, 7, 13, 7}},
        {"`{20/29}``+{15/29}``-1`", 2, "????{????/??}", "????{???6?/?29?}", {10, 7, 10, 7, 7}},
    };
    for (const TTemplateCase& c : templates) {
        TRuleLLMurd rule(&sameDenominator);
        test::ExpectTemplate(rule, c);
    }
    // The typed whole part's box must hold the whole part the rule writes:
    // a mixed number whose fraction part is negative or improper is refused
    // even where its value is right (code 20, the whole part). In mode 0
    // the rule checks the value; such a mixed number is refused there by
    // the check of every rule's typed result (rules/TypedMixedNumbers.h,
    // tests/session/TypedMixedNumberFormTest.cpp).
    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* outcome;
    } typed[] = {
        {"`{19/36}``+1``-{30/36}`", 0, {"{25/36}"}, "ok"},
        {"`{19/36}``+1``-{30/36}`", 0, {"{50/72}"}, "ok"},
        {"`{20/29}``+{15/29}``-1`", 0, {"{6/29}"}, "ok"},
        {"`{20/29}``+{15/29}``+1`", 0, {"2{6/29}"}, "ok"},
        {"`{20/29}``+{15/29}``+1`", 0, {"{64/29}"}, "ok"},
        {"`{19/36}``+1``-{30/36}`", 1, {"", "", "25", "36"}, "ok"},
        {"`{19/36}``+1``-{30/36}`", 1, {"", "1", "-11", "36"}, "error 20 #1"},
        {"`{20/29}``+{15/29}``-1`", 2, {"-", "", "-", "6", "29"}, "ok"},
        {"`{20/29}``+{15/29}``-1`", 2, {"-", "1", "-", "35", "29"}, "error 20 #1"},
    };
    for (const auto& c : typed) {
        TRuleLLMurd rule(&sameDenominator);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << testing::PrintToString(c.typed);
    }
    // Elsewhere such a mixed number is a right step that a later rule goes on
    // from.
    TRuleLLMurd elsewhere(nullptr);
    EXPECT_EQ(Outcome([&] { elsewhere.CheckTypedResult(*Marked("`{19/36}``+1``-{30/36}`"), {"1{-11/36}"}, nullptr, 0); }),
              "ok");
}

TEST(RuleLLMurd, AppliesItselfAutomatically)
{
    TRuleLLMurd rule(nullptr);
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"{1/2}+{1/3}", "{3+2/6}"},
        {"5-{1/3}", "4{2/3}"},
        {"x+2-2", "x"},
        {"2,5+x-1,5", "1+x"},
        // The whole units a negative numerator borrows are counted at once.
        {"999999999999-{999999999997/3}", "666666666666{2/3}"},
        // A whole part that does not pay the numerator: the value's sign
        // in front, the numerator without a minus.
        {"2-{7/3}", "-{1/3}"},
        {"-1+{3/2}", "{1/2}"},
        {"x-1+{3/2}", "x+{1/2}"},
        {"x+1-{3/2}", "x-{1/2}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis(c.text)), c.result) << c.text;
}

}  // namespace
}  // namespace kolvik
