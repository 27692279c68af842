#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/GeneratorRegistry.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "texts/GenLevels.h"

namespace kolvik::test {

// The types 1..60 that have a row and a generator.
inline std::vector<int32_t> GeneratedTypes()
{
    std::vector<int32_t> types;
    for (int32_t type = 1; type <= 60; ++type) {
        if (FindProblemDescriptor(type) != nullptr && GenMaxLevel[static_cast<std::size_t>(type)] >= 0)
            types.push_back(type);
    }
    return types;
}

// A task generated from a random state, with the problem the generator's
// check built of it; Problem is null when no task came out.
struct TGeneratedTask {
    std::string Text;  // "expression" or "expression;parameters"
    std::unique_ptr<TProblem> Problem;

    std::string Expression() const { return Text.substr(0, Text.find(';')); }
    std::string Parameters() const
    {
        const std::size_t semicolon = Text.find(';');
        return semicolon == std::string::npos ? std::string() : Text.substr(semicolon + 1);
    }
};

inline TGeneratedTask GenerateFromState(int32_t type, int32_t levelIndex, uint32_t state)
{
    SetRandomState(state);
    TGeneratedTask task;
    const auto validate = [&task](int32_t problemType, const kolvik::TGeneratedTask& generated) {
        task.Problem.reset();
        task.Problem = ValidateGeneratedTask(problemType, generated);
    };
    task.Text = GenerateTask(type, levelIndex, Generators(), validate);
    if (task.Text.empty())
        task.Problem.reset();
    return task;
}

}  // namespace kolvik::test
