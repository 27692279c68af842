#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kolvik {

// A task generator of one problem type: (level from 1 to GenMaxLevel + 1) ->
// the task text: the expression in linear notation, then for a type with
// parameters ";" and one "?" box per parameter. It may raise.
using TTaskGenerator = std::function<std::string(int32_t level)>;

// The generator of each problem type 0..60.
class TGeneratorRegistry {
public:
    // Sets (or, with an empty function, clears) the generator of a type;
    // nothing for a type outside 0..60.
    void Register(int32_t problemType, TTaskGenerator generator);
    // The generator of a type; nullptr when it has none.
    const TTaskGenerator* Find(int32_t problemType) const;

private:
    std::array<TTaskGenerator, 61> generators_;
};

// The program's registry, which GenerateTask uses unless given another: it
// starts with the generator of every problem type 1 to 60.
TGeneratorRegistry& Generators();

}  // namespace kolvik
