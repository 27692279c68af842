// Solving to the end in the learner's input mode, with what stops it short of
// the answer, each said to the learner with its own reason and written to
// the log: a strategy that comes back to a text it wrote (stopped there, the
// solution left where the repetition began), the limit of work (the steps of
// the solving taken back), a step whose text would be too long, a step that
// cannot be made; a consistent shown state whenever the passes stop, and the
// type's final check before the answer; and a long task that takes many
// passes ending with its answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "common/Sanitized.h"
#include "common/RepeatedTasks.h"
#include "files/ActionLog.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// How the stub type behaves once the task is built (the task itself is
// always built with the honest behaviour, so that it is accepted).
enum class TStubMode {
    Honest,
    Cycles,
    CollectsThenCycles,
    CollectsThenSwaps,
    CollectsThenNests,
    GrowsWorking,
    StopsHalfWay,
    FailsHalfWay,
    NeverFinal
};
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
    case TStubMode::CollectsThenCycles:
        return collect ? 1 : 21;
    case TStubMode::CollectsThenSwaps:
        return collect ? 1 : 30;  // the sides swapped, and swapped back
    case TStubMode::CollectsThenNests:
        return collect ? 1 : 14;  // a mixed number written as a sum in brackets
    case TStubMode::GrowsWorking:
        // Rule 27 adds the left side's terms but the letter to both sides,
        // so that every text is new; each search spends a quarter of the
        // guard's work.
        TWorkBound::Charge(SolveToEndWorkGuard(expression.GetText().size(), InputModeVaba) / 4);
        return 27;
    case TStubMode::StopsHalfWay:
        return collect ? 1 : 99;  // a rule code without a rule
    case TStubMode::FailsHalfWay:
        return collect ? 1 : 10;  // a rule that finds no fraction to convert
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
        // Its tasks are read as written: a task nested 99 brackets deep
        // stays so.
        d.TaskBrackets = TTaskBrackets::All;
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

// A current text that does not parse (too long for its input mode, or from
// a damaged solution file) is no answer: nothing is added, the task stays
// unsolved, and the learner and the log are told why, of that step's text
// (not of a next step).
TEST(SolveToEnd, AnUnparsableCurrentTextIsNoAnswerAndIsSaid)
{
    struct TCase {
        std::string Text;
        TAddedMsg Said;
        const char* Detail;
    };
    const TCase cases[] = {
        {"2x+", TAddedMsg::SolvingCurrentUnread, "the text of step 0 does not parse, EParseException code 1 at 3"},
        {"2x" + std::string(MaxAvaldisTextLength, '+') + "1", TAddedMsg::SolvingCurrentTooLong,
         "the text of step 0 has 100003 characters, at most 100000"},
    };
    for (const TCase& c : cases) {
        TStubRig rig("2x+3x", TStubMode::Honest);
        rig.S().SetStepText(0, c.Text);
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_EQ(rig.S().TopStep(), 0);
        EXPECT_FALSE(rig.S().Solved());
        const std::string text = AddedMsg(c.Said);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text});
        EXPECT_EQ(rig.LastLog(), SolveToEndStopLogText(text, c.Detail));
    }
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

// A strategy that comes back to a text the solving wrote (or started from)
// would go round for ever: it is stopped at the first repetition, the
// solution left at the text's first writing, and the learner and the log
// are told so. A circle of two steps (the sides swapped and swapped back)
// comes back to a text before the last one, and is left where it began,
// not at the step before the repetition.
TEST(SolveToEnd, AStrategyThatComesBackToAWrittenTextIsStoppedThere)
{
    struct TCase {
        TStubMode Mode;
        const char* Task;
        const char* Kept;
        int32_t Top;
        const char* Detail;
    };
    for (const TCase& c :
         {TCase{TStubMode::Cycles, "2x+3x+1", "2x+3x+1", 0,
                "step 1 (rule 21) came back to the expression of step 0: 2x+3x+1"},
          TCase{TStubMode::CollectsThenCycles, "2x+3x+1", "2x+3x+1 | ?5??x?+1", 1,
                "step 2 (rule 21) came back to the expression of step 1: 5x+1"},
          TCase{TStubMode::CollectsThenSwaps, "2x+3x+1=2", "2x+3x+1=2 | ?5??x?+1=2", 1,
                "step 3 (rule 30) came back to the expression of step 1: 5x+1=2"}}) {
        TStubRig rig(c.Task, c.Mode);
        rig.S().SolveToEnd(InputModeStruktuurne);
        EXPECT_EQ(rig.Steps(), c.Kept);
        const std::string text = AddedMsg(TAddedMsg::SolvingLoops);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text});
        EXPECT_EQ(rig.LastLog(), SolveToEndStopLogText(text, c.Detail));
        if (c.Top == 0) {
            // Nothing was added: the task stands as it was, and no help of
            // solving to the end is recorded.
            EXPECT_FALSE(rig.S().Solved());
            EXPECT_TRUE(rig.Records.AutoSolve.empty());
            EXPECT_EQ(rig.S().CurrentStep().EditMode, EditModeCurrent);
            EXPECT_TRUE(rig.S().CurrentStep().StepMarks.empty());
        } else {
            ExpectStoppedConsistently(rig, c.Top);
        }
    }
}

// Solving to the end spends at most what one action may on a text that
// long: past it the steps made stay, the learner is told to press again, and
// the next press goes on from the last step, the same solving with its one
// help record; a press after the steps have changed is another solving. A
// strategy whose every search spends a quarter of that never ends: each
// press makes a few passes more.
TEST(SolveToEnd, PastTheActionsWorkTheStepsStayAndPressingAgainGoesOn)
{
    TStubRig rig("x+1=2", TStubMode::GrowsWorking);
    rig.S().SolveToEnd(InputModeVaba);
    const int32_t first = rig.S().TopStep();
    const std::string text = AddedMsg(TAddedMsg::SolvingTooLong);
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text});
    EXPECT_NE(rig.LastLog().find("Lahendamine lõpuni peatus: " + text + " (3 passes, "), std::string::npos)
        << rig.LastLog();
    EXPECT_EQ(first, 3);
    ExpectStoppedConsistently(rig, first);

    TStubRig again("x+1=2", TStubMode::GrowsWorking);
    again.S().SolveToEnd(InputModeVaba);
    again.S().SolveToEnd(InputModeVaba);
    EXPECT_GT(again.S().TopStep(), first);
    EXPECT_FALSE(again.S().Solved());
    ASSERT_EQ(again.Records.AutoSolve.size(), 1U);
    EXPECT_EQ(again.Records.AutoSolve.back().StepIndex, 0);
    EXPECT_EQ(again.Records.AutoSolve.back().FinalExpression, again.S().CurrentStep().ExpressionText);

    again.S().StepBack(true);
    again.S().SolveToEnd(InputModeVaba);
    ASSERT_EQ(again.Records.AutoSolve.size(), 2U);
    EXPECT_EQ(again.Records.AutoSolve.back().FinalExpression, again.S().CurrentStep().ExpressionText);
}

// Products of two brackets joined by "+": in input modes 1 and 2 each takes
// two passes, the second opening the bracket the first left, each with a
// search of its own, and the whole needs more than one action's work (in
// those modes half the check's bound: their units cost more). Every press
// ends within it, goes on from where the last stopped, and the last ends
// with the answer the task's check reached.
TEST(SolveToEnd, ALongTaskEndsWithItsAnswerOverPressesThatEachStayWithinTheWork)
{
    const std::string task = test::Repeated("(a-4)(a+4)", "+(a-4)(a+4)", 520);
    TTaskVerdict check = CheckTask(16, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    const std::string answer = check.Problem->CheckedAnswerText();
    test::TSessionRig rig(std::move(check.Problem), task, 16);
    const uint64_t work = SolveToEndWorkGuard(task.size(), InputModeStruktuurne);
    int presses = 0;
    while (!rig.S().Solved() && presses < 4) {
        const int32_t before = rig.S().TopStep();
        const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
        rig.S().SolveToEnd(InputModeStruktuurne);
        ++presses;
        EXPECT_LT(counted.Spent(), work + work / 20) << presses;
        EXPECT_GT(rig.S().TopStep(), before) << presses;
    }
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(rig.S().Solved());
    EXPECT_EQ(rig.S().CurrentStep().ExpressionText, answer);
    ASSERT_EQ(rig.Records.AutoSolve.size(), 1U);
    EXPECT_EQ(rig.Records.AutoSolve.back().Expression, task);
    EXPECT_EQ(rig.Records.AutoSolve.back().FinalExpression, answer);
    const std::string stopped = "error(3): " + AddedMsg(TAddedMsg::SolvingTooLong);
    EXPECT_EQ(rig.Messages.Shown, (std::vector<std::string>{stopped, stopped}));
}

// The quotients of a polynomial and a monomial, joined by "+": in input
// mode 2 each part takes about nine passes, about a thousand in all; the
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
                EXPECT_GT(rig.S().TopStep(), 8 * parts) << where;
            }
        }
    }
}

// Products of brackets behind a sign, whose first bracket type 6 multiplies
// out: the factors are written side by side behind the sign, so the task
// opens and ends on its answer without a "*" in every mode.
TEST(SolveToEnd, BracketsMultipliedOutBehindASignEndSideBySideInEveryMode)
{
    const struct {
        const char* Task;
        const char* Answer;
    } cases[] = {
        {"-2(x+1)(x+3)", "-(2x+2)(x+3)"},
        {"x-2(x+1)(x-1)", "x-(2x+2)(x-1)"},
        {"5-3(a+1)(a+2)", "5-(3a+3)(a+2)"},
        {"(x+3)(x-3)-2(x+1)(x-1)", "(x+3)(x-3)-(2x+2)(x-1)"},
        {"-{1/2}(x+2)(x-2)", "-(0,5x+1)(x-2)"},
    };
    for (const auto& c : cases) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = std::string(c.Task) + ", mode " + std::to_string(mode);
            TTaskVerdict check = CheckTask(6, c.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            test::TSessionRig rig(std::move(check.Problem), c.Task, 6);
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
            EXPECT_EQ(rig.S().CurrentStep().ExpressionText, c.Answer) << where;
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
        }
    }
}

// Powers of two letters joined one letter at a time: each power joined
// after a power of a later letter takes its place in the letters' order, so
// the answer is written as a monomial orders its letters, in every mode.
TEST(SolveToEnd, PowersOfTwoLettersEndInTheLettersOrderInEveryMode)
{
    const struct {
        const char* Task;
        const char* Answer;
    } cases[] = {
        {"w^{1}*w*v^{-2}*v^{4}*w^{-4}*w^{4}", "v^{2}w^{2}"},
        {"z^{3}*a^{-2}*a^{-3}*z^{-2}*a^{0}", "a^{-5}z"},
        {"x^{-2}*x^{4}*v^{0}*x^{-2}*x^{-5}*v^{1}", "vx^{-5}"},
        {"w^{2}*s^{5}*s^{3}*w^{5}*w^{4}", "s^{8}w^{11}"},
        // Already in order: stays so.
        {"a^{0}*a^{4}*c^{-5}*c^{3}*c^{0}", "a^{4}c^{-2}"},
    };
    for (const auto& c : cases) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = std::string(c.Task) + ", mode " + std::to_string(mode);
            TTaskVerdict check = CheckTask(51, c.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            EXPECT_EQ(check.Problem->CheckedAnswerText(), c.Answer) << where;
            test::TSessionRig rig(std::move(check.Problem), c.Task, 51);
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
            EXPECT_EQ(rig.S().CurrentStep().ExpressionText, c.Answer) << where;
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where;
        }
    }
}

// A step that cannot be made (a rule code without a rule, a rule that finds
// nothing to act on) stops the solving after the steps made before it; the
// learner is told that the next step could not be made, and the log says
// which step and why.
TEST(SolveToEnd, AStepThatCannotBeMadeStopsAfterTheStepsBeforeItAndSaysSo)
{
    struct TCase {
        TStubMode Mode;
        const char* Detail;
    };
    for (const TCase& c : {TCase{TStubMode::StopsHalfWay, "the strategy named rule 99, which is none"},
                           TCase{TStubMode::FailsHalfWay, "step 2 (rule 10): EInternalError no fraction is marked"}}) {
        TStubRig rig("2x+3x+1", c.Mode);
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_EQ(rig.Steps(), "2x+3x+1 | ?5x?+1");
        const std::string text = AddedMsg(TAddedMsg::SolvingStepFailed);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text});
        EXPECT_EQ(rig.LastLog(), SolveToEndStopLogText(text, c.Detail));
        ExpectStoppedConsistently(rig, 1);
    }
}

// A step whose text the parser does not read again (rule 14 writes a mixed
// number of a product as a sum in brackets, one level deeper than the parser reads at
// the bottom of 99 brackets, after a term: a pair around the whole would be
// read away) stops the solving: the half-made step is taken back, the steps
// before it stay, and the log says which step and why.
TEST(SolveToEnd, AStepWhoseTextDoesNotParseStopsAfterTheStepsBeforeIt)
{
    const int depth = 99;
    const std::string task = "y+" + std::string(depth, '(') + "2x+3x+3*2{0/3}" + std::string(depth, ')');
    TStubRig rig(task, TStubMode::CollectsThenNests);
    rig.S().SolveToEnd(InputModeVaba);
    const std::string collected = "y+" + std::string(depth, '(') + "?5x?+3*2{0/3}" + std::string(depth, ')');
    EXPECT_EQ(rig.Steps(), task + " | " + collected);
    const std::string text = AddedMsg(TAddedMsg::SolvingStepFailed);
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text});
    EXPECT_EQ(rig.LastLog(), SolveToEndStopLogText(text, "step 2 (rule 14): its text does not parse, "
                                                         "EParseException code 0 at 109"));
    ExpectStoppedConsistently(rig, 1);
}

// Tasks whose steps, written with their boxes in some input mode, would be
// longer than a text may be (the check refuses them; the session's own
// guard, built past the check): solved to the end in the modes whose steps
// fit, else stopped before the step that would not, with the steps before
// it and the reason said.
TEST(SolveToEnd, AStepTooLongForTheModeStopsTheSolvingAndSaysSo)
{
    const auto joined = [](const std::string& part, int times, const std::string& separator) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += (i > 0 ? separator : "") + part;
        return text;
    };
    struct TCase {
        int32_t Type;
        std::string Task;
        std::string Taken;               // a shorter task of the type, which the check takes
        std::vector<int32_t> TooLongIn;  // the modes that stop
    };
    const TCase cases[] = {
        {7, joined("8+14t", 4096, "+") + "=" + joined("3t-4t+13", 4096, "+"), "8+14t=3t-4t+13",
         {InputModeStruktuurne}},
        {7, joined("0,6-1,6z", 4096, "+") + "=" + joined("3-11z-z", 4096, "+"), "0,6-1,6z=3-11z-z",
         {InputModeStruktuurne}},
    };
    for (const TCase& c : cases) {
        // The check refuses such a task: a task file set to that mode would
        // hold a step the learner cannot make.
        EXPECT_EQ(CheckTask(c.Type, c.Task, "").Reason, TaskTooLongText()) << c.Task.size();
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = "type " + std::to_string(c.Type) + ", " + std::to_string(c.Task.size())
                                      + " characters, mode " + std::to_string(mode);
            std::unique_ptr<TProblem> problem = test::ProblemPastTheCheck(c.Type, c.Taken, c.Task);
            ASSERT_NE(problem, nullptr) << where;
            const std::string answer = problem->CheckedAnswerText();
            test::TSessionRig rig(std::move(problem), c.Task, c.Type);
            rig.S().SolveToEnd(mode);
            for (int32_t i = 0; i <= rig.S().TopStep(); ++i)
                EXPECT_LE(rig.S().Step(i).ExpressionText.size(), MaxAvaldisTextLength) << where << ", step " << i;
            if (std::find(c.TooLongIn.begin(), c.TooLongIn.end(), mode) == c.TooLongIn.end()) {
                EXPECT_TRUE(rig.S().Solved()) << where;
                EXPECT_EQ(rig.S().CurrentStep().ExpressionText, answer) << where;
                EXPECT_TRUE(rig.Messages.Shown.empty()) << where;
                continue;
            }
            const std::string text = AddedMsg(TAddedMsg::SolvingStepTooLong);
            EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + text}) << where;
            EXPECT_NE(rig.LastLog().find(" characters, at most 100000)"), std::string::npos) << where;
            EXPECT_FALSE(rig.S().Solved()) << where;
            EXPECT_EQ(rig.S().CurrentStep().EditMode, EditModeCurrent) << where;
        }
    }
    EXPECT_EQ(CheckTask(20, joined("{2/4} {3/5} {1/2}", 4096, " "), "").Reason, TaskTooLongText());
}

// The longest tasks the check takes whose step only the boxes of the
// learner's modes make long are solved to the end in every mode: a product
// of two long sums (69 terms by 69; from 70 on the step input mode
// "Osaline" holds while the learner types is too long, and the task is
// refused: tests/session/HeldStepLengthTest.cpp) and x+x+...+x<1 of
// 99,993 characters, whose exchanged sides "Struktuurne" writes longest
// (from 99,995 characters on refused).
TEST(SolveToEnd, TheLongestTasksTheCheckTakesEndInEveryMode)
{
    const struct {
        int32_t Type;
        std::string Task;
    } cases[] = {
        {15, test::LetterPowers('x', 69) + test::LetterPowers('y', 69)},
#ifndef KOLVIK_TEST_SANITIZED
        // Under the sanitizers solving 100,000 characters three times takes
        // half a minute.
        {29, test::Repeated("x", "+x", 49995) + "<1"},
#endif
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.Type != 29 || c.Task.size() == 99993u) << c.Task.size();
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = "type " + std::to_string(c.Type) + ", mode " + std::to_string(mode);
            TTaskVerdict check = CheckTask(c.Type, c.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = check.Problem->CheckedAnswerText();
            test::TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where;
            EXPECT_EQ(rig.S().CurrentStep().ExpressionText, answer) << where;
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where;
        }
    }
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

// The session reads a task as its check does: a bracket the type's own
// check needs stays in the first step, a sum's group stays where the type
// takes the task with it and goes where it refuses it, and the solving ends
// at the answer the check reached.
TEST(SolveToEnd, TheFirstStepReadsTheTaskAsTheCheck)
{
    const struct {
        int32_t Type;
        const char* Written;
        const char* First;
    } tasks[] = {
        {54, "((a^{2}):(b))^{3}", "((a^{2}):(b))^{3}"},
        {54, "(((a^{2})):(b))^{(3)}", "((a^{2}):(b))^{3}"},
        {4, "(5x-3)+2=7", "5x-3+2=7"},
        {48, "155:1,6*120+(4,7+8,0)", "155:1,6*120+(4,7+8,0)"},
    };
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.Written);
        TTaskVerdict verdict = CheckTask(task.Type, task.Written, "");
        ASSERT_TRUE(verdict.Accepted) << verdict.Reason;
        const std::string answer = verdict.Problem->CheckedAnswerText();
        TSessionRig rig(std::move(verdict.Problem), task.Written, task.Type);
        EXPECT_EQ(rig.S().Step(0).ExpressionText, task.First);
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_TRUE(rig.S().Solved());
        EXPECT_EQ(rig.S().CurrentStep().ExpressionText, answer);
    }
}

}  // namespace
}  // namespace kolvik
