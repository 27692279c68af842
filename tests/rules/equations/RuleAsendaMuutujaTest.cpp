#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "rules/ApplyDialogue.h"
#include "rules/EquationTerms.h"
#include "rules/equations/RuleAsendaMuutuja.h"
#include "rules/RuleParamObjects.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleStepSupport.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// A task that asks whether the value solves the relation (type 12).
std::unique_ptr<TProblemContext> CheckTask(const char* value)
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(TProblemClass::KontrolliLahend));
    task->ValueText = value;
    task->Parameters = {value};
    return task;
}

// A task that gives each letter a value (type 36), "x=-3" style pairs.
std::unique_ptr<TProblemContext> ValueTask(std::initializer_list<std::pair<char, const char*>> values)
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(TProblemClass::HulkliikmeVaartus));
    for (const auto& [letter, value] : values)
        task->LetterValues.push_back({letter, ParseAvaldis(value)});
    return task;
}

// The template the rule builds when it substitutes the value.
std::string Substituted(const char* marked, int32_t mode, const char* value)
{
    TRuleAsendaMuutuja rule(nullptr);
    auto expression = Marked(marked);
    const TRuleAsendaMuutujaObject object(value);
    rule.Apply(expression, mode, &object);
    std::string codes;
    for (const int32_t code : expression->GetConstraintCodes())
        codes += " " + std::to_string(code);
    return expression->TextWithFilledBoxes() + codes;
}

TEST(RuleAsendaMuutuja, EveryOccurrenceGetsItsSignAndBrackets)
{
    const struct {
        const char* marked;
        int32_t mode;
        const char* value;
        const char* result;
    } cases[] = {
        {"3x-1=5", 0, "2", "3?*2?-1=5 17"},
        {"2x", 0, "3", "2?*3? 17"},
        {"-8x", 0, "b", "-8?b? 17"},  // side by side: no "*"
        {"8x^{2}", 0, "b", "8?b?^{2} 17"},
        {"8x", 0, "2b", "8?*2b? 17"},
        {"2x", 0, "-3", "2?(-3)? 17"},
        {"6:2x", 0, "3", "6:2?:3? 17"},
        {"x+x", 0, "2", "?2?+?2? 17 17"},
        {"3-x=1", 0, "2y+1", "3-?(2y+1)?=1 17"},
        {"3+x=1", 0, "2y+1", "3+?2y+1?=1 17"},
        {"3+x=1", 0, "-2y+1", "3+?(-2y+1)?=1 17"},
        {"2x^{2}", 0, "-3", "2?(-3)?^{2} 17"},
        {"2^{x}", 0, "3", "2^{?3?} 17"},
        {"x", 0, "5", "?5? 17"},
        {"x=2y-1&3`x`+y=4", 0, "2y-1", "x=2y-1&3?(2y-1)?+y=4 17"},
        {"3x-1=5", 1, "2", "3?*???2??-1=5 11 23 23"},
        {"2x", 2, "-3", "2???(?-3?)? 11 23 23"},
        // A number that is no integer does not go into a numerator (no rule
        // reduces a fraction over a fraction): {c x/d} becomes {c/d} times it.
        {"{2/6}-{y/4}={1/2}", 0, "{4/7}", "{2/6}-{1/4}?*{4/7}?={1/2} 17"},
        {"{2/6}-{3y/4}={1/2}", 0, "-{4/7}", "{2/6}-{3/4}?(-{4/7})?={1/2} 17"},
        {"{y*5/4}+y=1", 0, "0,5", "{5/4}?*0,5?+?0,5?=1 17 17"},
        {"{y/4}=1", 1, "1{1/2}", "{1/4}?*???1{1/2}??=1 11 23 23"},
        {"{3y/4}=1", 0, "2", "{3?*2?/4}=1 17"},
        {"{y+1/4}=1", 0, "{1/2}", "{?{1/2}?+1/4}=1 17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Substituted(c.marked, c.mode, c.value), c.result) << c.marked << " mode " << c.mode;
}

// Finding the sign before each letter of a product looks back over the
// factors before it: the work bound counts that search, so a substitution
// pass that keeps lengthening a product (a type whose parameter holds its
// own letter) is stopped by the bound instead of running for half a minute.
TEST(RuleAsendaMuutuja, TheSignSearchIsCountedByTheWorkBound)
{
    constexpr uint64_t letters = 2000;
    const TWorkBound bound(UINT64_MAX / 2);
    EXPECT_EQ(Substituted(std::string(letters, 'x').c_str(), 0, "2").substr(0, 6), "?2??*2");
    EXPECT_GT(bound.Spent(), letters * (letters - 1) / 2);
}

TEST(RuleAsendaMuutuja, Marks)
{
    auto values = ValueTask({{'x', "-3"}});
    auto additionTask = std::make_unique<TProblemContext>(static_cast<int32_t>(TProblemClass::SusteemLiitmis));
    const struct {
        const TProblemContext* problem;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {nullptr, "2`x`+1", "mark 0"},
        {values.get(), "2x+1", "mark 2"},
        {values.get(), "2`x`+1", "ok"},
        {values.get(), "`2`x+1", "mark 3 @0-1"},
        {values.get(), "2x`+1`", "mark 3 @2-3"},
        {values.get(), "5+1", "mark 9"},
        {nullptr, "x+1=y", "mark 10"},
        {nullptr, "1=2", "mark 9"},
        {nullptr, "2x+1=5", "ok"},
        {nullptr, "`2x`+1=5", "mark 3 @0-1"},
        {nullptr, "3`-x`=1", "ok"},
        {nullptr, "x=2y-1&3`x`+y=4", "ok"},
        {nullptr, "`x`=2y-1&3x+y=4", "mark 21"},
        {nullptr, "x=2`y`-1&3x+y=4", "mark 21"},
        {nullptr, "x=2y-1&3x+y=4", "mark 2"},
        {nullptr, "x+`y`=1&x-y=2", "mark 7"},
        {nullptr, "`x`=2&y=3", "mark 22"},
        {additionTask.get(), "`x`=2&y=3", "mark 8"},
    };
    for (const auto& c : cases) {
        TRuleAsendaMuutuja rule(c.problem);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleAsendaMuutuja, WhereItApplies)
{
    auto values = ValueTask({{'x', "1"}, {'y', "2"}});
    const struct {
        const TProblemContext* problem;
        const char* text;
        const char* places;
    } cases[] = {
        {nullptr, "x=2y-1&3x+y=4", "8-9"},
        {nullptr, "3x+y=4&x=2y-1", "1-2"},
        {nullptr, "x=2&y=3", ""},
        {nullptr, "x=x+1&2x=3", ""},
        {nullptr, "2x+1=5", "1-2"},
        {nullptr, "x+y=1", ""},
        {nullptr, "1=2", ""},
        {nullptr, "2x+3y", ""},
        {values.get(), "2x+3y", "1-2"},
        {values.get(), "5", ""},
    };
    for (const auto& c : cases) {
        TRuleAsendaMuutuja rule(c.problem);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.places) << c.text;
    }
}

// The window asks for the value of the letter and keeps what was typed.
std::string WindowOutcome(const TProblemContext* problem, const char* marked, const char* typed,
                          std::string* value = nullptr)
{
    test::TTypedWindowScope scope;
    TRuleAsendaMuutuja rule(problem);
    auto expression = Marked(marked);
    rule.Prepare(*expression, InputModeOsaline, true);
    test::TTypedWindow* window = test::WindowOf(rule);
    EXPECT_EQ(window->Codes, (TConstraintCodes{17}));
    EXPECT_EQ(window->Label, MSG.at(87));
    window->Editor = window->Editor.substr(0, 2) + typed;
    std::unique_ptr<TRuleObject> object;
    const std::string outcome = Outcome([&] { rule.CheckParamInput(*expression, InputModeOsaline, object); });
    if (value != nullptr && object)
        *value = object->ToText();
    return outcome;
}

TEST(RuleAsendaMuutuja, TheParameterWindow)
{
    auto check = CheckTask("1");
    auto values = ValueTask({{'x', "1"}});
    const struct {
        const TProblemContext* problem;
        const char* marked;
        const char* typed;
        const char* outcome;
    } cases[] = {
        {values.get(), "2`x`", "?1?", "ok"},
        {values.get(), "2`x`", "??", "error 4 #-1"},
        {values.get(), "2`x`", "?x+1?", "error 6 #-1"},
        {values.get(), "2`x`", "?2+?", "error 5 #-1"},
        {values.get(), "2`x`", "?2?", "error 17 #-1"},
        {values.get(), "2`x`", "?{2/2}?", "ok"},
        // A letter counts as 1 when evaluated; it is never the number asked for.
        {values.get(), "2`x`", "?y?", "error 17 #-1"},
        {check.get(), "3x-1=5", "?y?", "error 17 #-1"},
        {check.get(), "3x-1=5", "?1?", "ok"},
        {nullptr, "3x-1=5", "?7?", "ok"},
        {nullptr, "x=2y&3`x`+y=4", "?2y?", "ok"},
        {nullptr, "x=2y&3`x`+y=4", "?y*2?", "ok"},
        {nullptr, "x=2y&3`x`+y=4", "?3y?", "error 11 #-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowOutcome(c.problem, c.marked, c.typed), c.outcome) << c.marked << " " << c.typed;

    std::string saved;
    EXPECT_EQ(WindowOutcome(nullptr, "x=2y&3`x`+y=4", "?y*2?", &saved), "ok");
    EXPECT_EQ(saved, "y*2");
    // A reloaded step shows its value in the window's box.
    const std::unique_ptr<TRuleObject> reloaded = CreateStepRuleObject(36, saved);
    EXPECT_EQ(reloaded->ToText(), "y*2");
    test::TTypedWindowScope scope;
    TRuleAsendaMuutuja rule(nullptr);
    auto expression = Marked("x=2y-1&3`x`+y=4");
    rule.Prepare(*expression, InputModeStruktuurne, false);
    EXPECT_EQ(test::WindowOf(rule)->Editor, "x=??");
    rule.ParamWindow->LoadFromRuleObject(reloaded.get());
    EXPECT_EQ(test::WindowOf(rule)->Editor, "x=?y*2?");
    rule.ParamWindow->LoadFromRuleObject(nullptr);
    EXPECT_EQ(test::WindowOf(rule)->Editor, "x=??");
    // Mode 0 opens no window.
    TRuleAsendaMuutuja plain(nullptr);
    plain.Prepare(*expression, InputModeVaba, true);
    EXPECT_EQ(plain.ParamWindow, nullptr);
}

TEST(RuleAsendaMuutuja, TypedReplacements)
{
    auto check = CheckTask("2");
    auto minusThree = ValueTask({{'x', "-3"}});
    auto three = ValueTask({{'x', "3"}});
    auto fraction = CheckTask("{4/7}");
    const struct {
        const TProblemContext* problem;
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {check.get(), "3x-1=5", 0, {"*2"}, "ok"},
        {check.get(), "3x-1=5", 0, {"(2)"}, "ok"},
        {check.get(), "3x-1=5", 0, {"2"}, "error 13 #0"},
        {check.get(), "3x-1=5", 0, {"*3"}, "error 17 #0"},
        {check.get(), "3x-1=5", 0, {""}, "error 15 #0"},
        {check.get(), "3x-1=5", 0, {"*2+"}, "error 16 #0"},
        {check.get(), "x+1=3", 0, {"*2"}, "error 19 #0"},
        {check.get(), "3-x=1", 0, {"*2"}, "error 20 #0"},
        {check.get(), "3-x=1", 0, {"2"}, "ok"},
        {minusThree.get(), "2x", 0, {"-3"}, "error 12 #0"},
        {minusThree.get(), "2x", 0, {"(-3)"}, "ok"},
        {minusThree.get(), "2x", 0, {":(-3)"}, "error 23 #0"},
        {three.get(), "6:2x", 0, {"3"}, "error 13 #0"},
        {three.get(), "6:2x", 0, {"*3"}, "error 23 #0"},
        {three.get(), "6:2x", 0, {":3"}, "ok"},
        {nullptr, "x=-2y&3`x`+y=4", 0, {"(-2y)"}, "ok"},
        {nullptr, "x=-2y&3`x`+y=4", 0, {"(-y)"}, "error 18 #0"},
        {nullptr, "x=-2y&3`x`+y=4", 0, {"-2y"}, "error 12 #0"},
        {nullptr, "x=-2y&x=3y&2`x`+y=4", 0, {"*3y"}, "ok"},
        {nullptr, "x=-2y&x=3y&2`x`+y=4", 0, {"(-3y)"}, "error 18 #0"},
        {check.get(), "3x-1=5", 2, {"*", "", ""}, "ok"},
        {check.get(), "3x-1=5", 2, {"", "", ""}, "error 13 #0"},
        {check.get(), "3x-1=5", 2, {"", "(", ")"}, "ok"},
        {check.get(), "3x-1=5", 2, {":", "", ""}, "error 23 #0"},
        {check.get(), "3x-1=5", 1, {"*", "(", ""}, "error 14 #2"},
        {check.get(), "x+1=3", 1, {"*", "", ""}, "error 19 #0"},
        {three.get(), "6:2x", 1, {"", "(", ")"}, "error 13 #0"},
        {minusThree.get(), "2x", 2, {"", "", ""}, "error 12 #1"},
        {minusThree.get(), "2x", 2, {"", "[", "]"}, "ok"},
        {minusThree.get(), "2x", 2, {"*", "(", ")"}, "ok"},
        {fraction.get(), "{2/6}-{y/4}={1/2}", 0, {"*{4/7}"}, "ok"},
        {fraction.get(), "{2/6}-{y/4}={1/2}", 0, {"*{5/7}"}, "error 17 #0"},
        {fraction.get(), "{2/6}-{y/4}={1/2}", 1, {"*", "", ""}, "ok"},
    };
    for (const auto& c : cases) {
        TRuleAsendaMuutuja rule(c.problem);
        auto expression = Marked(c.marked);
        std::unique_ptr<TRuleObject> object;
        if (!rule.MakeDefaultParam(*expression, c.mode, object)) {
            object = std::make_unique<TRuleObject>();
            object->Text = c.problem != nullptr ? c.problem->FirstParameter() : std::string();
        }
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, object.get(), c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " " << c.typed[0];
    }
}

// The solver's step: a value given by the task turns the relation numeric.
TEST(RuleAsendaMuutuja, AutomaticSubstitution)
{
    auto check = CheckTask("2");
    TRuleAsendaMuutuja substitute(check.get());
    const std::unique_ptr<TAvaldis> relation = ApplyRuleAutomatically(substitute, *ParseAvaldis("3x-1=5"));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->GetText(), "3*2-1=5");
    EXPECT_EQ(FindFirstVariable(relation.get()), nullptr);
    EXPECT_EQ(relation->GetLeftSide()->Evaluate().Compare(relation->GetRightSide()->Evaluate()), 0);

    auto values = ValueTask({{'x', "1"}, {'y', "-2"}});
    TRuleAsendaMuutuja byValue(values.get());
    std::unique_ptr<TAvaldis> expression = ParseAvaldis("2x+3y^{2}");
    expression = ApplyRuleAutomatically(byValue, *expression);
    expression = ApplyRuleAutomatically(byValue, *expression);
    EXPECT_EQ(expression->GetText(), "2*1+3(-2)^{2}");
    EXPECT_EQ(test::SearchSpans(byValue, expression->GetText()), "");

    TRuleAsendaMuutuja inSystem(nullptr);
    EXPECT_EQ(test::AutomaticResult(inSystem, "x=2y-1&3x+y=4"), "x=2y-1&3(2y-1)+y=4");
}

class TRefusingHost : public TApplyDialogueHost {
public:
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        Codes.push_back(e.Code);
        return false;
    }
    void ParamInputError(const ERuleException& e, const std::string&, const TConstraintCodes&) override
    {
        Codes.push_back(e.Code);
    }
    void ParamKeysDropped(const std::string&) override { Codes.push_back(-1); }
    std::vector<int32_t> Codes;
};

// In mode 0 a task without a value has nothing to substitute: the dialogue
// ends with "number or expression not entered" instead of a parse failure.
TEST(RuleAsendaMuutuja, ModeZeroWithoutAValueIsRefused)
{
    TRuleAsendaMuutuja rule(nullptr);
    TRefusingHost host;
    std::unique_ptr<TRuleObject> object;
    const TApplyDialogueResult result = RunApplyDialogue(rule, *Marked("3x-1=5"), InputModeVaba, true, object, "", host);
    EXPECT_EQ(result.Outcome, TApplyOutcome::Refused);
    EXPECT_EQ(host.Codes, (std::vector<int32_t>{4}));

    auto check = CheckTask("2");
    TRuleAsendaMuutuja withValue(check.get());
    TRefusingHost quiet;
    const TApplyDialogueResult applied =
        RunApplyDialogue(withValue, *Marked("3x-1=5"), InputModeVaba, true, object, "2", quiet);
    EXPECT_EQ(applied.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(applied.Expression->TextWithFilledBoxes(), "3?*2?-1=5");
}

}  // namespace
}  // namespace kolvik
