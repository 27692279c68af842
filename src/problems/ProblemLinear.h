#pragma once

#include <cstdint>

#include "problems/AnswerProtocol.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// Solve a linear equation (type 11, TProblemLahendaVorrand) and a linear
// inequality (type 32, TProblemVorratusLahenda): one final check and one
// strategy, two task checks and two answer windows.
extern const TProblemDescriptor ProblemLahendaVorrandDescriptor;
extern const TProblemDescriptor ProblemVorratusLahendaDescriptor;

// The options of both answer windows, in the order they are stacked.
enum TLinearAnswerOption : int32_t {
    LinearAnswerFormula = 0,     // the last expression describes the answer
    LinearAnswerEveryNumber = 1, // "lahendiks sobib iga arv"
    LinearAnswerNoSolution = 2,  // "lahend puudub"
};

// The answers as functions of the final expression and the chosen option.
extern const TAnswerKind EquationAnswerKind;    // type 11
extern const TAnswerKind InequalityAnswerKind;  // type 32

}  // namespace kolvik
