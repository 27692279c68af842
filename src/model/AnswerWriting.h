#pragma once

#include <cstdint>

#include "model/CommonTypes.h"

namespace kolvik {

class TAvaldis;

// The writings no type's answer takes, whatever its form, each said
// otherwise in every answer:
// - a "*" between a number and a letter (or a letter's power), either way
//   round, or between two letters: 56*y, -w*11, x*y are written 56y, -11w,
//   xy. A "*" between two numbers (a product still to compute) or before a
//   bracket is the type's own matter;
// - a decimal ending in a zero: 2,0, 30,0 and -1,250 are written 2, 30 and
//   -1,25;
// - a bracket that holds nothing that needs it: around a lone number or
//   letter ((7), (z)^{4}; a fraction or a mixed number of numbers as a
//   power's base excepted, ({1/2})^{2}), around another bracket (((4))),
//   or around a whole side, item or expression ((10t)=-7);
// - a sign before a fraction whose numerator or denominator carries a sign
//   of its own: -{-1/2} is written {1/2}, -{3/-4} {3/4}. A sum in the
//   numerator is not such a sign (-{-2w+5/3}).
// The mixed numbers out of their form are model/MixedNumberForm.h's.
//
// A decimal the task writes with its zeros, in its expression or its
// parameters, is the task's own writing: the answer may keep it as the task
// writes it, once for each time the task writes it (no rule writes a
// decimal anew but by computing it: a type that moves the terms leaves 2,0c
// as it stands, and a letter's value 2,50 put in for the letter stays).
//
// The tests read the tree as written and charge no work (TWorkBound): the
// final checks make them on every answer.
struct TAnswerWritingFaults {
    int32_t ProductSigns = 0;      // "*" between a number and a letter, or between letters
    int32_t DecimalZeros = 0;      // decimals ending in a zero, beyond the task's own
    int32_t NeedlessBrackets = 0;  // brackets that hold nothing that needs them
    int32_t DoubleSigns = 0;       // signs before a fraction with a sign inside

    bool Any() const { return ProductSigns > 0 || DecimalZeros > 0 || NeedlessBrackets > 0 || DoubleSigns > 0; }
    // The faults of each kind beyond as many as `other` has.
    TAnswerWritingFaults Beyond(const TAnswerWritingFaults& other) const
    {
        const auto over = [](int32_t mine, int32_t theirs) { return mine > theirs ? mine - theirs : 0; };
        return {over(ProductSigns, other.ProductSigns), over(DecimalZeros, other.DecimalZeros),
                over(NeedlessBrackets, other.NeedlessBrackets), over(DoubleSigns, other.DoubleSigns)};
    }
};

// The writing faults of the answer, counted by kind. task (when not null)
// and parameters are the task the answer was reached from, whose decimals
// written with their zeros the answer may keep; with decimalPlacesKept no
// decimal's zeros count (an answer rounded to a number of places keeps
// them: 9,60).
TAnswerWritingFaults AnswerWritingFaults(const TAvaldis& answer, const TAvaldis* task = nullptr,
                                         const TTStrings& parameters = {}, bool decimalPlacesKept = false);

}  // namespace kolvik
