/*
 * Draws random exercises on fractions and decimals and returns them as text, some with a ";?"
 * suffix that holds an extra parameter. The Gen functions select a level, helpers usually draw the
 * denominators before the numerators that must suit them, and the numbers are then joined with
 * their signs. Conditions such as a non-negative result are met by bounding a draw or by repeating
 * it, so a repeat loop needs ranges that contain an acceptable draw. The code relies on gen::R(k)
 * giving 0 to k-1. A level out of range becomes level 1 in some generators and an empty string in
 * others.
 */
#include "generators/FractionGenerators.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

using TInts = std::vector<int32_t>;

// The numerator rules: short 1..d-2 (1 for d <= 3), full 1..d-1.
int32_t ShortNumerator(int32_t d)
{
    // For d = 2 this asks for gen::R(0), which has to give 0 so that the numerator is 1. For d = 7
    // the result is 1 to 5.
    return gen::R(d - 2) + 1;
}

int32_t FullNumerator(int32_t d)
{
    return gen::R(d - 1) + 1;
}

// N1/D1 compared with N2/D2: the sign of N1*D2 - N2*D1.
int64_t CrossDifference(int64_t n1, int64_t d1, int64_t n2, int64_t d2)
{
    // The sign matches the order of the fractions only while both denominators are positive. For
    // 3/4 and 2/3 it is 3*3 - 2*4 = 1, so the first is larger.
    return n1 * d2 - n2 * d1;
}

// Scheme A: two denominators 2..9, or one a multiple of the other.
TInts SchemeA()
{
    int32_t d1 = 0;
    int32_t d2 = 0;
    // One draw in three takes the multiple: d1 = 9 with multiplier 5 gives the largest
    // denominator, 45. The swap lets the larger one stand on either side.
    if (gen::R(3) == 1) {
        d1 = gen::R(8) + 2;
        d2 = (gen::R(4) + 2) * d1;
        if (gen::R(2) == 1)
            SwapIntegers(d1, d2);
    } else {
        do {
            d1 = gen::R(8) + 2;
            d2 = gen::R(8) + 2;
        } while (d2 == d1);
    }
    return {d1, d2};
}

// Scheme B: two denominators below 40 with a common factor.
TInts SchemeB()
{
    int32_t d1 = 0;
    int32_t d2 = 0;
    // The shared factor m is 2 to 12. With m = 12 only multipliers 2 and 3 stay below 40, so
    // larger draws repeat with a new m as well.
    do {
        const int32_t m = gen::R(11) + 2;
        d1 = m * (gen::R(8) + 2);
        d2 = m * (gen::R(8) + 2);
    } while (d2 == d1 || d1 >= 40 || d2 >= 40);
    return {d1, d2};
}

// Scheme C: three different denominators 2..8.
TInts SchemeC()
{
    int32_t d1 = 0;
    int32_t d2 = 0;
    int32_t d3 = 0;
    do {
        // The ranges 2..4 and 5..8 do not overlap, so d1 and d2 always differ and only d3 can
        // force another draw.
        d1 = gen::R(3) + 2;
        d2 = gen::R(4) + 5;
        d3 = gen::R(7) + 2;
        if (gen::R(2) == 1)
            SwapIntegers(d1, d2);
    } while (d1 == d2 || d1 == d3 || d2 == d3);
    return {d1, d2, d3};
}

// Scheme D: three different denominators with a factor, one above 11.
TInts SchemeD()
{
    TInts d(3);
    do {
        for (int32_t& x : d)
            x = gen::R(6) + 2;
        // The factor k always goes into d[0] and half the time into d[1], so one or two of the
        // denominators carry it.
        const int32_t k = gen::R(5) + 2;
        const int32_t c = gen::R(2);
        d[0] *= k;
        if (c == 1)
            d[1] *= k;
        // Two times in three the third denominator changes places with one of the others, so the
        // scaled ones are not tied to the first two positions.
        if (gen::R(3) > 0)
            SwapIntegers(d[2], gen::R(2) == 0 ? d[0] : d[1]);
    } while (d[0] == d[1] || d[0] == d[2] || d[1] == d[2] || (d[0] <= 11 && d[1] <= 11 && d[2] <= 11));
    return d;
}

// Scheme E: four denominators, two of them multiplied by one factor.
TInts SchemeE()
{
    TInts d(4);
    bool different = false;
    while (!different) {
        for (int32_t& x : d)
            x = gen::R(7) + 2;
        different = true;
        // Compares each pair of the unscaled values 2..8 once; one equal pair causes all four to
        // be drawn again.
        for (std::size_t i = 0; i < d.size(); ++i) {
            for (std::size_t j = i + 1; j < d.size(); ++j)
                different = different && d[i] != d[j];
        }
    }
    const int32_t k = gen::R(5) + 2;
    // One of the first two and one of the last two take the same k, so the scaled pair never lies
    // within one half of the list.
    d[gen::R(2) == 0 ? 0 : 1] *= k;
    d[gen::R(2) == 0 ? 2 : 3] *= k;
    return d;
}

// Keeps the order of the denominators, so numerator i belongs to denominator i in JoinFractions.
TInts ShortNumerators(const TInts& denominators)
{
    TInts numerators;
    for (int32_t d : denominators)
        numerators.push_back(ShortNumerator(d));
    return numerators;
}

TInts FullNumerators(const TInts& denominators)
{
    TInts numerators;
    for (int32_t d : denominators)
        numerators.push_back(FullNumerator(d));
    return numerators;
}

// The loop runs over the numerators, so the denominators must be at least as many.
std::string JoinFractions(const TInts& numerators, const TInts& denominators, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < numerators.size(); ++i) {
        if (i > 0)
            text += separator;
        text += gen::FractionText(numerators[i], denominators[i]);
    }
    return text;
}

// A level above count falls back to 1, not to the highest level.
int32_t LevelOrFirst(int32_t level, int32_t count)
{
    return level < 1 || level > count ? 1 : level;
}

// The per-level bound of the equal-denominator and mixed-number generators.
constexpr std::array<int32_t, 4> MixedBounds = {8, 15, 25, 50};

// ---- Equal denominators (type 17 levels 1-4, type 25 levels 1-4) ----
void EqualDenominatorSum(int32_t level, int32_t& a, TInts& n)
{
    switch (level) {
    case 1: {
        a = gen::R(17) + 4;
        const int32_t h = a / 2;
        // n1 is 0 to a/2 and n2 is 1 to a - n1, so the sum never exceeds 1. With a = 10 and n1 =
        // 3, n2 is 1 to 7. n1 may be 0, which YhenimelisedSega1 handles when it prints.
        int32_t n1 = gen::R(h + 1);
        int32_t n2 = gen::R(a - n1) + 1;
        if (gen::R(2) == 1)
            SwapIntegers(n1, n2);
        n = {n1, n2};
        break;
    }
    case 2:
        a = gen::R(21) + 20;
        n = {gen::R(a / 2) + 1, gen::R(a) + 1};
        break;
    case 3: {
        a = gen::R(31) + 10;
        // The bounds a/2 and a/3 leave room for a third numerator: for a = 10 they take at most 5
        // + 3, so at least 2 remain. The three fractions together stay at or below 1.
        const int32_t n1 = gen::R(a / 2) + 1;
        const int32_t n2 = gen::R(a / 3) + 1;
        n = {n1, n2, gen::R(a - n1 - n2) + 1};
        break;
    }
    default:
        a = gen::R(21) + 20;
        n = {gen::R(a - 1) + 1, gen::R(a - 1) + 1, gen::R(a - 1) + 1};
        break;
    }
}

std::string YhenimelisedMurrud1(int32_t level)
{
    int32_t a = 0;
    TInts n;
    EqualDenominatorSum(level, a, n);
    // The single denominator is repeated once per numerator to fit the parallel lists of
    // JoinFractions.
    return JoinFractions(n, TInts(n.size(), a), "+");
}

std::string YhenimelisedMurrud2(int32_t level)
{
    int32_t a = 0;
    TInts n;
    switch (level) {
    case 1: {
        a = gen::R(17) + 4;
        // n1 is 2 to a and n2 is 1 to n1, so the difference is never negative; it is 0 when both
        // are equal.
        const int32_t n1 = gen::R(a - 1) + 2;
        n = {n1, gen::R(n1) + 1};
        break;
    }
    case 2:
        a = gen::R(21) + 20;
        n = {gen::R(a) + 1, gen::R(a) + 1};
        break;
    case 3: {
        a = gen::R(21) + 20;
        const int32_t h = a / 2;
        // With a at least 20, n1 is at least 10, which keeps the bound n1 - 4 positive. n2 leaves
        // at least 4 of n1 and n3 takes no more than what is left, so the result is not negative
        // for any of the sign pairs chosen below.
        const int32_t n1 = h + gen::R(h + 1);
        const int32_t n2 = gen::R(n1 - 4) + 1;
        n = {n1, n2, gen::R(n1 - n2) + 1};
        break;
    }
    default:
        a = gen::R(21) + 20;
        n = {gen::R(a) + 1, gen::R(a) + 1, gen::R(a) + 1};
        break;
    }
    if (n.size() == 2)
        return gen::FractionText(n[0], a) + "-" + gen::FractionText(n[1], a);
    // The sign pairs are "- -" for 0, "- +" for 1 and "+ -" for 2, so a three-term task contains
    // at least one subtraction.
    const int32_t s = gen::R(3);
    const char* first = s == 2 ? "+" : "-";
    const char* second = s == 1 ? "+" : "-";
    return gen::FractionText(n[0], a) + first + gen::FractionText(n[1], a) + second + gen::FractionText(n[2], a);
}

std::string YhenimelisedSega1(int32_t level)
{
    int32_t a = 0;
    TInts n;
    EqualDenominatorSum(level, a, n);
    std::string text;
    int32_t previousWhole = -1;
    for (std::size_t i = 0; i < n.size(); ++i) {
        int32_t w = 0;
        // A zero numerator needs a whole part, because at level 1 the zero fraction is not printed
        // and the term would otherwise be empty.
        do {
            w = gen::R(5);
        } while (w == 0 && n[i] == 0);
        // After a term without a whole part the next one is raised by 1, so two neighbouring terms
        // never both lack it. Draws 0 and 0 become 0 and 1.
        const int32_t whole = previousWhole == 0 ? w + 1 : w;
        previousWhole = whole;
        if (i > 0)
            text += "+";
        if (whole != 0)
            text += gen::IntText(whole);
        if (!(level == 1 && n[i] == 0))
            text += gen::FractionText(n[i], a);
    }
    return text;
}

std::string YhenimelisedSega2(int32_t level)
{
    level = LevelOrFirst(level, 7);
    int32_t r = 0;
    TInts w;
    TInts n;
    // The whole parts carry the signs of their terms. The second takes away at most the first: p =
    // 1 gives 3 and then 0 to -3.
    const auto firstWholeParts = [&w] {
        const int32_t p = gen::R(5);
        w = {p + 2, -gen::R(p + 3)};
    };
    // w1 is 4 to 8 and w2 runs from 2 down to 3 - w1, so w1 + w2 is at least 3. The third part
    // then takes away at most that sum, and less than it when w2 is negative. With w1 = 4 and w2 =
    // -1, w3 is 0 to -2.
    const auto thirdWholeParts = [&w] {
        const int32_t p = gen::R(5);
        const int32_t w1 = p + 4;
        const int32_t w2 = 2 - gen::R(w1);
        const int32_t w3 = w2 < 0 ? -gen::R(w1 + w2) : -(gen::R(w1 + w2) + 1);
        w = {w1, w2, w3};
    };
    switch (level) {
    case 1: {
        r = gen::R(17) + 4;
        firstWholeParts();
        const int32_t n1 = gen::R(r - 1) + 2;
        n = {n1, gen::R(n1) + 1};
        break;
    }
    case 2:
        r = gen::R(17) + 4;
        // A zero numerator first and a zero whole part second produce a whole number minus a
        // proper fraction, such as 5 - 3/7.
        w = {gen::R(6) + 1, 0};
        n = {0, gen::R(r - 1) + 1};
        break;
    case 3:
        r = gen::R(21) + 20;
        firstWholeParts();
        n = {gen::R(r) + 1, gen::R(r) + 1};
        break;
    case 4:
        r = gen::R(21) + 20;
        w = {gen::R(5) + 2, -(gen::R(5) + 2)};
        n = {gen::R(r) + 1, gen::R(r) + 1};
        break;
    case 5: {
        r = gen::R(31) + 10;
        thirdWholeParts();
        const int32_t h = r / 2;
        const int32_t n1 = h + gen::R(h + 1);
        const int32_t n2 = gen::R(n1 - 4) + 1;
        // When the second term has a negative whole part, n3 is limited to n1 - n2, so the
        // fractional parts do not go below zero.
        n = {n1, n2, w[1] < 0 ? gen::R(n1 - n2) + 1 : gen::R(n1 + n2) + 1};
        break;
    }
    case 6:
        r = gen::R(21) + 20;
        thirdWholeParts();
        n = {gen::R(r) + 1, gen::R(r) + 1, gen::R(r) + 1};
        break;
    default:
        r = gen::R(21) + 20;
        w = {gen::R(5) + 2, -(gen::R(5) + 2), gen::R(7) - 3};
        n = {gen::R(r) + 1, gen::R(r) + 1, gen::R(r) + 1};
        break;
    }
    std::string text;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A negative whole part brings its own minus sign and a positive one needs the plus added.
        // A zero whole part stands for a subtracted bare fraction, so only "-" is written. The
        // first whole part is at least 1 at every level, so the text never starts with a sign.
        if (w[i] != 0)
            text += (i > 0 && w[i] > 0 ? "+" : "") + gen::IntText(w[i]);
        else
            text += "-";
        if (n[i] != 0)
            text += gen::FractionText(n[i], r);
    }
    return text;
}

// ---- Different denominators (type 26) ----
void SumFractions(int32_t level, TInts& d, TInts& n)
{
    switch (level) {
    case 1:
        // Repeats until N1*D2 + N2*D1 <= D1*D2, so the sum is at most 1. For 1/2 + 1/4 this is 4 +
        // 2 <= 8. The denominators are redrawn too.
        do {
            d = SchemeA();
            n = ShortNumerators(d);
        } while (n[0] * d[1] + n[1] * d[0] > d[0] * d[1]);
        break;
    case 2:
        d = SchemeB();
        n = ShortNumerators(d);
        break;
    case 3:
        d = SchemeC();
        n = ShortNumerators(d);
        break;
    default:
        d = SchemeD();
        n = ShortNumerators(d);
        break;
    }
}

std::string Erinimelised1(int32_t level)
{
    TInts d;
    TInts n;
    SumFractions(level, d, n);
    return JoinFractions(n, d, "+");
}

std::string Erinimelised3(int32_t level)
{
    TInts d;
    TInts n;
    SumFractions(level, d, n);
    std::string text;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0)
            text += "+";
        // Each term gets its whole part 0 to 5 independently; 0 leaves a bare fraction.
        const int32_t whole = gen::R(6);
        if (whole != 0)
            text += gen::IntText(whole);
        text += gen::FractionText(n[i], d[i]);
    }
    return text;
}

// The signed fractional parts of the differences; the second (and third)
// numerator carries the sign of its term.
void DifferenceFractions(int32_t level, TInts& d, TInts& n)
{
    switch (level) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // Levels 1 and 2 need the first fraction at least as large as the second, levels 3 and 4
        // need it smaller. Differences relies on this split when it chooses whole parts.
        const bool wantNonNegative = level <= 2;
        for (;;) {
            d = level % 2 == 1 ? SchemeA() : SchemeB();
            n = FullNumerators(d);
            const bool nonNegative = CrossDifference(n[0], d[0], n[1], d[1]) >= 0;
            if (nonNegative == wantNonNegative)
                break;
        }
        // Negated only after the comparison, which works with positive numerators.
        n[1] = -n[1];
        break;
    }
    case 5:
    case 6:
        for (;;) {
            d = {gen::R(4) + 5, level == 5 ? gen::R(7) + 2 : gen::R(6) + 3, level == 5 ? gen::R(7) + 2 : gen::R(6) + 3};
            n.assign(3, 0);
            do {
                // n[0] is 4 to d[0] - 1 with d[0] from 5 to 8, so the first fraction is at least
                // 1/2. This leaves room for a strictly smaller second fraction, and both
                // numerators are redrawn until it is smaller.
                n[0] = gen::R(d[0] - 4) + 4;
                n[1] = -(gen::R(d[1] - 1) + 1);
            } while (CrossDifference(n[0], d[0], -n[1], d[1]) <= 0);
            n[2] = -(gen::R(d[2] - 1) + 1);
            if (gen::R(2) == 1)
                n[2] = -n[2];
            const bool different = d[0] != d[1] && d[0] != d[2] && d[1] != d[2];
            // The numerator of the signed sum over d[0]*d[1]*d[2]. As that product is positive,
            // its sign is the sign of the result; level 5 requires it to be above zero, level 6
            // does not.
            const int64_t sum = static_cast<int64_t>(n[0]) * d[1] * d[2] + static_cast<int64_t>(n[1]) * d[0] * d[2]
                                + static_cast<int64_t>(n[2]) * d[0] * d[1];
            if (different && (level == 6 || sum > 0))
                break;
        }
        break;
    default:
        d = SchemeD();
        n = FullNumerators(d);
        n[1] = -n[1];
        if (gen::R(2) == 1)
            n[2] = -n[2];
        break;
    }
}

// wholeKind: 2 none, 4 whole parts of the first term ahead, 5 free whole parts.
std::string Differences(int32_t wholeKind, int32_t level)
{
    TInts d;
    TInts n;
    DifferenceFractions(level, d, n);
    // Has as many entries as there are terms. w[2] may be touched only from level 5 on, where
    // DifferenceFractions gives three terms.
    TInts w(d.size(), 0);
    if (wholeKind == 4) {
        const int32_t w2 = gen::R(5);
        const int32_t q = gen::R(3);
        if (level <= 2) {
            // The fractional difference is not negative here, so w[0] may equal w[1]. When both
            // would be 0, w[0] becomes 1 so that the task has a whole part.
            w[0] = (w2 == 0 && q == 0) ? 1 : w2 + q;
        } else if (level <= 4) {
            // The fractional difference lies between -1 and 0, so one extra whole keeps the result
            // positive: 3 1/4 - 2 1/2 is 3/4.
            w[0] = w2 + q + 1;
        } else {
            w[0] = w2 + q + 3;
            // A subtracted third term takes at most q + 2, which leaves the whole parts at least 1
            // in total. With w2 = 2 and q = 1, w[0] is 6 and w[2] is 0 to 3. An added third term
            // needs no such limit.
            w[2] = n[2] <= 0 ? gen::R(q + 3) : gen::R(4);
        }
        w[1] = w2;
    } else if (wholeKind == 5) {
        w[0] = gen::R(5);
        w[1] = gen::R(5);
        if (w[0] == 0 && w[1] == 0)
            w[1] = 1;
        if (level >= 5)
            w[2] = gen::R(5);
    }
    std::string text;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0)
            text += n[i] <= 0 ? "-" : "+";
        if (w[i] != 0)
            text += gen::IntText(w[i]);
        text += gen::FractionText(std::abs(n[i]), d[i]);
    }
    return text;
}

}  // namespace

std::string GenLaienda(int32_t level)
{
    level = LevelOrFirst(level, 4);
    // The four factors are all drawn whatever the level, so each call uses the same number of
    // draws here.
    const std::array<int32_t, 4> factors = {gen::R(6) + 2, gen::R(7) + 6, gen::R(11) + 10, gen::R(30) + 18};
    const std::array<int32_t, 4> bounds = {8, 15, 25, 40};
    const int32_t t = bounds[static_cast<std::size_t>(level - 1)];
    int32_t n = 0;
    int32_t d = 0;
    do {
        n = gen::R(t) + 1;
        d = gen::R(t) + level + 1;
    } while (n >= d);
    // The target is a multiple of d, so the expansion factor is a whole number: 3/5 with factor 4
    // asks for denominator 20.
    const int32_t target = factors[static_cast<std::size_t>(level - 1)] * d;
    return gen::FractionText(n, d) + ";?" + gen::IntText(target) + "?";
}

std::string GenTaanda(int32_t level)
{
    level = LevelOrFirst(level, 4);
    int64_t num = 0;
    int64_t den = 0;
    switch (level) {
    case 1: {
        const int32_t b = gen::R(6);
        // The draws 0 to 4 give 2 to 6 and the draw 5 gives 10.
        const int32_t factor = b == 5 ? 10 : b + 2;
        do {
            num = factor * (gen::R(8) + 1);
            den = factor * (gen::R(8) + 1);
        } while (den <= num);
        break;
    }
    case 2: {
        do {
            const int32_t m = gen::R(14) + 7;
            num = m * (gen::R(15) + 1);
            den = m * (gen::R(15) + 1);
        } while (num == den || num >= 100 || den >= 100 || (num <= 10 && den <= 10));
        const int32_t s = gen::R(20);
        // One case in twenty each multiplies by 5, 10 or 100; the other seventeen leave the
        // fraction as it is.
        const int32_t scale = s == 1 ? 5 : s == 2 ? 10 : s == 3 ? 100 : 1;
        num *= scale;
        den *= scale;
        break;
    }
    case 3:
        do {
            const int32_t f = (gen::R(6) + 2) * (gen::R(10) + 2);
            num = f * (gen::R(25) + 1);
            den = f * (gen::R(25) + 1);
        } while (num == den || num >= 1000 || den >= 1000 || (num <= 50 && den <= 50));
        break;
    default: {
        const int32_t a = gen::R(9) + 2;
        int32_t n1 = 0;
        int32_t d1 = 0;
        do {
            n1 = a * (gen::R(8) + 1);
            d1 = a * (gen::R(10) + 1);
        } while (d1 == n1);
        const int32_t c = gen::R(9) + 2;
        int32_t n2 = 0;
        int32_t d2 = 0;
        do {
            n2 = c * (gen::R(8) + 1);
            d2 = c * (gen::R(10) + 1);
        } while (d2 == n2);
        // a divides n1 and d1, and c divides n2 and d2, so p divides both n1*n2 and d1*d2. With a
        // = 3, c = 4, n1 = 6 and n2 = 20, the form for t = 0 is 6*20/12, which is 10.
        const std::string p = gen::IntText(a * c);
        const int32_t t = gen::R(4);
        if (t == 0)
            return "{" + gen::IntText(n1) + "*" + gen::IntText(n2) + "/" + p + "}";
        if (t == 1)
            return "{" + p + "/" + gen::IntText(d1) + "*" + gen::IntText(d2) + "}";
        // Two times in three the numerators change places, so the common factors a and c stand
        // crosswise instead of one above the other.
        if (gen::R(3) > 0)
            SwapIntegers(n1, n2);
        return "{" + gen::IntText(n1) + "*" + gen::IntText(n2) + "/" + gen::IntText(d1) + "*" + gen::IntText(d2) + "}";
    }
    }
    return gen::FractionText(num, den);
}

std::string GenYhenimelisedMurrud(int32_t level)
{
    if (level >= 1 && level <= 4)
        return YhenimelisedMurrud1(level);
    if (level >= 5 && level <= 8)
        return YhenimelisedMurrud2(level - 4);
    return {};
}

namespace {

// Types 18 and 19: the denominator and the whole part of the level.
void MixedNumberParts(int32_t level, int32_t& a, int32_t& w)
{
    const int32_t p = gen::R(5);
    // The level must already be 1 to 4. Level 1 starts at 2 because it has no previous bound;
    // level 2 gives denominators 8 to 14. The whole part is 1 to 5 at level 1 and moves up by 3
    // per level.
    const int32_t low = level == 1 ? 2 : MixedBounds[static_cast<std::size_t>(level - 2)];
    const int32_t high = MixedBounds[static_cast<std::size_t>(level - 1)];
    a = gen::R(high - low) + low;
    w = p + 3 * level - 2;
}

}  // namespace

std::string GenLiigmurruks(int32_t level)
{
    level = LevelOrFirst(level, 4);
    int32_t a = 0;
    int32_t w = 0;
    MixedNumberParts(level, a, w);
    return gen::IntText(w) + gen::FractionText(gen::R(a - 1) + 1, a);
}

std::string GenSegaarvuks(int32_t level)
{
    level = LevelOrFirst(level, 4);
    int32_t a = 0;
    int32_t w = 0;
    MixedNumberParts(level, a, w);
    // The remainder is 0 to a - 1, so the whole part of the value is exactly w: a = 5, w = 3 and
    // remainder 2 give 17/5. Remainder 0 gives a whole number.
    return gen::FractionText(gen::R(a) + w * a, a);
}

std::string GenYhenimelisteks(int32_t level)
{
    level = LevelOrFirst(level, 5);
    TInts d;
    switch (level) {
    case 1:
        d = SchemeA();
        break;
    case 2:
        d = SchemeB();
        break;
    case 3:
        d = SchemeC();
        break;
    case 4:
        d = SchemeD();
        break;
    default:
        d = SchemeE();
        break;
    }
    return JoinFractions(ShortNumerators(d), d, " ");
}

std::string GenVordle(int32_t level)
{
    level = LevelOrFirst(level, 5);
    int32_t n1 = 0;
    int32_t n2 = 0;
    int32_t d1 = 0;
    int32_t d2 = 0;
    switch (level) {
    case 1:
        // Half the tasks share the denominator and differ in the numerator; the others share the
        // numerator and differ in the denominator.
        if (gen::R(2) == 0) {
            d1 = d2 = gen::R(18) + 3;
            n1 = gen::R(18) + 1;
            do {
                n2 = gen::R(18) + 1;
            } while (n2 == n1);
        } else {
            n1 = n2 = gen::R(18) + 3;
            d1 = gen::R(18) + 3;
            do {
                d2 = gen::R(18) + 3;
            } while (d2 == d1);
        }
        break;
    case 2:
        d1 = gen::R(6) + 2;
        d2 = (gen::R(5) + 2) * d1;
        if (gen::R(2) == 1)
            SwapIntegers(d1, d2);
        n1 = gen::R(d1) + 1;
        n2 = gen::R(d2) + 1;
        break;
    case 3:
        do {
            d1 = gen::R(14) + 2;
            d2 = gen::R(14) + 2;
        } while (d2 == d1 || d1 * d2 > 100);
        n1 = gen::R(d1) + 1;
        // Ends because d2 is at least 2, so a numerator other than n1 exists.
        do {
            n2 = gen::R(d2) + 1;
        } while (n2 == n1);
        break;
    default: {
        // Close fractions: |N2/D2 - N1/D1| < 1.5/D2, that is
        // 2|N2*D1 - N1*D2| < 3*D1. Some pairs of denominators admit no such
        // second numerator for the first; those are drawn again whole.
        const auto close = [](int64_t a1, int64_t b1, int64_t a2, int64_t b2) {
            return a2 != a1 && 2 * std::llabs(a2 * b1 - a1 * b2) < 3 * b1;
        };
        for (;;) {
            do {
                const int32_t a = level == 4 ? gen::R(5) + 2 : gen::R(6) + 4;
                d1 = a * (level == 4 ? gen::R(5) + 2 : gen::R(9) + 2);
                d2 = a * (level == 4 ? gen::R(5) + 2 : gen::R(9) + 2);
            } while (d2 == d1 || (level == 5 && (d1 > 100 || d2 > 100 || (d1 <= 40 && d2 <= 40))));
            n1 = gen::R(d1 - 2) + 2;
            bool possible = false;
            // The candidates must cover the same range 1..d2 - 2 as the draw of n2 below, or that
            // loop might never end. For 11/12 and denominator 4 the best candidate is 2, and 2*|24
            // - 44| = 40 is not below 36, so the pair is dropped.
            for (int32_t candidate = 1; candidate <= d2 - 2 && !possible; ++candidate)
                possible = close(n1, d1, candidate, d2);
            if (possible)
                break;
        }
        do {
            n2 = gen::R(d2 - 2) + 1;
        } while (!close(n1, d1, n2, d2));
        break;
    }
    }
    return gen::FractionText(n1, d1) + " " + gen::FractionText(n2, d2);
}

std::string GenYhenimelisedSega(int32_t level)
{
    // Levels 1-4 are sums and 5-11 are levels 1-7 of the differences.
    if (level >= 1 && level <= 4)
        return YhenimelisedSega1(level);
    if (level >= 5 && level <= 11)
        return YhenimelisedSega2(level - 4);
    return {};
}

std::string GenErinimelised(int32_t level)
{
    // The bands follow one another and each subtracts its offset, so level 18 becomes level 3 of
    // the differences with the first whole part ahead.
    if (level >= 1 && level <= 4)
        return Erinimelised1(level);
    if (level >= 5 && level <= 11)
        return Differences(2, level - 4);
    if (level >= 12 && level <= 15)
        return Erinimelised3(level - 11);
    if (level >= 16 && level <= 22)
        return Differences(4, level - 15);
    if (level >= 23 && level <= 29)
        return Differences(5, level - 22);
    return {};
}

std::string GenKymToHar(int32_t level)
{
    const auto digits = [](int32_t count) {
        const int32_t base = count == 2 ? 100 : 10000;
        // Adding the base and cutting off the leading 1 keeps the zeros in front: 5 becomes 105
        // and then "05".
        return gen::IntText(gen::R(base) + base).substr(1);
    };
    static const std::array<const char*, 12> decimalDigits = {"1",  "2",   "4",   "5",   "6",   "8",
                                                              "25", "75", "125", "375", "625", "875"};
    switch (level) {
    case 1:
        return gen::IntText(gen::R(20)) + "," + digits(2);
    case 2: {
        const std::string f = std::string(static_cast<std::size_t>(gen::R(5)), '0') + digits(2);
        return gen::IntText(gen::R(20)) + "," + f;
    }
    case 3: {
        const std::string entry = decimalDigits[static_cast<std::size_t>(gen::R(12))];
        // Up to four zeros go before the entry, so "125" with two zeros becomes "00125" after the
        // comma.
        const std::string f = std::string(static_cast<std::size_t>(gen::R(5)), '0') + entry;
        return gen::IntText(gen::R(20)) + "," + f;
    }
    case 4: {
        const std::string f = digits(4);
        return gen::IntText(gen::R(1000)) + "," + f;
    }
    default:
        return {};
    }
}

std::string GenHarToKym(int32_t level)
{
    if (level != 1 && level != 2)
        return {};
    int32_t a = 0;
    int32_t b = 0;
    if (level == 1) {
        do {
            a = gen::R(4);
            // d is 2^a * 5^b, so the decimal ends after max(a, b) places: a = 3 and b = 1 give 40,
            // and 7/40 is 0,175. Excluding a = b = 0 keeps d above 1 and the fraction proper.
            b = gen::R(3);
        } while ((a == 0 && b == 0) || a + b >= 4);
    } else {
        do {
            a = gen::R(7);
            b = gen::R(5);
        } while ((a == 0 && b == 0) || a + b < 4 || a + b > 7);
    }
    int32_t d = 1;
    for (int32_t i = 0; i < a; ++i)
        d *= 2;
    for (int32_t i = 0; i < b; ++i)
        d *= 5;
    const int32_t num = gen::R(d - 1) + 1;
    const int32_t whole = gen::R(11);
    return (whole != 0 ? gen::IntText(whole) : std::string()) + gen::FractionText(num, d);
}

std::string GenKymnendlahend(int32_t level)
{
    if (level != 1 && level != 2)
        return {};
    static const std::array<const char*, 5> places = {"1", "2", "3", "4", "5"};
    const int32_t d = level == 1 ? gen::R(15) + 3 : gen::R(89) + 11;
    const int32_t num = gen::R(d - 1) + 1;
    const int32_t whole = gen::R(11);
    return (whole != 0 ? gen::IntText(whole) : std::string()) + gen::FractionText(num, d) + ";?"
           + places[static_cast<std::size_t>(level - 1)] + "?";
}

namespace {

// Stands for Whole + N/D. A zero Whole or N means that part is not printed, so a factor with both
// zero would be empty text.
struct TFactor {
    int64_t Whole = 0;
    int64_t N = 0;
    int64_t D = 1;
};

std::string FactorText(const TFactor& f)
{
    return (f.Whole != 0 ? gen::IntText(f.Whole) : std::string())
           + (f.N != 0 ? gen::FractionText(f.N, f.D) : std::string());
}

// An improper fraction written as a mixed number.
TFactor AsMixed(int64_t n, int64_t d)
{
    // For positive n and d, 7/4 becomes 1 and 3/4, while 8/4 becomes 2 with N = 0 and prints as a
    // bare whole number.
    return {n / d, n % d, d};
}

std::string JoinFactors(const std::vector<TFactor>& factors, const char* sign)
{
    std::string text;
    for (std::size_t i = 0; i < factors.size(); ++i)
        text += (i > 0 ? sign : "") + FactorText(factors[i]);
    return text;
}

// Level 1 of types 43 and 45: two fractions other than 1.
std::vector<TFactor> TwoFractions()
{
    std::vector<TFactor> f(2);
    for (TFactor& x : f) {
        do {
            x.N = gen::R(10) + 1;
            x.D = gen::R(9) + 2;
        } while (x.N == x.D);
    }
    return f;
}

// Level 2 of types 43 and 45: proper fractions, at least one mixed number.
std::vector<TFactor> TwoMixedNumbers()
{
    std::vector<TFactor> f(2);
    for (std::size_t i = 0; i < 2; ++i) {
        // The second number must have a whole part if the first got none.
        const bool whole = gen::R(2) == 1 || (i == 1 && f[0].Whole == 0);
        f[i].Whole = whole ? gen::R(6) + 1 : 0;
        do {
            f[i].D = gen::R(9) + 2;
            f[i].N = gen::R(10) + 1;
        } while (f[i].N >= f[i].D);
    }
    return f;
}

// A fraction that is not a whole number: numerator 1-10, denominator 2-10.
TFactor NonWholeFraction()
{
    TFactor f;
    do {
        f.N = gen::R(10) + 1;
        f.D = gen::R(9) + 2;
    } while (f.N % f.D == 0);
    return f;
}

// Level 3 of types 43 and 45: two fractions that are not whole, scaled by
// factors K1 and K2, at least one of them above 1. For a product (crossed)
// N1 and D2 take K1, N2 and D1 take K2, so the product cancels crosswise;
// for a quotient both numerators take K1 and both denominators K2.
std::vector<TFactor> ScaledFractions(bool crossed)
{
    for (;;) {
        std::vector<TFactor> f = {NonWholeFraction(), NonWholeFraction()};
        const int32_t k1 = gen::R(2) == 1 ? gen::R(6) + 2 : 1;
        // k2 is forced above 1 when k1 is 1, so the scaling always changes something.
        const int32_t k2 = (gen::R(2) == 1 || k1 == 1) ? gen::R(6) + 2 : 1;
        f[0].N *= k1;
        f[1].N *= crossed ? k2 : k1;
        f[0].D *= k2;
        f[1].D *= crossed ? k1 : k2;
        // The tests run on the scaled values, and a failure draws both fractions and both factors
        // again. Crossed, 3/4 and 5/7 with k1 = 2 and k2 = 3 become 6/12 * 15/14, where 6 cancels
        // with 14 and 15 with 12.
        const bool different = f[0].D != f[0].N && f[1].D != f[1].N;
        if (crossed ? different && f[0].N != f[1].D && f[0].D != f[1].N
                    : different && f[0].N != f[1].N && f[0].D != f[1].D)
            return f;
    }
}

// Level 4 of types 43 and 45: two fractions between 1 and 2, denominators
// 2-10.
std::vector<TFactor> ImproperPair()
{
    std::vector<TFactor> f(2);
    for (TFactor& x : f) {
        x.D = gen::R(9) + 2;
        // N is D + 1 to 2D - 1, which puts the value strictly between 1 and 2; D = 2 can only give
        // 3/2.
        x.N = gen::R(static_cast<int32_t>(x.D) - 1) + x.D + 1;
    }
    return f;
}

// Types 43 (product) and 45 (quotient): two factors at levels 1-4, three
// at level 5 of the product.
std::string FractionProductOrQuotient(int32_t level, bool product)
{
    std::vector<TFactor> f;
    switch (level) {
    case 1:
        f = TwoFractions();
        break;
    case 2:
        f = TwoMixedNumbers();
        break;
    case 3:
        f = ScaledFractions(product);
        break;
    case 4:
        f = ImproperPair();
        if (product) {
            // The larger factor is scaled so that it does not become whole;
            // the factors then cancel crosswise.
            int32_t k1 = 1;
            int32_t k2 = 1;
            // A result of zero or more means the second factor is at least as large. For 5/4 and
            // 3/2, k2 = 2 would make 6/2 whole, while k2 = 3 gives 5/12 * 9/2. The smaller factor
            // is below 2 and is divided by at least 2, so it falls below 1.
            if (CrossDifference(f[1].N, f[1].D, f[0].N, f[0].D) >= 0) {
                do {
                    k2 = gen::R(6) + 2;
                } while (k2 * f[1].N % f[1].D == 0);
            } else {
                do {
                    k1 = gen::R(6) + 2;
                } while (k1 * f[0].N % f[0].D == 0);
            }
            f[0].N *= k1;
            f[1].D *= k1;
            f[1].N *= k2;
            f[0].D *= k2;
        } else {
            // Numerators times K1 and denominators times K2, neither
            // fraction becoming whole.
            int64_t k1 = 1;
            int64_t k2 = 1;
            // Each pass redraws only one of the two factors and keeps the other from before.
            do {
                if (gen::R(2) == 1)
                    k1 = gen::R(6) + 1;
                else
                    k2 = gen::R(6) + 1;
            } while (f[0].N * k1 % (f[0].D * k2) == 0 || k1 * f[1].N % (k2 * f[1].D) == 0);
            for (TFactor& x : f) {
                x.N *= k1;
                x.D *= k2;
            }
        }
        // The scaling works on improper fractions, so the whole parts are split off only once it
        // is done.
        for (TFactor& x : f)
            x = AsMixed(x.N, x.D);
        break;
    case 5: {
        if (!product)
            return {};
        f = {NonWholeFraction(), NonWholeFraction(), NonWholeFraction()};
        TFactor& picked = f[static_cast<std::size_t>(gen::R(3))];
        picked.Whole = gen::R(5) + 1;
        // The numerator is redrawn below D because the earlier one may exceed it, and a mixed
        // number needs a proper fraction. The other two factors may stay improper.
        picked.N = gen::R(static_cast<int32_t>(picked.D) - 1) + 1;
        break;
    }
    default:
        return {};
    }
    return JoinFactors(f, product ? "*" : ":");
}

}  // namespace

std::string GenKorrutaHarilik(int32_t level)
{
    return FractionProductOrQuotient(level, true);
}

std::string GenJagaHarilik(int32_t level)
{
    return FractionProductOrQuotient(level, false);
}

std::string GenLeiaPoordarv(int32_t level)
{
    switch (level) {
    case 1: {
        int32_t n = 0;
        int32_t d = 0;
        do {
            n = gen::R(10) + 1;
            d = gen::R(9) + 2;
        } while (n == d);
        return gen::FractionText(n, d);
    }
    case 2: {
        const int32_t w = gen::R(5) + 1;
        int32_t n = 0;
        int32_t d = 0;
        do {
            d = gen::R(9) + 2;
            n = gen::R(10) + 1;
        } while (n >= d);
        return gen::IntText(w) + gen::FractionText(n, d);
    }
    case 3: {
        const int32_t w = gen::R(2) != 0 ? gen::R(5) + 1 : 0;
        // The draw 101 to 199 without its first digit gives "01" to "99". The number is therefore
        // never zero and has a reciprocal even when w is 0.
        const std::string f = gen::IntText(gen::R(99) + 101).substr(1);
        return gen::IntText(w) + "," + f;
    }
    case 4: {
        const int32_t a = gen::R(99) + 1;
        // One to four zeros precede a, which is at least 1: a = 7 with two zeros gives 0,007.
        return "0," + std::string(static_cast<std::size_t>(gen::R(4) + 1), '0') + gen::IntText(a);
    }
    default:
        return {};
    }
}

}  // namespace kolvik
