// Solving to the end after a learner's right step that wrote a number in
// another writing of its value (a fraction for a whole, a fraction for a
// decimal): the program's own steps go on to the answer in the type's form.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

TEST(SolveToEndAfterAnotherWriting, EndsInTheTypesForm)
{
    const struct {
        int32_t type;
        const char* task;
        int32_t rule;       // taken at the mark help's places in mode 0
        const char* typed;  // the learner's whole result
        const char* answer;
    } cases[] = {
        // A denominator of one dropped before a letter writes no "*".
        {5, "2y^{2}-5y^{2}-9y^{2}+4s", 1, "?-{24/2}y^{2}?+4s", "-12y^{2}+4s"},
        // A whole part that does not pay the fraction gives the value's sign
        // in front of it, no minus before a negative fraction.
        {4, "-1,4-0,1-1,1b=-1,0-0,5b", 6, "?-{3/2}?-1,1b=-1,0-0,5b", "-0,6b={1/2}"},
    };
    for (const auto& c : cases) {
        const std::string where = "type " + std::to_string(c.type) + " " + c.task;
        TTaskVerdict check = CheckTask(c.type, c.task, "");
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        TSessionRig rig(std::move(check.Problem), c.task, c.type, "");
        const test::TRightParamWindowScope windows;
        TTaskSession& s = rig.S();
        const int32_t start = s.TopStep();
        s.ChooseRule(c.rule, InputModeVaba);
        s.MarkHelp();
        s.ConfirmMark();
        std::string refusal;
        ASSERT_TRUE(test::ConfirmResults(
            rig, start,
            [&](TTaskSession& session) {
                session.SetStepText(session.TopStep(), c.typed);
                return true;
            },
            refusal))
            << where << ": " << refusal;
        s.SolveToEnd(InputModeVaba);
        EXPECT_TRUE(s.Solved()) << where << ": " << rig.Steps();
        EXPECT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), c.answer) << where << ": " << rig.Steps();
    }
}

}  // namespace
}  // namespace kolvik
