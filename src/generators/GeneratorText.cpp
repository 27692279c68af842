/*
 * Draws the numbers and writes the pieces of text that the task generators share. Loops redraw
 * until a value fits, for example non-zero or different from the previous denominator, so each
 * caller must pass a range that contains a fitting value. LetterFractionPair combines the smaller
 * helpers into two signed terms and hands back the drawn numbers, so that a right-hand side can be
 * matched to them.
 */
#include "generators/GeneratorText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace kolvik::gen {

int32_t NonZero(int32_t n, int32_t shift)
{
    // Redraws until the value fits, so n and shift must leave a non-zero choice: NonZero(7, 3)
    // gives -3 to 3 without 0, while NonZero(1, 0) would never return.
    for (;;) {
        const int32_t value = R(n) - shift;
        if (value != 0)
            return value;
    }
}

std::string IntText(int64_t n)
{
    return std::to_string(n);
}

std::string FractionText(int64_t numerator, int64_t denominator)
{
    return "{" + IntText(numerator) + "/" + IntText(denominator) + "}";
}

std::string FixedText(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // The sign goes only when the rounded text has no digit but 0: -0.04 with one decimal becomes
    // "0,0", and -0.5 stays "-0,5".
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);  // no "-0,0"
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    return text;
}

std::string LetterTerm(int64_t coefficient, std::string_view letters)
{
    if (coefficient == 1)
        return std::string(letters);
    if (coefficient == -1)
        return "-" + std::string(letters);
    return IntText(coefficient) + std::string(letters);
}

void AppendSigned(std::string& text, const std::string& term, bool positive, std::string_view openers)
{
    if (positive && !text.empty() && openers.find(text.back()) == std::string_view::npos)
        text += '+';
    text += term;
}

int64_t Gcd(int64_t a, int64_t b)
{
    return std::gcd(a, b);
}

int64_t Lcm(int64_t a, int64_t b)
{
    return std::lcm(a, b);
}

double PowerSize(int64_t base, int64_t e)
{
    // Works in double, so a large power can be compared with a bound without integer overflow.
    return std::pow(static_cast<double>(std::llabs(base)), static_cast<double>(e));
}

std::string ReplaceFirstEquals(const std::string& text, const std::string& sign)
{
    const std::size_t at = text.find('=');
    if (at == std::string::npos)
        return sign + text;
    return text.substr(0, at) + sign + text.substr(at + 1);
}

std::string FractionOfBound(int64_t bound)
{
    bound = std::max<int64_t>(bound, 2);  // the loop below needs a divisor from 2 up
    int32_t den = 2;
    // Ends because bound divides itself: for 12 the draws are 2 to 12, and 2, 3, 4, 6 or 12 is
    // accepted. The bound must fit in int32_t.
    do {
        den = R(static_cast<int32_t>(bound) - 1) + 2;
    } while (bound % den != 0);
    const int32_t num = R(den - 1) + 1;
    return FractionText(num, den);
}

std::string LetterValueParameters(const std::string& text)
{
    std::string parameters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (text.find(letter) == std::string::npos)
            continue;
        if (!parameters.empty())
            parameters += " ";
        parameters += std::string(1, letter) + "=?" + IntText(NonZero(7, 3)) + "?";
    }
    return parameters;
}

bool QuotaNextIsLetter(int32_t& l, int32_t& c)
{
    // With l = 0 the call takes from c without a check, so a caller must stop after l + c calls.
    if (l > 0 && (R(2) == 1 || c == 0)) {
        --l;
        return true;
    }
    --c;
    return false;
}

int32_t DifferentDenominator(int32_t first)
{
    int32_t d = 0;
    do {
        d = R(9) + 2;
    } while (d == first);
    return d;
}

TFractionPair LetterFractionPair(char letter, int32_t numberTerm, int32_t plainTerm,
                                 const std::function<bool(int32_t term)>& minus)
{
    TFractionPair pair;
    for (int32_t i = 1; i <= 2; ++i) {
        const bool negative = minus ? minus(i) : R(2) == 1;
        if (negative)
            pair.Text += "-";
        else if (i == 2)
            pair.Text += "+";
        const int32_t d = DifferentDenominator(i == 2 ? pair.D[0] : 0);
        const int32_t n = R(d - 1) + 1;
        pair.D[i - 1] = d;
        pair.N[i - 1] = n;
        if (i != plainTerm)
            pair.Text += "{";
        // A numerator 1 is dropped only before the letter: {x/4}, but {1/4} for a number. The term
        // without a bar still returns its drawn denominator in D.
        if (n > 1 || i == numberTerm)
            pair.Text += IntText(n);
        if (i != numberTerm)
            pair.Text += letter;
        if (i != plainTerm)
            pair.Text += "/" + IntText(d) + "}";
    }
    return pair;
}

}  // namespace kolvik::gen
