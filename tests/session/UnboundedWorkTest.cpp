// Every action of the learner runs its searches under the one work bound of
// the session, and the windows outside it: no action does work that no
// bound counts, and an action whose bound runs out while a typed result is
// judged ends as too long, telling nothing else and recording nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

struct TWalkedTask {
    int32_t Type;
    std::string Task;
    std::string Parameters;
    int32_t Mode;
};

// The main window around the session, noting each call made with no work
// bound open: the action that made it ran outside its bound (Act).
class TBoundWitnessHost : public TSessionHost {
public:
    explicit TBoundWitnessHost(int32_t mode) : mode_(mode) {}
    void MarkUnsaved() override { Witness(); }
    void StepsChanged() override { Witness(); }
    void ShowSolutionPanel() override { Witness(); }
    bool InputModeChoice() const override
    {
        Witness();
        return false;
    }
    int32_t ChosenInputMode() const override
    {
        Witness();
        return mode_;
    }
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        Witness();
        work({});
    }

    mutable int32_t Unbound = 0;

private:
    void Witness() const
    {
        if (TWorkBound::Active() == nullptr)
            ++Unbound;
    }
    int32_t mode_;
};

// Every action of the session, at the task and after first steps, in every
// input mode among the tasks (a parameter window's rule, a step of two
// stages, a product whose result slots are added), the cancelled ones made
// again: no unit is charged with no bound open, the host, the messages and
// the records hear of each action within its bound, and the step views'
// drawing is not counted in it (the views are drawn paused).
TEST(UnboundedWork, EveryActionWorksUnderAnOpenBound)
{
    const TWalkedTask tasks[] = {
        {11, "-6v+3=6-6v+2v", "", InputModeVaba},
        {10, "-2,6t=-9", "", InputModeStruktuurne},
        {32, "x+x+x<1", "?2?", InputModeOsaline},
        {8, "{-3-8s/6}-{-5s+4/5}+6s=1{1/2}", "", InputModeStruktuurne},
        {15, "(a+2)(a-3)", "", InputModeStruktuurne},
    };
    const test::TRightParamWindowScope windows;
    std::set<std::string> walkedActions;
    for (const TWalkedTask& walked : tasks) {
        TTaskVerdict check = CheckTask(walked.Type, walked.Task, walked.Parameters);
        ASSERT_TRUE(check.Accepted) << walked.Task << ": " << check.Reason;
        TBoundWitnessHost host(walked.Mode);
        TSessionRig rig(std::move(check.Problem), walked.Task, walked.Type, walked.Parameters, &host);
        TTaskSession& s = rig.S();
        rig.Views.DrawingWork = 1000;
        const auto bounded = [&](const std::string& action, const std::function<void()>& act) {
            walkedActions.insert(action);
            const uint64_t before = TWorkBound::UnboundedOnThread();
            const int32_t unboundCalls = host.Unbound;
            const int32_t unboundRecords = rig.Records.Unbound;
            const int32_t unboundMessages = rig.Messages.Unbound;
            const int32_t countedDrawings = rig.Views.Counted;
            act();
            const std::string where = walked.Task + ", step " + std::to_string(s.TopStep()) + ": " + action;
            EXPECT_EQ(TWorkBound::UnboundedOnThread(), before) << where;
            EXPECT_EQ(host.Unbound, unboundCalls) << where;
            EXPECT_EQ(rig.Records.Unbound, unboundRecords) << where;
            EXPECT_EQ(rig.Messages.Unbound, unboundMessages) << where;
            EXPECT_EQ(rig.Views.Counted, countedDrawings) << where;
        };
        // The marking and the input of the current step, the marking
        // cancelled and the rule chosen again first.
        const auto markAndType = [&](int32_t rule) {
            if (s.CurrentStep().StepState == StepStateMarking) {
                bounded("InputModeChosen", [&] { s.InputModeChosen(); });
                bounded("MarkRefused", [&] {
                    s.MarkRefused(1, "Märgitud osa ei ole avaldise osa", s.Step(s.TopStep() - 1).ExpressionText,
                                  {{0, 1}}, {0, 1}, "");
                });
                bounded("CancelMark", [&] { s.CancelMark(); });
                bounded("ChooseRule", [&] { s.ChooseRule(rule, walked.Mode); });
            }
            if (s.CurrentStep().StepState == StepStateMarking) {
                bounded("MarkHelp", [&] { s.MarkHelp(); });
                bounded("ConfirmMark", [&] { s.ConfirmMark(); });
            }
        };
        // One step of the strategy's rule, every action of it counted; none
        // past the answer.
        const auto step = [&] {
            const int32_t top = s.TopStep();
            const int32_t rule = s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
            if (rule < 0)
                return;
            bounded("RuleSelectHelp", [&] { s.RuleSelectHelp(); });
            bounded("GiveAnswer", [&] { s.GiveAnswer(); });
            bounded("ChooseRule", [&] { s.ChooseRule(rule, walked.Mode); });
            markAndType(rule);
            for (int stage = 0; stage < 2 && test::AtInputStage(s.CurrentStep()); ++stage) {
                if (stage == 0) {
                    bounded("CancelInput", [&] { s.CancelInput(); });
                    if (s.CurrentStep().StepState == StepStateMarking)
                        bounded("ChooseRule", [&] { s.ChooseRule(rule, walked.Mode); });
                    markAndType(rule);
                    ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << walked.Task;
                }
                const TRuleExtObject* slots = s.CurrentStep().StructuredObject();
                if (slots != nullptr && slots->A < slots->B) {
                    bounded("AddResultTerm", [&] { s.AddResultTerm(); });
                    bounded("RemoveResultTerm", [&] { s.RemoveResultTerm(); });
                    bounded("ResultStructureHelp", [&] { s.ResultStructureHelp(true); });
                }
                bounded("RecordParamWindowHelp", [&] { s.RecordParamWindowHelp({true, "?-2,6?", {0}, "-2,6"}); });
                bounded("InputHelp", [&] { s.InputHelp(); });
                const int32_t typed = s.TopStep();
                bounded("ConfirmInput", [&] { EXPECT_TRUE(s.ConfirmInput()) << rig.Messages.Shown.back(); });
                test::EditorDropsEmptyBoxes(s, typed);
            }
            ASSERT_GT(s.TopStep(), top) << walked.Task;
        };
        step();
        ASSERT_GT(s.TopStep(), 0) << walked.Task;
        bounded("StepBack", [&] { s.StepBack(true); });
        step();
        const int32_t stepped = s.TopStep();
        bounded("StepBackAsked", [&] { s.StepBackAsked(); });
        EXPECT_LT(s.TopStep(), stepped) << walked.Task;
        step();
        step();
        bounded("SolveToEnd", [&] { s.SolveToEnd(walked.Mode); });
        EXPECT_TRUE(s.Solved()) << walked.Task;
    }
    // The session's actions, each walked.
    EXPECT_EQ(walkedActions.size(), 18U);
}

// A result typed and confirmed, with a bound that runs out at 63 points
// throughout its judgement: the learner is told the task is too long, and
// nothing else; no error, help or log block is recorded and the input
// stays open. The results: a wrong value (refused with an error where the
// bound lasts) and a right one whose writing does not read where it
// stands (a whole number as a fraction as a power's base, read by its
// value: its checks swallow a fault and tell what to write where a
// writing is not taken).
TEST(UnboundedWork, AJudgementPastTheBoundEndsAsTooLong)
{
    const struct {
        int32_t Type;
        std::string Task;
        std::string Parameters;
        int32_t Rule;
        std::string Part;
        TStrings Typed;
    } cases[] = {
        {11, "4x+3x-2x+x=12", "", 1, "4x+3x-2x+x", {"7x"}},
        {36, "c^{3}-c^{2}+1", "c=?2?", 36, "c", {"{2/1}", "{4/2}"}},
    };
    for (const auto& c : cases) {
        // A session at the typed result, not yet confirmed.
        const auto typedResult = [&c] {
            TTaskVerdict check = CheckTask(c.Type, c.Task, c.Parameters);
            EXPECT_TRUE(check.Accepted) << c.Task << ": " << check.Reason;
            auto rig = std::make_unique<TSessionRig>(std::move(check.Problem), c.Task, c.Type, c.Parameters);
            TTaskSession& s = rig->S();
            s.ChooseRule(c.Rule, InputModeVaba);
            const std::string text = s.Step(0).ExpressionText;
            const auto at = static_cast<int32_t>(RemoveBoxMarks(text).find(c.Part));
            rig->Mark({SelectionWithBoxMarks(text, {at, at + static_cast<int32_t>(c.Part.size())})});
            EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << c.Task;
            s.SetStepText(1, TSessionRig::Filled(s.CurrentStep().ExpressionText, c.Typed));
            return rig;
        };
        uint64_t whole = 0;
        {
            const std::unique_ptr<TSessionRig> rig = typedResult();
            const TWorkBound counted(uint64_t{1} << 60);
            rig->S().ConfirmInput();
            whole = counted.Spent();
            ASSERT_NE(rig->Messages.Shown.empty() ? "" : rig->Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
        }
        for (uint64_t part = 1; part < 64; ++part) {
            const std::string where = c.Task + ", " + std::to_string(part) + "/64";
            const std::unique_ptr<TSessionRig> rig = typedResult();
            TTaskSession& s = rig->S();
            const std::string typed = s.CurrentStep().ExpressionText;
            const std::size_t kinds = rig->Records.Kinds.size();
            const std::size_t logged = rig->LogBlocks.size();
            {
                const TWorkBound bound(whole * part / 64);
                EXPECT_FALSE(s.ConfirmInput()) << where;
                EXPECT_TRUE(bound.Exceeded()) << where;
            }
            EXPECT_EQ(rig->Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner)}) << where;
            EXPECT_EQ(rig->Records.Kinds.size(), kinds) << where;
            EXPECT_EQ(rig->LogBlocks.size(), logged) << where;
            EXPECT_EQ(s.TopStep(), 1) << where;
            EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << where;
            EXPECT_EQ(s.CurrentStep().ExpressionText, typed) << where;
        }
    }
}

// A result slot added to a product's structured result, with the bound out
// at once: the template's rebuilding swallows the bound's exception, and the
// action, ending as too long, leaves the step as it found it, its
// parameter object too (the kept copy holds a clone of it).
TEST(UnboundedWork, AnActionPastTheBoundLeavesTheStepAsItFoundIt)
{
    TTaskVerdict check = CheckTask(15, "(a+2)(a-3)", "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), "(a+2)(a-3)", 15);
    TTaskSession& s = rig.S();
    s.ChooseRule(26, InputModeStruktuurne);
    s.MarkHelp();
    s.ConfirmMark();
    ASSERT_NE(s.CurrentStep().StructuredObject(), nullptr);
    const TRuleExtObject before = *s.CurrentStep().StructuredObject();
    ASSERT_LT(before.A, before.B);
    const std::string text = s.CurrentStep().ExpressionText;
    {
        const TWorkBound bound(1);
        s.AddResultTerm();
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_EQ(s.TopStep(), 1);
    EXPECT_EQ(s.CurrentStep().ExpressionText, text);
    const TRuleExtObject* after = s.CurrentStep().StructuredObject();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->ToText(), before.ToText());
    // Then as the learner goes on.
    s.AddResultTerm();
    EXPECT_EQ(s.CurrentStep().StructuredObject()->A, before.A + 1);
}

// A task too long for an action is told to the one who reads it: the
// teacher, who can shorten the task, in the teacher's view of it; the
// learner, who cannot, what the program offers instead (solving to the
// end, where the task has it on, or another task).
TEST(UnboundedWork, TheTooLongTextSpeaksToItsReader)
{
    struct TTeachersHost : TSessionHost {
        bool TeachersView() const override { return true; }
    } teachers;
    const struct {
        TSessionHost* Host;
        int32_t SolveToEndOff;
        TAddedMsg Told;
    } readers[] = {
        {nullptr, 0, TAddedMsg::TaskTooLongLearner},
        {nullptr, 1, TAddedMsg::TaskTooLongLearnerNoSolving},
        {&teachers, 0, TAddedMsg::TaskTooLong},
    };
    const std::string task = "4x+3x-2x+x=12";
    for (const auto& [host, off, told] : readers) {
        TTaskVerdict check = CheckTask(11, task, "");
        ASSERT_TRUE(check.Accepted) << check.Reason;
        TTaskRecord record;
        record.ProblemType = 11;
        record.InitialExpression = task;
        record.SolveToEndOff = off;
        test::TFakeViews views;
        test::TFakeMessages messages;
        test::TRecordingSink records;
        TSessionPorts ports{&views, &messages, &records, host, [](const std::string&) {}};
        TTaskSession s(std::move(record), std::move(check.Problem), std::move(ports));
        s.ActivateTask();
        {
            const TWorkBound bound(1);
            s.RuleSelectHelp();
            ASSERT_TRUE(bound.Exceeded());
        }
        EXPECT_EQ(messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(told)}) << off;
    }
}

// An action's bound is the one the task's check has for the longest text
// the action reads: the bound that counts its work reports that limit (a
// larger one would let an action run several times as long as the check).
TEST(UnboundedWork, AnActionsBoundIsTheChecksForItsText)
{
    const std::string task = test::Repeated("x", "+x", 9999) + "<1";
    TTaskVerdict check = CheckTask(29, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    const int32_t code = check.Problem->SolvedPath()->front().Code;
    TSessionRig rig(std::move(check.Problem), task, 29);
    ASSERT_EQ(rig.S().Step(0).ExpressionText, task);
    const uint64_t expected = TWorkBound::LimitForLength(task.size());
    const std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"the rule-choice help", [&] { rig.S().RuleSelectHelp(); }},
        {"the rule chosen", [&] { rig.S().ChooseRule(code, InputModeVaba); }},
        {"the mark help", [&] { rig.S().MarkHelp(); }},
    };
    for (const auto& [name, action] : actions) {
        std::vector<uint64_t> limits;
        {
            const TWorkProgress heard([&](uint64_t, uint64_t limit) { limits.push_back(limit); });
            action();
        }
        ASSERT_FALSE(limits.empty()) << name << " spent less than a share";
        for (const uint64_t limit : limits)
            EXPECT_EQ(limit, expected) << name;
    }
}

}  // namespace
}  // namespace kolvik
