#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The monomial types: multiply monomials (22), divide monomials (23) and raise
// a monomial to a power (24).
extern const TProblemDescriptor ProblemYkslYkslKorrutDescriptor;
extern const TProblemDescriptor ProblemYkslYkslJagDescriptor;
extern const TProblemDescriptor ProblemYkslAstendDescriptor;

}  // namespace kolvik
