#pragma once

// Long tasks of the tests made of one part written again and again.
#include <string>

namespace kolvik::test {

// `first`, then `more` written `times` times after it.
inline std::string Repeated(const std::string& first, const std::string& more, int times)
{
    std::string text = first;
    for (int i = 0; i < times; ++i)
        text += more;
    return text;
}

// A relation whose sides are each written `times` times, joined by "+" and
// in brackets after the first: 3+11s-11+(3+11s-11)+...=-5s+8+(-5s+8)+...
inline std::string SidesRepeated(const std::string& left, const std::string& sign, const std::string& right,
                                 int times)
{
    return Repeated(left, "+(" + left + ")", times - 1) + sign + Repeated(right, "+(" + right + ")", times - 1);
}

// The sum of a letter's powers, (letter+letter^{2}+...+letter^{count}):
// two of them side by side make type 15's product whose expansion grows
// with the square of `count`.
inline std::string LetterPowers(char letter, int count)
{
    std::string text = std::string("(") + letter;
    for (int k = 2; k <= count; ++k)
        text += std::string("+") + letter + "^{" + std::to_string(k) + "}";
    return text + ")";
}

// A sum of `terms` letter terms, the letters a to z from the `first`th on
// and then their squares and cubes: (a+b+...+z+a^{2}+...). Two of them side
// by side, the second from n on, make type 15's product whose expansion's
// like terms are collected step by step.
inline std::string LetterTerms(int first, int terms)
{
    std::string text = "(";
    for (int k = 0; k < terms; ++k) {
        if (k > 0)
            text += '+';
        text += static_cast<char>('a' + (first + k) % 26);
        const int power = (first + k) / 26 + 1;
        if (power > 1)
            text += "^{" + std::to_string(power) + "}";
    }
    return text + ")";
}

// The type 14 task of the long-task tests: a polynomial divided by a
// monomial, (64xt-72xt^{2}+56x^{3}t+16x^{3}t^{2}):(8xt), `parts` times
// joined by "+". In input mode 2 each division takes about ten steps where
// the check's solution takes one.
inline std::string PolynomialQuotients(int parts)
{
    const std::string part = "(64xt-72xt^{2}+56x^{3}t+16x^{3}t^{2}):(8xt)";
    return Repeated(part, "+" + part, parts - 1);
}

}  // namespace kolvik::test
