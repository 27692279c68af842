#pragma once

#include <cstdint>
#include <functional>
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
// For every letter of the text in alphabetical order: letter "=?" value "?",
// the values -3..3 without 0, one space between two.
std::string LetterValueParameters(const std::string& text);

// The order of the letter terms and the number terms of a side: with l
// letter terms and c number terms still to write, the next is a letter term
// when l > 0 and (R(2) = 1 or c = 0); the term's quota decreases.
bool QuotaNextIsLetter(int32_t& l, int32_t& c);

// A denominator 2-10 that differs from first (any when first is 0).
int32_t DifferentDenominator(int32_t first);

// Two terms i = 1, 2 of the equation and inequality tasks, each "{" N x "/"
// D "}" with different denominators 2-10 and proper numerators: term
// numberTerm (1 or 2) has no letter, term plainTerm (1 or 2) no fraction
// bar, and N is written when above 1 or when the term is a number. Before
// each term "-" when minus(i), else "+" before the second; minus null draws
// R(2) = 1.
struct TFractionPair {
    std::string Text;
    int32_t D[2] = {0, 0};
    int32_t N[2] = {0, 0};
};
TFractionPair LetterFractionPair(char letter, int32_t numberTerm, int32_t plainTerm,
                                 const std::function<bool(int32_t term)>& minus = nullptr);

// A denominator E that divides M (2 to M) and a numerator 1 to E - 1.
std::string FractionOfBound(int64_t bound);

}  // namespace kolvik::gen
