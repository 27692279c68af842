#pragma once

#include <cstdint>

#include "model/CommonTypes.h"

namespace kolvik {

class TAvaldis;

// The writings no type's answer takes, whatever its form, each said
// otherwise in every answer:
// - a "*" where the factors are written side by side: between a number and
//   a letter (or a letter's power), either way round, or between two
//   letters (56*y, -w*11, x*y are written 56y, -11w, xy), and between a
//   bracket and a number, a letter or another bracket (2*(x+1), (x+1)*(x-1)
//   are written 2(x+1), (x+1)(x-1)). A "*" between two numbers (a product
//   still to compute, or 2*{1/3}, which is no mixed number) is the type's
//   own matter;
// - a decimal ending in a zero: 2,0, 30,0 and -1,250 are written 2, 30 and
//   -1,25;
// - a bracket that holds nothing that needs it: around a lone number or
//   letter ((7), (z)^{4}; a fraction or a mixed number of numbers as a
//   power's base excepted, ({1/2})^{2}, and a number that would run
//   together with the digits before it, 2(3)), around another bracket
//   (((4))), or around a whole side, item or expression ((10t)=-7);
// - a fraction's sign written inside it or twice: a fraction of numbers
//   with a sign in its numerator or denominator ({-1/2} is written -{1/2}),
//   or a sign before a fraction whose numerator or denominator is itself
//   written behind a sign (-{-1/2} is written {1/2}, -{-x/2} {x/2}). A sum in
//   the numerator is no such sign (-{-2w+5/3}), nor is a sign inside a
//   fraction with letters standing alone ({-x/2}: a task may write it so).
// The mixed numbers out of their form are model/MixedNumberForm.h's.
//
// A decimal the task writes with its zeros, in its expression or its
// parameters, and a "*" at a bracket the task writes are the task's own
// writing: the answer may keep them as the task writes them, once for each
// time the task writes them (no rule writes either anew: a decimal is
// written anew only by computing it, so a type that moves the terms leaves
// 2,0c as it stands and a letter's value 2,50 put in for the letter stays;
// and a product with a bracket is multiplied out or kept as it stands).
//
// The tests read the tree as written and charge no work (TWorkBound): the
// final checks make them on every answer.
struct TAnswerWritingFaults {
    int32_t ProductSigns = 0;      // "*" where the factors are written side by side
    int32_t DecimalZeros = 0;      // decimals ending in a zero
    int32_t NeedlessBrackets = 0;  // brackets that hold nothing that needs them
    int32_t FractionSigns = 0;     // fractions whose sign is written inside them or twice

    int32_t Total() const { return ProductSigns + DecimalZeros + NeedlessBrackets + FractionSigns; }
    bool Any() const { return Total() > 0; }
    // The faults of each kind beyond as many as `other` has.
    TAnswerWritingFaults Beyond(const TAnswerWritingFaults& other) const
    {
        const auto over = [](int32_t mine, int32_t theirs) { return mine > theirs ? mine - theirs : 0; };
        return {over(ProductSigns, other.ProductSigns), over(DecimalZeros, other.DecimalZeros),
                over(NeedlessBrackets, other.NeedlessBrackets), over(FractionSigns, other.FractionSigns)};
    }
};

// The writing faults of the answer, counted by kind. task (when not null)
// and parameters are the task the answer was reached from, whose own
// writings (above) the answer may keep; with decimalPlacesKept no decimal's
// zeros count (an answer rounded to a number of places keeps them: 9,60).
TAnswerWritingFaults AnswerWritingFaults(const TAvaldis& answer, const TAvaldis* task = nullptr,
                                         const TTStrings& parameters = {}, bool decimalPlacesKept = false);

}  // namespace kolvik
