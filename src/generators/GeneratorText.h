#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generators/RandomSource.h"

namespace kolvik::gen {

// Text pieces that every generator writes the same way.

// One draw of the random source: 0..n-1.
inline int32_t R(int32_t n)
{
    return RandomBelow(n);
}

// A non-zero draw R(n) - shift.
int32_t NonZero(int32_t n, int32_t shift);

std::string IntText(int64_t n);
// "{" numerator "/" denominator "}".
std::string FractionText(int64_t numerator, int64_t denominator);
// A whole part (nothing when 0) followed by a fraction (nothing when the
// numerator is 0; the whole part alone then, "0" when both are 0).
std::string MixedText(int64_t whole, int64_t numerator, int64_t denominator);
// A value with a fixed number of decimals and "," as the separator.
std::string FixedText(double value, int decimals);
// The coefficient followed by the letters: 1 gives the letters alone, -1
// gives "-" and the letters.
std::string LetterTerm(int64_t coefficient, std::string_view letters);
// "+" when the coefficient is positive and the text already holds a term
// (it is not empty and does not end in one of the opening characters).
void AppendSigned(std::string& text, const std::string& term, bool positive, std::string_view openers = "(={");

int64_t Gcd(int64_t a, int64_t b);
int64_t Lcm(int64_t a, int64_t b);
// |base|^e computed in floating point (the size bounds of the generators).
double PowerSize(int64_t base, int64_t e);

// The relation's first "=" replaced by sign (the whole text after the sign
// when it has none).
std::string ReplaceFirstEquals(const std::string& text, const std::string& sign);
// A denominator E that divides M (2 to M) and a numerator 1 to E - 1.
std::string FractionOfBound(int64_t bound);

}  // namespace kolvik::gen
