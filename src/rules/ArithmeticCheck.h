#pragma once

#include "model/Avaldis.h"

namespace kolvik {

class TProblemContext;

// Refuses an expression with an undefined operation: walks it (sign marks
// passed over) and raises EArithmException for a numeric power with base 0
// and an exponent below 1 (MSG[402]), for a numeric factor of value 0 after
// ":" in a product (MSG[70], division by zero) and for whatever the
// evaluation of a numeric node raises. Does not change the expression.
void CheckArithmetic(const TAvaldis& expression);

// In place: every numeric power whose evaluation raises EArithmException and
// whose base is a number gets the base 1 (exponents included); zero to a
// negative integer power keeps its base, for CheckArithmetic to refuse.
void ReplaceUndefinedPowers(TAvaldis& expression);

// The arithmetic check as the problem's type makes it: for a power type
// (TProblemContext::IsPowerType) on a copy whose undefined powers of numbers
// got the base 1 (ReplaceUndefinedPowers), else CheckArithmetic of the
// expression itself; problem may be null.
void CheckArithmeticOfType(const TProblemContext* problem, const TAvaldis& expression);

}  // namespace kolvik
