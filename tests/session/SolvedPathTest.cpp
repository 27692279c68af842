// The task check's solution step by step (TProblem::SolvedPath), which the
// bars of solving to the end follow: an entry for each step with the step's
// rule, the work from the text before it to the end and the search that
// found its rule, and last the final check; a step's work to the end is the
// one its kept text has (TProblem::SolvedStepAfter), and the work from the
// task adds the search for the first rule.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/LongEquation.h"
#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

TEST(SolvedPath, HasEachStepsRuleAndWorkToTheEndThenTheFinalCheck)
{
    struct TTask {
        int32_t Type;
        std::string Text;
    };
    const TTask tasks[] = {
        {11, test::LongEquation(400)},
        {5, test::Repeated("2x+3y", "-x+4y-2x+7y-3x+y", 8)},
        {14, test::PolynomialQuotients(4)},
        {9, test::Repeated("(2x+3)", "-(x-1)+(5x-2)", 5)},
    };
    for (const TTask& task : tasks) {
        const std::string where = "type " + std::to_string(task.Type);
        test::TSessionRig rig(CreateProblemByType(task.Type, ParseAvaldis(task.Text), {}), task.Text, task.Type);
        TTaskSession& s = rig.S();
        const TProblem& problem = *s.Problem();
        const std::vector<TProblem::TSolvedPathStep>* path = problem.SolvedPath();
        ASSERT_NE(path, nullptr) << where;
        const int32_t steps = problem.SolveAutomatically(*problem.Avaldis);
        ASSERT_GT(steps, 1) << where;
        ASSERT_EQ(path->size(), static_cast<std::size_t>(steps) + 1) << where;
        EXPECT_EQ(path->back().Code, -1) << where;
        EXPECT_GT(path->back().WorkToEnd, 0u) << where;
        for (std::size_t i = 0; i + 1 < path->size(); ++i) {
            EXPECT_GT((*path)[i].Code, 0) << where << ", step " << i;
            EXPECT_GT((*path)[i].WorkToEnd, (*path)[i + 1].WorkToEnd) << where << ", step " << i;
        }
        EXPECT_GT(path->front().Search, 0u) << where;
        EXPECT_EQ(problem.SolvedWorkFromTask(), path->front().Search + path->front().WorkToEnd) << where;
        // Solved to the end in input mode 0, the session takes the check's
        // way: each text it writes before a step is kept with that step.
        s.SolveToEnd(InputModeVaba);
        ASSERT_TRUE(s.Solved()) << where;
        std::size_t kept = 0;
        for (int32_t i = 1; i < s.TopStep(); ++i) {
            const TProblem::TSolvedStep* step = problem.SolvedStepAfter(RemoveBoxMarks(s.Step(i).ExpressionText));
            if (step == nullptr)
                continue;
            ++kept;
            ASSERT_GE(step->Index, 1) << where;
            ASSERT_LT(static_cast<std::size_t>(step->Index), path->size() - 1) << where;
            const TProblem::TSolvedPathStep& onPath = (*path)[static_cast<std::size_t>(step->Index)];
            EXPECT_EQ(step->Code, onPath.Code) << where << ", step " << step->Index;
            EXPECT_EQ(s.Step(i + 1).RuleCode, onPath.Code) << where << ", step " << step->Index;
            EXPECT_EQ(step->WorkToEnd, onPath.WorkToEnd) << where << ", step " << step->Index;
        }
        EXPECT_EQ(kept, static_cast<std::size_t>(steps) - 1) << where;
    }
}

}  // namespace
}  // namespace kolvik
