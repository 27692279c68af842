#pragma once

#include <cstdint>

#include "problems/AnswerProtocol.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// Checking a given number against an equation (type 12,
// TProblemKontrolliLahend) or an inequality (type 34,
// TProblemVorratusKontrolliLahend), and whether a numerical inequality holds
// (type 35, TProblemVorratusKontrolliKehtimise): the learner computes both
// sides down to numbers and answers yes or no in a window. Types 12 and 34
// take the number as their parameter (ValueText), which rule 36 substitutes.
extern const TProblemDescriptor ProblemKontrolliLahendDescriptor;
extern const TProblemDescriptor ProblemVorratusKontrolliLahendDescriptor;
extern const TProblemDescriptor ProblemVorratusKontrolliKehtimiseDescriptor;

// The two options of the three windows.
enum TYesNoAnswerOption : int32_t {
    AnswerYes = 0,  // "on lahend" / "tõene"
    AnswerNo = 1,   // "ei ole lahend" / "väär"
};

extern const TAnswerKind SolutionAnswerKind;            // type 12
extern const TAnswerKind InequalitySolutionAnswerKind;  // type 34
extern const TAnswerKind InequalityTruthAnswerKind;     // type 35

}  // namespace kolvik
