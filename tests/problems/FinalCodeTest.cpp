// The final check of every type: a row gives it in one form only, and along
// the whole automatic solution of generated tasks the strategy names a rule
// exactly while the final check refuses (no dead end, no step past the end).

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

int32_t RaisedCode(const TProblem& problem, TAvaldis& expression)
{
    try {
        problem.CheckFinal(expression);
        return -1;
    } catch (const EProblemException& e) {
        return e.Code;
    }
}

TEST(FinalCode, EachRowGivesItsFinalCheckOnce)
{
    int codeRows = 0;
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        if (row == nullptr)
            continue;
        EXPECT_FALSE(row->FinalCode != nullptr && row->CheckFinal != nullptr) << type;
        codeRows += row->FinalCode != nullptr ? 1 : 0;
    }
    EXPECT_GT(codeRows, 30);
}

TEST(FinalCode, StrategyNamesARuleExactlyWhileTheCheckRefuses)
{
    SetRandomState(4301);
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        if (row == nullptr || row->FinalCode == nullptr)
            continue;
        for (const int32_t level : {0, GenMaxLevel[static_cast<std::size_t>(type)]}) {
            const std::string text = GenerateTask(type, level);
            if (text.empty())
                continue;
            SCOPED_TRACE("type " + std::to_string(type) + ": " + text);
            const TGeneratedTask task = SplitGeneratedTask(text);
            const auto problem = CreateProblemByType(type, ParseAvaldis(task.Expression), task.Parameters);
            std::unique_ptr<TAvaldis> expression = problem->Avaldis->Clone();
            for (int step = 0; expression && step < 60; ++step) {
                const int32_t code = RaisedCode(*problem, *expression);
                EXPECT_EQ(code, row->FinalCode(*problem, *expression)) << expression->GetText();
                const int32_t rule = problem->NextRule(*expression);
                EXPECT_EQ(rule == -1, code == -1) << expression->GetText();
                if (rule == -1)
                    break;
                problem->ApplyRuleAutomatically(expression, rule);
            }
        }
    }
}

}  // namespace
}  // namespace kolvik
