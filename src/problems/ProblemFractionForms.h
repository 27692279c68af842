#pragma once

#include <cstdint>

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The types that change the form of a number: expand a fraction (1), reduce
// a fraction (2), mixed number to improper fraction (18) and back (19), a
// common denominator (20), compare two fractions (21), decimal to common
// fraction (37) and back (38), the reciprocal (44).
extern const TProblemDescriptor ProblemLaiendaDescriptor;
extern const TProblemDescriptor ProblemTaandaDescriptor;
extern const TProblemDescriptor ProblemLiigmurruksDescriptor;
extern const TProblemDescriptor ProblemSegaarvuksDescriptor;
extern const TProblemDescriptor ProblemYhenimelisteksDescriptor;
extern const TProblemDescriptor ProblemVordleDescriptor;
extern const TProblemDescriptor ProblemKymToHarDescriptor;
extern const TProblemDescriptor ProblemHarToKymDescriptor;
extern const TProblemDescriptor ProblemLeiaPoordarvDescriptor;

// The integer value of the denominator of a common fraction, or of the
// fraction part of a mixed number; 0 for anything else.
int64_t FractionDenominatorValue(const TAvaldis& expression);
// The same for the numerator.
int64_t FractionNumeratorValue(const TAvaldis& expression);
// The whole part of a mixed number; 0 for anything else.
int64_t WholePartValue(const TAvaldis& expression);

}  // namespace kolvik
