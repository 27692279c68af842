// The check takes a long task exactly when the session can hold every step
// of its solution in every input mode: both measure a step by the text the
// session holds while the learner types it (its boxes' marks included). A
// task the check takes is one whose help's step every mode makes, the right
// result in its boxes confirmed; one whose step some mode could not hold is
// refused as too long.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/RepeatedTasks.h"
#include "generators/GenerateTask.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "rules/HeldStepLength.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// The help's step (the first step of the check's solution) made in the
// input mode with the helps: the mark help's places, the result's terms
// all added, the input help's result confirmed at every input stage.
bool HelpsStepIsMade(const TTaskVerdict& check, int32_t type, const std::string& task, int32_t mode,
                     std::string& refusal)
{
    TTaskVerdict again = CheckTask(type, task, "");
    const int32_t code = check.Problem->SolvedPath()->front().Code;
    TSessionRig rig(std::move(again.Problem), task, type);
    const test::TRightParamWindowScope windows;
    TTaskSession& s = rig.S();
    s.ChooseRule(code, mode);
    if (s.TopStep() == 0)
        return test::StepRefused(rig, 0, "the rule was not taken", refusal);
    if (s.CurrentStep().StepState == StepStateMarking) {
        s.MarkHelp();
        s.ConfirmMark();
        if (s.CurrentStep().StepState == StepStateMarking)
            return test::StepRefused(rig, 0, "the marking was refused", refusal);
    }
    for (int stage = 0; stage < 3 && test::AtInputStage(s.CurrentStep()); ++stage) {
        s.ResultStructureHelp(false);
        const int32_t top = s.TopStep();
        s.InputHelp();
        if (!s.ConfirmInput())
            return test::StepRefused(rig, 0, "the input help's result was refused", refusal);
        test::EditorDropsEmptyBoxes(s, top);
    }
    return !test::AtInputStage(s.CurrentStep()) || test::StepRefused(rig, 0, "more than two stages", refusal);
}

// The check measures a step in every input mode only where HeldLengthBound
// of its source and result could pass what the session holds: every mode's
// step of the generated tasks' solutions stays within that bound.
TEST(HeldStepLength, EveryModesStepOfTheGeneratedTasksIsWithinTheBoundTheCheckSkipsBy)
{
    int32_t measured = 0;
    for (int32_t type = 1; type <= 60; ++type) {
        if (FindProblemDescriptor(type) == nullptr)
            continue;
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            for (uint32_t seed = 0; seed < 3; ++seed) {
                const test::TGeneratedTask generated = test::GenerateFromState(
                    type, level, static_cast<uint32_t>(type) * 1000003u + static_cast<uint32_t>(level) * 10007u
                                     + seed * 7919u + 1u);
                if (!generated.Problem)
                    continue;
                const TProblem& problem = *generated.Problem;
                std::unique_ptr<TAvaldis> current = problem.Avaldis->Clone();
                for (int32_t step = 0; step < MaxSolverSteps && current; ++step) {
                    const int32_t code = problem.NextRule(*current);
                    if (code == -1)
                        break;
                    const std::string source = current->GetText();
                    problem.ApplyRuleAutomatically(current, code);
                    if (!current)
                        break;
                    const std::string result = current->GetText();
                    const std::size_t bound = HeldLengthBound(result.size(), ChangedLength(source, result));
                    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
                        const std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
                        ASSERT_TRUE(rule);
                        std::unique_ptr<TAvaldis> marked = ParseAvaldis(source);
                        MarkRulePlaces(*rule, *marked, mode);
                        const std::size_t held = HeldLength(ApplyRuleStages(*rule, std::move(marked), mode));
                        EXPECT_LE(held, bound) << "type " << type << " " << generated.Text << ", rule " << code
                                               << " from " << source << " to " << result << ", mode " << mode;
                        ++measured;
                    }
                }
            }
        }
    }
    EXPECT_GT(measured, 3000);
}

// (x+x^{2}+...+x^{n})(y+y^{2}+...+y^{n}): the expansion's n*n terms, which
// input mode "Osaline" writes longest (its empty sign boxes among them), fit
// a step at 69 terms and not from 70 on.
TEST(HeldStepLength, TheCheckTakesALongProductExactlyWhenEveryModeMakesItsStep)
{
    const struct {
        int Terms;
        bool Taken;
    } cases[] = {{60, true}, {69, true}, {70, false}, {72, false}, {73, false}};
    for (const auto& c : cases) {
        const std::string task = test::LetterPowers('x', c.Terms) + test::LetterPowers('y', c.Terms);
        SCOPED_TRACE(std::to_string(c.Terms) + " terms");
        const TTaskVerdict check = CheckTask(15, task, "");
        ASSERT_EQ(check.Accepted, c.Taken) << check.Reason;
        if (!c.Taken) {
            EXPECT_EQ(check.Reason, TaskTooLongText());
            continue;
        }
        for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
            std::string refusal;
            EXPECT_TRUE(HelpsStepIsMade(check, 15, task, mode, refusal)) << "mode " << mode << ": " << refusal;
        }
    }
}

}  // namespace
}  // namespace kolvik
