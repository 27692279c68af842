// A learner's whole step with the equation rules, headless: the learner
// marks, answers the parameter request, the apply dialogue builds the
// template, the learner fills its boxes, a fresh rule checks them with the
// step's saved and reloaded parameter, and a two-stage rule then builds and
// checks its second row.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "rules/ApplyDialogue.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

class TLearnerHost : public TApplyDialogueHost {
public:
    explicit TLearnerHost(int32_t ruleCode) : ruleCode_(ruleCode) {}
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        Messages.push_back("refused: " + RuleErrorMessage(ruleCode_, e.Code));
        return false;
    }
    void ParamInputError(const ERuleException& e, const std::string&, const TConstraintCodes&) override
    {
        Messages.push_back("asked again: " + RuleErrorMessage(ruleCode_, e.Code));
    }
    void ParamKeysDropped(const std::string& text) override { Messages.push_back("asked again: " + text); }
    std::vector<std::string> Messages;

private:
    int32_t ruleCode_;
};

struct TLearnerStep {
    std::string Template;
    std::string SecondRow;
    std::string Outcome;  // the next expression, or the message that stopped the step
    std::vector<std::string> Messages;
};

// Fills a template's boxes and checks them; the filled text, or the message.
template <class Check>
bool TypeInto(const std::string& templateText, const TStrings& contents, Check&& check, int32_t ruleCode,
              std::string& text)
{
    text = templateText.find("??") == std::string::npos ? templateText : test::FillBoxes(templateText, contents);
    try {
        check(BoxContents(text));
    } catch (const ERuleException& e) {
        text = "refused: " + RuleErrorMessage(ruleCode, e.Code);
        return false;
    }
    return true;
}

TLearnerStep Step(int32_t ruleCode, const TProblemContext* problem, const char* marked, int32_t mode,
                  std::deque<std::string> parameter, const TStrings& firstRow, const TStrings& secondRow = {})
{
    TLearnerStep step;
    // Each showing of the parameter window takes the next typed text; with
    // none left the learner cancels.
    const test::TTypedWindowScope windows(&parameter);
    const std::unique_ptr<TAvaldis> previous = test::Marked(marked);
    TLearnerHost host(ruleCode);
    std::unique_ptr<TRuleObject> object;
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, problem);
    TApplyDialogueResult applied = RunApplyDialogue(*rule, *previous, mode, true, object,
                                                       problem != nullptr ? problem->FirstParameter() : "", host);
    step.Messages = host.Messages;
    if (applied.Outcome == TApplyOutcome::Cancelled) {
        step.Outcome = "cancelled";
        return step;
    }
    if (applied.Outcome != TApplyOutcome::Applied) {
        step.Outcome = host.Messages.empty() ? "?" : host.Messages.back();
        return step;
    }
    step.Template = applied.Expression->TextWithEmptyBoxes();

    // The step is saved and reopened: the parameter comes back from its line.
    const std::unique_ptr<TRuleObject> saved = CreateStepRuleObject(ruleCode, object->ToText());
    saved->Text = problem != nullptr ? problem->FirstParameter() : "";
    std::unique_ptr<TRule> checker = CreateRuleByCode(ruleCode, problem);
    std::string text;
    TStrings firstBoxes;
    if (!TypeInto(
            step.Template, firstRow,
            [&](const TStrings& boxes) {
                firstBoxes = boxes;
                checker->CheckTypedResult(*previous, boxes, saved.get(), mode);
            },
            ruleCode, text)) {
        step.Outcome = text;
        return step;
    }
    if (checker->StageCount(mode, saved.get()) == 2) {
        std::unique_ptr<TAvaldis> second = previous->Clone();
        checker->ApplyStage2(second, firstBoxes, saved.get(), mode);
        step.SecondRow = second->TextWithEmptyBoxes();
        if (!TypeInto(
                step.SecondRow, secondRow,
                [&](const TStrings& boxes) {
                    checker->CheckStage2Result(*previous, boxes, saved.get(), mode, firstBoxes);
                },
                ruleCode, text)) {
            step.Outcome = text;
            return step;
        }
    }
    step.Outcome = ParseAvaldis(text)->GetText();
    return step;
}

TEST(EquationLearnerStep, EachRuleInEachInputMode)
{
    const struct {
        int32_t rule;
        const char* marked;
        int32_t mode;
        std::deque<std::string> parameter;
        TStrings firstRow;
        TStrings secondRow;
        const char* templateText;
        const char* secondRowText;
        const char* outcome;
    } cases[] = {
        {30, "3<x", 0, {}, {"x>3"}, {}, "??", "", "x>3"},
        {30, "3<x", 1, {}, {"x", ">", "3"}, {}, "??????", "", "x>3"},
        {30, "3<x", 2, {}, {">"}, {}, "x??3", "", "x>3"},
        {23, "2x`+3`=5`-x`", 0, {}, {"+x", "-3"}, {}, "2x??=5??", "", "2x+x=5-3"},
        {23, "2x`+3`=5`-x`", 1, {}, {"+", "x", "-", "3"}, {}, "2x????=5????", "", "2x+x=5-3"},
        {23, "2x`+3`=5`-x`", 2, {}, {"+", "-"}, {}, "2x??x=5??3", "", "2x+x=5-3"},
        {27, "x+5=9", 0, {}, {"-5", "-5"}, {}, "x+5??=9??", "", "x+5-5=9-5"},
        {27, "x+5=9", 1, {}, {"-", "5", "-", "5"}, {}, "x+5????=9????", "", "x+5-5=9-5"},
        {27, "x+5<9", 2, {}, {"-", "5", "<", "-", "5"}, {}, "x+5??????9????", "", "x+5-5<9-5"},
        {33, "2x=6", 0, {"?:??2?"}, {}, {"x", "3"}, "2x=6|:2", "??=??", "x=3"},
        {33, "2x=6", 1, {"?:??2?"}, {}, {"", "x", "", "3"}, "2x=6|:2", "????=????", "x=3"},
        {33, "2x=6", 2, {"?:??2?"}, {}, {"", "", "", "3"}, "2x=6|:2", "????x=????", "x=3"},
        {33, "-x<3", 2, {"?:??(-1)?"}, {}, {"", "", ">", "-", "3"}, "-x<3|:(-1)", "????x??????", "x>-3"},
        {33, "{x/2}+1=3", 1, {"?*??2?"}, {"1", "2", "2"}, {"", "x", "+", "2", "", "6"},
         "{{x/2}@??}+{1@??}={3@??}|*2", "????????=????", "x+2=6"},
        {33, "x+y=1&`{x/3}=y`", 0, {"?*??3?"}, {"1", "3"}, {"x", "3y"}, "x+y=1&{{x/3}@??}={y@??}|*3",
         "x+y=1&??=??", "x+y=1&x=3y"},
    };
    for (const auto& c : cases) {
        const TLearnerStep step = Step(c.rule, nullptr, c.marked, c.mode, c.parameter, c.firstRow, c.secondRow);
        EXPECT_EQ(step.Template, c.templateText) << c.rule << " " << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.SecondRow, c.secondRowText) << c.rule << " " << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Outcome, c.outcome) << c.rule << " " << c.marked << " mode " << c.mode;
        EXPECT_TRUE(step.Messages.empty()) << c.rule << " " << c.marked << " mode " << c.mode;
    }
}

TEST(EquationLearnerStep, SubstituteExpressAndAdd)
{
    TProblemContext check(static_cast<int32_t>(TProblemClass::KontrolliLahend));
    check.ValueText = "2";
    check.Parameters = {"2"};
    const struct {
        int32_t rule;
        const TProblemContext* problem;
        const char* marked;
        int32_t mode;
        std::deque<std::string> parameter;
        TStrings firstRow;
        const char* templateText;
        const char* outcome;
    } cases[] = {
        {36, &check, "3x-1=5", 0, {}, {"*2"}, "3??-1=5", "3*2-1=5"},
        {36, &check, "3x-1=5", 1, {"x=?2?"}, {"", "(", ")"}, "3????2??-1=5", "3(2)-1=5"},
        {36, nullptr, "x=2y&3`x`+y=4", 2, {"x=?2y?"}, {"*", "", ""}, "x=2y&3????2y??+y=4", "x=2y&3*2y+y=4"},
        {34, nullptr, "3x=6", 2, {}, {"6", "3"}, "x={??/??}", "x={6/3}"},
        {34, nullptr, "x+y=1&`2y=b`", 0, {}, {"y", "{b/2}"}, "x+y=1&??=??", "x+y=1&y={b/2}"},
        {51, nullptr, "`2x+3y=7`&x-3y=2", 2, {}, {"", "3", "", "9"}, "????x=????&x-3y=2", "3x=9&x-3y=2"},
    };
    for (const auto& c : cases) {
        const TLearnerStep step = Step(c.rule, c.problem, c.marked, c.mode, c.parameter, c.firstRow);
        EXPECT_EQ(step.Template, c.templateText) << c.rule << " " << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Outcome, c.outcome) << c.rule << " " << c.marked << " mode " << c.mode;
        EXPECT_TRUE(step.Messages.empty()) << c.rule << " " << c.marked << " mode " << c.mode;
    }
}

// Rule 33's operand stands alone in its box, apart from the operation's: a
// signed number there is read as in brackets (once "Sulud on puudu"), as the
// parameter window's help writes it.
TEST(EquationLearnerStep, ASignedOperandAloneInItsBoxIsReadAsInBrackets)
{
    for (const char* parameter : {"?:??(-2,6)?", "?:??-2,6?", "?:??+-2,6?"}) {
        const TLearnerStep step = Step(33, nullptr, "-2,6t=-9", InputModeVaba, {parameter}, {}, {"t", "3{6/13}"});
        EXPECT_TRUE(step.Messages.empty()) << parameter << ": " << testing::PrintToString(step.Messages);
        EXPECT_EQ(step.Outcome, "t=3{6/13}") << parameter;
    }
    EXPECT_EQ(Step(33, nullptr, "2x=6", InputModeVaba, {"?:??--2?"}, {}, {"x", "3"}).Outcome, "x=3");
    EXPECT_EQ(Step(33, nullptr, "2x=6", InputModeVaba, {"?:??-?"}, {}).Messages,
              std::vector<std::string>{"asked again: Viga arvu sisestamisel"});
}

TEST(EquationLearnerStep, TheParameterIsAskedAgainUntilItPasses)
{
    const TLearnerStep step = Step(33, nullptr, "2x=6", InputModeVaba, {"?*??x?", "?*??2?", "?:??2?"}, {},
                                   {"x", "3"});
    EXPECT_EQ(step.Messages, (std::vector<std::string>{"asked again: Korrutada/jagada on võimalik ainult arvuga",
                                                       "asked again: Tundmatu kordajaga on vaja jagada, mitte korrutada"}));
    EXPECT_EQ(step.Outcome, "x=3");

    EXPECT_EQ(Step(33, nullptr, "2x=6", InputModeVaba, {}, {}).Outcome, "cancelled");
    EXPECT_EQ(Step(33, nullptr, "2x=6", InputModeVaba, {"?:??2?"}, {}, {"-x", "-3"}).Outcome,
              "refused: Poolte korrutamisel/jagamisel positiivse arvuga liikmete märgid ei muutu");
    EXPECT_EQ(Step(33, nullptr, "2(x+1)=4", InputModeVaba, {"?:??2?"}, {}).Outcome,
              "refused: Valitud reegel ei ole rakendatav antud avaldisele");
    EXPECT_EQ(Step(23, nullptr, "2x+3=5-x", InputModeVaba, {}, {}).Outcome,
              "refused: Ei ole midagi valitud üleviimiseks teisele poolele");
    EXPECT_EQ(Step(30, nullptr, "3<x", InputModeOsaline, {}, {"<"}).Outcome,
              "refused: Poolte vahetamisel võrratuse märk muutub");
}

// The rule's own answer (the automatic solver's and the input help's) passes
// its own checks, in every input mode. (Sides of one term each where the
// check compares whole sides: longer sums compare equal only once brackets
// can be opened in the normal form.)
TEST(EquationLearnerStep, TheRulesOwnResultPassesItsChecks)
{
    const struct {
        int32_t rule;
        const char* text;
    } cases[] = {
        {30, "3<x"},   {30, "2x=5"},   {23, "2x+3=5-x"}, {23, "3=x"},  {23, "4<2x-1"},
        {27, "x+5=9"}, {27, "x+5<9"},  {33, "2x=6"},     {33, "-5x<10"}, {33, "-x=3"},
        {33, "{x/2}=3"}, {33, "0=2x&{x/2}=y"},
    };
    for (const auto& c : cases) {
        for (int32_t mode = InputModeVaba; mode <= InputModeOsaline; ++mode) {
            std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
            std::unique_ptr<TAvaldis> marked = ParseAvaldis(c.text);
            const TSelections places = FindRuleSelections(*rule, *marked);
            ASSERT_FALSE(places.empty()) << c.text;
            for (const TSelection& place : places)
                SelectChild(*marked, place);
            ASSERT_EQ(test::Outcome([&] { rule->CheckMarks(*marked); }), "ok") << c.text;
            std::unique_ptr<TRuleObject> object;
            rule->MakeDefaultParam(*marked, mode, object);

            std::unique_ptr<TAvaldis> applied = marked->Clone();
            rule->Apply(applied, mode, object.get());
            TStrings typed;
            for (const TAvaldis* box : applied->GetConstrained())
                typed.push_back(box->GetText());
            EXPECT_EQ(test::Outcome([&] { rule->CheckTypedResult(*marked, typed, object.get(), mode); }), "ok")
                << c.rule << " " << c.text << " mode " << mode;
            if (rule->StageCount(mode, object.get()) != 2)
                continue;
            std::unique_ptr<TAvaldis> second = marked->Clone();
            rule->ApplyStage2(second, typed, object.get(), mode);
            TStrings secondTyped;
            for (const TAvaldis* box : second->GetConstrained())
                secondTyped.push_back(box->GetText());
            EXPECT_EQ(test::Outcome([&] {
                          rule->CheckStage2Result(*marked, secondTyped, object.get(), mode, typed);
                      }),
                      "ok")
                << c.rule << " " << c.text << " mode " << mode;
        }
    }
}

// The automatic solver's step: the rule marks its own place, takes its own
// parameter and fills every box with the right content.
TEST(EquationLearnerStep, AutomaticSteps)
{
    TProblemContext express(static_cast<int32_t>(TProblemClass::Avalda));
    express.ParameterLetter = "x";
    const struct {
        int32_t rule;
        const TProblemContext* problem;
        const char* text;
        const char* result;
    } cases[] = {
        {30, nullptr, "3<x", "x>3"},
        {30, nullptr, "x+y=3&2=y", "x+y=3&y=2"},
        {23, nullptr, "2x+3=5-x", "2x+x=5-3"},
        {27, nullptr, "2x+3=x+7", "2x+3-3-x=x+7-3-x"},
        {33, nullptr, "2x=6", "x=3"},
        {33, nullptr, "-x<3", "x>-3"},
        {33, nullptr, "{x/2}+{1/3}=1", "3x+2=6"},
        {33, nullptr, "x+y=1&{x/3}=y", "x+y=1&x=3y"},
        {33, &express, "0,3x=6", "3x=60"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, c.problem);
        EXPECT_EQ(ApplyRuleAutomaticallyText(*rule, *ParseAvaldis(c.text)), c.result) << c.rule << " " << c.text;
    }
}

}  // namespace
}  // namespace kolvik
