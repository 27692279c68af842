// Solving to the end in the learner's input mode, with its three guards: a
// limit of passes and of work, said to the learner, a consistent shown state
// when the passes stop half-way, and the type's final check before the
// answer; and a long task that takes many passes ending with its answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RepeatedTasks.h"
#include "files/ActionLog.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// How the stub type behaves once the task is built (the task itself is
// always built with the honest behaviour, so that it is accepted).
enum class TStubMode { Honest, Cycles, CyclesWorking, StopsHalfWay, NeverFinal };
TStubMode stubMode = TStubMode::Honest;

void StubFinal(const TProblem& problem, TAvaldis& expression)
{
    if (stubMode != TStubMode::Honest)
        throw EProblemException(3);
    if (TProblem::RuleApplies(1, expression, &problem))
        throw EProblemException(1);
}

int32_t StubStrategy(const TProblem& problem, TAvaldis& expression)
{
    const bool collect = TProblem::RuleApplies(1, expression, &problem);
    switch (stubMode) {
    case TStubMode::Cycles:
        return 21;  // finds nothing to remove: the expression never changes
    case TStubMode::CyclesWorking:
        // As Cycles, each search spending a quarter of the guard's work.
        TWorkBound::Charge(SolveToEndWorkGuard(expression.GetText().size()) / 4);
        return 21;
    case TStubMode::StopsHalfWay:
        return collect ? 1 : 99;  // a rule code without a rule
    default:
        return collect ? 1 : -1;
    }
}

TIntegers StubRules()
{
    return {1, 21};
}

const TProblemDescriptor& StubDescriptor()
{
    static const TProblemDescriptor descriptor = [] {
        TProblemDescriptor d;
        d.Type = 5;
        d.ClassName = "TStubKoonda";
        d.AllowedRules = &StubRules;
        d.CheckFinal = &StubFinal;
        d.Strategy = &StubStrategy;
        return d;
    }();
    return descriptor;
}

struct TStubRig : TSessionRig {
    explicit TStubRig(const std::string& task, TStubMode mode)
        : TSessionRig((stubMode = TStubMode::Honest, CreateProblem(StubDescriptor(), ParseAvaldis(task), {})), task, 5)
    {
        stubMode = mode;
    }
    ~TStubRig() { stubMode = TStubMode::Honest; }
};

TEST(SolveToEnd, SolvesInTheLearnersModeAndAddsTheAnswer)
{
    TStubRig rig("2x+3x+1", TStubMode::Honest);
    TTaskSession& s = rig.S();
    s.SetNow(100);
    s.SolveToEnd(InputModeStruktuurne);
    EXPECT_EQ(rig.Steps(), "2x+3x+1 | ?5??x?+1 | 5x+1");  // the boxes as typed, empty ones dropped
    EXPECT_EQ(s.Step(0).StepMarks, (TSelections{{0, 2}, {2, 5}}));
    EXPECT_EQ(s.Step(0).EndSign, "=");
    EXPECT_EQ(s.Step(1).RuleCode, 1);
    EXPECT_EQ(s.Step(1).StepInputMode, InputModeStruktuurne);
    EXPECT_EQ(s.Step(1).CaptionIndex, 1);
    EXPECT_TRUE(s.Step(1).EndSign.empty());
    EXPECT_EQ(s.CurrentStep().CaptionIndex, AnswerCaptionIndex);
    EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeStruktuurne);
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(s.RunningSince(), 0);
    EXPECT_EQ(s.SolvedTime(), 100);
    ASSERT_EQ(rig.Records.AutoSolve.size(), 1U);
    EXPECT_EQ(rig.Records.Kinds, std::vector<std::string>{"help 6"});
    EXPECT_EQ(rig.Records.AutoSolve[0].Expression, "2x+3x+1");
    EXPECT_EQ(rig.Records.AutoSolve[0].FinalExpression, "5x+1");
    EXPECT_EQ(rig.Records.AutoSolve[0].StepIndex, 0);
    EXPECT_EQ(rig.Records.AutoSolve[0].Mode, InputModeStruktuurne);
    EXPECT_EQ(rig.Views.Journal.back(), "show 2 5x+1");  // every step shown anew
    for (int32_t i = 0; i <= s.TopStep(); ++i)
        EXPECT_EQ(s.Step(i).EditMode, EditModeView) << i;
}

TEST(SolveToEnd, AnUnparsableCurrentTextGivesOnlyTheAnswerStep)
{
    TStubRig rig("2x+3x", TStubMode::Honest);
    rig.S().SetStepText(0, "2x+");
    rig.S().SolveToEnd(InputModeVaba);
    EXPECT_EQ(rig.Steps(), "2x+ | 2x+");
    EXPECT_TRUE(rig.S().Solved());
}

// The passes that stop without an answer leave every step made so far
// finished and shown, the last one the current expression, and the help
// recorded with the steps made; the task is not solved.
void ExpectStoppedConsistently(TSessionRig& rig, int32_t topStep)
{
    TTaskSession& s = rig.S();
    ASSERT_EQ(s.TopStep(), topStep);
    EXPECT_FALSE(s.Solved());
    EXPECT_NE(s.CurrentStep().CaptionIndex, AnswerCaptionIndex);
    for (int32_t i = 0; i <= topStep; ++i) {
        EXPECT_EQ(s.Step(i).StepState, StepStateFinished) << i;
        EXPECT_TRUE(s.Step(i).Shown) << i;
        EXPECT_EQ(s.Step(i).EditMode, i == topStep ? EditModeCurrent : EditModeView) << i;
    }
    EXPECT_EQ(rig.Views.Journal.back(), "show " + std::to_string(topStep) + " " + s.CurrentStep().ExpressionText);
    ASSERT_EQ(rig.Records.AutoSolve.size(), 1U);
    EXPECT_EQ(rig.Records.AutoSolve[0].FinalExpression, s.CurrentStep().ExpressionText);
    EXPECT_TRUE(s.CurrentStep().EndSign.empty());

    // The learner can go on from there.
    s.ChooseRule(1, InputModeVaba);
    EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking);
    EXPECT_EQ(s.Step(topStep).EditMode, EditModeMarking);
}

// A strategy that never finishes is stopped by the guard, counted in passes
// or in units of work, whichever comes first; the learner is told that the
// task cannot be solved to the end, and the log says so.
TEST(SolveToEnd, TheGuardStopsAStrategyThatCyclesAndSaysSo)
{
    struct TCase {
        TStubMode Mode;
        int32_t Steps;
    };
    for (const TCase& c : {TCase{TStubMode::Cycles, MaxSolveToEndPasses}, TCase{TStubMode::CyclesWorking, 3}}) {
        TStubRig rig("2x+1", c.Mode);
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_EQ(rig.S().CurrentStep().RuleCode, 21);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + UnsolvableTaskText(5)});
        EXPECT_EQ(rig.LastLog(), ExceptionLogText(UnsolvableTaskText(5), "EUnsolvableTaskException"));
        ExpectStoppedConsistently(rig, c.Steps);
    }
}

// The quotients of a polynomial and a monomial, joined by "+": in input
// mode 2 each part takes about ten passes, over a thousand in all; the
// solving ends with the answer the task's check reached.
TEST(SolveToEnd, ALongTaskOfManyPassesEndsWithItsAnswerInEveryMode)
{
    for (const int parts : {100, 120}) {
        const std::string task = test::PolynomialQuotients(parts);
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            TTaskVerdict check = CheckTask(14, task, "");
            ASSERT_TRUE(check.Accepted) << check.Reason;
            const std::string answer = check.Problem->CheckedAnswerText();
            test::TSessionRig rig(std::move(check.Problem), task, 14);
            rig.S().SolveToEnd(mode);
            const std::string where = std::to_string(parts) + " parts, mode " + std::to_string(mode);
            EXPECT_TRUE(rig.S().Solved()) << where;
            EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
            EXPECT_EQ(rig.S().CurrentStep().ExpressionText, answer) << where;
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where;
            if (mode == InputModeOsaline) {
                EXPECT_GT(rig.S().TopStep(), 10 * parts) << where;
            }
        }
    }
}

// A solving that stops half-way for another reason than the problem's (here
// a rule code without a rule) tells the learner that the task cannot be
// solved to the end, and the log says so.
TEST(SolveToEnd, StoppingHalfWayLeavesAConsistentShownStateAndSaysSo)
{
    TStubRig rig("2x+3x+1", TStubMode::StopsHalfWay);
    rig.S().SolveToEnd(InputModeVaba);
    EXPECT_EQ(rig.Steps(), "2x+3x+1 | ?5x?+1");
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + UnsolvableTaskText(5)});
    EXPECT_EQ(rig.LastLog(), ExceptionLogText(UnsolvableTaskText(5), "EUnsolvableTaskException"));
    ExpectStoppedConsistently(rig, 1);
}

// The strategy says "no further rule" while the expression is unfinished:
// the type's message, no answer step, not solved.
TEST(SolveToEnd, RunsTheFinalCheckWhenNoRuleIsLeft)
{
    TStubRig rig("2x+3x+1", TStubMode::NeverFinal);
    rig.S().SolveToEnd(InputModeVaba);
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + GetProblemMessage(5, 3)});
    ExpectStoppedConsistently(rig, 1);
}

}  // namespace
}  // namespace kolvik
