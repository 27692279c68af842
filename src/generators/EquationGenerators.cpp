/*
 * Builds random equations and expressions in one letter as text, with "=" between the sides and,
 * in some forms, braces around a fraction whose numerator is a binomial. A generator first draws
 * its letter into the shared unitLetter, which Letter and Term read, so the helpers give the right
 * letter only after that draw. Most texts grow term by term through AppendTerm, which settles the
 * sign from what is already written. Where a solution or an identity has to hold, the terms stay
 * numeric in a TSide, one coefficient is recomputed to balance the sides, and only then is the
 * text written. LinearEquation serves both the solving task and the checking task.
 */
#include "generators/EquationGenerators.h"

#include <cstdlib>
#include <vector>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

// The letter of the task being generated.
char unitLetter = 'x';

std::string Letter()
{
    return std::string(1, unitLetter);
}

std::string Term(int64_t coefficient, bool letter)
{
    return letter ? gen::LetterTerm(coefficient, Letter()) : gen::IntText(coefficient);
}

// Appends a term by the sign rule: "+" before a positive coefficient unless
// the term is the first of its side (or of its bracket).
void AppendTerm(std::string& text, int64_t coefficient, bool letter)
{
    // The last argument holds the characters after which a new term counts as first, so a positive
    // term directly after "(" or "=" gets no "+".
    gen::AppendSigned(text, Term(coefficient, letter), coefficient > 0, "(=");
}

// One term before it becomes text. Keeping the number and its kind apart lets a side be evaluated
// at x0, or have one coefficient replaced, before anything is written.
struct TTerm {
    int64_t Coefficient = 0;
    bool Letter = false;
};
using TSide = std::vector<TTerm>;

// A side of n terms, b + 1 of them letter terms, ordered by the quota rule;
// its coefficients are drawn first.
TSide QuotaSide(int32_t n)
{
    // Needs n of at least 2. b is at most n - 2, so the side gets at least one letter term and at
    // least one constant; with n = 4 and b = 2 there are three letter terms and one constant. The
    // balancing code relies on finding both kinds.
    const int32_t b = gen::R(n - 1);
    int32_t l = b + 1;
    int32_t c = n - b - 1;
    std::vector<int64_t> coefficients;
    for (int32_t i = 0; i < n; ++i)
        coefficients.push_back(gen::NonZero(21, 10));
    TSide side;
    for (int32_t i = 0; i < n; ++i)
        side.push_back({coefficients[static_cast<std::size_t>(i)], gen::QuotaNextIsLetter(l, c)});
    return side;
}

int64_t SideValue(const TSide& side, int64_t x0)
{
    int64_t value = 0;
    for (const TTerm& t : side)
        value += t.Letter ? t.Coefficient * x0 : t.Coefficient;
    return value;
}

// Index of the last term of the kind in the side; -1 when none.
int LastOfKind(const TSide& side, bool letter)
{
    // The index is signed so that it can pass below 0 and end the loop; an empty side goes
    // straight to -1.
    for (int i = static_cast<int>(side.size()) - 1; i >= 0; --i) {
        if (side[static_cast<std::size_t>(i)].Letter == letter)
            return i;
    }
    return -1;
}

// A side's terms; a zero coefficient writes nothing and "+" never follows
// "=" or stands first.
void AppendSide(std::string& text, const TSide& side)
{
    for (const TTerm& t : side) {
        // Drawn coefficients are not zero, so a zero here comes from balancing. If every term of a
        // side were zero, nothing would be written for it, which callers that recompute both kinds
        // of term must handle.
        if (t.Coefficient != 0)
            AppendTerm(text, t.Coefficient, t.Letter);
    }
}

// Level 1 of types 11 and 12: a letter term and a constant, solution x0.
std::string OneLetterOneConstant(int64_t x0)
{
    // Draws a value and a kind until both terms are placed, so either may come first. With x0 = 5
    // a letter coefficient of 9 is refused, as 45 exceeds 40, while -8 passes; adding the constant
    // 3 gives the right side -40 + 3 = -37.
    std::string text;
    bool letterDue = true;
    bool constantDue = true;
    int64_t sum = 0;
    while (letterDue || constantDue) {
        const int32_t s = gen::R(21) - 10;
        const int32_t u = gen::R(2);
        if (u == 1 && letterDue && s != 0 && std::llabs(s * x0) <= 40) {
            AppendTerm(text, s, true);
            sum += s * x0;
            letterDue = false;
        } else if (u == 0 && constantDue) {
            // A zero constant counts as placed but writes nothing, which leaves an equation with
            // the letter term alone on the left.
            if (s != 0)
                AppendTerm(text, s, false);
            sum += s;
            constantDue = false;
        }
    }
    return text + "=" + gen::IntText(sum);
}

// Levels 2-4 of type 11 (2 and 3 of type 12): balanced for x0 unless free.
std::string QuotaEquation(int32_t level, int64_t x0)
{
    // Level 2 has two terms on each side; the others have two to four, drawn separately for each
    // side.
    const int32_t n1 = level == 2 ? 2 : gen::R(3) + 2;
    const TSide left = QuotaSide(n1);
    const int32_t n2 = level == 2 ? 2 : gen::R(3) + 2;
    TSide right = QuotaSide(n2);
    // Level 4 keeps its drawn coefficients, so x0 plays no part in it.
    if (level <= 3) {
        const int last = LastOfKind(right, false);
        TTerm& balanced = right[static_cast<std::size_t>(last)];
        // Zeroing the last constant first makes SideValue(right) the value of the other terms
        // alone. With x0 = 2, a left side 3x+1 is 7 and a right side 5x is 10, so the constant
        // becomes -3. If it comes out 0 it is left out, and the side still has a letter term, so
        // it is never empty.
        balanced.Coefficient = 0;
        balanced.Coefficient = SideValue(left, x0) - SideValue(right, x0);
    }
    std::string text;
    AppendSide(text, left);
    text += "=";
    AppendSide(text, right);
    return text;
}

// A bracket of one letter term and one constant in quota order.
std::string LinearBracket()
{
    // Quotas of one each give both kinds exactly once, in either order. The inner text starts
    // empty, so its first term gets no "+" whatever stands before the bracket.
    int32_t l = 1;
    int32_t c = 1;
    std::string inner;
    for (int i = 0; i < 2; ++i) {
        const int64_t coefficient = gen::NonZero(21, 10);
        AppendTerm(inner, coefficient, gen::QuotaNextIsLetter(l, c));
    }
    return inner;
}

// The inner part "e x + f" of a bracket or numerator: coefficients 1-10 of
// either sign, the letter with the first (h = 1) or the second.
std::string BinomialNumerator()
{
    // h only decides which of the two coefficients carries the letter: h = 1 puts it with e, h = 0
    // with f. Neither coefficient can be 0, so both terms are always present.
    const int32_t h = gen::R(2);
    int64_t e = gen::R(10) + 1;
    if (gen::R(2) == 1)
        e = -e;
    int64_t f = gen::R(10) + 1;
    if (gen::R(2) == 1)
        f = -f;
    std::string text;
    AppendTerm(text, e, h == 1);
    // A negative f brings its own minus sign from Term, so only the "+" has to be added here.
    text += (f > 0 ? "+" : "") + Term(f, h == 0);
    return text;
}

// Turns "+-" into "-". It is needed where a "+" is written before a number whose own text may
// begin with a minus: "+-3" becomes "-3", while "=-3" stays as it is.
void RemovePlusMinus(std::string& text)
{
    for (std::size_t at = text.find("+-"); at != std::string::npos; at = text.find("+-"))
        text.erase(at, 1);
}

// Exchanges the two sides at the first "=", so "2x+3=7" becomes "7=2x+3". No sign needs mending,
// because neither side is written with a leading "+".
std::string SwapSides(const std::string& text)
{
    const std::size_t at = text.find('=');
    if (at == std::string::npos)
        return text;
    return text.substr(at + 1) + "=" + text.substr(0, at);
}

// Levels 8-11 of type 11: fractions times brackets, then a number.
std::string FractionBracketEquation(int32_t level)
{
    // Levels 8 and 9 write a fraction before a bracket, 10 and 11 put the whole product over the
    // denominator. Within each pair the first level has one such term and the second has two.
    const bool overDenominator = level >= 10;
    const int32_t terms = overDenominator ? level - 9 : level - 7;
    std::string text;
    int32_t d1 = 0;
    int32_t d2 = 0;
    for (int32_t i = 1; i <= terms; ++i) {
        if (i == 1) {
            if (gen::R(2) == 1)
                text += "-";
        } else {
            // Between two terms "=" comes up half the time and each sign a quarter of the time, so
            // the second term may land on either side.
            text += gen::R(2) == 1 ? "=" : gen::R(2) == 1 ? "+" : "-";
        }
        const int32_t d = gen::DifferentDenominator(i == 2 ? d1 : 0);
        (i == 1 ? d1 : d2) = d;
        const int32_t n = gen::R(d - 1) + 1;
        if (overDenominator) {
            text += "{";
            // A factor of 1 is dropped together with its brackets, leaving the bare binomial as
            // the numerator. With a denominator of 2 this is the only case, since n runs from 1 to
            // d - 1.
            if (n > 1)
                text += gen::IntText(n) + "(";
            text += BinomialNumerator();
            if (n > 1)
                text += ")";
            text += "/" + gen::IntText(d) + "}";
        } else {
            text += gen::FractionText(n, d) + "(" + BinomialNumerator() + ")";
        }
    }
    // If the "=" already stands between the two terms, the closing number joins the right side;
    // otherwise the "=" is written now and the number is the whole right side. This keeps exactly
    // one "=" in the text.
    text += text.find('=') != std::string::npos ? "+" : "=";
    // The one-term levels never set d2, so they take a free number; the two-term levels derive the
    // fraction from the least common multiple of both denominators.
    if (level == 8 || level == 10) {
        text += RandomVorrandiArv();
    } else {
        const int32_t w = gen::R(7) - 3;
        if (w != 0)
            text += gen::IntText(w);
        text += gen::FractionOfBound(gen::Lcm(d1, d2));
    }
    RemovePlusMinus(text);
    return text;
}

// Levels 12 and 13 of type 11: identical sides (12) or sides that differ by a
// constant (13).
std::string IdentityEquation(int32_t level)
{
    // Makes the letter terms of both sides add up to the same total by recomputing the last letter
    // term on the right. Level 12 does the same with the constants, so any value solves it; level
    // 13 leaves the constants 1 to 4 apart, so no value does.
    for (;;) {
        const TSide left = QuotaSide(gen::R(3) + 2);
        TSide right = QuotaSide(gen::R(3) + 2);
        // Adds up the coefficients of one kind, leaving out the term at index skip, which is the
        // one about to be replaced; -1 leaves out none.
        const auto sum = [](const TSide& side, bool letter, int skip) {
            int64_t total = 0;
            for (std::size_t i = 0; i < side.size(); ++i) {
                if (side[i].Letter == letter && static_cast<int>(i) != skip)
                    total += side[i].Coefficient;
            }
            return total;
        };
        const int lastLetter = LastOfKind(right, true);
        // With 3x on the left and a drawn 5x-4x on the right, the last letter term becomes 3 - 5 =
        // -2, and 5x-2x again totals 3x.
        right[static_cast<std::size_t>(lastLetter)].Coefficient = sum(left, true, -1) - sum(right, true, lastLetter);
        const int lastConstant = LastOfKind(right, false);
        if (lastConstant >= 0) {
            int64_t value = sum(left, false, -1) - sum(right, false, lastConstant);
            if (level == 13)
                value += gen::R(4) + 1;
            right[static_cast<std::size_t>(lastConstant)].Coefficient = value;
        }
        std::string text;
        AppendSide(text, left);
        text += "=";
        AppendSide(text, right);
        // A right side whose every term came out 0 would leave nothing
        // after "=": such a draw is made again.
        if (text.back() != '=')
            return text;
    }
}

// The equation of type 11 at a level (1-13) with the solution x0 where the
// level builds one in.
std::string LinearEquation(int32_t level, int64_t x0)
{
    // Only levels 1 to 3 use x0. Levels 5 to 11 leave the switch by break and have their sides
    // exchanged one time in three; the others return directly and are never exchanged.
    std::string text;
    switch (level) {
    case 1:
        return OneLetterOneConstant(x0);
    case 2:
    case 3:
    case 4:
        return QuotaEquation(level, x0);
    case 5:
    case 6:
        for (int32_t i = 1; i <= level - 4; ++i) {
            int64_t a = 0;
            // Redrawn until the factor is at least 2 in size, so that no "1(" or "-1(" is written
            // before a bracket.
            do {
                a = gen::NonZero(21, 10);
            } while (std::llabs(a) < 2);
            if (i > 1) {
                if (gen::R(2) == 1)
                    text += "=";
                else if (a > 0)
                    text += "+";
            }
            text += gen::IntText(a) + "(" + LinearBracket() + ")";
        }
        {
            const int32_t g = gen::R(21) - 10;
            // When level 6 has put "=" between its brackets, g is an extra constant on the right
            // and may vanish at 0. Without an earlier "=" g is the whole right side, so a 0 has to
            // be written out.
            if (text.find('=') != std::string::npos) {
                if (g != 0)
                    text += (g > 0 ? "+" : "") + gen::IntText(g);
            } else {
                text += "=" + gen::IntText(g);
            }
        }
        break;
    case 7: {
        const gen::TFractionPair pair = gen::LetterFractionPair(unitLetter, gen::R(3), 0);
        text = pair.Text + "=";
        if (gen::R(2) == 1)
            text += "-";
        text += gen::FractionOfBound(gen::Lcm(pair.D[0], pair.D[1]));
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
        text = FractionBracketEquation(level);
        break;
    case 12:
    case 13:
        return IdentityEquation(level);
    default:
        return "x=0";
    }
    if (gen::R(3) == 0)
        text = SwapSides(text);
    return text;
}

// Zero is forced one time in six and can also come from the range -10 to 10, so it turns up more
// often than any other solution.
int64_t RandomSolution()
{
    return gen::R(6) != 0 ? gen::R(21) - 10 : 0;
}

}  // namespace

std::string RandomVorrandiArv()
{
    std::string text = gen::R(2) == 1 ? "-" : "";
    const int32_t w = gen::R(11);
    if (w != 0)
        text += gen::IntText(w);
    const int32_t d = gen::R(11) + 2;
    const int32_t n = gen::R(d);
    if (n > 0)
        text += gen::FractionText(n, d);
    // The sign is drawn before the value, so a zero value has to return a plain "0" here instead
    // of a lone "-" or an empty text.
    return w == 0 && n == 0 ? "0" : text;
}

std::string GenVaheta(int32_t level)
{
    unitLetter = RandomMuutuja();
    // Any level other than 1 is treated as level 2.
    if (level != 1)
        level = 2;
    if (level == 1) {
        const int32_t c = gen::R(21) - 10;
        return gen::IntText(c) + "=" + Term(gen::NonZero(21, 10), true);
    }
    std::string text;
    for (int side = 0; side < 2; ++side) {
        if (side == 1)
            text += "=";
        const int32_t n = gen::R(2) + 2;
        bool hasLetter = false;
        for (int32_t i = 1; i <= n; ++i) {
            const int64_t c = gen::NonZero(31, 15);
            // The last term of a side is forced to be a letter term if none came before it, so
            // both sides contain the letter; a constant is not guaranteed.
            const bool letter = gen::R(2) == 1 || (i == n && !hasLetter);
            hasLetter = hasLetter || letter;
            AppendTerm(text, c, letter);
        }
    }
    return text;
}

std::string GenVii(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level < 1 || level > 3)
        level = 2;
    std::string text;
    if (level == 1) {
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                text += "=";
            // p is the place of the letter term, so each side has exactly one letter term and one
            // constant.
            const int32_t p = gen::R(2) + 1;
            for (int32_t i = 1; i <= 2; ++i)
                AppendTerm(text, gen::NonZero(21, 10), i == p);
        }
        return text;
    }
    const int32_t leftCount = gen::R(2) + 2;
    // A left side of two terms forces three on the right, so at least one side has three terms and
    // the pair 2 and 2 cannot occur.
    const int32_t rightCount = leftCount == 3 ? gen::R(2) + 2 : 3;
    for (int side = 0; side < 2; ++side) {
        if (side == 1)
            text += "=";
        const int32_t n = side == 0 ? leftCount : rightCount;
        bool hasLetter = false;
        for (int32_t i = 1; i <= n; ++i) {
            const int64_t c = level == 2 ? gen::NonZero(31, 15) : gen::NonZero(41, 20);
            const bool letter = gen::R(2) == 1 || (i == n && !hasLetter);
            hasLetter = hasLetter || letter;
            if (level == 3 && gen::R(3) > 0) {
                // A decimal coefficient: one decimal, comma.
                const std::string number = gen::FixedText(static_cast<double>(c) / 10.0, 1);
                // The decimal text is built here because Term takes whole coefficients; the sign
                // rule still goes by c, which has the same sign as c / 10.
                gen::AppendSigned(text, letter ? number + Letter() : number, c > 0, "(=");
            } else {
                AppendTerm(text, c, letter);
            }
        }
    }
    return text;
}

std::string GenViiKoonda(int32_t level)
{
    return GenVii(level);
}

std::string GenVorrandKoonda(int32_t level)
{
    // A level chooses the kinds of term and how many of each are due; the loop at the end then
    // draws kinds at random until all are used up. The three lists run in parallel, and kinds must
    // equal their length.
    unitLetter = RandomMuutuja();
    if (level < 1 || level > 4)
        level = 2;
    // Quotas per kind and the kind each draw names.
    std::vector<int32_t> quota;
    std::vector<std::string> letters;  // "" for a constant
    std::vector<std::string> suffix;
    int32_t kinds = 0;
    int32_t coefficientRange = 21;
    int32_t coefficientShift = 10;
    const std::string u = Letter();
    switch (level) {
    case 1: {
        const int32_t c = gen::R(2) + 2;
        // Two constants go with two or three letter terms, three constants with exactly two, so
        // both kinds have something to collect.
        quota = {c, gen::R(4 - c) + 2};
        letters = {"", u};
        suffix = {"", ""};
        kinds = 2;
        coefficientRange = 13;
        coefficientShift = 6;
        break;
    }
    case 2: {
        const int32_t c = gen::R(2);
        const int32_t l = gen::R(2);
        const int32_t q = gen::R(2);
        // c moves one term between constants and letter terms, so the total is 5 + l + q, from
        // five to seven terms.
        quota = {c + 1, l + 2 - c, q + 2};
        letters = {"", u, u};
        suffix = {"", "", "^{2}"};
        kinds = 3;
        break;
    }
    case 3: {
        char v = 0;
        do {
            v = RandomMuutuja();
        } while (v == unitLetter);
        const int32_t a = gen::R(2) + 2;
        const int32_t q = gen::R(2);
        // The two letters share four or five terms: with a = 3 the second letter gets one or two.
        quota = {gen::R(2) + 1, a, q + 4 - a};
        letters = {"", u, std::string(1, v)};
        suffix = {"", "", ""};
        kinds = 3;
        break;
    }
    default: {
        char first = 0;
        char second = 0;
        // Demanding first < second makes the letters different and fixes their order in the
        // product, so both product terms are written alike and can be collected.
        do {
            first = RandomMuutuja();
            second = RandomMuutuja();
        } while (first >= second);
        const int32_t n = gen::R(3) + 1;
        const int32_t p = gen::R(2);
        const std::string fu(1, first);
        const std::string fv(1, second);
        quota = {gen::R(2) + 1, n, p + 4 - n, 2};
        letters = {"", fu, fv, fu + fv};
        suffix = {"", "", "", ""};
        kinds = 4;
        break;
    }
    }
    std::string text;
    int32_t left = 0;
    for (int32_t q : quota)
        left += q;
    while (left > 0) {
        const int64_t c = gen::NonZero(coefficientRange, coefficientShift);
        const auto kind = static_cast<std::size_t>(gen::R(kinds));
        // A draw that names a used-up kind is dropped together with its coefficient; left falls
        // only when a term is written, so the loop ends with every quota at 0.
        if (quota[kind] <= 0)
            continue;
        --quota[kind];
        --left;
        const std::string term =
            letters[kind].empty() ? gen::IntText(c) : gen::LetterTerm(c, letters[kind]) + suffix[kind];
        // No "=" or bracket occurs in this text, so only the very first term has to go without its
        // "+".
        gen::AppendSigned(text, term, c > 0, "");
    }
    return text;
}

std::string GenAvaSuludKoonda(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level == 4)
        return "x";
    if (level < 1 || level > 3)
        level = 2;
    // The level is the number of brackets; one letter term and one constant are mixed in among
    // them at random.
    int32_t groupsDue = level;
    bool letterDue = true;
    bool constantDue = true;
    std::string text;
    while (groupsDue > 0 || letterDue || constantDue) {
        const int32_t c = gen::R(21) - 10;
        const int32_t k = gen::R(5);
        // Of the five values of k, one stands for the letter term, one for the constant and three
        // for a bracket. A zero c uses up the letter term or the constant without writing it, but
        // is drawn again for a bracket, which needs a factor.
        if (k == 1 && letterDue) {
            letterDue = false;
            if (c != 0)
                AppendTerm(text, c, true);
        } else if (k >= 2 && groupsDue > 0 && c != 0) {
            --groupsDue;
            std::string inner = Term(gen::NonZero(21, 10), true);
            const int64_t constant = gen::NonZero(21, 10);
            inner += (constant > 0 ? "+" : "") + gen::IntText(constant);
            // A factor of 1 or -1 is written as no number or a bare minus, as in "-(3x+2)".
            const std::string outer = c == 1 ? "" : c == -1 ? "-" : gen::IntText(c);
            gen::AppendSigned(text, outer + "(" + inner + ")", c > 0, "");
        } else if (k == 0 && constantDue) {
            constantDue = false;
            if (c != 0)
                AppendTerm(text, c, false);
        }
    }
    return text;
}

std::string GenKorruta(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level < 1 || level > 5)
        return "x=0";
    std::string text;
    int32_t d1 = 0;
    int32_t d2 = 0;
    if (level <= 3) {
        // Term c (when 1 or 2) is a number; term k is not a fraction.
        const int32_t c = gen::R(3);
        // For c = 1 this gives k = 1, for c = 2 it gives k = 2: the term that is a number is also
        // the one without a fraction, so the letter term keeps its denominator. With c = 0 the
        // second term is the whole one. Level 3 passes 0, which leaves both as fractions.
        const int32_t k = level == 3 ? 0 : 2 - (c % 2);
        const gen::TFractionPair pair = gen::LetterFractionPair(unitLetter, c, k);
        text = pair.Text + "=";
        text += level == 1 ? gen::IntText(gen::R(7) - 3) : gen::FractionOfBound(gen::Lcm(pair.D[0], pair.D[1]));
        return text;
    }
    // Level 4 has one fraction with a binomial numerator, level 5 has two.
    for (int32_t i = 1; i <= level - 3; ++i) {
        if (gen::R(2) == 1)
            text += "-";
        else if (i == 2)
            text += "+";
        const int32_t d = gen::DifferentDenominator(i == 2 ? d1 : 0);
        (i == 1 ? d1 : d2) = d;
        text += "{" + BinomialNumerator() + "/" + gen::IntText(d) + "}";
    }
    const int32_t b = gen::R(7) + 1;
    text += gen::R(2) == 1 ? "-" : "+";
    text += gen::R(2) == 1 ? gen::LetterTerm(b, Letter()) : gen::IntText(b);
    text += "=";
    if (level == 4) {
        int32_t den = 0;
        // The right side's denominator must differ from the one on the left, so that the two are
        // not cleared by the same trivial factor.
        do {
            den = gen::R(10) + 2;
        } while (den == d1);
        text += gen::FractionText(gen::R(den - 1) + 1, den);
    } else {
        const int32_t w = gen::R(7) - 3;
        if (w != 0)
            text += gen::IntText(w);
        text += gen::FractionOfBound(gen::Lcm(d1, d2));
    }
    return text;
}

std::string GenJaga(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level < 1 || level > 16)
        return {};
    // The sixteen levels form a four by four grid: the quotient picks the form of the coefficient,
    // the remainder that of the right side. Level 7 gives 6 / 4 = 1 and 6 % 4 = 2, a decimal
    // coefficient and a fraction on the right.
    const int32_t coefficientForm = (level - 1) / 4;
    const int32_t rightForm = (level - 1) % 4;
    const auto decimal = [] {
        const int32_t whole = gen::R(5);
        return gen::IntText(whole) + "," + gen::IntText(gen::R(9) + 1);
    };
    // Draws a numerator from 1 to 9 that den does not divide, so the fraction never equals a whole
    // number. It may exceed den, as in 9/4. Every den passed in is at least 2, so 1 always
    // qualifies and the loop can end.
    const auto notWhole = [](int32_t den) {
        int32_t num = 0;
        do {
            num = gen::R(9) + 1;
        } while (num % den == 0);
        return num;
    };
    // A number of a form: 0 an integer 2-10, 1 a decimal 0,1-4,9, 2 a
    // fraction, 3 a mixed number. The coefficient's fraction may be improper
    // and its mixed number is proper; the right side's the other way round.
    const auto number = [&decimal, &notWhole](int32_t form, bool coefficient) {
        switch (form) {
        case 0:
            return gen::IntText(gen::R(9) + 2);
        case 1:
            return decimal();
        case 2: {
            const int32_t den = gen::R(9) + 2;
            return gen::FractionText(coefficient ? notWhole(den) : gen::R(den - 1) + 1, den);
        }
        default: {
            const int32_t whole = gen::R(5) + 1;
            const int32_t den = gen::R(9) + 2;
            return gen::IntText(whole) + gen::FractionText(coefficient ? gen::R(den - 1) + 1 : notWhole(den), den);
        }
        }
    };
    // The number texts are all positive, so the sign is drawn separately for each side. No form
    // can produce a coefficient of 1, so the number always stands before the letter.
    std::string text = gen::R(2) == 1 ? "-" : "";
    text += number(coefficientForm, true);
    text += Letter() + "=";
    if (gen::R(2) == 1)
        text += "-";
    text += number(rightForm, false);
    return text;
}

std::string GenLahendaVorrand(int32_t level)
{
    unitLetter = RandomMuutuja();
    const int64_t x0 = RandomSolution();
    return LinearEquation(level, x0);
}

std::string GenKontrolliLahend(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level < 1)
        return {};
    const int64_t x0 = gen::R(21) - 10;
    std::string text;
    if (level <= 3) {
        text = LinearEquation(level, x0);
    } else if (level <= 5) {
        // Builds one bracket at level 4 and two at level 5, and adds up their value at x0
        // alongside the text. With x0 = 2, -3(4x-5) has the inner value 3 and adds -9 to the right
        // side.
        int64_t value = 0;
        for (int32_t i = 1; i <= level - 3; ++i) {
            int64_t a = 0;
            do {
                a = gen::NonZero(21, 10);
            } while (std::llabs(a) < 2);
            if (i > 1 && a > 0)
                text += "+";
            int32_t l = 1;
            int32_t c = 1;
            std::string inner;
            int64_t innerValue = 0;
            for (int j = 0; j < 2; ++j) {
                const int64_t coefficient = gen::NonZero(21, 10);
                const bool letter = gen::QuotaNextIsLetter(l, c);
                AppendTerm(inner, coefficient, letter);
                innerValue += letter ? coefficient * x0 : coefficient;
            }
            text += gen::IntText(a) + "(" + inner + ")";
            value += a * innerValue;
        }
        text += "=" + gen::IntText(value);
    } else {
        // This call draws a new letter and a solution of its own, so the x0 drawn above does not
        // shape the equation from level 6 on.
        text = GenLahendaVorrand(level);
    }
    text += ";?";
    const bool integerCandidate = level <= 5 || level == 10 || level == 11;
    if (integerCandidate) {
        // Half the time the candidate is x0 itself. Otherwise it is derived from it: 7 gives (7 +
        // 1) / 2 = 4, and 2 gives 2 * 2 + 1 = 5.
        int64_t candidate = x0;
        if (gen::R(2) == 1)
            candidate = std::llabs(x0) >= 3 ? (x0 + 1) / 2 : 2 * x0 + 1;
        text += gen::IntText(candidate);
    } else {
        if (gen::R(2) == 1)
            text += "-";
        int64_t den = gen::R(9) + 2;
        int64_t num = gen::R(10) + 1;
        // Reduces first, then splits off the whole part: 10/4 becomes 5/2 and is written as 2 and
        // 1/2. 8/2 becomes 4/1, whose remainder is 0, so only "4" is written. num starts at 1 or
        // more, so the candidate is never empty.
        const int64_t g = gen::Gcd(num, den);
        num /= g;
        den /= g;
        if (num >= den) {
            text += gen::IntText(num / den);
            num %= den;
        }
        if (num > 0)
            text += gen::FractionText(num, den);
    }
    return text + "?";
}

std::string GenVorrandParameeter(int32_t level)
{
    unitLetter = RandomMuutuja();
    if (level < 1 || level > 5)
        return {};
    char p = 0;
    // The parameter must differ from the unknown, or the two could not be told apart in the text.
    do {
        p = RandomMuutuja();
    } while (p == unitLetter);
    const std::string x = Letter();
    const std::string ps(1, p);
    // Due terms per kind: k·x, constant k, k·p, k·p·x.
    static const int32_t dueTable[5][4] = {{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    // A working copy, since each kind is struck off as it is used and the table has to stay intact
    // for later calls.
    int32_t due[4];
    for (int i = 0; i < 4; ++i)
        due[i] = dueTable[level - 1][i];
    const int32_t t = level == 5 ? 4 : 3;
    std::string text;
    for (int32_t i = 1; i <= t; ++i) {
        // The "=" can come before any term but the first. Its chance is 1 in t - i + 1, which
        // reaches certainty at the last term, so there is exactly one "=", neither side is empty,
        // and every allowed place is equally likely.
        if (i == 1) {
            if (gen::R(2) == 1)
                text += "-";
        } else if (text.find('=') == std::string::npos && gen::R(t - i + 1) == 0) {
            text += "=";
            if (gen::R(2) == 1)
                text += "-";
        } else {
            text += gen::R(2) == 1 ? "-" : "+";
        }
        int32_t kind = 0;
        do {
            // g has only t values, so levels 3 and 4 redirect the one whose kind is missing from
            // their table row to kind 3. Each kind due can then be drawn and the loop can end; a
            // change to the table needs a matching change here.
            const int32_t g = gen::R(t);
            if (level == 3 && g == 2)
                kind = 3;
            else if (level == 4 && g == 0)
                kind = 3;
            else
                kind = g;
        } while (due[kind] == 0);
        due[kind] = 0;
        const int32_t k = gen::R(10) + 1;
        const std::string coefficient = k > 1 ? gen::IntText(k) : "";
        switch (kind) {
        case 0:
            text += coefficient + x;
            break;
        case 1:
            text += gen::IntText(k);
            break;
        case 2:
            // Level 1 writes the parameter bare, though k is drawn all the same.
            text += (level == 1 ? "" : coefficient) + ps;
            break;
        default:
            text += coefficient + ps + x;
            break;
        }
    }
    // The part after ";?" names the letter to solve for, which tells it from the parameter.
    return text + ";?" + x + "?";
}

}  // namespace kolvik
