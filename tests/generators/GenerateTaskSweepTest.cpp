// The sweep: for every problem type whose row is built, every level and 20
// seeds, the dispatch gives a task that its type accepts (the automatic
// solution reaches a final form), and the answer it reaches has the task's
// value and the form its type promises (GeneratedAnswerCheck.h), reached by
// rules the learner has buttons for. Types join
// the sweep as their rows are built. A failure names the type, the level
// index, the seed state that reproduces it (SetRandomState), the text and the
// answer.
//
// The environment variable KOLVIK_SWEEP_SEEDS sets another number of seeds:
// the long sweep (CTest configuration "Long", see tests/CMakeLists.txt) runs
// 1,000.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/GeneratedAnswerCheck.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

constexpr int DefaultSeedsPerLevel = 20;

int SeedsPerLevel()
{
    const char* text = std::getenv("KOLVIK_SWEEP_SEEDS");
    const int seeds = text != nullptr ? std::atoi(text) : 0;
    return seeds > 0 ? seeds : DefaultSeedsPerLevel;
}

bool HasRow(int32_t type)
{
    return FindProblemDescriptor(type) != nullptr;
}

std::vector<int32_t> TypesWithRows()
{
    std::vector<int32_t> types;
    for (int32_t type = 1; type <= 60; ++type) {
        if (HasRow(type))
            types.push_back(type);
    }
    return types;
}

uint32_t SweepSeed(int32_t type, int32_t levelIndex, int seed)
{
    return static_cast<uint32_t>(type) * 1000003u + static_cast<uint32_t>(levelIndex) * 10007u
           + static_cast<uint32_t>(seed) * 7919u + 1u;
}

// The rules of the check's solution are the learner's: each is among the
// type's buttons or its extra rules. The rule-choice help names the rules of
// the same strategy, and must never name one the learner cannot choose.
// "" when so; otherwise the first rule that is not.
std::string RuleWithoutButton(const TProblem& problem)
{
    const std::vector<TProblem::TSolvedPathStep>* path = problem.SolvedPath();
    if (path == nullptr)
        return "no solution kept by the check";
    const TIntegers buttons = problem.AllowedRules();
    const TIntegers extra = problem.ExtraRules();
    for (const TProblem::TSolvedPathStep& step : *path) {
        if (step.Code < 0 || std::find(buttons.begin(), buttons.end(), step.Code) != buttons.end()
            || std::find(extra.begin(), extra.end(), step.Code) != extra.end())
            continue;
        return "the solution takes rule " + std::to_string(step.Code) + ", which has no button";
    }
    return "";
}

// One generated task: the dispatch with the program's generators and the
// program's validation (the one task check), whose accepted
// problem is kept so that its answer is computed without building it again.
// "" when a task came out and its answer has the task's value and the type's
// form; otherwise what went wrong.
std::string GenerateAndSolve(int32_t type, int32_t levelIndex, std::string& text, std::string& answer)
{
    std::unique_ptr<TProblem> accepted;
    const auto validate = [&accepted](int32_t problemType, const TGeneratedTask& task) {
        accepted.reset();
        accepted = ValidateGeneratedTask(problemType, task);
    };
    text = GenerateTask(type, levelIndex, Generators(), validate);
    if (text.empty() || !accepted)
        return "no task generated in 11 attempts";
    if (std::string fault = RuleWithoutButton(*accepted); !fault.empty())
        return fault;
    try {
        answer = accepted->ComputeAnswerText();
        if (answer.empty())
            return "empty answer";
        return testing_generators::AnswerFault(type, text, answer);
    } catch (const std::exception& e) {
        return std::string("no answer: ") + typeid(e).name() + " " + e.what();
    } catch (...) {
        return "no answer: unknown exception";
    }
}

class GenerateTaskSweep : public testing::TestWithParam<int32_t> {};

TEST_P(GenerateTaskSweep, EveryLevelAndSeedIsSolved)
{
    const int32_t type = GetParam();
    const int seeds = SeedsPerLevel();
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        for (int seed = 0; seed < seeds; ++seed) {
            const uint32_t state = SweepSeed(type, level, seed);
            SetRandomState(state);
            std::string text;
            std::string answer;
            const std::string fault = GenerateAndSolve(type, level, text, answer);
            EXPECT_EQ(fault, "") << "type " << type << ", level index " << level << ", seed state " << state
                                 << ": \"" << text << "\" answered \"" << answer << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TypesWithRows, GenerateTaskSweep, testing::ValuesIn(TypesWithRows()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });
// Until the first type's row is built the sweep has no case.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GenerateTaskSweep);

// The drafts of the levels whose tasks the problem types used to refuse are
// all accepted: a fraction to check in a fraction's numerator (types 12 and
// 34, level 7), an equation whose letter cancels (type 56) and the equations
// with a parameter whose common factor holds no letter to express (type 57,
// level 2: -s=9x-6).
TEST(GenerateTaskDrafts, MendedLevelsAreAccepted)
{
    const struct {
        int32_t type;
        int32_t level;
    } cases[] = {{12, 7}, {34, 7}, {56, 1}, {56, 2}, {56, 3}, {57, 2}};
    for (const auto& c : cases) {
        const TTaskGenerator* generator = Generators().Find(c.type);
        ASSERT_NE(generator, nullptr);
        SetRandomState(SweepSeed(c.type, c.level, 0));
        for (int draft = 0; draft < 50; ++draft) {
            const std::string text = (*generator)(c.level);
            const TGeneratedTask task = SplitGeneratedTask(text);
            EXPECT_NO_THROW(ValidateGeneratedTask(c.type, task))
                << "type " << c.type << ", level " << c.level << ": " << text;
        }
    }
}

// A type without a row refuses every task, so the dispatch gives nothing.
TEST(GenerateTaskSweepCoverage, TypesWithoutARowGenerateNothing)
{
    for (int32_t type = 1; type <= 60; ++type) {
        if (HasRow(type))
            continue;
        SetRandomState(static_cast<uint32_t>(type));
        EXPECT_EQ(GenerateTask(type, 0), "") << type;
    }
    std::cout << "The sweep covers " << TypesWithRows().size() << " of the 60 generated problem types.\n";
}

}  // namespace
}  // namespace kolvik
