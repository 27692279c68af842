/*
 * Builds random polynomial exercises as text, one function per kind of task; the level sets how
 * many letters, terms and factors appear, and a level outside a function's range gives an empty
 * string. On the usual path RandomMuutujad draws the letters, DifferentTerms draws one row of
 * exponents per term, and LetterPart and AppendPolynomialTerm turn the rows and random
 * coefficients into a sum. Several functions draw again until a condition holds, so the ranges of
 * the draws must leave enough valid outcomes. Adding or reordering draws changes the tasks that a
 * given random state yields.
 */
#include "generators/PolynomialGenerators.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

using TExponents = std::vector<int32_t>;  // one per letter of the task

// The letter part: the letters in order, each with E > 0, "^{" E "}" for
// E > 1.
std::string LetterPart(const std::string& letters, const TExponents& e)
{
    // Stays empty when no exponent is positive, which stands for a constant term; TermText then
    // writes the coefficient in full, even 1.
    std::string text;
    for (std::size_t j = 0; j < letters.size() && j < e.size(); ++j) {
        if (e[j] <= 0)
            continue;
        text += letters[j];
        if (e[j] > 1)
            text += "^{" + gen::IntText(e[j]) + "}";
    }
    return text;
}

// Rule D: before a non-empty letter part a coefficient 1 or -1 is written as
// nothing or "-".
std::string TermText(int64_t c, const std::string& letterPart)
{
    return letterPart.empty() ? gen::IntText(c) : gen::LetterTerm(c, letterPart);
}

// A term appended to a sum: "+" before a positive coefficient unless first.
void AppendPolynomialTerm(std::string& text, int64_t c, const std::string& letterPart, bool first)
{
    if (c > 0 && !first)
        text += "+";
    text += TermText(c, letterPart);
}

int64_t Coefficient()
{
    return gen::NonZero(21, 10);
}

// Terms whose letter parts all differ: draw(exponents) fills one term.
template <class TDraw>
std::vector<TExponents> DifferentTerms(int32_t count, const std::string& letters, TDraw draw)
{
    // Repeats a draw until its letter part is new, so draw must be able to yield at least count
    // different parts or the loop does not end. One letter with exponents 0 to 2 gives three parts
    // (none, x, x^{2}), enough for three terms but not four. A row starts at zero, so draw may
    // leave entries untouched.
    std::vector<TExponents> terms;
    std::vector<std::string> parts;
    while (static_cast<int32_t>(terms.size()) < count) {
        TExponents e(letters.size(), 0);
        draw(e);
        const std::string part = LetterPart(letters, e);
        if (std::find(parts.begin(), parts.end(), part) != parts.end())
            continue;
        parts.push_back(part);
        terms.push_back(e);
    }
    return terms;
}

std::string Sum(const std::vector<TExponents>& terms, const std::string& letters)
{
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i)
        AppendPolynomialTerm(text, Coefficient(), LetterPart(letters, terms[i]), i == 0);
    return text;
}

}  // namespace

std::string RandomMuutujad(int32_t n)
{
    std::string text;
    // A repeated letter is dropped and drawn again, so n must not exceed the ten letters
    // RandomMuutuja can return.
    while (static_cast<int32_t>(text.size()) < n) {
        const char letter = RandomMuutuja();
        if (text.find(letter) == std::string::npos)
            text += letter;
    }
    return text;
}

std::string RandomKordaja(int32_t kind)
{
    switch (kind) {
    case 1:
        return gen::IntText(gen::R(8) + 2);
    case 2: {
        // A statement of its own puts this draw before that of the tenths; inside one + expression
        // the language leaves the order open. The tenths start at 1, so 1,0 does not occur.
        const int32_t whole = gen::R(2);
        return gen::IntText(whole) + "," + gen::IntText(gen::R(9) + 1);
    }
    case 3: {
        // The denominator comes first because it bounds the numerator: q = 2 leaves only 1, q = 10
        // leaves 1 to 9.
        const int32_t q = gen::R(9) + 2;
        return gen::FractionText(gen::R(q - 1) + 1, q);
    }
    default:
        return {};
    }
}

std::string GenKoonda(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    const std::string letters = RandomMuutujad(level == 4 ? 3 : 2);
    const int32_t ng = (level == 1 || level == 3) ? 2 : gen::R(2) + 3;
    const std::vector<TExponents> groups = DifferentTerms(ng, letters, [level](TExponents& e) {
        for (int32_t& x : e)
            x = gen::R(level + 2);
    });
    const int32_t x = (level == 1 || level == 3) ? 0 : 1;
    std::vector<int32_t> count(static_cast<std::size_t>(ng), 0);
    // Groups are paired from both ends, and a pair shares x + 4 terms with at least one for either
    // side: at level 1, t = 1 gives counts 1 and 3. With three groups the middle one is its own
    // partner, so the second assignment wins and it gets 5 - t terms.
    for (int32_t i = 1; i <= (ng + 1) / 2; ++i) {
        const int32_t t = gen::R(x + 3) + 1;
        count[static_cast<std::size_t>(i - 1)] = t;
        count[static_cast<std::size_t>(ng - i)] = x + 4 - t;
    }
    // The term texts, group after group.
    std::vector<std::string> terms;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int32_t t = 0; t < count[g]; ++t) {
            if (level <= 2) {
                terms.push_back(LetterPart(letters, groups[g]));
                continue;
            }
            // The like term in one of its forms: a power may be split in two
            // factors of the same letter, and the factors come in any order.
            std::vector<std::string> factors;
            for (std::size_t j = 0; j < letters.size(); ++j) {
                const int32_t e = groups[g][j];
                if (e <= 0)
                    continue;
                const auto factor = [&](int32_t power) {
                    return std::string(1, letters[j]) + (power > 1 ? "^{" + gen::IntText(power) + "}" : std::string());
                };
                // A power stays whole in two cases out of three. Otherwise e is split into a and e
                // - a, both at least 1, so the product is unchanged: e = 3 with a = 1 gives x and
                // x^{2}. Exponent 1 cannot be split.
                if (gen::R(3) < 2 || e == 1) {
                    factors.push_back(factor(e));
                } else {
                    const int32_t a = gen::R(e - 1) + 1;
                    factors.push_back(factor(a));
                    factors.push_back(factor(e - a));
                }
            }
            std::string term;
            std::vector<bool> used(factors.size(), false);
            // Puts the factors in random order by drawing positions until an unused one turns up.
            // A constant term has no factors, so the loop is skipped and the term stays empty.
            for (std::size_t k = 0; k < factors.size(); ++k) {
                std::size_t at = 0;
                do {
                    at = static_cast<std::size_t>(gen::R(static_cast<int32_t>(factors.size())));
                } while (used[at]);
                used[at] = true;
                term += factors[at];
            }
            terms.push_back(term);
        }
    }
    std::string text;
    // Takes the terms out in random order, which mixes the groups so that like terms do not simply
    // stand side by side. An empty text marks the first term, which gets no plus.
    while (!terms.empty()) {
        const int64_t c = Coefficient();
        const auto at = static_cast<std::size_t>(gen::R(static_cast<int32_t>(terms.size())));
        AppendPolynomialTerm(text, c, terms[at], text.empty());
        terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return text;
}

std::string GenHulkliigeLL(int32_t level)
{
    if (level < 1 || level > 3)
        return {};
    if (level == 1) {
        const std::string letter = RandomMuutujad(1);
        std::string text;
        for (int p = 0; p < 2; ++p) {
            if (p == 1)
                text += gen::R(2) == 1 ? "-" : "+";
            text += "(";
            std::array<bool, 3> wanted = {true, true, true};  // number, x, x^2
            // In half of the cases one of the three kinds is left out, so a bracket holds two or
            // three terms and is not empty.
            if (gen::R(2) == 0)
                wanted[static_cast<std::size_t>(gen::R(3))] = false;
            while (wanted[0] || wanted[1] || wanted[2]) {
                const int64_t c = Coefficient();
                const auto kind = static_cast<std::size_t>(gen::R(3));
                if (!wanted[kind])
                    continue;
                wanted[kind] = false;
                std::string term = kind == 0 ? gen::IntText(c) : gen::LetterTerm(c, letter);
                if (kind == 2)
                    term += "^{2}";
                if (c > 0 && text.back() != '(')
                    text += "+";
                text += term;
            }
            text += ")";
        }
        return text;
    }
    const std::string letters = RandomMuutujad(level);
    const std::vector<TExponents> groups = DifferentTerms(4, letters, [](TExponents& e) {
        // The remainder makes small exponents likelier: of seven outcomes, 0 and 1 take two each,
        // and 2, 3 and 4 one each.
        for (int32_t& x : e)
            x = gen::R(7) % 5;
    });
    // At level 3 one of the three polynomials is written without brackets; 0 means none is. Such a
    // polynomial gets no joining sign of its own, so its first term must carry the sign.
    const int32_t bracketless = level == 3 ? gen::R(3) + 1 : 0;
    std::string text;
    for (int32_t p = 1; p <= level; ++p) {
        if (p > 1 && p != bracketless)
            text += gen::R(2) == 1 ? "-" : "+";
        if (p != bracketless)
            text += "(";
        std::array<bool, 4> available = {true, true, true, true};
        // The polynomial at position p can lose at most p of the four shared terms, and p is at
        // most 3, so at least one term remains. Two hits on the same term count once.
        for (int32_t hit = 0; hit < p; ++hit) {
            if (gen::R(3) > 0)
                available[static_cast<std::size_t>(gen::R(4))] = false;
        }
        auto left = static_cast<int32_t>(std::count(available.begin(), available.end(), true));
        bool first = true;
        while (left > 0) {
            const int64_t c = Coefficient();
            auto pick = static_cast<std::size_t>(0);
            do {
                pick = static_cast<std::size_t>(gen::R(4));
            } while (!available[pick]);
            available[pick] = false;
            --left;
            const bool plus = c > 0 && (!first || (p == bracketless && !text.empty()));
            if (plus)
                text += "+";
            text += TermText(c, LetterPart(letters, groups[pick]));
            first = false;
        }
        if (p != bracketless)
            text += ")";
    }
    return text;
}

std::string GenHulkYkslKorrut(int32_t level)
{
    if (level < 1 || level > 3)
        return {};
    const std::string letters = RandomMuutujad(level == 1 ? 1 : 2);
    const int32_t products = level == 3 ? 2 : 1;
    std::string text;
    for (int32_t product = 0; product < products; ++product) {
        // Level 1 asks for at most three terms because one letter with exponents 0 to 2 has just
        // three different parts; two letters have nine.
        const int32_t ng = level == 1 ? gen::R(2) + 2 : gen::R(2) + 3;
        const std::vector<TExponents> terms = DifferentTerms(ng, letters, [](TExponents& e) {
            for (int32_t& x : e)
                x = gen::R(3);
        });
        TExponents monomialExponents(letters.size());
        // Exponents of 1 or 2 keep every letter in the monomial, so its text is not a bare number.
        for (int32_t& x : monomialExponents)
            x = gen::R(2) + 1;
        const std::string polynomial = "(" + Sum(terms, letters) + ")";
        const std::string monomial = TermText(Coefficient(), LetterPart(letters, monomialExponents));
        // In three cases out of four the monomial stands in front, and its own minus can serve as
        // the sign joining it to the previous product. Behind the polynomial a negative monomial
        // needs brackets, as in (x+2)*(-3x), so that * and - do not meet.
        if (gen::R(4) > 0) {
            if (product > 0 && monomial[0] != '-')
                text += "+";
            text += monomial + polynomial;
        } else {
            if (product > 0)
                text += "+";
            text += polynomial + "*" + (monomial[0] == '-' ? "(" + monomial + ")" : monomial);
        }
    }
    return text;
}

std::string GenHulkYkslJag(int32_t level)
{
    if (level < 1 || level > 3)
        return {};
    const auto nv = static_cast<int32_t>(level == 1 ? 1 : 2);
    const std::string letters = RandomMuutujad(nv);
    const int32_t quotients = level == 3 ? 2 : 1;
    std::string text;
    for (int32_t q = 0; q < quotients; ++q) {
        if (q > 0)
            text += gen::R(2) == 1 ? "-" : "+";
        TExponents d(letters.size());
        for (int32_t& x : d)
            x = gen::R(5) % 3;
        // A divisor without letters would be a plain number, so one exponent is raised to 1.
        if (std::all_of(d.begin(), d.end(), [](int32_t x) { return x == 0; }))
            d[static_cast<std::size_t>(gen::R(nv))] = 1;
        const int64_t c = Coefficient();
        const int32_t ng = level == 1 ? gen::R(2) + 2 : gen::R(2) + 3;
        const std::vector<TExponents> terms = DifferentTerms(ng, letters, [&d](TExponents& e) {
            // Adding the divisor's exponent keeps each dividend exponent at least as large, so the
            // letters divide without remainder.
            for (std::size_t j = 0; j < e.size(); ++j)
                e[j] = gen::R(4) % 3 + d[j];
        });
        std::string dividend;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            int64_t coefficient = 0;
            // Each dividend coefficient is a non-zero multiple of c, so the quotient has whole
            // coefficients from -10 to 10. With c = -4 a factor of 3 gives -12. The loop relies on
            // c not being zero.
            do {
                coefficient = (gen::R(21) - 10) * c;
            } while (coefficient == 0);
            AppendPolynomialTerm(dividend, coefficient, LetterPart(letters, terms[i]), i == 0);
        }
        text += "(" + dividend + "):(" + TermText(c, LetterPart(letters, d)) + ")";
    }
    return text;
}

std::string GenTooSulgudeEtte(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    const int32_t ng = level == 4 ? 3 : 2;
    const int32_t nv = level == 4 ? 2 : gen::R(2) + 1;
    const std::string letters = RandomMuutujad(nv);
    const int64_t k = level == 1 ? gen::R(10) + 2 : level == 2 ? 1 : Coefficient();
    std::vector<TExponents> e(static_cast<std::size_t>(ng), TExponents(2, 0));
    // The second term lacks the first letter, and the second letter is in at most one of the
    // terms. The two therefore share no letter, and the common factor is numeric, a multiple of k.
    if (level == 1) {
        e[0][0] = gen::R(3) + 1;
        e[1][0] = 0;
        if (gen::R(2) == 0) {
            e[0][1] = gen::R(3) + 1;
            e[1][1] = 0;
        } else {
            e[0][1] = 0;
            e[1][1] = gen::R(4);
        }
    } else if (level == 2) {
        // Both terms hold the first letter, which gives the common factor; the second letter goes
        // to one term only, so it cannot be taken out.
        e[0][0] = gen::R(3) + 1;
        e[1][0] = gen::R(3) + 1;
        const int32_t r = gen::R(2);
        e[static_cast<std::size_t>(r)][1] = gen::R(3) + 1;
        e[static_cast<std::size_t>(1 - r)][1] = 0;
    } else {
        TExponents f(static_cast<std::size_t>(nv));
        for (int32_t& x : f)
            x = gen::R(3);
        if (std::all_of(f.begin(), f.end(), [](int32_t x) { return x == 0; }))
            f[static_cast<std::size_t>(gen::R(nv))] = gen::R(3) + 1;
        // The row f is added to every term, so its letters can be factored out of the whole sum.
        e = DifferentTerms(ng, letters, [&f](TExponents& row) {
            for (std::size_t j = 0; j < row.size(); ++j)
                row[j] = gen::R(4) % 3 + f[j];
        });
    }
    std::vector<int64_t> c(static_cast<std::size_t>(ng));
    for (std::size_t i = 0; i < c.size(); ++i) {
        do {
            // The coefficients are non-zero multiples of k, and neighbours differ; terms that are
            // not neighbours are not compared.
            c[i] = (gen::R(21) - 10) * k;
        } while (c[i] == 0 || (i > 0 && c[i] == c[i - 1]));
    }
    // Replaces the second coefficient by a prime that does not divide the first, so no number can
    // be factored out. For c[0] = 6 the primes 2 and 3 are refused and 5 is accepted. The first is
    // at most 10 in size here, so 11 and above fit and the loop ends.
    if (level == 2) {
        static const std::array<int64_t, 9> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23};
        int64_t p = 0;
        do {
            p = primes[static_cast<std::size_t>(gen::R(9))];
        } while (c[0] % p == 0);
        c[1] = gen::R(2) == 1 ? -p : p;
    }
    std::string text;
    for (std::size_t i = 0; i < c.size(); ++i) {
        TExponents row = e[i];
        row.resize(letters.size());
        AppendPolynomialTerm(text, c[i], LetterPart(letters, row), i == 0);
    }
    return text;
}

std::string GenHulkHulkKorrut(int32_t level)
{
    if (level < 1 || level > 7)
        return {};
    const std::string letters = RandomMuutujad(gen::R(2) + 2);
    const auto nv = static_cast<int32_t>(letters.size());
    const int32_t products = level == 3 ? 2 : 1;
    const int32_t factors = level == 5 ? 3 : 2;
    const auto draw = [level, nv](TExponents& e) {
        if (level == 4 || level == 7) {
            for (int32_t& x : e)
                x = level == 4 ? gen::R(5) % 3 : gen::R(6) % 4;
            return;
        }
        // Each letter is taken at most once, with chance 1 in nv, until the budget is spent. Level
        // 1 thus gives a constant or a single letter, the others at most a product of two letters.
        // With two letters there are four such parts, just enough for the longest factor at level
        // 6.
        int32_t budget = level == 1 ? 1 : 2;
        for (int32_t j = 1; j <= nv && budget > 0; ++j) {
            if (gen::R(nv) + 1 == j) {
                e[static_cast<std::size_t>(j - 1)] = 1;
                --budget;
            }
        }
    };
    std::string text;
    for (int32_t product = 0; product < products; ++product) {
        if (product > 0)
            text += gen::R(2) == 0 ? "+" : "-";
        int32_t firstCount = 2;
        if (level == 4)
            firstCount = gen::R(2) + 2;
        else if (level >= 6)
            firstCount = gen::R(3) + 2;
        // From level 6 the two factors have six terms together, split 2 and 4, 3 and 3, or 4 and
        // 2; at level 4 they have five.
        for (int32_t f = 0; f < factors; ++f) {
            int32_t count = 2;
            if (level == 4)
                count = f == 0 ? firstCount : 5 - firstCount;
            else if (level >= 6)
                count = f == 0 ? firstCount : 6 - firstCount;
            text += "(" + Sum(DifferentTerms(count, letters, draw), letters) + ")";
        }
    }
    return text;
}

// Levels go in blocks of four: 1 to 4 give a sum times a difference, 5 to 8 a square, 9 to 12 a
// cube, and 13 to 16 a binomial times an incomplete square. The place within the block sets the
// terms: first a letter and a number, second terms of degree at most two, third freer exponents,
// fourth the same with a leading minus.
std::string GenHulkHulkReeglid(int32_t level)
{
    if (level < 1 || level > 16)
        return {};
    const bool letterAndNumber = level % 4 == 1;
    const std::string letters = RandomMuutujad(letterAndNumber ? 1 : 3);
    std::array<int32_t, 2> kind = {1, 1};
    if (level <= 8) {
        for (int32_t& k : kind) {
            const int32_t r = gen::R(15);
            k = r <= 10 ? 1 : r <= 12 ? 2 : 3;
        }
    }
    std::array<TExponents, 2> e = {TExponents(letters.size(), 0), TExponents(letters.size(), 0)};
    const bool degreeTwo = level % 4 == 2;
    if (letterAndNumber) {
        e[0][0] = 1;
    } else {
        // Draws both terms again until their letter parts differ. For degree two, 3 - s caps the
        // total degree of a term at 2, and the two together must reach at least 2.
        for (;;) {
            int32_t total = 0;
            for (TExponents& term : e) {
                int32_t s = 0;
                for (int32_t& x : term) {
                    x = degreeTwo ? gen::R(3 - s) : gen::R(3);
                    s += x;
                }
                total += s;
            }
            if (LetterPart(letters, e[0]) != LetterPart(letters, e[1]) && (!degreeTwo || total >= 2))
                break;
        }
    }
    std::array<std::string, 2> term;
    std::array<int64_t, 2> c = {1, 1};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string part = LetterPart(letters, e[i]);
        if (level <= 12) {
            term[i] = (i == 0 && letterAndNumber) ? part : RandomKordaja(kind[i]) + part;
        } else {
            c[i] = gen::R(10) + 1;
            term[i] = (c[i] > 1 || part.empty() ? gen::IntText(c[i]) : std::string()) + part;
        }
    }
    std::string sum;
    if (level == 1 || level == 5 || level == 9)
        sum = gen::R(2) == 1 ? term[0] + "+" + term[1] : term[1] + "+" + term[0];
    else if (level % 4 == 0)
        sum = "-" + term[0] + "+" + term[1];
    else
        sum = term[0] + "+" + term[1];
    // Every form of sum has a plus between its terms, so find succeeds; a leading minus stays, and
    // -a+b becomes -a-b.
    std::string difference = sum;
    difference[difference.find('+')] = '-';
    if (level <= 4)
        return gen::R(2) == 1 ? "(" + sum + ")(" + difference + ")" : "(" + difference + ")(" + sum + ")";
    if (level <= 12) {
        const std::string power = level <= 8 ? "^{2}" : "^{3}";
        return gen::R(2) == 1 ? "(" + sum + ")" + power : "(" + difference + ")" + power;
    }
    // The incomplete square of the two terms.
    const auto squareTerm = [&letters](int64_t coefficient, const TExponents& exponents) {
        std::string text = coefficient != 1 ? gen::IntText(coefficient) : std::string();
        text += LetterPart(letters, exponents);
        return text.empty() ? std::string("1") : text;
    };
    TExponents e11(letters.size());
    TExponents e12(letters.size());
    TExponents e22(letters.size());
    for (std::size_t j = 0; j < letters.size(); ++j) {
        e11[j] = 2 * e[0][j];
        e12[j] = e[0][j] + e[1][j];
        e22[j] = 2 * e[1][j];
    }
    // The square is built from coefficients and exponents, not from the texts: 2x and 3 give
    // 4x^{2}, 6x and 9. Only the middle sign is random.
    std::string z = squareTerm(c[0] * c[0], e11);
    z += gen::R(2) == 1 ? "+" : "-";
    z += squareTerm(c[0] * c[1], e12) + "+" + squareTerm(c[1] * c[1], e22);
    const bool hasMinus = z.find('-') != std::string::npos;
    // The bracket must fit the middle sign for the product to collapse to two cubes:
    // (a+b)(a^2-ab+b^2) is a^3+b^3. The coefficients are positive, so a minus in z can only be the
    // middle one. At level 16 sum is -a+b, which pairs with the plus instead, giving b^3-a^3.
    const bool withSum = level == 16 ? !hasMinus : hasMinus;
    return "(" + (withSum ? sum : difference) + ")(" + z + ")";
}

std::string GenHulkliikmeVaartus(int32_t level)
{
    if (level < 1 || level > 5)
        return {};
    const std::string letters = RandomMuutujad(level <= 2 ? 1 : 2);
    const int32_t parts = level == 5 ? 2 : 1;
    std::string text;
    // At level 5 the two parts share three factors, one and two in either order. The draw is made
    // at the other levels too, so removing it there would shift the later draws.
    int32_t firstPartFactors = gen::R(2) + 1;
    for (int32_t part = 0; part < parts; ++part) {
        if (part == 0) {
            if ((level == 2 || level == 4 || level == 5) && gen::R(2) == 1)
                text += "-";
        } else {
            text += gen::R(2) == 1 ? "-" : "+";
        }
        int32_t factors = (level == 2 || level == 4) ? 2 : 1;
        if (level == 5)
            factors = part == 0 ? firstPartFactors : 3 - firstPartFactors;
        const bool brackets = factors == 2 || level == 5;
        for (int32_t f = 0; f < factors; ++f) {
            int32_t count = 0;
            switch (level) {
            case 1:
                count = 3;
                break;
            case 3:
                count = 4;
                break;
            case 5:
                count = f == 0 ? 3 : 2;
                break;
            default:
                count = 2;
                break;
            }
            // The bound 4 - s shrinks with each letter, so the total degree of a term stays at
            // most 3.
            const std::vector<TExponents> terms = DifferentTerms(count, letters, [](TExponents& e) {
                int32_t s = 0;
                for (int32_t& x : e) {
                    x = gen::R(4 - s);
                    s += x;
                }
            });
            std::string factor;
            for (std::size_t i = 0; i < terms.size(); ++i) {
                const int32_t c = gen::R(5) + 1;
                const std::string letterPart = LetterPart(letters, terms[i]);
                const std::string term = (c > 1 || letterPart.empty() ? gen::IntText(c) : std::string()) + letterPart;
                // The sign is drawn apart from the size c, so a minus is written even on the first
                // term, a plus only between terms.
                if (gen::R(2) == 1)
                    factor += "-";
                else if (i > 0)
                    factor += "+";
                factor += term;
            }
            text += brackets ? "(" + factor + ")" : factor;
        }
    }
    if (letters.size() == 2) {
        for (std::size_t j = 0; j < 2; ++j) {
            const char missing = letters[j];
            const char other = letters[1 - j];
            const std::size_t at = text.find(other);
            if (text.find(missing) == std::string::npos && at != std::string::npos)
                text[at] = missing;
        }
    }
    // The values are derived from the finished text, so this must come after the letter exchange
    // above.
    return text + ";" + gen::LetterValueParameters(text);
}

}  // namespace kolvik
