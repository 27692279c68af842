#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The equation transformation types: exchange the sides (3, TProblemVaheta),
// move and collect the terms (4, TProblemViiKoonda), move the terms (7,
// TProblemVii), clear the fractions (8, TProblemKorruta) and free the
// variable of its coefficient (10, TProblemJaga).
extern const TProblemDescriptor ProblemVahetaDescriptor;
extern const TProblemDescriptor ProblemViiKoondaDescriptor;
extern const TProblemDescriptor ProblemViiDescriptor;
extern const TProblemDescriptor ProblemKorrutaDescriptor;
extern const TProblemDescriptor ProblemJagaDescriptor;

}  // namespace kolvik
