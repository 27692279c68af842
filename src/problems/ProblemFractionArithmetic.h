#pragma once

#include <cstdint>

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The types that compute with common fractions and mixed numbers: add and
// subtract with equal denominators (17), mixed numbers with equal
// denominators (25), with different denominators (26), multiply (43) and
// divide (45).
extern const TProblemDescriptor ProblemYhenimelisedMurrudDescriptor;
extern const TProblemDescriptor ProblemYhenimelisedSegaDescriptor;
extern const TProblemDescriptor ProblemErinimelisedDescriptor;
extern const TProblemDescriptor ProblemKorrutaHarilikDescriptor;
extern const TProblemDescriptor ProblemJagaHarilikDescriptor;

// A common fraction, mixed number or integer, each with an optional sign; a
// bracket around such a sum; a sign and such a bracket; or a sum of these.
bool IsNumberSum(const TAvaldis& expression);
// The operands of a product or quotient (its children but the sign marks);
// 1 for anything else.
int32_t OperandCount(const TAvaldis& expression);
// Raises EProblemException 0 unless the expression is a quotient of at least
// two common fractions, mixed numbers or integers, each possibly in brackets,
// or in brackets such a quotient.
void CheckQuotient(const TAvaldis& expression);

}  // namespace kolvik
