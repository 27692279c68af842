#pragma once

#include <string>

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// Systems of two linear equations, solved by substitution (41,
// TProblemSusteemAsendus) or by adding the equations (42,
// TProblemSusteemLiitmis), until each equation reads "variable = number".
extern const TProblemDescriptor ProblemSusteemAsendusDescriptor;
extern const TProblemDescriptor ProblemSusteemLiitmisDescriptor;

// The answer of both types: the system's text, its two equations exchanged
// when the first one's variable sorts after the second one's (so the answer
// lists the variables alphabetically). The expression is not changed.
std::string SystemAnswerText(const TAvaldis& expression);

}  // namespace kolvik
