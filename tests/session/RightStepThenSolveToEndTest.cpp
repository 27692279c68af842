// Solving to the end after right steps of the learner's own, made with the
// helps (the mark help's places, the parameter window's help, the input
// help's result), in every input mode: it ends with the answer step, and
// the answer is the one the task's check reached.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"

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

// The learner's steps, then solving to the end in the mode: the answer step
// holds the check's answer (or the path's own).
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

}  // namespace
}  // namespace kolvik
