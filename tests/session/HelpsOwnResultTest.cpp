// The input help's result of a right step is accepted by the rule's own
// check, where the step's result is worth zero: sides of an equation or
// inequality that make nothing, exchanged (rule 30), and terms that make
// nothing, their common factor taken out (rule 53). A zero is its own
// opposite, so the checks' "the signs are reversed" does not hold there.
// Solving to the end then ends with the task's answer.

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

TEST(HelpsOwnResult, AResultWorthZeroIsAcceptedAndSolvingEnds)
{
    const struct {
        int32_t type;
        const char* task;
        const char* parameters;
        std::vector<int32_t> steps;
    } paths[] = {
        {11, "-9+4z=4z-9", "", {23, 30}},     // 4z-4z=-9+9 exchanged
        {32, "-10-v>=-v-1-9", "", {23, 30}},  // the same in an inequality
        {32, "-10-v>=-v-1-9", "", {27, 30}},
        {57, "3+z=5t", "t", {27, 53}},        // 5t and -5t of 3+z-3-5t=5t-3-5t
    };
    for (const auto& path : paths) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = std::to_string(path.type) + " " + path.task + ", mode " + std::to_string(mode);
            TTaskVerdict check = CheckTask(path.type, path.task, path.parameters);
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
            TSessionRig rig(std::move(check.Problem), path.task, path.type, path.parameters);
            const test::TRightParamWindowScope windows;
            for (const int32_t code : path.steps) {
                std::string refusal;
                ASSERT_TRUE(test::TakeHelpedStep(rig, code, mode, refusal))
                    << where << ", rule " << code << ": " << refusal;
            }
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where;
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
        }
    }
}

}  // namespace
}  // namespace kolvik
