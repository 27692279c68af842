// Solving to the end after right steps of the learner's own, made with the
// helps (the mark help's places, the parameter window's help, the input
// help's result), in every input mode: it ends with the answer step, and
// the answer is the one the task's check reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "common/RepeatedTasks.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

struct TLearnerPath {
    int32_t Type;
    std::string Task;
    std::string Parameters;
    std::vector<int32_t> Steps;  // the rules the learner takes, in order
    // The answer where the learner's way writes the check's answer
    // otherwise (its terms in another order); empty: the check's answer.
    std::string Answer = {};
};

// Every step that solving to the end took after step `start` is of a rule
// the learner has a button for (or an extra rule of the type): the
// rule-choice help names the strategy's rules, and a rule without a button
// would be named to a learner who cannot choose it.
void ExpectLearnerRulesOnly(TSessionRig& rig, int32_t start, const std::string& where)
{
    const std::vector<int32_t> rules = test::LearnerRules(*rig.S().Problem());
    for (int32_t i = start + 1; i <= rig.S().TopStep(); ++i) {
        const int32_t code = rig.S().Step(i).RuleCode;
        EXPECT_TRUE(code < 0 || std::find(rules.begin(), rules.end(), code) != rules.end())
            << where << ": rule " << code << " at step " << i << " has no button: " << rig.Steps();
    }
}

// The learner's steps, then solving to the end in the mode: the answer step
// holds the check's answer (or the path's own), reached by the learner's rules.
void ExpectSolvedToTheCheckedAnswer(const TLearnerPath& path, int32_t mode)
{
    const std::string where = "type " + std::to_string(path.Type) + " " + path.Task + ", mode " + std::to_string(mode);
    TTaskVerdict check = CheckTask(path.Type, path.Task, path.Parameters);
    ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
    const std::string answer = path.Answer.empty() ? check.Problem->CheckedAnswerText() : path.Answer;
    TSessionRig rig(std::move(check.Problem), path.Task, path.Type, path.Parameters);
    const test::TRightParamWindowScope windows;
    for (const int32_t code : path.Steps) {
        std::string refusal;
        ASSERT_TRUE(test::TakeHelpedStep(rig, code, mode, refusal)) << where << ", rule " << code << ": " << refusal;
    }
    const int32_t start = rig.S().TopStep();
    rig.S().SolveToEnd(mode);
    EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
    EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
    EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where;
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
    EXPECT_LT(rig.S().TopStep() - start, 20) << where << ": " << rig.Steps();
    ExpectLearnerRulesOnly(rig, start, where);
}

// A letter equation solved for a letter: the learner takes the help's common
// factor out of a side (rule 53 at the help's places: -6bz+2-2z=9b to
// -2(3bz-1+z)=9b). The strategy took the letter out inside that bracket and
// rule 37 opened it again, without end; now the bracket is opened first.
TEST(RightStepThenSolveToEnd, ALetterEquationAfterTheLearnersFactoring)
{
    const TLearnerPath paths[] = {
        {57, "-6bz+2-2z=9b", "z", {53}},  {57, "-2b=10yb-10y+2", "b", {53}}, {57, "-7x=6z-9zx+3", "x", {53}},
        {57, "7s=10-9ws-5w", "s", {53}},  {57, "5z=10bz+4b+10", "z", {53}},  {57, "6xv=-10x-5-2v", "v", {53}},
        {57, "3w=-4+2b+9bw", "w", {53}},  {57, "4t=2w-4+2wt", "t", {53}},
    };
    for (const TLearnerPath& path : paths) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline})
            ExpectSolvedToTheCheckedAnswer(path, mode);
    }
}

// The other states of the learner's right steps where solving to the end did
// not end: the letter expressed and the sides exchanged (type 57: rule 23
// moved the letter back beside a fraction it cannot move); decimals after a
// division by a coefficient (type 57: rule 34 takes integer coefficients,
// rule 53 took out -0,2z, and rule 33 had no factor to clear them with); a
// letter expressed from one equation of a system as a fraction and put into
// the other (type 41: "t={240+50t/7}+21" had no factor to clear its
// fraction, and rule 13 and 34 turned the first equation round and round).
TEST(RightStepThenSolveToEnd, OtherStatesOfTheLearnersRightSteps)
{
    const TLearnerPath paths[] = {
        {57, "4=-7xw+10w", "w", {23, 53, 34, 30}},
        {57, "2w=-6-9wa", "a", {33}},
        {57, "2w=-6-9wa", "a", {33, 23}},
        {57, "5z=-9vz-10", "z", {33, 30}, "z=-{10/9v+5}"},  // the check's z=-{10/5+9v}
        {41, "7x-5t=24&t=10x+21", "", {23, 34}},
    };
    for (const TLearnerPath& path : paths) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline})
            ExpectSolvedToTheCheckedAnswer(path, mode);
    }
}

// A learner's step of rule `code` at a place marked by hand: the part of
// the text `part` (its first occurrence), then the input help's result.
struct TPlaceStep {
    int32_t Code;
    std::string Part;
};

struct TLearnerPlacePath {
    int32_t Type;
    std::string Task;
    TPlaceStep Marked;
    std::vector<int32_t> After;  // helped steps after it
    std::string Answer;
};

bool TakeStepAtPart(TSessionRig& rig, const TPlaceStep& step, int32_t mode, std::string& refusal)
{
    TTaskSession& s = rig.S();
    const int32_t startTop = s.TopStep();
    s.ChooseRule(step.Code, mode);
    if (s.TopStep() == startTop || s.CurrentStep().StepState != StepStateMarking) {
        refusal = "the rule was not taken to its marking";
        return false;
    }
    const std::string before = s.Step(s.TopStep() - 1).ExpressionText;
    const std::string plain = RemoveBoxMarks(before);
    const std::size_t at = plain.find(step.Part);
    if (at == std::string::npos) {
        refusal = "no " + step.Part + " in " + plain;
        return false;
    }
    const TSelection part = {static_cast<int32_t>(at), static_cast<int32_t>(at + step.Part.size())};
    s.SetStepMarks(s.TopStep() - 1, {SelectionWithBoxMarks(before, part)});
    s.ConfirmMark();
    for (int stage = 0; stage < 3; ++stage) {
        if (!test::AtInputStage(s.CurrentStep()))
            return s.CurrentStep().StepState != StepStateMarking;
        test::AddResultSlots(s);
        const int32_t top = s.TopStep();
        s.InputHelp();
        rig.Messages.WarningAnswer = true;
        if (!s.ConfirmInput()) {
            refusal = "the input help's result was refused";
            return false;
        }
        test::EditorDropsEmptyBoxes(s, top);
    }
    refusal = "more than two input stages";
    return false;
}

// Right steps of the learner that left states from which the type's own
// solving did not reach the answer in its form. Type 56: a fraction
// written as a division (rule 13) becomes decimals once its bracket is
// opened, and the normal form ended with them (-3a+6,5z=-10,5); they are
// cleared by multiplying both sides, as fractions are. Type 41: the
// learner moves the letter that the check keeps on the left (-5c=0+z): c
// is expressed as -{z/5}, put into -c+z=-1 as -(-{z/5}), whose brackets
// no rule took away, and rule 13 led nowhere.
TEST(RightStepThenSolveToEnd, StatesWhoseSolvingEndedOutOfTheTypesForm)
{
    const TLearnerPlacePath paths[] = {
        {56, "-2a-{z-3/3}=-a+{-5-5z/2}", {13, "{-5-5z/2}"}, {}, "-6a+13z=-21"},
        {56, "{-2a-1/4}+t=a+{-5t-1/2}", {13, "{-2a-1/4}"}, {}, "-6a+14t=-1"},
        {56, "-{-5z-4w/4}+2=-4+{w+3z/3}", {13, "{-5z-4w/4}"}, {}, ""},
        {56, "-{c+1-3a/4}=-c+{-2-5a/6}", {13, "{c+1-3a/4}"}, {}, ""},
        {41, "-5c-z=0&-c+z=-1", {23, "-z"}, {}, "c={1/6}&z=-{5/6}"},
        {41, "-5c-z=0&-c+z=-1", {23, "-z"}, {40}, "c={1/6}&z=-{5/6}"},
        {41, "-5c-z=0&-c+z=-1", {23, "-z"}, {40, 34, 22}, "c={1/6}&z=-{5/6}"},
    };
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        for (const TLearnerPlacePath& path : paths) {
            const std::string where =
                "type " + std::to_string(path.Type) + " " + path.Task + ", mode " + std::to_string(mode);
            TTaskVerdict check = CheckTask(path.Type, path.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = path.Answer.empty() ? check.Problem->CheckedAnswerText() : path.Answer;
            TSessionRig rig(std::move(check.Problem), path.Task, path.Type);
            const test::TRightParamWindowScope windows;
            std::string refusal;
            ASSERT_TRUE(TakeStepAtPart(rig, path.Marked, mode, refusal)) << where << ": " << refusal;
            for (const int32_t code : path.After)
                ASSERT_TRUE(test::TakeHelpedStep(rig, code, mode, refusal)) << where << ", rule " << code << ": " << refusal;
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where << ": " << rig.Steps();
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
        }
    }
}

// The learner's steps, the last of them up to the mark help: it offers no
// place for the rule and says that the rule applies here but that the
// type's rules do not go on from it (not that the rule does not apply).
void ExpectNoPlaceOffered(const TLearnerPath& path, int32_t mode)
{
    const std::string where = "type " + std::to_string(path.Type) + " " + path.Task + ", mode " + std::to_string(mode);
    TTaskVerdict check = CheckTask(path.Type, path.Task, path.Parameters);
    ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
    TSessionRig rig(std::move(check.Problem), path.Task, path.Type, path.Parameters);
    const test::TRightParamWindowScope windows;
    std::string refusal;
    for (std::size_t i = 0; i + 1 < path.Steps.size(); ++i)
        ASSERT_TRUE(test::TakeHelpedStep(rig, path.Steps[i], mode, refusal)) << where << ": " << refusal;
    EXPECT_FALSE(test::TakeHelpedStep(rig, path.Steps.back(), mode, refusal)) << where << ": " << rig.Steps();
    EXPECT_EQ(refusal, "the mark help found no place: help: " + AddedMsg(TAddedMsg::HelpSkipsPlaces)) << where;
}

// A place of a rule from which no rule of the type leads to the answer is
// not offered by the mark help; it offers the rule's next place in the
// order of the rule's search, or none. Rule 13 writes a letter's
// fraction as a quotient, which no rule of type 41 opens once it is put
// into the other equation (c=w:(-8) into -7c+w=15 gives -7(-w:8)); a
// quotient that the type goes on from is offered. While a quotient of a
// letter stands, so is every rule's place: in x=t:2&-10x+10t=30 moving
// -10x leads the solution to x=-3+t and t:2-t=-3, moving 10t to
// t=3+t:2, which no rule of the type opens; putting x=t:2 in leads on.
TEST(RightStepThenSolveToEnd, TheMarkHelpOffersNoPlaceTheTypeCannotGoOnFrom)
{
    const TLearnerPath nowhere[] = {
        {41, "-8c=w&-7c+w=15", "", {34, 13}},
        {41, "c=5-{w/8}&-7c+w=15", "", {13}},
        {41, "2x=t&-10x+10t=30", "", {34, 13, 23}},
    };
    const TLearnerPath elsewhere[] = {
        {41, "c={w/-8}&{w+1/2}-7c=15", "", {13}},      // {w+1/2}
        {41, "{w/8}+c=3&c-w=1", "", {13}},             // (-1+c):8 once w is put in
        {41, "-5s-10z=-2&3s-6z=9", "", {23, 34, 13}},  // (-2+10z):(-5)
        {41, "2x=t&-10x+10t=30", "", {34, 13, 36}},    // -10t:2, that is -5t
    };
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        for (const TLearnerPath& path : nowhere)
            ExpectNoPlaceOffered(path, mode);
        for (const TLearnerPath& path : elsewhere)
            ExpectSolvedToTheCheckedAnswer(path, mode);
    }
}

// The learner's step with rule 5 at the marked numbers (spans of the
// previous step's text, its boxes' marks included), its result the input
// help's.
void TakeHandStep(test::TSessionRig& rig, const TSelections& marks, int32_t mode, const std::string& where)
{
    TTaskSession& s = rig.S();
    const int32_t top = s.TopStep();
    s.ChooseRule(5, mode);
    ASSERT_EQ(s.TopStep(), top + 1) << where;
    rig.Mark(marks);
    test::AddResultSlots(s);
    s.InputHelp();
    rig.Messages.WarningAnswer = true;
    ASSERT_TRUE(s.ConfirmInput()) << where << ": " << rig.Steps();
    test::EditorDropsEmptyBoxes(s, top + 1);
    ASSERT_EQ(s.CurrentStep().StepState, StepStateFinished) << where;
}

// Rule 5 computes the numbers of a product wherever they stand: around a
// factor still to compute, or before the numbers in front of them, it gives
// a fraction or a mixed number in an integer or decimal expression
// ((180-63-36):3*149 to (180-63-36)*49{2/3}). The mark help offers that
// place (the first of the rule's search); the rule-choice help then names a
// rule, and solving to the end computes the factor, multiplies, writes the
// fraction of a finite value as its number (rule 10; 12069/3 as 4023) and a
// decimal beside a fraction as a fraction (rule 11), rules the learner has
// buttons for, and ends with the check's answer; the answer is no error.
// Before, it stopped at 12069/3, and the rule-choice help called the task
// solved.
TEST(RightStepThenSolveToEnd, NumbersComputedAcrossTheOrderOfOperations)
{
    const TLearnerPath helped[] = {
        {47, "(180-63-36):3*149", "", {5}},       {47, "126-(8+163):19*6", "", {5}},
        {47, "21+160*(56-169+191):13", "", {5}},  {48, "11,3*(16,2+75):1,2+158", "", {5}},
        {47, "(180-63-36):3*149+2*5", "", {5, 5}},
    };
    // Marked by hand, one and two steps: 6:4 (1,5), then in ?1,5?*2:3 the
    // numbers 2:3 ({2/3}).
    const struct {
        int32_t Type;
        std::string Task;
        std::vector<TSelections> Marks;
    } byHand[] = {
        {47, "6:4*2:3", {{{0, 1}, {2, 3}}}},
        {47, "6:4*2:3", {{{0, 1}, {2, 3}}, {{6, 7}, {8, 9}}}},
    };
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        for (const TLearnerPath& path : helped)
            ExpectSolvedToTheCheckedAnswer(path, mode);
        for (const auto& path : byHand) {
            const std::string where = path.Task + ", " + std::to_string(path.Marks.size()) + " steps, mode "
                                      + std::to_string(mode);
            TTaskVerdict check = CheckTask(path.Type, path.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = check.Problem->CheckedAnswerText();
            TSessionRig rig(std::move(check.Problem), path.Task, path.Type);
            for (const TSelections& marks : path.Marks)
                TakeHandStep(rig, marks, mode, where);
            if (HasFatalFailure())
                return;
            rig.Messages.Shown.clear();
            rig.S().RuleSelectHelp();
            ASSERT_EQ(rig.Messages.Shown.size(), 1u) << where;
            EXPECT_NE(rig.Messages.Shown.front(), "help: " + Msg(49)) << where << ": " << rig.Steps();
            rig.Messages.Shown.clear();
            const int32_t start = rig.S().TopStep();
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where << ": " << rig.Steps();
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
            EXPECT_LT(rig.S().TopStep() - start, 20) << where << ": " << rig.Steps();
            ExpectLearnerRulesOnly(rig, start, where);
            EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{}) << where;
        }
    }
}

// The factored equations of the learners above, and decimals, given as tasks
// of their own: the check accepts them (before, it refused them as not
// solvable to the end), and the task's own solution ends with an answer of
// the letter expressed.
TEST(RightStepThenSolveToEnd, TheFactoredEquationIsATaskOfItsOwn)
{
    const struct {
        std::string Task;
        std::string Letter;
        std::string Answer;
    } tasks[] = {
        {"-2(3bz-1+z)=9b", "z", "z=-{9b-2/6b+2}"},
        {"7s=5(2-w)-9ws", "s", "s={10-5w/7+9w}"},
        {"4,5wa=-3-w", "a", "a={-6-2w/9w}"},
        {"0,5z+0,5az=3", "z", "z={6/1+a}"},
    };
    for (const auto& task : tasks) {
        TTaskVerdict check = CheckTask(57, task.Task, task.Letter);
        ASSERT_TRUE(check.Accepted) << task.Task << ": " << check.Reason;
        EXPECT_EQ(check.Problem->CheckedAnswerText(), task.Answer) << task.Task;
    }
}

// A very long equation (each side written 8,192 times): in input mode 1 the
// boxes' marks make the second stage of rule 33 (multiplying both sides by
// 10) longer than a text may be. The learner's confirmed result would be a
// step nothing can go on from (before, the next rule was refused as though
// the task were solved): the input is refused with the reason and stays
// open; solving to the end from the task stops at the same step and says so.
// The refusal and the instruction say the way on: where the learner may
// choose the input mode (a plain task list), to take the step again in
// input mode "Vaba", whose result fits: cancelled back to its marking and
// "Vaba" chosen there, the step goes on in it (before, in the boxes of
// "Struktuurne" again, refused again); else to cancel the step.
TEST(RightStepThenSolveToEnd, AResultTooLongToBeReadAgainIsRefused)
{
    struct TModeChoiceHost : TSessionHost {
        bool Choice = false;
        int32_t Mode = InputModeStruktuurne;
        bool InputModeChoice() const override { return Choice; }
        int32_t ChosenInputMode() const override { return Choice ? Mode : -1; }
    };
    const std::string task = test::Repeated("4a", "+4a", 8191) + "=" + test::Repeated("3,6", "+3,6", 8191);
    // The check refuses the task for that step: the session's own guard is
    // tested on its problem built past the check.
    EXPECT_EQ(CheckTask(10, task, "").Reason, TaskTooLongText());
    for (const bool modeChoice : {true, false}) {
        std::unique_ptr<TProblem> problem = test::ProblemPastTheCheck(10, "4a+4a=3,6+3,6", task);
        ASSERT_NE(problem, nullptr);
        TModeChoiceHost host;
        host.Choice = modeChoice;
        TSessionRig rig(std::move(problem), task, 10, "", &host);
        TTaskSession& s = rig.S();
        const test::TRightParamWindowScope windows;
        const std::string said = AddedMsg(modeChoice ? TAddedMsg::StepTooLong : TAddedMsg::StepTooLongCancel);
        s.ChooseRule(33, InputModeStruktuurne);
        s.MarkHelp();
        s.ConfirmMark();
        for (int stage = 0; stage < 2 && test::AtInputStage(s.CurrentStep()); ++stage) {
            test::AddResultSlots(s);
            s.InputHelp();
            rig.Messages.WarningAnswer = true;
            if (!s.ConfirmInput())
                break;
            test::EditorDropsEmptyBoxes(s, s.TopStep());
        }
        ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << modeChoice << ": " << s.TopStep();
        ASSERT_FALSE(rig.Messages.Shown.empty()) << modeChoice;
        EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + said) << modeChoice;
        EXPECT_EQ(s.InstructionText(), said) << modeChoice;
        EXPECT_FALSE(s.ConfirmInput()) << modeChoice;
        if (modeChoice) {
            while (test::AtInputStage(s.CurrentStep()))
                s.CancelInput();
            ASSERT_EQ(s.CurrentStep().StepState, StepStateMarking);
            host.Mode = InputModeVaba;
            s.InputModeChosen();
            rig.Messages.Shown.clear();
            s.ConfirmMark();
            for (int stage = 0; stage < 2 && test::AtInputStage(s.CurrentStep()); ++stage) {
                s.InputHelp();
                ASSERT_TRUE(s.ConfirmInput())
                    << (rig.Messages.Shown.empty() ? std::string() : rig.Messages.Shown.back());
                test::EditorDropsEmptyBoxes(s, s.TopStep());
            }
            EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished);
            EXPECT_EQ(s.CurrentStep().StepInputMode, InputModeVaba);
            EXPECT_TRUE(rig.Messages.Shown.empty()) << rig.Messages.Shown.front();
            continue;
        }
        while (s.TopStep() > 0 && s.CurrentStep().StepState != StepStateFinished)
            s.StepBack(true);
        ASSERT_EQ(s.TopStep(), 0);
        rig.Messages.Shown.clear();
        s.SolveToEnd(InputModeStruktuurne);
        EXPECT_FALSE(s.Solved());
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(TAddedMsg::SolvingStepTooLong)});
    }
}

// Type 46 is answered by the learner's own numbering of the operations
// (rule 17, made with the helps): its text, which reads as no expression,
// is the answer in every input mode, as the check's solution ends on it,
// whether solved to the end or given as the answer. The task's own text is
// no answer, nor is a text of that step that does not read as the numbered
// expression (a damaged solution file).
TEST(RightStepThenSolveToEnd, TheLearnersOrderOfOperationsIsTheAnswer)
{
    const test::TRightParamWindowScope windows;
    int tasks = 0;
    for (int32_t level = 0; level <= GenMaxLevel[46]; ++level) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            test::TGeneratedTask generated = test::GenerateFromState(46, level, seed * 7919u + 46u);
            ASSERT_TRUE(generated.Problem) << "level " << level << ", seed " << seed;
            const std::string answer = generated.Problem->CheckedAnswerText();
            const std::string task = generated.Expression();
            for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
                const std::string where = task + ", mode " + std::to_string(mode);
                TTaskVerdict check = CheckTask(46, task, "");
                ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
                TSessionRig rig(std::move(check.Problem), task, 46);
                std::string refusal;
                ASSERT_TRUE(test::TakeHelpedStep(rig, 17, mode, refusal)) << where << ": " << refusal;
                const std::string numbered = rig.S().CurrentStep().ExpressionText;
                EXPECT_EQ(RemoveBoxMarks(numbered), answer) << where;
                rig.S().SolveToEnd(mode);
                EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
                EXPECT_EQ(rig.Steps(), task + " | " + numbered + " | " + numbered) << where;
                EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
                EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
            }
            ++tasks;
        }
    }
    EXPECT_EQ(tasks, 3 * (GenMaxLevel[46] + 1));

    TTaskVerdict check = CheckTask(46, "159-87-28", "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), "159-87-28", 46);
    // The task's own text is no answer.
    rig.S().GiveAnswer();
    EXPECT_FALSE(rig.S().Solved());
    EXPECT_EQ(rig.S().TopStep(), 0);
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + GetProblemMessage(46, 1)});
    std::string refusal;
    ASSERT_TRUE(test::TakeHelpedStep(rig, 17, InputModeVaba, refusal)) << refusal;
    EXPECT_EQ(rig.S().CurrentStep().ExpressionText, "159{-@?1?}87{-@?2?}28");
    for (const std::string damaged : {"159{-@?1?}87{-@?2?}", "159{-@??}87{-@?2?}28", "159{-@?1?}87{+-@?2?}28"}) {
        rig.S().SetStepText(1, damaged);
        rig.Messages.Shown.clear();
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_FALSE(rig.S().Solved()) << damaged;
        EXPECT_EQ(rig.S().TopStep(), 1) << damaged;
        const std::string said = "error(3): " + AddedMsg(TAddedMsg::SolvingCurrentUnread);
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{said}) << damaged;
        rig.S().GiveAnswer();
        EXPECT_FALSE(rig.S().Solved()) << damaged;
    }
    // The numbered text is the answer the learner gives.
    rig.S().SetStepText(1, "159{-@?1?}87{-@?2?}28");
    rig.S().GiveAnswer();
    EXPECT_TRUE(rig.S().Solved());
    EXPECT_EQ(rig.Steps(), "159-87-28 | 159{-@?1?}87{-@?2?}28 | 159{-@?1?}87{-@?2?}28");
}

}  // namespace
}  // namespace kolvik
