#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The inequality transformation types: add a number to both sides (27,
// TProblemVorratusLiida), subtract one (28, TProblemVorratusLahuta), exchange
// the sides (29, TProblemVorratusVaheta), multiply (30,
// TProblemVorratusKorruta) or divide (31, TProblemVorratusJaga) both sides by
// a number, and clear the fractions (33, TProblemVorratusKorrutaNimetajaga).
// Types 27, 28, 30 and 31 take the number as their parameter (NumberText).
extern const TProblemDescriptor ProblemVorratusLiidaDescriptor;
extern const TProblemDescriptor ProblemVorratusLahutaDescriptor;
extern const TProblemDescriptor ProblemVorratusVahetaDescriptor;
extern const TProblemDescriptor ProblemVorratusKorrutaDescriptor;
extern const TProblemDescriptor ProblemVorratusJagaDescriptor;
extern const TProblemDescriptor ProblemVorratusKorrutaNimetajagaDescriptor;

}  // namespace kolvik
