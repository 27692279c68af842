#pragma once

#include <string>

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The value of an expression for given letter values: a polynomial (36,
// TProblemHulkliikmeVaartus) and an expression with integer powers (49,
// TProblemAsteVaartus), simplified first and substituted last, and an
// arithmetic expression with letters (50, TProblemMuutujaVaartus),
// substituted first. Parameter i is the value of the i-th letter of the task
// in alphabetical order; the problem keeps them in LetterValues, where rule
// 36 reads them (TProblemContext::LetterValue).
extern const TProblemDescriptor ProblemHulkliikmeVaartusDescriptor;
extern const TProblemDescriptor ProblemAsteVaartusDescriptor;
extern const TProblemDescriptor ProblemMuutujaVaartusDescriptor;

// The letters "a" to "z" that occur in the expression's linear text, each
// once, in alphabetical order.
std::string ExpressionLetters(const TAvaldis& expression);

}  // namespace kolvik
