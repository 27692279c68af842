// Headless scenarios of one learner's steps: choose a rule, mark, give the
// parameter, type the result, helps and step back, each checked against the
// messages, records, log blocks and step texts the learner's actions make.

#include <gtest/gtest.h>

#include <deque>

#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleMessages.h"
#include "rules/RuleParamObjects.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

std::unique_ptr<TProblem> TestProblem(const std::string& task)
{
    return CreateProblemByType(0, ParseAvaldis(task), {});
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// {6/8} reduced in mode 0 (the reduction's second stage has no box and is
// taken at once), then given as the answer.
TEST(StepDialogue, ReductionInModeZeroAndTheAnswer)
{
    TSessionRig rig(TestProblem("{6/8}"), "{6/8}", 0);
    TTaskSession& s = rig.S();
    ASSERT_EQ(s.TopStep(), 0);
    EXPECT_EQ(s.Step(0).StepState, StepStateFinished);

    s.ChooseRule(7, InputModeVaba);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.Step(0).EditMode, EditModeMarking);
    EXPECT_EQ(s.CurrentStep().CaptionIndex, 7);
    EXPECT_EQ(s.CurrentStep().StartSign, "=");

    rig.Mark({{0, 5}});
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#??}/{8_??}}");
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    EXPECT_EQ(s.Step(0).EndSign, "=");
    EXPECT_EQ(s.Step(0).EditMode, EditModeView);

    EXPECT_TRUE(rig.Type({"3", "4"}));
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#?3?}/{8_?4?}} | {3/4}");
    EXPECT_EQ(s.Step(1).StepState, StepStateFinished);
    EXPECT_EQ(s.Step(2).StepState, StepStateFinished);
    EXPECT_EQ(s.Step(2).RuleCode, 7);
    EXPECT_EQ(s.Step(2).CaptionIndex, 48);
    EXPECT_EQ(s.Step(2).EditMode, EditModeCurrent);
    EXPECT_EQ(rig.LastLog(), "******************************\r\nApply Rule OK: 7\r\n******************************\r\n");
    EXPECT_TRUE(rig.Records.Kinds.empty());

    s.GiveAnswer();
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#?3?}/{8_?4?}} | {3/4} | {3/4}");
    EXPECT_EQ(s.CurrentStep().CaptionIndex, AnswerCaptionIndex);
    EXPECT_EQ(s.CurrentStep().RuleCode, -1);
    EXPECT_TRUE(s.Step(2).EndSign.empty());
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + MSG[311]);
    EXPECT_TRUE(Contains(rig.LastLog(), "Õige vastus ülesandele: {6/8}"));
    EXPECT_TRUE(Contains(rig.LastLog(), "{3/4}         Rakendatud rule:7"));
    for (int32_t i = 0; i <= s.TopStep(); ++i)
        EXPECT_EQ(s.Step(i).EditMode, EditModeView) << i;
}

// A wrong typed result: the red box, the rule's message, the input error
// record and the LOG1 block; the step stays open and a right input passes.
TEST(StepDialogue, WrongTypedResult)
{
    TSessionRig rig(TestProblem("6:2+1"), "6:2+1", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(5, InputModeVaba);
    rig.Mark({{0, 3}});
    ASSERT_EQ(rig.Steps(), "6:2+1 | ????+1");

    EXPECT_FALSE(rig.Type({"", "4"}));
    EXPECT_EQ(s.TopStep(), 1);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    ASSERT_EQ(rig.Records.FirstInput.size(), 1U);
    const TRuleFirstInputErrorRecord& r = rig.Records.FirstInput[0];
    EXPECT_EQ(rig.Views.ErrorPlaces, std::vector<std::string>{"step 1 box " + std::to_string(r.WrongBoxIndex) + " span -1--1"});
    EXPECT_EQ(r.WrongBoxIndex, 1);
    EXPECT_EQ(r.RuleId, 5);
    EXPECT_EQ(r.Message, RuleErrorMessage(5, r.ErrorCode));
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + r.Message});
    EXPECT_EQ(r.Expression, "6:2+1");
    EXPECT_EQ(r.InputText, "???4?+1");
    EXPECT_EQ(r.EnteredParts, (TStrings{"", "4"}));
    EXPECT_EQ(r.Selections, (TSelections{{0, 3}}));
    EXPECT_EQ(r.ConstraintCodes.size(), 2U);
    EXPECT_EQ(r.TaskIndex, 0);
    const std::string block = rig.LastLog();
    EXPECT_EQ(block.rfind("LOG1\r\n", 0), 0U);
    EXPECT_TRUE(Contains(block, "Vea kood:           " + std::to_string(r.ErrorCode) + "\r\n"));
    EXPECT_TRUE(Contains(block, "Objektid:           0 3 \r\n"));
    EXPECT_TRUE(Contains(block, "Sisestatud osad:     4 \r\n"));

    EXPECT_TRUE(rig.Type({"", "3"}));
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished);
    EXPECT_EQ(rig.Records.Kinds, std::vector<std::string>{"error 5"});
}

// The arithmetic and warning paths of the typed-result check.
TEST(StepDialogue, ArithmeticErrorAndWarningOfATypedResult)
{
    const struct {
        const char* typed;
        bool goOn;  // the learner's answer to a warning
        std::vector<std::string> messages;
        std::vector<std::string> records;
        int32_t state;
    } cases[] = {
        {"99999999999999999999x", true, {"error(3): " + ARITHM_EXCEPTION_ERRORS[0]}, {"error 4"}, StepStateFirstInput},
        {"5xy^{0}", true, {"warning: " + RuleErrorMessage(1, 19)}, {"error 5"}, StepStateFinished},
        {"5xy^{0}", false, {"warning: " + RuleErrorMessage(1, 19)}, {"error 5"}, StepStateFirstInput},
    };
    for (const auto& c : cases) {
        TSessionRig rig(TestProblem("2x+3x"), "2x+3x", 0);
        rig.Messages.WarningAnswer = c.goOn;
        rig.S().ChooseRule(1, InputModeVaba);
        rig.Mark({{0, 5}});
        const size_t blocks = rig.LogBlocks.size();
        EXPECT_EQ(rig.Type({c.typed}), c.state == StepStateFinished) << c.typed;
        EXPECT_EQ(rig.Messages.Shown, c.messages) << c.typed;
        EXPECT_EQ(rig.Records.Kinds, c.records) << c.typed;
        EXPECT_EQ(rig.S().CurrentStep().StepState, c.state) << c.typed;
        if (c.records.front() == "error 4") {
            EXPECT_EQ(rig.LogBlocks.size(), blocks);  // no log block for an arithmetic error
            EXPECT_EQ(rig.Records.Arithm[0].ErrorCode, 0);
            EXPECT_EQ(rig.Records.Arithm[0].RuleId, 1);
        }
    }
}

// Numbers beyond the exact arithmetic while a rule builds its template or
// its second stage: the arithmetic message and record, and the step stays
// where it was, as for a typed result.
TEST(StepDialogue, ArithmeticErrorWhileTheRuleBuildsItsResult)
{
    {
        TSessionRig rig(TestProblem("(2a)^{70}"), "(2a)^{70}", 0);
        rig.S().ChooseRule(39, InputModeVaba);
        rig.Mark({{0, 9}});
        EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateMarking);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + ARITHM_EXCEPTION_ERRORS[0]});
        EXPECT_EQ(rig.Records.Kinds, std::vector<std::string>{"error 4"});
    }
    {
        TSessionRig rig(TestProblem("{5/6}+{1/4}"), "{5/6}+{1/4}", 0);
        rig.S().ChooseRule(9, InputModeVaba);
        rig.Mark({{0, 5}});
        EXPECT_FALSE(rig.Type({"4000000000000000000"}));
        EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + ARITHM_EXCEPTION_ERRORS[0]});
        EXPECT_EQ(rig.Records.Kinds, std::vector<std::string>{"error 4"});
        EXPECT_TRUE(rig.Type({"2"}));
        EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateSecondInput);
    }
}

// A rule that applies nowhere: the general message, the code lowered by
// 1000, no error span; the step stays in marking.
TEST(StepDialogue, RuleThatAppliesNowhere)
{
    TSessionRig rig(TestProblem("x+1"), "x+1", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeVaba);
    rig.Mark({{0, 1}});
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + MSG[403]});
    ASSERT_EQ(rig.Records.SelectErrors.size(), 1U);
    const TRuleSelectErrorRecord& r = rig.Records.SelectErrors[0];
    EXPECT_LT(r.ErrorCode, 0);
    EXPECT_GE(r.ErrorCode, -1000);
    EXPECT_EQ(r.Message, MSG[403]);
    EXPECT_EQ(r.ErrorStart, -1);
    EXPECT_EQ(r.ErrorEnd, -1);
    EXPECT_EQ(r.Selections, (TSelections{{0, 1}}));
    EXPECT_EQ(rig.Views.ErrorPlaces, std::vector<std::string>{"step 0 box -1 span -1--1"});
    EXPECT_EQ(rig.LastLog().rfind("LOG2\r\n", 0), 0U);
    EXPECT_TRUE(Contains(rig.LastLog(), "Vea kood:           " + std::to_string(r.ErrorCode) + "\r\n"));
    EXPECT_TRUE(Contains(rig.LastLog(), "Vea tekst:          " + MSG[403] + "\r\n"));
}

// A stub type that is finished when rule 7 has nothing left to reduce, and
// whose strategy names rule 7.
void ReducedFinal(const TProblem& problem, TAvaldis& expression)
{
    if (TProblem::RuleApplies(7, expression, &problem))
        throw EProblemException(2);
}

int32_t ReduceStrategy(const TProblem& problem, TAvaldis& expression)
{
    return TProblem::RuleApplies(7, expression, &problem) ? 7 : -1;
}

TIntegers ReduceRules()
{
    return {7, 5};
}

TProblemDescriptor ReduceStub()
{
    TProblemDescriptor descriptor;
    descriptor.Type = 2;
    descriptor.ClassName = "TStubTaanda";
    descriptor.AllowedRules = &ReduceRules;
    descriptor.CheckFinal = &ReducedFinal;
    descriptor.Strategy = &ReduceStrategy;
    return descriptor;
}

const TProblemDescriptor& ReduceDescriptor()
{
    static const TProblemDescriptor descriptor = ReduceStub();
    return descriptor;
}

// The three helps, each with its record: which rule, which parts, the result.
TEST(StepDialogue, RuleChoiceMarkingAndInputHelp)
{
    TSessionRig rig(CreateProblem(ReduceDescriptor(), ParseAvaldis("{6/8}"), {}), "{6/8}", 2);
    TTaskSession& s = rig.S();

    s.RuleSelectHelp();
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + SHOW_HELP_RULE[7]);
    ASSERT_EQ(rig.Records.RuleHelps.size(), 1U);
    EXPECT_EQ(rig.Records.RuleHelps[0].SuggestedRuleId, 7);
    EXPECT_EQ(rig.Records.RuleHelps[0].Mode, -1);
    EXPECT_EQ(rig.Records.RuleHelps[0].StepIndex, 0);
    EXPECT_EQ(rig.Records.RuleHelps[0].Expression, "{6/8}");

    s.ChooseRule(7, InputModeVaba);
    s.RuleSelectHelp();  // while marking: the previous step's expression
    EXPECT_EQ(rig.Records.RuleHelps.back().StepIndex, 0);

    s.SetStepMarks(0, {{1, 2}});
    s.MarkHelp();
    ASSERT_EQ(rig.Records.MarkHelps.size(), 1U);
    EXPECT_EQ(rig.Records.MarkHelps[0].Selections, (TSelections{{1, 2}}));
    EXPECT_EQ(rig.Records.MarkHelps[0].ProgramSelections, (TSelections{{1, 2}, {3, 4}}));
    EXPECT_EQ(rig.Records.MarkHelps[0].HelpText, "");
    EXPECT_EQ(rig.Records.MarkHelps[0].StepIndex, 1);
    EXPECT_EQ(s.Step(0).StepMarks, (TSelections{{1, 2}, {3, 4}}));
    s.ConfirmMark();
    ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput);

    s.InputHelp();
    EXPECT_EQ(s.CurrentStep().ExpressionText, "{{6#?3?}/{8_?4?}}");
    ASSERT_EQ(rig.Records.FirstInputHelps.size(), 1U);
    const TFirstInputHelpRecord& input = rig.Records.FirstInputHelps[0];
    EXPECT_EQ(input.InputText, "{{6#??}/{8_??}}");
    EXPECT_EQ(input.FilledText, "{{6#?3?}/{8_?4?}}");
    EXPECT_EQ(input.FinalFlag, "0");  // the reduction has a second stage
    EXPECT_EQ(input.Selections, (TSelections{{1, 2}, {3, 4}}));
    EXPECT_TRUE(s.ConfirmInput());
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#?3?}/{8_?4?}} | {3/4}");

    s.RuleSelectHelp();  // nothing left: the answer is due
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + MSG[49]);
    EXPECT_EQ(rig.Records.RuleHelps.back().RuleId, -1);
    EXPECT_EQ(rig.Records.Kinds, (std::vector<std::string>{"help 1", "help 1", "help 2", "help 3", "help 1"}));

    // The marking help for a rule that applies nowhere clears the marks.
    s.ChooseRule(7, InputModeVaba);  // refused: the expression is final
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + MSG[50]);
    ASSERT_EQ(rig.Records.IncorrectRule.size(), 1U);
    EXPECT_EQ(rig.Records.IncorrectRule[0].ErrorCode, 50);
    EXPECT_EQ(rig.Records.IncorrectRule[0].Expression, "{3/4}");
    EXPECT_EQ(s.TopStep(), 2);
}

TEST(StepDialogue, MarkingHelpWhereTheRuleAppliesNowhere)
{
    TSessionRig rig(TestProblem("x+1"), "x+1", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeVaba);
    s.SetStepMarks(0, {{0, 1}});
    s.MarkHelp();
    EXPECT_TRUE(s.Step(0).StepMarks.empty());
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + MSG[331]});
    ASSERT_EQ(rig.Records.MarkHelps.size(), 1U);
    EXPECT_EQ(rig.Records.MarkHelps[0].HelpText, MSG[331]);
    EXPECT_TRUE(rig.Records.MarkHelps[0].ProgramSelections.empty());
}

// The rule-choice help where the strategy names no rule but the final check
// refuses the expression: it says what the check says is left, not that the
// task is solved (which the answer would then refuse).
int32_t NoStrategy(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    return -1;
}

TEST(StepDialogue, RuleChoiceHelpWhereNoRuleGoesOnButTheTaskIsUnfinished)
{
    static TProblemDescriptor stuck;
    stuck = ReduceStub();
    TSessionRig rig(CreateProblem(stuck, ParseAvaldis("{6/8}"), {}), "{6/8}", 2);
    stuck.Strategy = &NoStrategy;  // once built (building solves the task), the problem's row has none
    rig.S().RuleSelectHelp();
    const std::string left = GetProblemMessage(2, 2);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + left});
    ASSERT_EQ(rig.Records.RuleHelps.size(), 1U);
    EXPECT_EQ(rig.Records.RuleHelps[0].HelpText, left);
    EXPECT_EQ(rig.Records.RuleHelps[0].SuggestedRuleId, -1);
}

// Rule 6 in mode 1 asks for the common denominator, then works in two
// stages; the second stage carries a copy of the parameter object.
TEST(StepDialogue, CommonDenominatorInTwoStages)
{
    std::deque<std::string> typed = {"?4?", "?6?"};
    test::TTypedWindowScope windows(&typed);
    TSessionRig rig(TestProblem("{1/2}+{1/3}"), "{1/2}+{1/3}", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(6, InputModeStruktuurne);
    rig.Mark({{0, 11}});

    // The first answer is refused in the window, the second accepted.
    ASSERT_EQ(rig.Records.ObjectErrors.size(), 1U);
    EXPECT_EQ(rig.Records.ObjectErrors[0].WindowText, "?4?");
    EXPECT_EQ(rig.Records.ObjectErrors[0].Message, RuleErrorMessage(6, 9));
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + RuleErrorMessage(6, 9)});
    EXPECT_EQ(rig.LogBlocks.back().rfind("LOG3\r\n", 0), 0U);
    EXPECT_TRUE(Contains(rig.LogBlocks.back(), "Lisaakna avaldis:   ?4?"));

    ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    EXPECT_EQ(s.CurrentStep().ExpressionText, "{{1/2}@??}+{{1/3}@??}");
    EXPECT_EQ(s.CurrentStep().CaptionIndex, 45);
    EXPECT_EQ(s.CurrentStep().InfoText(), RULE_TEXT_SOLUTION[45] + " 6");

    EXPECT_TRUE(rig.Type({"3", "2"}));
    ASSERT_EQ(s.TopStep(), 2);
    const TSolutionStep& second = s.CurrentStep();
    EXPECT_EQ(second.StepState, StepStateSecondInput);
    EXPECT_EQ(second.RuleCode, 6);
    EXPECT_EQ(second.CaptionIndex, 45);
    EXPECT_EQ(second.ExpressionText, "??{??/6}");
    auto* object = dynamic_cast<TRuleLLMurdObject*>(second.RuleObject.get());
    ASSERT_NE(object, nullptr);
    EXPECT_NE(second.RuleObject.get(), s.Step(1).RuleObject.get());
    EXPECT_EQ(object->Value, 6);
    EXPECT_EQ(s.Step(1).StepState, StepStateFinished);
    EXPECT_EQ(s.Step(1).EndSign, "=");

    // The second stage's input help, then a cancel back to the first stage.
    s.InputHelp();
    ASSERT_EQ(rig.Records.SecondInputHelps.size(), 1U);
    EXPECT_EQ(rig.Records.SecondInputHelps[0].FirstStageText, "{{1/2}@?3?}+{{1/3}@?2?}");
    EXPECT_EQ(rig.Records.SecondInputHelps[0].RuleObjectText, "6");
    s.CancelInput();
    EXPECT_EQ(s.TopStep(), 1);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    EXPECT_EQ(s.CurrentStep().ExpressionText, "{{1/2}@?3?}+{{1/3}@?2?}");

    EXPECT_TRUE(s.ConfirmInput());
    EXPECT_TRUE(rig.Type({"", "3+2"}));
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished);
    EXPECT_EQ(rig.LastLog(), "******************************\r\nApply Rule OK: 6\r\n******************************\r\n");

    // A step back takes both rows of the two-stage rule.
    rig.Messages.QuestionAnswer = false;
    s.StepBackAsked();
    EXPECT_EQ(s.TopStep(), 2);
    rig.Messages.QuestionAnswer = true;
    s.StepBackAsked();
    EXPECT_EQ(rig.Messages.Shown.back(), "question: " + MSG[48]);
    EXPECT_EQ(s.TopStep(), 0);
    EXPECT_TRUE(s.Step(0).StepMarks.empty());
    EXPECT_EQ(s.Step(0).EditMode, EditModeCurrent);
    EXPECT_EQ(rig.LastLog(), "******************************\r\nSamm tagasi. Rule 6\r\n******************************\r\n");
}

// The parameter window's own help, pressed while the window is open, is
// recorded for the current step.
class THelpingWindow : public test::TTypedWindow {
public:
    bool ShowModal() override
    {
        Session->RecordParamWindowHelp(ParamWindowHelp(*this));
        return true;
    }
    TTaskSession* Session = nullptr;
};

TEST(StepDialogue, ParameterWindowHelpIsRecorded)
{
    TTaskSession* session = nullptr;
    const TParamWindowCreator previous = SetParamWindowCreator([&session] {
        auto window = std::make_unique<THelpingWindow>();
        window->Session = session;
        return window;
    });
    {
        TSessionRig rig(TestProblem("{1/2}+{1/3}"), "{1/2}+{1/3}", 0);
        session = &rig.S();
        rig.S().ChooseRule(6, InputModeOsaline);
        rig.Mark({{0, 11}});
        EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput);
        ASSERT_EQ(rig.Records.WindowHelps.size(), 1U);
        const TWindowInputHelpRecord& r = rig.Records.WindowHelps[0];
        EXPECT_EQ(r.RuleId, 6);
        EXPECT_EQ(r.Mode, InputModeOsaline);
        EXPECT_EQ(r.StepIndex, 1);
        EXPECT_EQ(r.Expression, "{1/2}+{1/3}");
        EXPECT_EQ(r.Selections, (TSelections{{0, 11}}));
        EXPECT_EQ(r.WindowText, "??");
        EXPECT_EQ(r.FilledWindowText, "?6?");
        EXPECT_EQ(r.ConstraintCodes, TConstraintCodes{7});
        EXPECT_EQ(rig.S().CurrentStep().RuleObject->ToText(), "6");
    }
    SetParamWindowCreator(previous);
}

// Cancelling the parameter window leaves the step in marking with its marks.
TEST(StepDialogue, CancelledParameterWindowKeepsTheMarks)
{
    std::deque<std::string> typed;
    test::TTypedWindowScope windows(&typed);
    TSessionRig rig(TestProblem("{1/2}+{1/3}"), "{1/2}+{1/3}", 0);
    rig.S().ChooseRule(6, InputModeStruktuurne);
    rig.Mark({{0, 11}});
    EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(rig.S().Step(0).StepMarks, (TSelections{{0, 11}}));
    EXPECT_TRUE(rig.Records.Kinds.empty());

    rig.S().CancelMark();
    EXPECT_EQ(rig.S().TopStep(), 0);
    EXPECT_TRUE(rig.S().Step(0).StepMarks.empty());
    EXPECT_EQ(rig.S().Step(0).EditMode, EditModeCurrent);
}

// A structured mode-1 result: add and remove terms keep the typed texts in
// the first boxes; the structure help sets the needed number and is recorded.
TEST(StepDialogue, StructuredResultWithAddAndRemoveTerm)
{
    TSessionRig rig(TestProblem("(x+1)(x+2)"), "(x+1)(x+2)", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(26, InputModeStruktuurne);
    rig.Mark({{0, 10}});
    ASSERT_NE(s.CurrentStep().StructuredObject(), nullptr);
    EXPECT_EQ(s.CurrentStep().EditMode, EditModeConstruct);
    EXPECT_EQ(s.CurrentStep().StructuredObject()->A, 1);
    EXPECT_EQ(s.CurrentStep().StructuredObject()->B, 4);
    EXPECT_EQ(s.CurrentStep().ExpressionText, "????");

    s.SetStepText(1, "?+??x^{2}?");
    s.AddResultTerm();
    EXPECT_EQ(s.CurrentStep().ExpressionText, "?+??x^{2}?????");
    EXPECT_EQ(s.CurrentStep().StepBoxCodes.size(), 4U);
    s.RemoveResultTerm();
    s.RemoveResultTerm();  // never below one term
    EXPECT_EQ(s.CurrentStep().StructuredObject()->A, 1);
    EXPECT_EQ(s.CurrentStep().ExpressionText, "?+??x^{2}?");

    s.ResultStructureHelp(true);
    EXPECT_EQ(s.CurrentStep().StructuredObject()->A, 4);
    ASSERT_EQ(rig.Records.Structure.size(), 1U);
    EXPECT_EQ(rig.Records.Structure[0].InputText, "?+??x^{2}?");
    EXPECT_EQ(rig.Records.Structure[0].ExtendedText, s.CurrentStep().ExpressionText);
    EXPECT_EQ(rig.Records.Structure[0].ConstraintCodes.size(), 2U);
    EXPECT_EQ(rig.Records.Structure[0].ExtendedCodes.size(), 8U);

    s.InputHelp();
    EXPECT_TRUE(s.ConfirmInput());
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished);
}

// Pressing the same rule twice while marking confirms the marks; another
// rule while marking changes the pending step's rule and keeps the marks.
TEST(StepDialogue, RuleButtonsWhileMarking)
{
    TSessionRig rig(TestProblem("2*3+1"), "2*3+1", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeVaba);
    s.SetStepMarks(0, {{0, 3}});
    s.ChooseRule(5, InputModeOsaline);
    EXPECT_EQ(s.TopStep(), 1);
    EXPECT_EQ(s.CurrentStep().RuleCode, 5);
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeOsaline);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    s.ChooseRule(5, InputModeOsaline);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput);

    s.CancelInput();  // back to marking, the marks kept
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.Step(0).StepMarks, (TSelections{{0, 3}}));
}

// A plain task list's input-mode choice: the mode it shows and the
// refreshes asked for.
struct TModeChoiceHost : TSessionHost {
    int32_t Mode = -1;
    int Refreshes = 0;
    bool InputModeChoice() const override { return Mode >= 0; }
    int32_t ChosenInputMode() const override { return Mode; }
    void StepsChanged() override { ++Refreshes; }
};

// The result template rule 1 builds at 2x+3x in the mode, chosen as the
// step's rule in that mode.
std::string CollectedTemplate(int32_t mode)
{
    TSessionRig rig(TestProblem("2x+3x"), "2x+3x", 0);
    rig.S().ChooseRule(1, mode);
    rig.Mark({{0, 2}, {2, 5}});
    return rig.S().CurrentStep().ExpressionText;
}

// The input mode chosen in the middle of a step. A step at its marking has
// built nothing yet: it goes on in the mode chosen, its instruction and the
// result it builds those of that mode, as choosing its rule again in that
// mode makes them. A result being typed keeps its boxes; its marking, when
// the learner cancels back to it, takes the choice then. A finished step,
// and a task whose mode is its own (no choice), are left as they are; a
// marking left while another task was worked on takes the choice when its
// task is worked on again.
TEST(StepDialogue, TheInputModeChosenWhileMarking)
{
    const std::string vaba = CollectedTemplate(InputModeVaba);
    const std::string struktuurne = CollectedTemplate(InputModeStruktuurne);
    ASSERT_NE(vaba, struktuurne);
    TModeChoiceHost host;
    host.Mode = InputModeStruktuurne;
    TSessionRig rig(TestProblem("2x+3x"), "2x+3x", 0, "", &host);
    TTaskSession& s = rig.S();
    s.InputModeChosen();  // nothing under way
    EXPECT_EQ(s.TopStep(), 0);

    s.ChooseRule(1, InputModeStruktuurne);
    host.Mode = InputModeVaba;
    host.Refreshes = 0;
    s.InputModeChosen();
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeVaba);
    EXPECT_EQ(host.Refreshes, 1);
    EXPECT_EQ(s.InstructionText(), InstructionText(1, StepStateMarking, s.CurrentStep().ExpressionText, InputModeVaba));
    rig.Mark({{0, 2}, {2, 5}});
    EXPECT_EQ(s.CurrentStep().ExpressionText, vaba);

    // Chosen while typing: the boxes stay; cancelled back to the marking,
    // the step goes on in the mode chosen.
    host.Mode = InputModeStruktuurne;
    s.InputModeChosen();
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeVaba);
    EXPECT_EQ(s.CurrentStep().ExpressionText, vaba);
    s.CancelInput();
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeStruktuurne);
    s.ConfirmMark();
    EXPECT_EQ(s.CurrentStep().ExpressionText, struktuurne);
    s.InputHelp();
    ASSERT_TRUE(s.ConfirmInput());

    // A finished step leaves the choice to the next rule.
    const std::string steps = rig.Steps();
    host.Mode = InputModeOsaline;
    s.InputModeChosen();
    EXPECT_EQ(rig.Steps(), steps);
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeStruktuurne);

    // No choice: the step keeps its mode.
    TModeChoiceHost none;
    TSessionRig own(TestProblem("2x+3x"), "2x+3x", 0, "", &none);
    own.S().ChooseRule(1, InputModeStruktuurne);
    own.S().InputModeChosen();
    EXPECT_EQ(own.S().CurrentStep().StepInputMode, InputModeStruktuurne);

    // Chosen while another task was worked on.
    TSessionRig later(TestProblem("2x+3x"), "2x+3x", 0, "", &host);
    later.S().ChooseRule(1, InputModeOsaline);
    later.S().DeactivateTask();
    host.Mode = InputModeVaba;
    later.S().ActivateTask();
    EXPECT_EQ(later.S().CurrentStep().StepInputMode, InputModeVaba);
    later.Mark({{0, 2}, {2, 5}});
    EXPECT_EQ(later.S().CurrentStep().ExpressionText, vaba);
}

// Markings the editor refuses by itself become the learner's error records
// of kind 1 (no rule, no mode) with the editor's text, marks and the refused
// range; the log gets the editor's block where there is one.
TEST(StepDialogue, MarkingsTheEditorRefusesAreRecorded)
{
    struct Case {
        int32_t code;
        TSelections marks;
        TSelection range;
        std::string block;
    };
    const std::vector<Case> cases = {
        {0, {}, {0, 0}, "tühi"},
        {1, {{0, 1}, {4, 5}}, {-1, -1}, ""},
        {2, {{4, 5}}, {1, 2}, "osa 1 2"},
        {3, {}, {0, 3}, "osa 0 3"},
    };
    TSessionRig rig(TestProblem("2+3*4"), "2+3*4", 17);
    rig.Session->TaskIndex = 4;
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeOsaline);
    const size_t logged = rig.LogBlocks.size();
    for (const Case& c : cases)
        s.MarkRefused(c.code, ERRORS_SELECTION[static_cast<size_t>(c.code)], "2+3*4", c.marks, c.range, c.block);

    EXPECT_EQ(rig.Records.Kinds, (std::vector<std::string>{"error 1", "error 1", "error 1", "error 1"}));
    ASSERT_EQ(rig.Records.EditorErrors.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const TEditorSelectErrorRecord& r = rig.Records.EditorErrors[i];
        EXPECT_EQ(r.RuleId, -1);
        EXPECT_EQ(r.Mode, -1);
        EXPECT_EQ(r.TaskIndex, 4);
        EXPECT_EQ(r.ProblemId, 17);
        EXPECT_EQ(r.ErrorCode, cases[i].code);
        EXPECT_EQ(r.Message, ERRORS_SELECTION[i]);
        EXPECT_EQ(r.Expression, "2+3*4");
        EXPECT_EQ(r.Selections, cases[i].marks);
        EXPECT_EQ(r.ErrorPosition, cases[i].range);
    }
    // Nothing to unmark has no log block; the message is the editor's own.
    EXPECT_EQ(std::vector<std::string>(rig.LogBlocks.begin() + static_cast<std::ptrdiff_t>(logged), rig.LogBlocks.end()),
              (std::vector<std::string>{"tühi", "osa 1 2", "osa 0 3"}));
    EXPECT_TRUE(rig.Messages.Shown.empty());
    // The step being marked is left as it was.
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.TopStep(), 1);
}

}  // namespace
}  // namespace kolvik

namespace kolvik {
namespace {

// The real task types: a type-2 fraction reduced in mode 0 and given as the
// answer, and a type-11 equation solved to the end.
TEST(StepDialogueRealTypes, ReductionOfAType2TaskAndItsAnswer)
{
    TSessionRig rig(CreateProblemByType(2, ParseAvaldis("{6/8}"), {}), "{6/8}", 2);
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeVaba);
    rig.Mark({{0, 5}});
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#??}/{8_??}}");
    EXPECT_TRUE(rig.Type({"3", "4"}));
    EXPECT_EQ(rig.Steps(), "{6/8} | {{6#?3?}/{8_?4?}} | {3/4}");
    s.GiveAnswer();
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + MSG[311]);
}

TEST(StepDialogueRealTypes, SolveAType11EquationToTheEnd)
{
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis("2x=6"), {}), "2x=6", 11);
    TTaskSession& s = rig.S();
    s.SolveToEnd(InputModeVaba);
    EXPECT_EQ(rig.Steps(), "2x=6 | 2x=6|:2 | ?x?=?3? | x=3");
    EXPECT_TRUE(s.Solved());
}

}  // namespace
}  // namespace kolvik
