// Every action of the learner runs its searches under the one work bound of
// the session, and the windows outside it: no action does work that no
// bound counts, and an action whose bound runs out while a typed result is
// judged ends as too long, telling nothing else and recording nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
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

namespace kolvik {
namespace {

using test::TSessionRig;

struct TWalkedTask {
    int32_t Type;
    std::string Task;
    std::string Parameters;
    int32_t Mode;
};

// Each kind of action, at the task and after a first step, in every input
// mode among the tasks (a parameter window's rule, a step of two stages,
// result slots to add): the units charged with no bound open stay as they
// were across each action.
TEST(UnboundedWork, EveryActionWorksUnderAnOpenBound)
{
    const TWalkedTask tasks[] = {
        {11, "-6v+3=6-6v+2v", "", InputModeVaba},
        {10, "-2,6t=-9", "", InputModeStruktuurne},
        {32, "x+x+x<1", "?2?", InputModeOsaline},
        {8, "{-3-8s/6}-{-5s+4/5}+6s=1{1/2}", "", InputModeStruktuurne},
    };
    const test::TRightParamWindowScope windows;
    for (const TWalkedTask& walked : tasks) {
        TTaskVerdict check = CheckTask(walked.Type, walked.Task, walked.Parameters);
        ASSERT_TRUE(check.Accepted) << walked.Task << ": " << check.Reason;
        TSessionRig rig(std::move(check.Problem), walked.Task, walked.Type, walked.Parameters);
        TTaskSession& s = rig.S();
        const auto bounded = [&](const std::string& action, const std::function<void()>& act) {
            const uint64_t before = TWorkBound::UnboundedOnThread();
            act();
            EXPECT_EQ(TWorkBound::UnboundedOnThread(), before)
                << walked.Task << ", step " << s.TopStep() << ": " << action;
        };
        // One step of the strategy's rule, every action of it counted; none
        // past the answer.
        const auto step = [&] {
            const int32_t top = s.TopStep();
            const int32_t rule = s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
            if (rule < 0)
                return;
            bounded("the next-rule help", [&] { s.RuleSelectHelp(); });
            bounded("an answer before the end", [&] { s.GiveAnswer(); });
            bounded("the choice of a rule", [&] { s.ChooseRule(rule, walked.Mode); });
            if (s.CurrentStep().StepState == StepStateMarking) {
                bounded("the mark help", [&] { s.MarkHelp(); });
                bounded("the marks", [&] { s.ConfirmMark(); });
            }
            for (int stage = 0; stage < 2 && test::AtInputStage(s.CurrentStep()); ++stage) {
                for (int more = 0; more < 8; ++more) {
                    const TRuleExtObject* slots = s.CurrentStep().StructuredObject();
                    if (slots == nullptr || slots->A >= slots->B)
                        break;
                    bounded("a result slot", [&] { s.AddResultTerm(); });
                }
                bounded("the input help", [&] { s.InputHelp(); });
                const int32_t typed = s.TopStep();
                bounded("the stage confirmed", [&] { EXPECT_TRUE(s.ConfirmInput()) << rig.Messages.Shown.back(); });
                test::EditorDropsEmptyBoxes(s, typed);
            }
            ASSERT_GT(s.TopStep(), top) << walked.Task;
        };
        step();
        ASSERT_GT(s.TopStep(), 0) << walked.Task;
        bounded("a step back", [&] { s.StepBack(true); });
        step();
        step();
        bounded("solving to the end", [&] { s.SolveToEnd(walked.Mode); });
        EXPECT_TRUE(s.Solved()) << walked.Task;
    }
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
            ASSERT_NE(rig->Messages.Shown.empty() ? "" : rig->Messages.Shown.back(), "error(3): " + TaskTooLongText());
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
            EXPECT_EQ(rig->Messages.Shown, std::vector<std::string>{"error(3): " + TaskTooLongText()}) << where;
            EXPECT_EQ(rig->Records.Kinds.size(), kinds) << where;
            EXPECT_EQ(rig->LogBlocks.size(), logged) << where;
            EXPECT_EQ(s.TopStep(), 1) << where;
            EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << where;
            EXPECT_EQ(s.CurrentStep().ExpressionText, typed) << where;
        }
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
