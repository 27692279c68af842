// Zero over a number in type 2 (reduce a fraction): its numerator and
// denominator have the denominator in common, so the task is no answer yet.
// Rule 7 reduces it to {0/1} and rule 41 drops the denominator one. Once the
// task was taken as solved: the solution showed {0/5} itself, and a
// learner's "Taandan" was told the task was solved, an error counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

std::unique_ptr<test::TSessionRig> RigFor(const std::string& task)
{
    TTaskVerdict check = CheckTask(2, task, "");
    if (!check.Accepted)
        return nullptr;
    EXPECT_EQ(RemoveBoxMarks(check.Problem->CheckedAnswerText()), "0") << task;
    return std::make_unique<test::TSessionRig>(std::move(check.Problem), task, 2);
}

TEST(ZeroOverANumber, IsSolvedToZero)
{
    for (const int32_t mode : {InputModeVaba, InputModeOsaline, InputModeStruktuurne}) {
        const std::unique_ptr<test::TSessionRig> rig = RigFor("{0/5}");
        ASSERT_TRUE(rig);
        rig->S().SolveToEnd(mode);
        EXPECT_TRUE(rig->S().Solved()) << mode << ": " << rig->Steps();
        EXPECT_EQ(RemoveBoxMarks(rig->S().CurrentStep().ExpressionText), "0") << mode << ": " << rig->Steps();
        EXPECT_TRUE(rig->Messages.Shown.empty()) << mode << ": " << rig->Messages.Shown.front();
    }
}

// The learner's "Taandan" at the mark help's places, the rests typed (0 above
// the bar, 1 below it) or given by the input help, is taken with no error,
// and the solving goes on from it to 0.
TEST(ZeroOverANumber, ALearnersReductionIsTaken)
{
    for (const int32_t mode : {InputModeVaba, InputModeOsaline, InputModeStruktuurne}) {
        for (const bool typed : {true, false}) {
            const std::string where = "mode " + std::to_string(mode) + (typed ? ", typed" : ", input help");
            const std::unique_ptr<test::TSessionRig> rig = RigFor("{0/5}");
            ASSERT_TRUE(rig);
            TTaskSession& s = rig->S();
            s.ChooseRule(7, mode);
            ASSERT_EQ(s.CurrentStep().StepState, StepStateMarking) << where << ": " << rig->Steps();
            s.MarkHelp();
            s.ConfirmMark();
            if (typed) {
                EXPECT_TRUE(rig->Type({"0", "1"})) << where << ": " << rig->Steps();
            } else {
                s.InputHelp();
                EXPECT_TRUE(s.ConfirmInput()) << where << ": " << rig->Steps();
            }
            EXPECT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), "{0/1}") << where << ": " << rig->Steps();
            EXPECT_TRUE(rig->Messages.Shown.empty()) << where << ": " << rig->Messages.Shown.front();
            EXPECT_TRUE(rig->Records.Errors().empty()) << where << ": " << testing::PrintToString(rig->Records.Kinds);
            s.SolveToEnd(mode);
            EXPECT_TRUE(s.Solved()) << where << ": " << rig->Steps();
            EXPECT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), "0") << where << ": " << rig->Steps();
        }
    }
}

}  // namespace
}  // namespace kolvik
