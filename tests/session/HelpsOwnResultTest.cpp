// The input help's result of a right step is accepted by the rule's own
// check, where the step's result is worth zero: sides of an equation or
// inequality that make nothing, exchanged (rule 30), and terms that make
// nothing, their common factor taken out (rule 53). A zero is its own
// opposite, so the checks' "the signs are reversed" does not hold there.
// Solving to the end then ends with the task's answer. So at the lengths
// and the draws where the helps and the checks once disagreed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Sanitized.h"
#include "model/AvaldisStrings.h"
#include "model/CommonTypes.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// A step made with the helps: rule `Code` at the mark help's places, or at
// `Marks` where given.
struct THelpedStep {
    int32_t Code;
    TSelections Marks = {};
};

// A task and the steps taken from it.
struct THelpedPath {
    int32_t type;
    const char* task;
    const char* parameters;
    std::vector<THelpedStep> steps;
};

// In each input mode, the task's session after the path's steps, looked at
// by `after` where given, then solved to the end: it ends solved, with the
// check's answer and no message.
void ExpectStepsThenTheAnswer(const THelpedPath& path,
                              const std::function<void(TSessionRig&, const std::string&)>& after = {})
{
    const std::string task = path.task;
    const int32_t type = path.type;
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        const std::string where = std::to_string(type) + " " + task + ", mode " + std::to_string(mode);
        TTaskVerdict check = CheckTask(type, task, path.parameters);
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        const std::string answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
        TSessionRig rig(std::move(check.Problem), task, type, path.parameters);
        const test::TRightParamWindowScope windows;
        for (const THelpedStep& step : path.steps) {
            std::string refusal;
            ASSERT_TRUE(test::TakeStepMarkedByHand(rig, step.Code, mode, step.Marks, refusal))
                << where << ", rule " << step.Code << ": " << refusal;
        }
        if (after)
            after(rig, where);
        rig.S().SolveToEnd(mode);
        EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
        EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where;
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
    }
}

TEST(HelpsOwnResult, AResultWorthZeroIsAcceptedAndSolvingEnds)
{
    const THelpedPath paths[] = {
        {11, "-9+4z=4z-9", "", {{23}, {30}}},     // 4z-4z=-9+9 exchanged
        {32, "-10-v>=-v-1-9", "", {{23}, {30}}},  // the same in an inequality
        {32, "-10-v>=-v-1-9", "", {{27}, {30}}},
        {57, "3+z=5t", "t", {{27}, {53}}},        // 5t and -5t of 3+z-3-5t=5t-3-5t
    };
    for (const auto& path : paths)
        ExpectStepsThenTheAnswer(path);
}

// Type 42's help multiplies a system's equation so that a variable drops
// out, by an operand that clears none of its fractions (-{8/9} times -3 is
// {8/3}): the first row writes no expanding factor for that fraction, only
// the whole factors of the other terms, and the step is made in every mode
// with no error counted.
TEST(HelpsOwnResult, AnEquationMultipliedPastItsFractionsDenominatorIsStepped)
{
    ExpectStepsThenTheAnswer({42, "b=-{8/9}&3b+y=-2", "", {{33}}}, [](TSessionRig& rig, const std::string& where) {
        std::vector<std::string> texts;
        for (int32_t i = 0; i <= rig.S().TopStep(); ++i)
            texts.push_back(rig.S().Step(i).ExpressionText);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "{b@?-3?}=-{8/9}|*(-3)&3b+y=-2"), texts.end())
            << where << ": " << rig.Steps();
        EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{}) << where;
    });
}

// A task typed with brackets nothing needs opens as the task without them
// (its first step), and the helps' own steps and solving to the end go on
// from it as from that task: type 42's rule 33 at the help's places, type
// 3's move and exchange that once left `-(15)y-9=15y+15`.
TEST(HelpsOwnResult, ATaskWithNeedlessBracketsOpensWithoutThem)
{
    const struct {
        THelpedPath Path;
        const char* Opened;
    } cases[] = {
        {{42, "2s-(8)v=-28&-2s-2v=-12", "", {{33}}}, "2s-8v=-28&-2s-2v=-12"},
        {{3, "15+(15)y=-9-15y", "", {{23}, {30}}}, "15+15y=-9-15y"},
        {{57, "(-3b)=7+2a", "a", {{23}}}, "-3b=7+2a"},
        {{3, "2x=(-3x)+5", "", {{23}}}, "2x=-3x+5"},
        {{51, "s^{-5}*x^{0}*((x^{0}))*s^{0}*s^{-3}", "", {{47}, {44}}}, "s^{-5}*x^{0}*x^{0}*s^{0}*s^{-3}"},
    };
    for (const auto& c : cases) {
        ExpectStepsThenTheAnswer(c.Path, [&c](TSessionRig& rig, const std::string& where) {
            EXPECT_EQ(rig.S().Step(0).ExpressionText, c.Opened) << where;
            EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{}) << where;
        });
    }
}

// Rule 23 moves a monomial in brackets as a term of its side, and its
// result writes the bracket behind the new sign (-(-3b)). In input modes 1
// and 2 the check of the typed term takes that writing as the rule writes
// it: the input help's result is accepted with no error counted after a
// first move left the bracket alone on its side (the bars' sweep's type 57
// task, -3b and 7+6ba+2a each joined to itself), and solving goes on to the
// answer. (A task typed with the bracket alone on its side opens without
// it: ATaskWithNeedlessBracketsOpensWithoutThem.)
TEST(HelpsOwnResult, ATermInBracketsIsMovedAsTheHelpsSay)
{
    const THelpedPath paths[] = {
        {57, "-3b+(-3b)=7+6ba+2a+(7+6ba+2a)", "a", {{23, {{0, 3}}}, {23}}},  // -3b moved first
    };
    for (const auto& path : paths) {
        ExpectStepsThenTheAnswer(path, [](TSessionRig& rig, const std::string& where) {
            EXPECT_NE(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText).find("-(-3"), std::string::npos)
                << where << ": " << rig.Steps();
            EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{}) << where;
        });
    }
}

// Type 37 at level index 1 drew 0,000 from the right-step sweep's state of
// seed 6006: no positive decimal, which the task check now refuses, so the
// generator draws again. The helps' rule 11 from the task it gives is
// accepted with no error counted, and solving goes on to the answer.
TEST(HelpsOwnResult, TheGeneratedDecimalIsPositiveAndItsConversionAccepted)
{
    constexpr uint32_t ZeroDrawnState = 84621037;
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        test::TGeneratedTask generated = test::GenerateFromState(37, 1, ZeroDrawnState);
        ASSERT_TRUE(generated.Problem) << generated.Text;
        const std::string where = generated.Text + ", mode " + std::to_string(mode);
        EXPECT_GT(generated.Problem->Avaldis->Evaluate().CompareInt64(0), 0) << where;
        const std::string answer = RemoveBoxMarks(generated.Problem->CheckedAnswerText());
        TSessionRig rig(std::move(generated.Problem), generated.Text, 37);
        const test::TRightParamWindowScope windows;
        std::string refusal;
        ASSERT_TRUE(test::TakeHelpedStep(rig, 11, mode, refusal)) << where << ": " << refusal;
        EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{}) << where;
        rig.S().SolveToEnd(mode);
        EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
        EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where;
    }
}

#ifdef KOLVIK_TEST_SANITIZED
// Under the sanitizers the step on a side of 53,000 characters takes tens of
// seconds.
#else
// Rule 23 at the mark help's places in an equation with a long side, input
// mode 0: the typed side stands for the side it makes, and their
// difference, which the check simplifies, is longer than a text a learner
// may enter. The input help's result is accepted (4a+0,9a+0,1a joined to
// itself 4,096 times, a task the check refuses, as input mode
// "Struktuurne" cannot write one of its steps: its problem built past the
// check), and solving goes on to the answer.
TEST(HelpsOwnResult, ASideLongerThanHalfATextIsMovedAsTheHelpsSay)
{
    std::string right = "4a+0,9a+0,1a";
    for (int i = 1; i < 4096; ++i)
        right += "+4a+0,9a+0,1a";
    const std::string task = "a-6-8a=" + right;
    EXPECT_EQ(CheckTask(7, task, "").Reason, TaskTooLongText());
    std::unique_ptr<TProblem> problem = test::ProblemPastTheCheck(7, "a-6-8a=4a+0,9a+0,1a", task);
    ASSERT_NE(problem, nullptr);
    const std::string answer = RemoveBoxMarks(problem->CheckedAnswerText());
    TSessionRig rig(std::move(problem), task, 7);
    const test::TRightParamWindowScope windows;
    std::string refusal;
    ASSERT_TRUE(test::TakeHelpedStep(rig, 23, InputModeVaba, refusal)) << refusal;
    EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{});
    rig.S().SolveToEnd(InputModeVaba);
    EXPECT_TRUE(rig.S().Solved());
    EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer);
}
#endif

}  // namespace
}  // namespace kolvik
