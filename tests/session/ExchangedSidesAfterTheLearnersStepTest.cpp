// Solving to the end after a type 29 (or type 3) learner's right steps of its own:
// rule 23 at a place the mark help does not offer, rule 33 and rule 30 with
// the helps, in every input mode: it ends with the answer step, the task's
// sides exchanged.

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

// The learner moves the number on the left of a type 29 task to the right
// with rule 23, marking it by hand (the mark help offers the other side's
// terms). The solving moved the term with the bracket over as well and then
// multiplied the sides by -1, which wrote 6(3+s) as -24 (6>=-6(3+s): a wrong
// step, then a stop); now it turns the sides and takes the number back. Of
// two terms of one value ({3/7} and -{3/7}) it takes back the one the learner
// moved. After the learner's own multiplying by -1 the terms stay as that
// step wrote them (a fraction as a decimal, {w/3} as {1/3}w) and the solving
// ends with them exchanged; where the learner only moved terms, it ends with
// the check's answer (or its terms in the order the moves left them).
TEST(RightStepThenSolveToEnd, AnInequalityWhoseSidesAreExchangedAfterTheLearnersMove)
{
    const struct {
        std::string Task;
        TSelections ByHand;          // rule 23 at these places, marked by hand (none: no such step)
        std::vector<int32_t> Steps;  // then these, with the helps
        std::string Answer;          // empty: the check's answer
        int32_t Type = 29;
    } paths[] = {
        {"6>=-6(3+s)", {{0, 1}}, {}, ""},
        {"10>=-3(9s+5)", {{0, 2}}, {}, ""},
        {"3<=2(2+7y)", {{0, 1}}, {}, ""},
        {"8<10(7-9a)", {{0, 1}}, {}, ""},
        {"7<=6(-3+b)", {{0, 1}}, {}, ""},
        {"6>9(c-3)+6(5c+5)", {{0, 1}}, {}, ""},
        {"6>=-6(3+s)", {{0, 1}}, {30}, ""},
        {"2x+1<5", {{3, 4}}, {}, ""},
        {"2x+1<5", {{0, 2}, {3, 4}, {5, 6}}, {}, ""},  // every term moved: multiplied by -1
        {"2x+1<5", {{0, 2}, {5, 6}}, {30}, "5>1+2x"},
        {"{3/7}<=-{3/7}+{w/3}", {{0, 5}}, {}, ""},
        {"{8/10}<=-{4/5}+{v/2}", {{0, 6}}, {}, ""},
        {"{8/10}<=-{4/5}+{v/2}", {{0, 6}}, {30}, ""},
        // The mark help moves both terms of one value ({8/10} and -{4/5}):
        // turned, the sides hold them on the wrong sides, which the solving
        // takes back (alone, with rule 30, or after one of them moved alone),
        // ending with the answer's terms in the order the moves left them.
        {"{8/10}<=-{4/5}+{v/2}", {}, {23}, "{v/2}-{4/5}>={8/10}"},
        {"{8/10}<=-{4/5}+{v/2}", {}, {23, 30}, "{v/2}-{4/5}>={8/10}"},
        {"{8/10}<=-{4/5}+{v/2}", {{0, 6}}, {23}, "{v/2}-{4/5}>={8/10}"},
        {"{8/10}<=-{4/5}+{v/2}", {{8, 14}}, {23}, "{v/2}-{4/5}>={8/10}"},
        {"{1/2}<={2/4}+{w/2}", {{0, 5}}, {}, ""},
        {"{1/2}<={2/4}+{w/2}", {}, {33}, "0,5+0,5w>=0,5"},
        {"{3/7}<=-{3/7}+{w/3}", {}, {33}, "-{3/7}+{1/3}w>={3/7}"},
        {"0,5c+0,1>=0,5", {}, {33, 30}, ""},
        // The equation of type 3 the same way: its sides turned with their
        // signs changed, across a bracket with a letter, are exchanged.
        {"6=-6(3+s)", {{0, 1}}, {}, "", 3},
    };
    for (const auto& path : paths) {
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            const std::string where = path.Task + (path.ByHand.empty() ? "" : " 23 by hand") + ", mode "
                                      + std::to_string(mode) + ", " + std::to_string(path.Steps.size()) + " steps";
            TTaskVerdict check = CheckTask(path.Type, path.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = path.Answer.empty() ? check.Problem->CheckedAnswerText() : path.Answer;
            TSessionRig rig(std::move(check.Problem), path.Task, path.Type);
            const test::TRightParamWindowScope windows;
            std::string refusal;
            if (!path.ByHand.empty()) {
                ASSERT_TRUE(test::TakeStepMarkedByHand(rig, 23, mode, path.ByHand, refusal))
                    << where << ": " << refusal;
            }
            for (const int32_t code : path.Steps)
                ASSERT_TRUE(test::TakeHelpedStep(rig, code, mode, refusal)) << where << ": " << refusal;
            const int32_t start = rig.S().TopStep();
            rig.S().SolveToEnd(mode);
            EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
            EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
            EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where << ": " << rig.Steps();
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
            EXPECT_LT(rig.S().TopStep() - start, 8) << where << ": " << rig.Steps();
        }
    }
}

}  // namespace
}  // namespace kolvik
