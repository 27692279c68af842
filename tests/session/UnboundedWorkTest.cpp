// Every action of the learner runs its searches under the one work bound of
// the session, and the windows outside it: no action does work that no
// bound counts, and an action whose bound runs out while a typed result is
// judged ends as too long, telling nothing else and recording nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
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

// A wrong result typed and confirmed, with a bound that runs out at 63
// points throughout its judgement: the learner is told the task is too long, and
// nothing else; no error is recorded and the input stays open. Where the
// bound lasts, the same input is refused with an error.
TEST(UnboundedWork, AJudgementPastTheBoundEndsAsTooLong)
{
    const std::string task = "4x+3x-2x+x=12";
    TTaskVerdict check = CheckTask(11, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), task, 11);
    TTaskSession& s = rig.S();
    s.ChooseRule(1, InputModeVaba);
    s.MarkHelp();
    s.ConfirmMark();
    ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    const std::string empty = s.CurrentStep().ExpressionText;
    const std::string wrong = TSessionRig::Filled(empty, {"7x"});
    const auto confirm = [&] {
        s.SetStepText(1, wrong);
        return s.ConfirmInput();
    };
    uint64_t whole = 0;
    {
        const TWorkBound counted(uint64_t{1} << 60);
        EXPECT_FALSE(confirm());
        whole = counted.Spent();
    }
    ASSERT_EQ(rig.Records.Errors().size(), 1u);
    ASSERT_NE(rig.Messages.Shown.back(), "error(3): " + TaskTooLongText());
    for (uint64_t part = 1; part < 64; ++part) {
        const std::size_t shown = rig.Messages.Shown.size();
        const std::size_t kinds = rig.Records.Kinds.size();
        const std::size_t logged = rig.LogBlocks.size();
        {
            const TWorkBound bound(whole * part / 64);
            EXPECT_FALSE(confirm());
            EXPECT_TRUE(bound.Exceeded()) << part << "/64";
        }
        ASSERT_EQ(rig.Messages.Shown.size(), shown + 1) << part << "/64: " << rig.Messages.Shown.back();
        EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + TaskTooLongText()) << part << "/64";
        EXPECT_EQ(rig.Records.Kinds.size(), kinds) << part << "/64";
        EXPECT_EQ(rig.LogBlocks.size(), logged) << part << "/64";
        EXPECT_EQ(s.TopStep(), 1);
        EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << part << "/64";
    }
}

}  // namespace
}  // namespace kolvik
