#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/FileExceptions.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleAuto.h"
#include "rules/numbers/RuleLaienda.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// Task contexts of the types the rule asks after.
struct TContexts {
    TContexts() { expand.ExpandTarget = 20; }
    TProblemContext expand{static_cast<int32_t>(TProblemClass::Laienda)};
    TProblemContext row{static_cast<int32_t>(TProblemClass::Yhenimelisteks)};
    TProblemContext compare{static_cast<int32_t>(TProblemClass::Vordle)};
    TProblemContext other{static_cast<int32_t>(TProblemClass::Koonda)};
};

TEST(RuleLaienda, FindsItsPlaceByTheTask)
{
    const TContexts tasks;
    const struct {
        const TProblemContext* task;
        const char* text;
        const char* spans;
    } cases[] = {
        {&tasks.expand, "{3/4}", "0-5"},
        {&tasks.expand, "-{3/4}", ""},
        {&tasks.row, "{1/2} {1/3}", "0-11"},
        {&tasks.compare, "{2/5} {3/10}", "0-5"},
        {&tasks.compare, "{1/10} {3/10}", ""},
        {&tasks.compare, "{3/10} 1{1/5}", "8-13"},  // a mixed number's fraction part
        {&tasks.other, "{1/2}x+{1/4}x", "0-5"},
        {&tasks.other, "{1/4}x+{1/2}x", "7-12"},
        {nullptr, "{1/2}={1/3}", "0-5"},
        {&tasks.other, "{1/2}x+{1/3}y", ""},
        {&tasks.other, "2+({1/2}a-{1/6}a)", "3-8"},
    };
    for (const auto& c : cases) {
        TRuleLaienda rule(c.task);
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis(c.text))), c.spans) << c.text;
    }
}

TEST(RuleLaienda, ChecksTheMarking)
{
    const TContexts tasks;
    const struct {
        const TProblemContext* task;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {&tasks.other, "x`-{3/4}`", "ok"},
        {&tasks.other, "{3/4}", "error 0 #-1"},
        {&tasks.other, "`{3/4}`+`{1/2}`", "error 1 #-1"},
        {&tasks.other, "`3`+x", "error 1 #-1"},
        {&tasks.other, "`({3/4})`", "error 1 #-1"},
        {&tasks.row, "`{1/2} {1/3}`", "ok"},
        {&tasks.row, "`{1/2}` `{1/3}`", "ok"},
        {&tasks.row, "{1/2} `1{1/3}`", "error 14 #-1"},
        {&tasks.compare, "{1/2} `1{1/3}`", "error 1 #-1"},
        {&tasks.compare, "{1/2} 1`{1/3}`", "ok"},
    };
    for (const auto& c : cases) {
        TRuleLaienda rule(c.task);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(c.marked)); }), c.outcome) << c.marked;
    }
}

// A marked row that holds a mixed number used to be read as a row of plain
// fractions (an invalid cast); it is refused like any other wrong marking.
TEST(RuleLaienda, RefusesAMarkedRowWithAMixedNumber)
{
    const TContexts tasks;
    for (const TProblemContext* task : {&tasks.row, &tasks.compare}) {
        TRuleLaienda rule(task);
        const auto marked = Marked("`1{1/2} {1/3}`");
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*marked); }), "error 1 #-1");
        std::unique_ptr<TRuleObject> object;
        EXPECT_EQ(Outcome([&] { rule.MakeDefaultParam(*marked, InputModeVaba, object); }), "error 1 #-1");
        const TRuleLaiendaObject six(6);
        std::unique_ptr<TAvaldis> applied = marked->Clone();
        EXPECT_EQ(Outcome([&] { rule.Apply(applied, InputModeVaba, &six); }), "error 1 #-1");
    }
}

TEST(RuleLaienda, ExpandsToTheTaskDenominator)
{
    const TContexts tasks;
    TRuleLaienda rule(&tasks.expand);
    EXPECT_EQ(rule.StageCount(InputModeVaba, nullptr), 2);
    const auto marked = Marked("`{3/4}`");

    std::unique_ptr<TAvaldis> stage1 = marked->Clone();
    rule.Apply(stage1, InputModeOsaline, nullptr);
    EXPECT_EQ(stage1->TextWithEmptyBoxes(), "{{3/4}@??}");
    EXPECT_EQ(stage1->TextWithFilledBoxes(), "{{3/4}@?5?}");
    EXPECT_EQ(stage1->GetConstraintCodes(), TConstraintCodes{7});
    const struct {
        const char* typed;
        const char* outcome;
    } factors[] = {
        {"5", "ok"}, {"4", "error 13 #0"}, {"", "error 2 #0"}, {"1+", "error 3 #0"}, {"0", "error 4 #0"},
        {"-5", "error 4 #0"},
    };
    for (const auto& c : factors)
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*marked, {c.typed}, nullptr, InputModeVaba); }), c.outcome)
            << c.typed;

    std::unique_ptr<TAvaldis> stage2 = marked->Clone();
    rule.ApplyStage2(stage2, {"5"}, nullptr, InputModeVaba);
    EXPECT_EQ(stage2->TextWithEmptyBoxes(), "{??/??}");
    EXPECT_EQ(stage2->TextWithFilledBoxes(), "{?15?/?20?}");
    const struct {
        TStrings typed;
        const char* outcome;
    } results[] = {
        {{"15", "20"}, "ok"},           {{"", "20"}, "error 5 #0"},     {{"15", ""}, "error 6 #1"},
        {{"1+", "20"}, "error 7 #0"},   {{"15", "2("}, "error 8 #1"},   {{"-15", "20"}, "error 9 #-1"},
        {{"15", "2,5"}, "error 10 #-1"}, {{"15", "0"}, "error 11 #-1"}, {{"15", "21"}, "error 12 #-1"},
    };
    for (const auto& c : results)
        EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*marked, c.typed, nullptr, InputModeVaba, {"5"}); }),
                  c.outcome);

    // Any other task: any positive factor, the goal unknown.
    TRuleLaienda free(&tasks.other);
    std::unique_ptr<TAvaldis> signedFraction = Marked("x`-{3/4}`");
    free.Apply(signedFraction, InputModeVaba, nullptr);
    EXPECT_EQ(signedFraction->TextWithFilledBoxes(), "x-{{3/4}@??}");
    EXPECT_EQ(Outcome([&] { free.CheckTypedResult(*Marked("x`-{3/4}`"), {"7"}, nullptr, InputModeVaba); }), "ok");
    EXPECT_EQ(Outcome([&] { free.CheckTypedResult(*Marked("x`-{3/4}`"), {"0"}, nullptr, InputModeVaba); }),
              "error 4 #0");
}

// Type 21 expands the fraction part of a mixed number; the stage-1 row
// writes the mixed number expanded, which the notation can read back.
TEST(RuleLaienda, ExpandsTheFractionPartOfAMixedNumber)
{
    const TContexts tasks;
    TRuleLaienda rule(&tasks.compare);
    const auto marked = Marked("{3/10} 1`{1/5}`");
    std::unique_ptr<TAvaldis> stage1 = marked->Clone();
    rule.Apply(stage1, InputModeVaba, nullptr);
    EXPECT_EQ(stage1->TextWithFilledBoxes(), "{3/10} {1{1/5}@?2?}");
    EXPECT_NO_THROW(ParseAvaldis(stage1->TextWithFilledBoxes()));
    std::unique_ptr<TAvaldis> stage2 = marked->Clone();
    rule.ApplyStage2(stage2, {"2"}, nullptr, InputModeVaba);
    EXPECT_EQ(stage2->TextWithFilledBoxes(), "{3/10} 1{?2?/?10?}");
    EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis("{3/10} 1{1/5}")), "{3/10} 1{2/10}");
}

TEST(RuleLaienda, BringsARowToACommonDenominator)
{
    test::TTypedWindowScope windows;
    const TContexts tasks;
    TRuleLaienda rule(&tasks.row);
    const auto marked = Marked("`{1/2} {1/3}`");
    EXPECT_TRUE(rule.CommonDenominatorMode(*marked));
    EXPECT_FALSE(rule.CommonDenominatorMode(*Marked("`{1/2}` {1/3}")));

    rule.Prepare(*marked, InputModeVaba, true);  // in every mode
    test::TTypedWindow* window = test::WindowOf(rule);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Editor, "??");
    EXPECT_EQ(window->Codes, TConstraintCodes{7});
    const struct {
        const char* typed;
        const char* outcome;
    } denominators[] = {
        {"?6?", "ok"},          {"?18?", "ok"},         {"?9?", "error 19 #-1"},
        {"??", "error 16 #-1"}, {"?(?", "error 17 #-1"}, {"?0?", "error 18 #-1"},
    };
    for (const auto& c : denominators) {
        window->Editor = c.typed;
        std::unique_ptr<TRuleObject> object;
        EXPECT_EQ(Outcome([&] { rule.CheckParamInput(*marked, InputModeVaba, object); }), c.outcome) << c.typed;
        if (std::string(c.outcome) == "ok") {
            EXPECT_EQ("?" + object->ToText() + "?", c.typed);
        }
    }
    rule.FreeParamWindow();

    std::unique_ptr<TRuleObject> defaultObject;
    EXPECT_TRUE(rule.MakeDefaultParam(*marked, InputModeVaba, defaultObject));
    EXPECT_EQ(defaultObject->ToText(), "6");

    const TRuleLaiendaObject twelve(12);
    std::unique_ptr<TAvaldis> stage1 = marked->Clone();
    rule.Apply(stage1, InputModeVaba, &twelve);
    EXPECT_EQ(stage1->TextWithFilledBoxes(), "{{1/2}@?6?} {{1/3}@?4?}");
    const struct {
        TStrings typed;
        const char* outcome;
    } factors[] = {{{"6", "4"}, "ok"}, {{"6", "3"}, "error 12 #1"}, {{"3", "4"}, "error 12 #0"}};
    for (const auto& c : factors)
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*marked, c.typed, &twelve, InputModeVaba); }), c.outcome);

    std::unique_ptr<TAvaldis> stage2 = marked->Clone();
    rule.ApplyStage2(stage2, {"6", "4"}, &twelve, InputModeVaba);
    EXPECT_EQ(stage2->TextWithEmptyBoxes(), "{??/12} {??/12}");
    EXPECT_EQ(stage2->TextWithFilledBoxes(), "{?6?/12} {?4?/12}");
    const struct {
        TStrings typed;
        const char* outcome;
    } numerators[] = {
        {{"6", "4"}, "ok"},          {{"6", ""}, "error 5 #1"},  {{"6", "x+"}, "error 7 #1"},
        {{"-6", "4"}, "error 9 #0"}, {{"6", "5"}, "error 12 #1"},
    };
    for (const auto& c : numerators)
        EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*marked, c.typed, &twelve, InputModeVaba, {"6", "4"}); }),
                  c.outcome);
}

// The factors of the common-denominator mode are compared as whole numbers:
// next to 2^53 a floating-point quotient could not tell them apart.
TEST(RuleLaienda, CommonDenominatorFactorsAreExact)
{
    const TContexts tasks;
    TRuleLaienda rule(&tasks.row);
    const auto marked = Marked("`{1/1} {1/3}`");
    const TRuleLaiendaObject common(9007199254740993);  // 2^53 + 1, a multiple of 3
    EXPECT_EQ(Outcome([&] {
                  rule.CheckTypedResult(*marked, {"9007199254740993", "3002399751580331"}, &common, InputModeVaba);
              }),
              "ok");
    EXPECT_EQ(Outcome([&] {
                  rule.CheckTypedResult(*marked, {"9007199254740992", "3002399751580331"}, &common, InputModeVaba);
              }),
              "error 12 #0");
}

TEST(RuleLaienda, TheCommonDenominatorLineIsCheckedWhenRead)
{
    const auto object = CreateStepRuleObject(9, "12");
    ASSERT_NE(dynamic_cast<const TRuleLaiendaObject*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const TRuleLaiendaObject&>(*object).Value, 12);
    for (const int32_t code : {6, 9}) {
        try {
            CreateStepRuleObject(code, "1 2");
            ADD_FAILURE() << "a damaged line was read";
        } catch (const EIncorrectLahFail& e) {
            EXPECT_EQ(e.Code, 3);
        }
    }
}

TEST(RuleLaienda, AppliesItselfAutomatically)
{
    const TContexts tasks;
    const struct {
        const TProblemContext* task;
        const char* text;
        const char* result;
    } cases[] = {
        {&tasks.expand, "{3/4}", "{15/20}"},
        {&tasks.row, "{1/2} {1/3}", "{3/6} {2/6}"},
        {&tasks.compare, "{2/5} {3/10}", "{4/10} {3/10}"},
        {&tasks.other, "{1/2}x+{1/4}x", "{2/4}x+{1/4}x"},
    };
    for (const auto& c : cases) {
        TRuleLaienda rule(c.task);
        EXPECT_EQ(ApplyRuleAutomaticallyText(rule, *ParseAvaldis(c.text)), c.result) << c.text;
    }
}

}  // namespace
}  // namespace kolvik
