/*
 * Builds random task texts about linear equations in two letters, where a level out of range gives
 * an empty string. The substitution and addition tasks share systemDraw: DrawSystemState fills it
 * with two letters and an integer solution, and RandomSusteem then reads it to write the
 * equations, so the draw has to come first. The other two tasks pick their own letters and leave
 * systemDraw as it was; their terms come from ThreeTermsInRandomOrder and are joined by
 * AppendSystemTerm. Draws that would give a degenerate equation or system are repeated in loops.
 */
#include "generators/SystemGenerators.h"

#include <array>
#include <cstdlib>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

// One object for all callers: every DrawSystemState overwrites it, so a caller that needs an
// earlier solution must copy it before the next system is generated.
TSystemDraw systemDraw;

// Two different letters.
void TwoLetters(char& first, char& second)
{
    first = RandomMuutuja();
    do {
        second = RandomMuutuja();
    } while (second == first);
}

void DrawSystemState()
{
    TwoLetters(systemDraw.P, systemDraw.Q);
    systemDraw.X0 = 10 - gen::R(21);
    // Redraws Y0 alone and keeps X0. The solution (0, 0) is refused because every right side
    // computed from it would be 0.
    do {
        systemDraw.Y0 = 10 - gen::R(21);
    } while (systemDraw.X0 == 0 && systemDraw.Y0 == 0);
}

// "+" before a positive term unless the text is empty or ends in "(", "="
// or "{".
void AppendSystemTerm(std::string& text, const std::string& term, bool positive)
{
    gen::AppendSigned(text, term, positive, "(={");
}

// Types 40 and 56: one term of each kind (1 first letter, 2 second letter, 0
// constant) in random order, coefficients -5..5 without 0. Returns the terms
// in the order drawn.
std::array<std::string, 3> ThreeTermsInRandomOrder(char u, char v, std::array<int32_t, 3>& kindsInOrder,
                                                   std::array<int32_t, 3>& coefficients)
{
    std::array<bool, 3> due = {true, true, true};
    std::array<std::string, 3> terms;
    for (int placed = 0; placed < 3;) {
        // The coefficient is drawn before the kind is tested, so a kind that was already placed
        // throws its coefficient away too. Swapping the two draws changes the sequence of random
        // numbers used.
        const int32_t c = gen::NonZero(11, 5);
        const int32_t k = gen::R(3);
        if (!due[static_cast<std::size_t>(k)])
            continue;
        due[static_cast<std::size_t>(k)] = false;
        kindsInOrder[static_cast<std::size_t>(placed)] = k;
        coefficients[static_cast<std::size_t>(placed)] = c;
        terms[static_cast<std::size_t>(placed)] =
            k == 0 ? gen::IntText(c) : gen::LetterTerm(c, std::string(1, k == 1 ? u : v));
        ++placed;
    }
    return terms;
}

}  // namespace

const TSystemDraw& LastSystemDraw()
{
    return systemDraw;
}

// Both rows are drawn and checked even when count is 1; count limits just the rows written out.
// The letters and the solution are read from systemDraw, so DrawSystemState must have run for this
// task.
std::string RandomSusteem(int32_t mode, int32_t count, int32_t column, bool tie)
{
    std::array<std::array<int64_t, 2>, 2> c{};
    for (;;) {
        for (auto& row : c) {
            do {
                row[0] = gen::R(21) - 10;
                row[1] = gen::R(21) - 10;
            } while (row[0] == 0 || row[1] == 0);
        }
        // Puts +1 or -1 (1 - 2 * s) into the chosen letter's column of a random row, so that this
        // letter can be expressed without dividing.
        if (column == 1 || column == 2) {
            const int32_t s = gen::R(2);
            const int32_t e = gen::R(2);
            c[static_cast<std::size_t>(e)][static_cast<std::size_t>(column - 1)] = 1 - 2 * s;
        }
        // Ties row e to the other row in column f. With 3 in the other row, mode 1 stores -3, so
        // adding the equations cancels the letter; mode 2 stores 3 times 2..7, say 12, with a
        // random sign. Other modes stay untied.
        if (tie) {
            const auto e = static_cast<std::size_t>(gen::R(2));
            const auto f = static_cast<std::size_t>(gen::R(2));
            const int64_t other = c[1 - e][f];
            if (mode == 1) {
                c[e][f] = -other;
            } else if (mode == 2) {
                c[e][f] = other * (gen::R(6) + 2);
                if (gen::R(2) == 1)
                    c[e][f] = -c[e][f];
            }
        }
        // Tested after the column and tie changes, since these can make the rows dependent: (3, 2)
        // and (-3, -2) give 3 * -2 - 2 * -3 = 0, and everything is drawn again.
        if (c[0][0] * c[1][1] - c[0][1] * c[1][0] != 0)
            break;
    }
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        const auto& row = c[static_cast<std::size_t>(i)];
        if (i > 0)
            text += "&";
        text += gen::LetterTerm(row[0], std::string(1, systemDraw.P));
        text += (row[1] > 0 ? "+" : "") + gen::LetterTerm(row[1], std::string(1, systemDraw.Q));
        // For 2x-3y and the solution (4, -1) the right side is 2 * 4 - 3 * -1 = 11. Above mode 3
        // the solution plays no part in the text.
        const int64_t right = mode <= 3 ? row[0] * systemDraw.X0 + row[1] * systemDraw.Y0 : gen::R(41) - 20;
        text += "=" + gen::IntText(right);
    }
    return text;
}

std::string GenAvalda(int32_t level)
{
    if (level != 1 && level != 2)
        return {};
    char u = 0;
    char v = 0;
    TwoLetters(u, v);
    std::array<int32_t, 3> kinds{};
    std::array<int32_t, 3> coefficients{};
    const auto terms = ThreeTermsInRandomOrder(u, v, kinds, coefficients);
    std::string left;
    std::string right = "0";
    for (std::size_t i = 0; i < 3; ++i) {
        // At level 2 the constant becomes the whole right side with its sign as drawn, not
        // negated, because the equation is random anyway. Terms 3b, -2, -4a give 3b-2-4a=0 at
        // level 1 and 3b-4a=-2 at level 2.
        if (kinds[i] == 0 && level == 2)
            right = terms[i];
        else
            AppendSystemTerm(left, terms[i], coefficients[i] > 0);
    }
    const char expressed = gen::R(2) == 1 ? u : v;
    return left + "=" + right + ";?" + std::string(1, expressed) + "?";
}

std::string GenSusteemAsendus(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    DrawSystemState();
    switch (level) {
    case 1: {
        const int32_t e = gen::R(2);
        const char expressed = e == 0 ? systemDraw.P : systemDraw.Q;
        const char other = e == 0 ? systemDraw.Q : systemDraw.P;
        const int64_t expressedValue = e == 0 ? systemDraw.X0 : systemDraw.Y0;
        const int64_t otherValue = e == 0 ? systemDraw.Y0 : systemDraw.X0;
        std::string expression;
        // An expression with neither a term nor a constant is no equation:
        // its multiplier is drawn again.
        while (expression.empty()) {
            const int64_t h = 10 - gen::R(21);
            // The constant is fitted so that the drawn solution satisfies the equation: for the
            // value 3, the other value -2 and h = 4 it is 3 + 8 = 11, giving x=4y+11. It stays
            // empty just when h and the expressed value are both 0.
            const int64_t l = expressedValue - h * otherValue;
            if (h != 0)
                expression = gen::LetterTerm(h, std::string(1, other));
            if (l != 0)
                expression += (l > 0 && !expression.empty() ? "+" : "") + gen::IntText(l);
        }
        const std::string letter(1, expressed);
        const std::string solved = gen::R(2) != 0 ? expression + "=" + letter : letter + "=" + expression;
        // Mode 1 takes the right side from the same solution, so both equations hold for X0 and
        // Y0.
        const std::string otherEquation = RandomSusteem(1, 1, 0, false);
        return gen::R(2) != 0 ? otherEquation + "&" + solved : solved + "&" + otherEquation;
    }
    case 2:
        return RandomSusteem(2, 2, gen::R(2) + 1, false);
    default:
        return RandomSusteem(level, 2, 0, false);
    }
}

// The level is passed on as the mode with tie set: level 1 gets opposite coefficients, level 2
// multiples, level 3 no tie, and level 4 random right sides.
std::string GenSusteemLiitmis(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    DrawSystemState();
    return RandomSusteem(level, 2, 0, true);
}

namespace {

// A letter's coefficient on one side of a type-56 equation, with the
// multiplier or the signed denominator of its group taken in.
struct TCoefficient {
    int64_t Numerator = 0;
    int64_t Denominator = 1;
};

bool operator==(const TCoefficient& a, const TCoefficient& b)
{
    // Cross-multiplying compares the values without reducing them: 3/6 equals 1/2 because 3 * 2 ==
    // 1 * 6. The denominators are 1 or 2..6, never 0.
    return a.Numerator * b.Denominator == b.Numerator * a.Denominator;
}

struct TSideCoefficients {
    TCoefficient U;
    TCoefficient V;
};

// Appends one side of a type-56 equation to the text; the coefficients it
// gives the two letters.
TSideCoefficients AppendNormFormSide(std::string& text, int32_t level, char u, char v)
{
    std::array<int32_t, 3> kinds{};
    std::array<int32_t, 3> coefficients{};
    const auto terms = ThreeTermsInRandomOrder(u, v, kinds, coefficients);
    int32_t opensBefore = 0;  // 0-based term index; -1 for no group
    int32_t closesAfter = 0;
    if (level == 1) {
        opensBefore = -1;
        closesAfter = -1;
    } else {
        // A group holds at least two terms: opened before the first term it closes after the
        // second or third, opened before the second it closes after the third.
        const int32_t r = gen::R(2);
        opensBefore = r == 0 ? 0 : 1;
        closesAfter = r == 1 ? 2 : (gen::R(2) == 0 ? 1 : 2);
    }
    std::array<TCoefficient, 3> factors{};  // what the group does to each term
    for (TCoefficient& f : factors)
        f.Numerator = 1;
    for (int32_t i = 0; i < 3; ++i) {
        if (i == opensBefore) {
            int64_t groupFactor = 1;
            if (level == 2) {
                int32_t m = 0;
                do {
                    m = gen::R(11) - 5;
                } while (std::abs(m) <= 1);
                groupFactor = m;
                AppendSystemTerm(text, gen::IntText(m) + "(", m > 0);
            } else if (gen::R(2) == 1) {
                groupFactor = -1;
                // The minus is written directly, as it needs no "+" at any place; it is kept in
                // the numerators of the group's factors, so the denominators stay positive.
                text += "-{";
            } else {
                AppendSystemTerm(text, "{", true);
            }
            for (int32_t k = opensBefore; k <= closesAfter; ++k)
                factors[static_cast<std::size_t>(k)].Numerator = groupFactor;
        }
        const auto at = static_cast<std::size_t>(i);
        AppendSystemTerm(text, terms[at], coefficients[at] > 0);
        if (i == closesAfter) {
            if (level == 2) {
                text += ")";
            } else {
                const int32_t d = gen::R(5) + 2;
                text += "/" + gen::IntText(d) + "}";
                for (int32_t k = opensBefore; k <= closesAfter; ++k)
                    factors[static_cast<std::size_t>(k)].Denominator = d;
            }
        }
    }
    TSideCoefficients side;
    for (std::size_t k = 0; k < 3; ++k) {
        if (kinds[k] == 0)
            continue;
        TCoefficient& letter = kinds[k] == 1 ? side.U : side.V;
        // A coefficient 3 inside -{.../4} becomes -3/4, and 4 inside -3(...) becomes -12/1. Each
        // letter is drawn once a side, so nothing has to be summed.
        letter = {coefficients[k] * factors[k].Numerator, factors[k].Denominator};
    }
    return side;
}

}  // namespace

// Both letters must remain once the like terms of the two sides are
// collected, else the equation has no normal form in two letters (a letter
// cancels: -4a on the left and -4a on the right); such an equation is drawn
// again.
std::string GenVorrandNormKujule(int32_t level)
{
    if (level < 1 || level > 3)
        return {};
    char u = 0;
    char v = 0;
    TwoLetters(u, v);
    for (;;) {
        std::string text;
        const TSideCoefficients left = AppendNormFormSide(text, level, u, v);
        text += "=";
        const TSideCoefficients right = AppendNormFormSide(text, level, u, v);
        // Factors count here, not the written coefficients: -2/4 on the left equals -3/6 on the
        // right (-2 * 6 == -3 * 4), so that letter would cancel and both sides are drawn again.
        if (!(left.U == right.U) && !(left.V == right.V))
            return text;
    }
}

}  // namespace kolvik
