#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The power types: multiply (51) and divide (52) powers with the same base,
// raise a product (53), a quotient (54) and a power (55) to a power.
extern const TProblemDescriptor ProblemAsteKorrutDescriptor;
extern const TProblemDescriptor ProblemAsteJagDescriptor;
extern const TProblemDescriptor ProblemKorrutAsteDescriptor;
extern const TProblemDescriptor ProblemJagAsteDescriptor;
extern const TProblemDescriptor ProblemAsteAsteDescriptor;

}  // namespace kolvik
