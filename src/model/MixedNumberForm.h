#pragma once

#include <cstdint>

namespace kolvik {

class TAvaldis;

// The form a mixed number is written in, as an answer and as a learner's
// typed result: a whole part other than 0 and a fraction part of at least 0
// and less than 1 (2{6/29}, 1{0/36}). 0{9/10} (a fraction), 1{35/29},
// 3{-23/29} and 1{29/29} (another whole part) are out of it. The rules' own
// steps write such numbers where a later rule goes on from them (a
// numerator still to borrow for, 1{19-30/36}; a borrowed whole, 2{5/4}).
//
// The tests read the numbers as written and charge no work (TWorkBound):
// the final checks make them on every answer.
struct TMixedNumberFaults {
    int32_t ZeroWholeParts = 0;   // mixed numbers whose whole part is 0
    int32_t FractionParts = 0;    // mixed numbers whose fraction part is negative, 1 or more

    bool Any() const { return ZeroWholeParts > 0 || FractionParts > 0; }
    // More of either kind than `other` has.
    bool Exceed(const TMixedNumberFaults& other) const
    {
        return ZeroWholeParts > other.ZeroWholeParts || FractionParts > other.FractionParts;
    }
};

// The mixed numbers of the expression out of that form, counted by kind (a
// number with both faults counts in both). A part whose value cannot be read
// (a box not yet typed, a denominator of 0) is not judged.
TMixedNumberFaults MixedNumberFaults(const TAvaldis& expression);

}  // namespace kolvik
