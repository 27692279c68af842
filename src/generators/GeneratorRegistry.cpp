/*
 * Keeps one generator per problem type in a fixed array and fills the shared registry on first
 * use; a type outside the array is ignored on writing and gives nullptr on lookup.
 */
#include "generators/GeneratorRegistry.h"

#include "generators/AllGenerators.h"

#include <cstddef>
#include <utility>

namespace kolvik {

namespace {

bool ValidType(int32_t problemType, std::size_t count)
{
    return problemType >= 0 && static_cast<std::size_t>(problemType) < count;
}

}  // namespace

void TGeneratorRegistry::Register(int32_t problemType, TTaskGenerator generator)
{
    if (ValidType(problemType, generators_.size()))
        generators_[static_cast<std::size_t>(problemType)] = std::move(generator);
}

const TTaskGenerator* TGeneratorRegistry::Find(int32_t problemType) const
{
    if (!ValidType(problemType, generators_.size()))
        return nullptr;
    const TTaskGenerator& generator = generators_[static_cast<std::size_t>(problemType)];
    // An empty function counts as no generator, so a caller that gets a pointer can call it.
    return generator ? &generator : nullptr;
}

TGeneratorRegistry& Generators()
{
    static TGeneratorRegistry registry = [] {
        TGeneratorRegistry all;
        RegisterAllGenerators(all);
        return all;
    }();
    return registry;
}

}  // namespace kolvik
