// The sweep: for every problem type whose row is built, every level and 20
// seeds, the dispatch gives a task that its type accepts (the automatic
// solution reaches a final form) and whose answer is not empty. Types join
// the sweep as their rows are built. A failure names the type, the level
// index, the seed state that reproduces it (SetRandomState) and the text.

#include <gtest/gtest.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

constexpr int SeedsPerLevel = 20;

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

// One generated task: the dispatch with the program's generators and the
// program's validation (the problem built from the text), whose accepted
// problem is kept so that its answer is computed without building it again.
// "" when a task came out and has an answer; otherwise what went wrong.
std::string GenerateAndSolve(int32_t type, int32_t levelIndex, std::string& text)
{
    std::unique_ptr<TProblem> accepted;
    const auto validate = [&accepted](int32_t problemType, const std::string& expression,
                                      const TTStrings& parameters) {
        accepted.reset();
        accepted = CreateProblemByType(problemType, ParseAvaldis(expression), parameters);
    };
    text = GenerateTask(type, levelIndex, Generators(), validate);
    if (text.empty() || !accepted)
        return "no task generated in 11 attempts";
    try {
        if (accepted->ComputeAnswerText().empty())
            return "empty answer";
        return {};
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
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        for (int seed = 0; seed < SeedsPerLevel; ++seed) {
            const uint32_t state = SweepSeed(type, level, seed);
            SetRandomState(state);
            std::string text;
            const std::string fault = GenerateAndSolve(type, level, text);
            EXPECT_EQ(fault, "") << "type " << type << ", level index " << level << ", seed state " << state
                                 << ": \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TypesWithRows, GenerateTaskSweep, testing::ValuesIn(TypesWithRows()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });
// Until the first type's row is built the sweep has no case.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GenerateTaskSweep);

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
