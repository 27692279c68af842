#pragma once

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The types on the value of a numeric expression: the decimal approximation
// of a fraction to a precision (39), the order of operations (46), the value
// of an integer expression (47), of a decimal expression (48) and of one
// mixing decimals and common fractions (58).
extern const TProblemDescriptor ProblemKymnendlahendDescriptor;
extern const TProblemDescriptor ProblemMaaraTJDescriptor;
extern const TProblemDescriptor ProblemTaisAvaldisDescriptor;
extern const TProblemDescriptor ProblemKymAvaldisDescriptor;
extern const TProblemDescriptor ProblemArvutaDescriptor;

// Every sub-expression, down to each number, has an integer value (else
// EProblemException 4), and the expression is built of numbers by sums,
// products, quotients and brackets only (else 0). Evaluation errors pass on.
void CheckIntegerExpression(const TAvaldis& expression);
// The same with values that have a finite decimal expansion.
void CheckDecimalExpression(const TAvaldis& expression);
// Common fractions, mixed numbers, integers and decimals, each with an
// optional sign, joined by sums, products, quotients and brackets.
bool IsNumberExpression(const TAvaldis& expression);

}  // namespace kolvik
