#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// Equations in more than one letter: express a given letter (40,
// TProblemAvalda), solve an equation with a parameter for a given letter
// (57, TProblemVorrandParameeter), and bring an equation in two variables to
// its normal form (56, TProblemVorrandNormKujule). Types 40 and 57 take the
// letter as their parameter (ParameterLetter).
extern const TProblemDescriptor ProblemAvaldaDescriptor;
extern const TProblemDescriptor ProblemVorrandParameeterDescriptor;
extern const TProblemDescriptor ProblemVorrandNormKujuleDescriptor;

}  // namespace kolvik
