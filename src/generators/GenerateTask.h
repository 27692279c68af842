#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "generators/GeneratorRegistry.h"
#include "model/CommonTypes.h"
#include "problems/Problem.h"
#include "texts/GenLevels.h"  // GenMaxLevel: the highest level index per type, -1 for none

namespace kolvik {

// A generated text split at its first ";": the task expression, the
// parameter text after it, and the parameters (the contents of its "?"
// boxes; a parameter text without "?" is one parameter, so a text without
// ";" gives one empty one).
struct TGeneratedTask {
    std::string Expression;
    TTStrings Parameters;
    std::string ParameterText;
};
TGeneratedTask SplitGeneratedTask(const std::string& text);

// Checks a generated task; raises when the task is not valid.
using TTaskValidator = std::function<void(int32_t problemType, const TGeneratedTask& task)>;

// The validation of a generated task: the check every task gets
// (CheckTask, problems/TaskCheck.h: the expression parsed, its
// exponents and denominators, the problem of the type built, which includes
// its automatic solution, and a value problem's letters). Returns the built
// problem; a refused task raises an Exception with the check's reason.
std::unique_ptr<TProblem> ValidateGeneratedTask(int32_t problemType, const TGeneratedTask& task);

// A generated task of the type at a 0-based level index, as the generator
// wrote it (expression, ";" and parameter boxes), or "" when the type is
// outside 0..60, the level index is outside 0..GenMaxLevel[type], the type
// has no generator, the generator raises (no further attempt) or none of 11
// attempts passes validation. Never raises.
std::string GenerateTask(int32_t problemType, int32_t levelIndex);
std::string GenerateTask(int32_t problemType, int32_t levelIndex, const TGeneratorRegistry& registry,
                         const TTaskValidator& validate);

}  // namespace kolvik
