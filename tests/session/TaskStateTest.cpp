// The task's own state around the dialogue: the clock, the step list, the
// help switches, the answer with its window, the instruction text and the
// rule buttons.

#include <gtest/gtest.h>

#include <deque>

#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Time moves only through SetNow, so each expected value is a plain difference. The first active
// stretch gives 31 - 1 = 30 seconds, the gap from 31 to 100 adds nothing, and the second stretch
// gives 112 - 100 = 12, hence 42.
TEST(TaskState, ClockCountsActiveUnsolvedSecondsOnly)
{
    TSessionRig rig(CreateProblemByType(0, ParseAvaldis("2*3"), {}), "2*3", 0);
    TTaskSession& s = rig.S();  // activated at time 1: step 0 made then
    EXPECT_EQ(s.StartTime(), 1);
    s.SetNow(31);
    s.DeactivateTask();
    EXPECT_EQ(s.SecondsSpent(), 30);
    EXPECT_EQ(s.RunningSince(), 0);
    s.SetNow(100);
    s.ActivateTask();
    EXPECT_EQ(s.TopStep(), 0);  // step 0 is made once
    EXPECT_EQ(s.StartTime(), 1);
    s.SetNow(112);
    // Solving ends the running stretch at 112. The jumps to 500 and 900 below must leave the sum
    // at 42, even though the task is activated again in between.
    s.GiveAnswer();
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(s.SecondsSpent(), 42);
    EXPECT_EQ(s.SolvedTime(), 112);
    s.SetNow(500);
    s.DeactivateTask();
    s.ActivateTask();  // a solved task's clock does not run
    EXPECT_EQ(s.RunningSince(), 0);
    s.SetNow(900);
    s.DeactivateTask();
    EXPECT_EQ(s.SecondsSpent(), 42);
}

TEST(TaskState, StepBackLeavesReusableStepsAndHelpSwitchesApplyToNewSteps)
{
    TSessionRig rig(CreateProblemByType(0, ParseAvaldis("2*3+1"), {}), "2*3+1", 0);
    TTaskSession& s = rig.S();
    s.ChooseRule(5, InputModeVaba);
    EXPECT_TRUE(s.CurrentStep().HelpSelectEnabled);
    rig.Mark({{0, 3}});
    ASSERT_TRUE(rig.Type({"", "6"}));
    // Kept before the step back so that the addresses can be compared later: equality shows that
    // the step object stayed in the list and was taken up again, not made anew.
    TSolutionStep* first = &s.CurrentStep();
    s.StepBack(true);
    EXPECT_EQ(s.TopStep(), 0);
    EXPECT_FALSE(s.Solved());
    s.ChooseRule(5, InputModeVaba);
    EXPECT_EQ(&s.CurrentStep(), first);  // the same object, with its number
    EXPECT_EQ(s.CurrentStep().StepNumber, 1);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    // Step 1 is on top here, so one below it is step 0, and two below would be before the start of
    // the list, which gives null.
    EXPECT_EQ(s.StepFromTop(1), &s.Step(0));
    EXPECT_EQ(s.StepFromTop(2), nullptr);
}

// A problem with an answer window that refuses every answer.
class TRefusingWindow : public TAnswerWindowPort, public TAnswerTextSource {
public:
    // Counts down from 2: the first two calls return true and the third returns false, which
    // stands for the learner closing the window.
    bool ShowModal() override { return Shows-- > 0; }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}
    int32_t ChosenOption() const override { return NoAnswerChosen; }
    std::string AnswerWindowText() const override { return "x=5"; }
    int Shows = 2;
};

class TAnswerProblem : public TProblem {
public:
    using TProblem::TProblem;
    void CreateAnswerWindow(const TAvaldis&) override { AnswerWindow = std::make_unique<TRefusingWindow>(); }
    // The cast needs the window that CreateAnswerWindow makes, so that must run before a modal
    // show. A non-modal show reports success and uses up none of the window's shows.
    bool ShowAnswerWindow(bool modal) override
    {
        return !modal || static_cast<TRefusingWindow&>(*AnswerWindow).ShowModal();
    }
    // Throws for whatever is entered, so an answer can end the task only if the session takes it
    // despite the refusal.
    bool CheckAnswer(const TAvaldis&) override { throw EProblemException(0); }
};

std::unique_ptr<TProblem> MakeAnswerProblem(const TProblemDescriptor& d, std::unique_ptr<TAvaldis> e, TTStrings p)
{
    return std::make_unique<TAnswerProblem>(d, std::move(e), std::move(p));
}

// At namespace scope because FinalUnlessFlagged is a plain function and receives nothing from the
// test. It outlives a test, so each pass sets it afresh.
bool unfinished = false;
void FinalUnlessFlagged(const TProblem&, TAvaldis&)
{
    if (unfinished)
        throw EProblemException(0);
}

TEST(TaskState, AnswerRefusedAsUnfinishedOrWrong)
{
    for (int32_t type : {0, 11}) {
        TProblemDescriptor d;
        d.Type = type;
        d.ClassName = "TStubAnswer";
        d.CheckFinal = &FinalUnlessFlagged;
        d.Create = &MakeAnswerProblem;
        unfinished = false;
        TSessionRig rig(CreateProblem(d, ParseAvaldis("x=5"), {}), "x=5", type);
        TTaskSession& s = rig.S();

        // Raised only once the rig stands, so the refusal comes from GiveAnswer. The result then
        // carries the thrown code 0 and rule -1, as no rule is involved.
        unfinished = true;
        s.GiveAnswer();
        EXPECT_EQ(s.TopStep(), 0);
        ASSERT_EQ(rig.Records.Results.size(), 1U);
        EXPECT_EQ(rig.Records.Results[0].ErrorCode, 0);
        EXPECT_EQ(rig.Records.Results[0].RuleId, -1);
        EXPECT_EQ(rig.Records.Results[0].Message, GetProblemMessage(type, 0));
        EXPECT_EQ(rig.LastLog().rfind("LOG4\r\n", 0), 0U);

        unfinished = false;
        s.GiveAnswer();
        ASSERT_FALSE(rig.Records.ResultWindow.empty());
        EXPECT_EQ(rig.Records.ResultWindow[0].AnswerText, "x=5");
        int wrongBlocks = 0;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // block's prefix. Each block that also holds the window's text adds one.
        for (const std::string& block : rig.LogBlocks)
            wrongBlocks += block.rfind("LOG5\r\n", 0) == 0 && block.find("Vastuse akna valik: x=5\r\n") != std::string::npos;
        EXPECT_EQ(wrongBlocks, static_cast<int>(rig.Records.ResultWindow.size()));
        if (type == 0) {
            // The test type reports a wrong answer once and takes it.
            EXPECT_EQ(rig.Records.ResultWindow.size(), 1U);
            EXPECT_TRUE(s.Solved());
        } else {
            // Others ask again until the learner closes the window.
            EXPECT_EQ(rig.Records.ResultWindow.size(), 2U);
            EXPECT_FALSE(s.Solved());
            EXPECT_EQ(s.TopStep(), 0);
        }
        unfinished = false;
    }
}

TEST(TaskState, InstructionButtonsAndInputMode)
{
    TSessionRig rig(CreateProblemByType(0, ParseAvaldis("2*3+1"), {}), "2*3+1", 0);
    EXPECT_EQ(rig.S().InstructionText(), "");
    rig.S().ChooseRule(5, InputModeOsaline);
    // Rule and mode stay fixed; only the middle index moves, from 0 while marking to 1 once the
    // mark is made.
    EXPECT_EQ(rig.S().InstructionText(), JUHIS_RULE[5][0][2]);
    rig.Mark({{0, 3}});
    EXPECT_EQ(rig.S().InstructionText(), JUHIS_RULE[5][1][2]);
    // Rule 54, and mode 3 for rule 5, yield an empty text.
    EXPECT_EQ(InstructionText(54, 0, "", 0), "");
    EXPECT_EQ(InstructionText(5, 0, "", 3), "");

    const TIntegers zero = VisibleRuleButtons(0);
    EXPECT_EQ(zero, TProblem::AllowedRules(0));
    EXPECT_TRUE(VisibleRuleButtons(999).size() == zero.size());

    // When the first argument is true the second decides, and -1 there falls back to 0, not to the
    // third argument. When it is false the third is returned and the second ignored.
    EXPECT_EQ(ActionInputMode(true, 2, 0), 2);
    EXPECT_EQ(ActionInputMode(true, -1, 1), 0);
    EXPECT_EQ(ActionInputMode(false, 2, 1), 1);
}

}  // namespace
}  // namespace kolvik
