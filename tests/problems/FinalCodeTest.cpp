// A type whose final check is given as its code: along a whole automatic
// solution of generated tasks, the code the solver asks and the check that
// raises agree on every expression.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

int32_t RaisedCode(const TProblemDescriptor& row, const TProblem& problem, TAvaldis& expression)
{
    try {
        row.CheckFinal(problem, expression);
        return -1;
    } catch (const EProblemException& e) {
        return e.Code;
    }
}

TEST(FinalCode, AgreesWithTheRaisingCheckAlongTheSolutions)
{
    SetRandomState(4301);
    int types = 0;
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        if (row == nullptr || row->FinalCode == nullptr)
            continue;
        ASSERT_NE(row->CheckFinal, nullptr) << type;
        ++types;
        for (const int32_t level : {0, GenMaxLevel[static_cast<std::size_t>(type)]}) {
            const std::string text = GenerateTask(type, level);
            if (text.empty())
                continue;
            SCOPED_TRACE("type " + std::to_string(type) + ": " + text);
            const TGeneratedTask task = SplitGeneratedTask(text);
            const auto problem = CreateProblemByType(type, ParseAvaldis(task.Expression), task.Parameters);
            std::unique_ptr<TAvaldis> expression = problem->Avaldis->Clone();
            for (int step = 0; expression && step < 60; ++step) {
                const int32_t code = row->FinalCode(*problem, *expression);
                EXPECT_EQ(code, RaisedCode(*row, *problem, *expression)) << expression->GetText();
                const int32_t rule = problem->NextRule(*expression);
                EXPECT_EQ(rule == -1, code == -1) << expression->GetText();
                if (rule == -1)
                    break;
                problem->ApplyRuleAutomatically(expression, rule);
            }
        }
    }
    EXPECT_GT(types, 30);
}

}  // namespace
}  // namespace kolvik
