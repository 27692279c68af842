/*
 * Writes random tasks on powers and monomials as text, with exponents in "^{" and "}".
 * Coefficients and exponents are drawn separately and, where a power of a coefficient has to be
 * worked out, drawn again until the result is small enough. Letters are kept distinct by passing
 * along the string of those already used, so a letter must be added to it before the next one is
 * drawn. A level outside a generator's range gives a short fixed text or an empty string, not a
 * random task.
 */
#include "generators/MonomialGenerators.h"

#include <cstdlib>
#include <vector>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

// Rule U: a coefficient 1 or -1 is written in full one time in four, else as
// nothing or "-".
std::string UnitRuleText(int64_t c)
{
    std::string text = gen::IntText(c);
    // Removing the last character turns "1" into nothing and "-1" into "-", so the caller must put
    // a letter after it.
    if (std::llabs(c) == 1 && gen::R(4) != 1)
        text.pop_back();
    return text;
}

// A coefficient c / 10 with one decimal.
std::string TenthsText(int64_t c)
{
    return gen::FixedText(static_cast<double>(c) / 10.0, 1);
}

// Decides whether an exponent 1 is written: in every case, one time in four, one time in two, or
// not at all. The first three write any other exponent, while AboveOne also leaves out 0 and
// negative ones, so it suits only exponents from 1 up.
enum class EExponent { Always, P4, P2, AboveOne };

std::string Power(char letter, int64_t e, EExponent rule)
{
    std::string text(1, letter);
    bool written = true;
    switch (rule) {
    case EExponent::Always:
        break;
    case EExponent::P4:
        written = e != 1 || gen::R(4) == 1;
        break;
    case EExponent::P2:
        written = e != 1 || gen::R(2) == 1;
        break;
    case EExponent::AboveOne:
        written = e > 1;
        break;
    }
    if (written)
        text += "^{" + gen::IntText(e) + "}";
    return text;
}

// A letter that differs from every letter of used.
char NewLetter(const std::string& used)
{
    // Returns only if the random source can still give a letter outside used.
    for (;;) {
        const char letter = RandomMuutuja();
        if (used.find(letter) == std::string::npos)
            return letter;
    }
}

// k letters not yet in used (which receives them), each followed by
// "^{" exponent() "}".
template <class TDraw>
std::string NewLettersWithExponents(int32_t k, std::string& used, TDraw exponent)
{
    std::string text;
    for (int32_t i = 0; i < k; ++i) {
        const char letter = NewLetter(used);
        used += letter;
        text += Power(letter, exponent(), EExponent::Always);
    }
    return text;
}

std::string LetterPool(int32_t size)
{
    std::string pool;
    for (int32_t i = 0; i < size; ++i)
        pool += NewLetter(pool);
    return pool;
}

// k different letters of the pool, each with an exponent drawn by exponent
// and written under P4.
template <class TDraw>
std::string PoolLetters(const std::string& pool, int32_t k, TDraw exponent)
{
    std::string used;
    std::string text;
    const auto v = static_cast<int32_t>(pool.size());
    // The pool letters must be different and k must not exceed their number, or the inner loop
    // would find no free letter. Callers draw k from 2 to the pool size.
    for (int32_t i = 0; i < k; ++i) {
        char letter = 0;
        do {
            letter = pool[static_cast<std::size_t>(gen::R(v))];
        } while (used.find(letter) != std::string::npos);
        used += letter;
        text += Power(letter, exponent(), EExponent::P4);
    }
    return text;
}

}  // namespace

std::string GenAsteKorrut(int32_t level)
{
    if (level < 1 || level > 3)
        return "a";
    const char first = RandomMuutuja();
    const char second = NewLetter(std::string(1, first));
    (void)NewLetter(std::string{first, second});  // the third letter is drawn but unused
    const int32_t n = level == 1 ? gen::R(2) + 2 : level == 2 ? gen::R(2) + 3 : gen::R(2) + 5;
    // At level 3 the first letter is written exactly twice and the second n - 2 times, in random
    // order: n = 5 can give the letters a, b, b, a, b. The lower levels use the first letter
    // alone.
    int32_t c = 2;
    int32_t d = n - 2;
    std::string text;
    for (int32_t i = 0; i < n; ++i) {
        char letter = first;
        if (level == 3) {
            if ((c > 0 && gen::R(2) == 1) || d == 0) {
                --c;
            } else {
                letter = second;
                --d;
            }
        }
        const int32_t e = level == 1 ? gen::R(6) + 1 : gen::R(11) - 5;
        if (i > 0)
            text += "*";
        text += Power(letter, e, EExponent::P4);
    }
    return text;
}

std::string GenAsteJag(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    const char letter = RandomMuutuja();
    if (level <= 3) {
        int32_t a = 0;
        int32_t b = 0;
        if (level == 3) {
            a = gen::R(41) - 20;
            b = gen::R(41) - 20;
        } else {
            a = gen::R(27) + 4;
            // At level 1 the divisor's exponent is smaller than the dividend's, so the quotient
            // has a positive exponent. At level 2 it runs from 1 to 30 and the difference may be
            // zero or negative.
            b = level == 1 ? gen::R(a - 1) + 1 : gen::R(30) + 1;
        }
        return Power(letter, a, EExponent::Always) + ":" + Power(letter, b, EExponent::P2);
    }
    const int32_t n = gen::R(3) + 3;
    // The n - 1 places between the powers get one "*" and n - 2 times ":", in random order.
    int32_t m = 1;
    int32_t q = n - 2;
    std::string text;
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) {
            if (m > 0 && (gen::R(2) == 1 || q == 0)) {
                text += "*";
                --m;
            } else {
                text += ":";
                --q;
            }
        }
        text += Power(letter, gen::R(11) - 5, EExponent::P4);
    }
    return text;
}

std::string GenKorrutAste(int32_t level)
{
    if (level != 1 && level != 2)
        return "(";
    std::string coefficient;
    if (level == 2 && gen::R(4) == 1) {
        coefficient = TenthsText(gen::NonZero(11, 5));
    } else {
        const int32_t c = gen::NonZero(11, 5);
        // A coefficient 1 is left out, but -1 is written in full, as in (-1ab)^{3}.
        coefficient = c == 1 ? "" : gen::IntText(c);
    }
    if (coefficient == "1")
        coefficient.clear();
    const int32_t k = level == 1 ? gen::R(3) + 1 : gen::R(2) + 2;
    std::string letters;
    // The string serves both as the result and as the list of used letters.
    for (int32_t i = 0; i < k; ++i)
        letters += NewLetter(letters);
    // Level 1 raises to 1 to 5; level 2 to 0 to 4, so the zero power can occur.
    const int32_t e = level == 1 ? gen::R(5) + 1 : gen::R(5);
    return "(" + coefficient + letters + ")^{" + gen::IntText(e) + "}";
}

std::string GenJagAste(int32_t level)
{
    if (level != 1 && level != 2)
        return "(";
    std::vector<int64_t> c(2);
    std::vector<std::string> part(2);
    for (std::size_t i = 0; i < 2; ++i) {
        c[i] = gen::R(8) + 1;
        if (gen::R(2) == 1)
            c[i] = -c[i];
        part[i] = UnitRuleText(c[i]);
    }
    // The two parts share 4 letters at level 1 and 5 at level 2, at least one in each, so a
    // coefficient reduced to nothing or "-" still has a letter after it. No letter repeats, so
    // none cancels.
    const int32_t k1 = gen::R(2) + level;
    const int32_t k2 = level + 3 - k1;
    std::string used;
    for (int32_t i = 0; i < k1 + k2; ++i) {
        const char letter = NewLetter(used);
        used += letter;
        part[i < k1 ? 0 : 1] += letter;
    }
    int32_t e = 0;
    // One exponent must suit both coefficients: 8 allows 3 (512) but not 4 (4096). An exponent 2
    // passes for any of them, so the loop ends.
    do {
        e = gen::R(4) + 2;
    } while (gen::PowerSize(c[0], e) >= 1000 || gen::PowerSize(c[1], e) >= 1000);
    if (level == 1)
        return "(" + part[0] + ":(" + part[1] + "))^{" + gen::IntText(e) + "}";
    return "({" + part[0] + "/" + part[1] + "})^{" + gen::IntText(e) + "}";
}

std::string GenAsteAste(int32_t level)
{
    if (level < 1 || level > 3)
        return "(";
    if (level <= 2) {
        const int64_t c = gen::R(3) == 1 ? 1 : gen::R(9) + 2;
        std::string text = "(" + UnitRuleText(c);
        if (level == 1) {
            const char letter = RandomMuutuja();
            text += Power(letter, gen::R(9) + 2, EExponent::Always);
        } else {
            std::string used;
            text += NewLettersWithExponents(gen::R(2) + 2, used, [] { return gen::R(7) + 1; });
        }
        int32_t b = 0;
        // A coefficient 10 may take any exponent up to 8, since its powers only add zeros; others
        // must stay below 1000, so 9 allows 3 (729) but not 4.
        do {
            b = gen::R(7) + 2;
        } while (c != 10 && gen::PowerSize(c, b) >= 1000);
        return text + ")^{" + gen::IntText(b) + "}";
    }
    std::vector<int64_t> c(2);
    std::vector<int32_t> k(2);
    std::vector<std::string> part(2);
    std::string used;
    for (std::size_t i = 0; i < 2; ++i) {
        c[i] = gen::R(3) == 1 ? 1 : gen::R(7) + 2;
        if (gen::R(2) == 1)
            c[i] = -c[i];
        part[i] = UnitRuleText(c[i]);
        // A part with coefficient 1 or -1 needs a letter, because the coefficient may have been
        // written as nothing. The second condition asks for at least two letters in both parts
        // together.
        do {
            k[i] = gen::R(4);
        } while ((std::llabs(c[i]) == 1 && k[i] == 0) || (i == 1 && k[0] + k[1] < 2));
        part[i] += NewLettersWithExponents(k[i], used, [] { return gen::R(7) + 1; });
    }
    int32_t b = 0;
    do {
        b = gen::R(9) + 2;
    } while (gen::PowerSize(c[0], b) >= 1000 || gen::PowerSize(c[1], b) >= 1000);
    return "({" + part[0] + "/" + part[1] + "})^{" + gen::IntText(b) + "}";
}

std::string GenYkslYkslKorrut(int32_t level)
{
    if (level < 1 || level > 3)
        return "a";
    const int32_t m = level == 1 ? 2 : level == 2 ? 3 : gen::R(2) + 2;
    const int32_t v = gen::R(3) + 2;
    const std::string pool = LetterPool(v);
    std::string text;
    for (int32_t i = 0; i < m; ++i) {
        int64_t c = gen::R(10) + 1;
        if (gen::R(2) == 1)
            c = -c;
        // The same c stands for c / 10 when written in tenths, so 7 becomes 0,7. Its sign is
        // unchanged, and the bracket test below relies on that.
        std::string monomial = (level < 3 || gen::R(3) == 1) ? UnitRuleText(c) : TenthsText(c);
        const int32_t k = gen::R(v - 1) + 2;
        monomial += PoolLetters(pool, k, [] { return gen::R(6) + 1; });
        if (i > 0)
            text += "*";
        text += c < 0 ? "(" + monomial + ")" : monomial;
    }
    return text;
}

std::string GenYkslAstend(int32_t level)
{
    if (level < 1 || level > 3)
        return {};
    if (level == 1) {
        int64_t c = gen::R(5) + 1;
        if (gen::R(2) == 1)
            c = -c;
        std::string text = "(" + UnitRuleText(c);
        std::string used;
        text += NewLettersWithExponents(gen::R(2) + 2, used, [] { return gen::R(7) + 1; });
        int32_t b = 0;
        do {
            b = gen::R(7) + 2;
        } while (gen::PowerSize(c, b) >= 1000);
        return text + ")^{" + gen::IntText(b) + "}";
    }
    const int32_t m = gen::R(2) + 2;
    const int32_t v = gen::R(3) + 2;
    const std::string pool = LetterPool(v);
    std::vector<int64_t> c(static_cast<std::size_t>(m));
    std::vector<int32_t> b(static_cast<std::size_t>(m));
    // Draws all factors again until the product of their powers is at most 1000 and some exponent
    // is above 1. For example 5^2 * 6^2 = 900 is accepted, and 5^2 * 4^3 = 1600 is not.
    for (;;) {
        double product = 1;
        bool someAboveOne = false;
        for (std::size_t i = 0; i < c.size(); ++i) {
            c[i] = gen::R(3) == 1 ? 1 : gen::R(5) + 2;
            do {
                b[i] = gen::R(4) + 1;
            } while (gen::PowerSize(c[i], b[i]) > 100);
            // Adding 0.5 before the cast rounds to the nearest whole number, so a power computed
            // as 24.999... counts as 25.
            product *= static_cast<double>(static_cast<int64_t>(gen::PowerSize(c[i], b[i]) + 0.5));
            someAboveOne = someAboveOne || b[i] > 1;
        }
        if (product <= 1000 && someAboveOne)
            break;
    }
    std::string text;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // The sign comes after the size check, which looks at absolute values only.
        if (gen::R(2) == 1)
            c[i] = -c[i];
        std::string factor = (level == 2 || gen::R(3) == 1) ? UnitRuleText(c[i]) : TenthsText(c[i]);
        factor += PoolLetters(pool, gen::R(v - 1) + 2, [] { return gen::R(5) + 1; });
        if (i > 0)
            text += "*";
        // Without brackets the exponent would apply to the last letter alone, and a "-" could
        // directly follow "*".
        if (c[i] < 0 || b[i] > 1)
            factor = "(" + factor + ")";
        text += factor;
        if (b[i] > 1)
            text += "^{" + gen::IntText(b[i]) + "}";
    }
    return text;
}

std::string GenYkslYkslJag(int32_t level)
{
    if (level != 1 && level != 2)
        return "a";
    const auto coefficient = [] {
        int64_t c = gen::R(10) + 1;
        if (gen::R(2) == 1)
            c = -c;
        return c;
    };
    const auto power = [](char letter, int64_t e) {
        if (e == 0)
            return std::string();
        return std::string(1, letter) + (e != 1 ? "^{" + gen::IntText(e) + "}" : std::string());
    };
    const int64_t c1 = coefficient();
    const int64_t c2 = coefficient();
    std::string dividend = UnitRuleText(c1);
    std::string divisor = UnitRuleText(c2);
    if (level == 1) {
        const std::string pool = LetterPool(gen::R(3) + 2);
        for (char letter : pool) {
            const int32_t e1 = gen::R(10) + 1;
            // The divisor's exponent is at most the dividend's, so no letter gets a negative
            // exponent in the quotient. An exponent 0 leaves the letter out of the divisor.
            const int32_t e2 = gen::R(e1 + 1);
            dividend += power(letter, e1);
            divisor += power(letter, e2);
        }
    } else {
        const int32_t v = gen::R(2) + 3;
        const std::string pool = LetterPool(v);
        for (std::string* monomial : {&dividend, &divisor}) {
            // Picks are not remembered, so a letter may occur twice in one monomial, as in
            // a^{3}a^{-2}. One step in four writes nothing, and an exponent 0 is written out here.
            for (int32_t step = 0; step < v; ++step) {
                if (gen::R(4) == 0)
                    continue;
                const char letter = pool[static_cast<std::size_t>(gen::R(v))];
                const int32_t e = gen::R(21) - 10;
                *monomial += std::string(1, letter) + (e != 1 ? "^{" + gen::IntText(e) + "}" : std::string());
            }
        }
    }
    if (c1 < 0)
        dividend = "(" + dividend + ")";
    return dividend + ":(" + divisor + ")";
}

std::string GenAsteVaartus(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    const std::string pool = LetterPool(level <= 2 ? 2 : 3);
    const int32_t factors = level == 1 ? 1 : 2;
    const auto v = static_cast<int32_t>(pool.size());
    std::string text;
    for (int32_t i = 0; i < factors; ++i) {
        std::string factor = gen::R(2) == 1 ? "-" : "";
        if (level == 1 || gen::R(3) == 1) {
            factor += gen::IntText(gen::R(5) + 2);
        } else if (gen::R(2) == 0) {
            const int32_t p = gen::R(10) + 1;
            int32_t q = 0;
            // The fraction may be improper or reducible, but p = q is drawn again because it would
            // equal 1.
            do {
                q = gen::R(9) + 2;
            } while (q == p);
            factor += gen::FractionText(p, q);
        } else {
            factor += TenthsText(gen::R(20) + 1);
        }
        std::string used;
        // Each pool letter goes into each factor once, in random order.
        for (int32_t j = 0; j < v; ++j) {
            char letter = 0;
            do {
                letter = pool[static_cast<std::size_t>(gen::R(v))];
            } while (used.find(letter) != std::string::npos);
            used += letter;
            factor += Power(letter, gen::R(3) + 1, EExponent::AboveOne);
        }
        if (i > 0) {
            const bool division = level == 4;
            text += division ? ":" : "*";
            // A divisor is bracketed whatever its sign, so that ":" applies to the whole factor;
            // after "*" only a negative factor needs it.
            if (division || factor[0] == '-')
                factor = "(" + factor + ")";
        }
        text += factor;
    }
    // The values are made from the finished text, so each letter in it gets one. None of them is 0
    // and no coefficient is, so the divisor at level 4 cannot become 0.
    return text + ";" + gen::LetterValueParameters(text);
}

}  // namespace kolvik
