#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// Type 60: collect the like terms of a sum of monomials, an expression type
// whose steps are joined by "=".
extern const TProblemDescriptor ProblemVorrandKoondaDescriptor;

}  // namespace kolvik
