#pragma once

#include "generators/GeneratorRegistry.h"

namespace kolvik {

// Registers the generator of every problem type 1 to 60.
void RegisterAllGenerators(TGeneratorRegistry& registry);

}  // namespace kolvik
