#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generators/GeneratorRegistry.h"
#include "model/CommonTypes.h"
#include "texts/GenLevels.h"  // GenMaxLevel: the highest level index per type, -1 for none

namespace kolvik {

// A generated text split at its first ";": the task expression, and the
// parameters (the contents of the "?" boxes after it; a parameter text
// without "?" is one parameter, so a text without ";" gives one empty one).
struct TGeneratedTask {
    std::string Expression;
    TTStrings Parameters;
};
TGeneratedTask SplitGeneratedTask(const std::string& text);

// Checks a generated task (its expression text and its parameters); raises
// when the task is not valid.
using TTaskValidator = std::function<void(int32_t problemType, const std::string& expression,
                                          const TTStrings& parameters)>;

// The validation of a generated task: the expression parsed and the problem
// of the type built from it (which includes its automatic solution).
void ValidateGeneratedTask(int32_t problemType, const std::string& expression, const TTStrings& parameters);

// A generated task of the type at a 0-based level index, as the generator
// wrote it (expression, ";" and parameter boxes), or "" when the type is
// outside 0..60, the level index is outside 0..GenMaxLevel[type], the type
// has no generator, the generator raises (no further attempt) or none of 11
// attempts passes validation. Never raises.
std::string GenerateTask(int32_t problemType, int32_t levelIndex);
std::string GenerateTask(int32_t problemType, int32_t levelIndex, const TGeneratorRegistry& registry,
                         const TTaskValidator& validate);

}  // namespace kolvik
