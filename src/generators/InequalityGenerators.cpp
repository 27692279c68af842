/*
 * Writes random inequality tasks as text: two sides joined by a random relation sign, followed for
 * some types by a parameter after ";". The generators that build their own terms first store the
 * drawn letter in a file-level variable, which the helpers read, so it must be set before a term
 * is written and such calls must not overlap in different threads. Solving and checking tasks are
 * made from equation tasks by exchanging the sign. The true-or-false tasks use no letter and are
 * built from random numbers of four kinds.
 */
#include "generators/InequalityGenerators.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "generators/EquationGenerators.h"
#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

// The letter of the task being generated.
char inequalityLetter = 'x';

std::string InequalityLetter()
{
    return std::string(1, inequalityLetter);
}

std::string Linear(int64_t c)
{
    return gen::LetterTerm(c, InequalityLetter());
}

// Appends a term: "+" before a positive coefficient unless the text is empty
// or ends in a relation sign.
void AppendInequalityTerm(std::string& text, int64_t c, bool linear)
{
    gen::AppendSigned(text, linear ? Linear(c) : gen::IntText(c), c > 0, "=<>");
}

// The term order rule: l linear and c number terms with the given
// coefficients in order.
void AppendOrderedSide(std::string& text, int32_t l, int32_t c, const std::vector<int64_t>& coefficients)
{
    // The sum l + c must equal the number of coefficients, since each one takes a place from the
    // quota. Coefficients 3 and -2 with l = c = 1 and the letter drawn first give 3x-2.
    for (int64_t coefficient : coefficients)
        AppendInequalityTerm(text, coefficient, gen::QuotaNextIsLetter(l, c));
}

std::vector<int64_t> NonZeroCoefficients(int32_t n, int64_t factor = 1)
{
    std::vector<int64_t> coefficients;
    for (int32_t i = 0; i < n; ++i) {
        int64_t c = 0;
        do {
            // Zero is tested after the multiplication, so a factor of 0 would never end the loop.
            // A factor of 3 gives multiples of 3 from -30 to 30.
            c = (gen::R(21) - 10) * factor;
        } while (c == 0);
        coefficients.push_back(c);
    }
    return coefficients;
}

// Two fractions of types 27, 28 and 30 at level 3: fraction t (1 or 2) is a
// number, the other carries the letter. For type 27 the number fraction is
// always subtracted; for types 28 and 30 it never is.
gen::TFractionPair NumberAndLetterFractions(bool subtractNumber, int32_t t)
{
    return gen::LetterFractionPair(inequalityLetter, t, 0, [subtractNumber, t](int32_t i) {
        // The sign is drawn for both terms, even where it is then overruled. With t = 2 the second
        // term is the number: type 27 can give {3x/4}-{1/5}, the other types {3x/4}+{1/5}.
        const bool drawn = gen::R(2) == 1;
        return subtractNumber ? drawn || i == t : drawn && i != t;
    });
}

// A right-hand fraction from two denominators.
std::string RightFraction(int32_t d1, int32_t d2)
{
    // The denominator divides the common multiple, so multiplying by that multiple clears it too:
    // 4 and 6 give 12, and the right side gets the denominator 2, 3, 4, 6 or 12.
    return gen::FractionOfBound(gen::Lcm(d1, d2));
}

// The parameter part of a task: ";?" value "?".
std::string Parameter(const std::string& value)
{
    return ";?" + value + "?";
}

// Level 1 of types 27, 28 and 30: a linear and a number term in random
// order, coefficients 1-10 of either sign. A forced sign (-1 or 1) makes
// that term's coefficient negative or positive; 0 leaves the drawn sign.
// number receives the absolute value of the number term.
std::string LinearAndNumber(int linearSign, int numberSign, int64_t& number)
{
    std::string text;
    bool linearDue = true;
    bool numberDue = true;
    // A pass that draws a kind already written is thrown away, so each kind appears once and the
    // order stays random. With numberSign -1 and c = 7 the text gets "-7" while number receives 7.
    while (linearDue || numberDue) {
        const int64_t c = gen::R(10) + 1;
        const int64_t drawn = gen::R(2) == 1 ? -c : c;
        const int32_t kind = gen::R(2);
        if (kind == 1 && linearDue) {
            linearDue = false;
            AppendInequalityTerm(text, linearSign == 0 ? drawn : linearSign * c, true);
        } else if (kind == 0 && numberDue) {
            numberDue = false;
            number = c;
            AppendInequalityTerm(text, numberSign == 0 ? drawn : numberSign * c, false);
        }
    }
    return text;
}

// Types 27 (adding) and 28: the number term to take away from both sides is
// subtracted (27) or added (28) on the left; the parameter is its value.
std::string AddOrSubtract(int32_t level, bool adding)
{
    inequalityLetter = RandomMuutuja();
    const int sign = adding ? -1 : 1;
    std::string p;
    std::string text;
    if (level == 1) {
        const int32_t r = gen::R(21) - 10;
        int64_t number = 0;
        text = LinearAndNumber(0, sign, number);
        p = gen::IntText(number);
        text += RandomVordlusmark() + gen::IntText(r);
    } else if (level == 2) {
        int32_t l = 1;
        int32_t c = 1;
        // The number term needs a forced sign and its size kept as the parameter, so the side is
        // written here and not by AppendOrderedSide. Coefficients 4 and -7, letter first, give
        // 4x-7 for type 27 and 4x+7 for type 28, both with p = 7.
        for (int64_t coefficient : NonZeroCoefficients(2)) {
            if (gen::QuotaNextIsLetter(l, c)) {
                AppendInequalityTerm(text, coefficient, true);
            } else {
                p = gen::IntText(std::llabs(coefficient));
                AppendInequalityTerm(text, sign * std::llabs(coefficient), false);
            }
        }
        text += RandomVordlusmark();
        AppendOrderedSide(text, 1, 1, NonZeroCoefficients(2));
    } else if (level == 3) {
        const int32_t t = gen::R(2) + 1;
        const gen::TFractionPair pair = NumberAndLetterFractions(adding, t);
        // The parameter carries no sign: the number fraction is subtracted for type 27 and added
        // for type 28, so the operation itself removes it. Term t is at index t - 1.
        p = gen::FractionText(pair.N[t - 1], pair.D[t - 1]);
        text = pair.Text + RandomVordlusmark() + RightFraction(pair.D[0], pair.D[1]);
    } else {
        return ";??";
    }
    return text + Parameter(p);
}

}  // namespace

std::string RandomVordlusmark()
{
    static const char* const signs[] = {"<", "<=", ">", ">="};
    return signs[gen::R(4)];
}

TVorratusArv RandomVorratusArv(int32_t kind)
{
    TVorratusArv number;
    // Kind 4 starts from 1 so that it has a whole part to write; kind 3 keeps 0 and writes none.
    number.Whole = (kind == 1 || kind == 2) ? gen::R(10) : kind == 4 ? gen::R(9) + 1 : 0;
    if (kind != 3)
        number.Text = gen::IntText(number.Whole);
    number.Value = number.Whole;
    if (kind == 2) {
        if (gen::R(2) == 1) {
            number.Denominator = 10;
            number.Numerator = gen::R(10);
            number.Text += "," + gen::IntText(number.Numerator);
        } else {
            number.Denominator = 100;
            number.Numerator = gen::R(100);
            // Hundredths below 10 need the extra zero: 3 and 5 hundredths must read 3,05, or the
            // text would disagree with Value.
            number.Text += (number.Numerator < 10 ? ",0" : ",") + gen::IntText(number.Numerator);
        }
    } else if (kind == 3 || kind == 4) {
        number.Denominator = gen::R(9) + 2;
        if (kind == 3) {
            // The numerator may exceed the denominator, as in {7/3}, but a fraction equal to a
            // whole number, such as {6/3}, is drawn again.
            do {
                number.Numerator = gen::R(9) + 1;
            } while (number.Numerator % number.Denominator == 0);
        } else {
            number.Numerator = gen::R(number.Denominator - 1) + 1;
        }
        number.Text += gen::FractionText(number.Numerator, number.Denominator);
    }
    number.Value += static_cast<double>(number.Numerator) / number.Denominator;
    // The sign goes into Value, Whole and Text, while Numerator stays positive: 2{1/3} becomes
    // Whole -2 and Numerator 1. For kind 3 Whole is 0, so only Value and Text show the sign.
    if (gen::R(2) == 1 && number.Value != 0) {
        number.Value = -number.Value;
        number.Whole = -number.Whole;
        number.Text = "-" + number.Text;
    }
    return number;
}

std::string GenVorratusLiida(int32_t level)
{
    return AddOrSubtract(level, true);
}

std::string GenVorratusLahuta(int32_t level)
{
    return AddOrSubtract(level, false);
}

std::string GenVorratusKorruta(int32_t level)
{
    inequalityLetter = RandomMuutuja();
    std::string p;
    std::string text;
    if (level == 1) {
        const int32_t r = gen::R(21) - 10;
        int64_t number = 0;
        // The letter term is forced negative so that the factor -1 makes it positive: -3x+4<5
        // becomes 3x-4>-5. The value returned in number is not needed here.
        text = LinearAndNumber(-1, 0, number) + RandomVordlusmark() + gen::IntText(r);
        p = "-1";
    } else if (level == 2) {
        AppendOrderedSide(text, 1, 1, NonZeroCoefficients(2));
        text += RandomVordlusmark();
        AppendOrderedSide(text, 1, 1, NonZeroCoefficients(2));
        p = gen::IntText(gen::NonZero(21, 10));
    } else if (level == 3) {
        const gen::TFractionPair pair = NumberAndLetterFractions(false, gen::R(2) + 1);
        text = pair.Text + RandomVordlusmark() + RightFraction(pair.D[0], pair.D[1]);
        // The common multiple clears the fractions on both sides, because the right denominator
        // was drawn from its divisors.
        p = gen::IntText(gen::Lcm(pair.D[0], pair.D[1]));
    } else {
        return ";??";
    }
    return text + Parameter(p);
}

std::string GenVorratusJaga(int32_t level)
{
    inequalityLetter = RandomMuutuja();
    int64_t a = 0;
    // Zero cannot be a divisor and 1 would change nothing; -1 stays possible, since it still turns
    // the relation.
    do {
        a = gen::R(21) - 10;
    } while (a == 0 || a == 1);
    std::string text;
    if (level == 1) {
        text = Linear(a) + RandomVordlusmark() + gen::IntText(gen::R(11));
    } else if (level == 2) {
        // Each coefficient is a multiple of a, so the division leaves whole numbers: a = -4 with
        // draws 3 and -2 gives -12x+8, which divides to 3x-2.
        AppendOrderedSide(text, 1, 1, NonZeroCoefficients(2, a));
        text += RandomVordlusmark();
        AppendOrderedSide(text, 1, 1, NonZeroCoefficients(2, a));
    }
    return text + Parameter(gen::IntText(a));
}

std::string GenVorratusVaheta(int32_t level)
{
    inequalityLetter = RandomMuutuja();
    if (level < 1 || level > 6)
        return RandomVordlusmark();
    std::string left;
    std::string right;
    switch (level) {
    case 1: {
        // The value v makes both sides equal, because sum collects the left side at that value.
        // With v = 3, the terms 4x and -5 give 12 - 5 = 7, so the boundary of the solution is a
        // whole number.
        const int64_t v = gen::R(6) == 0 ? 0 : gen::R(21) - 10;
        int64_t sum = 0;
        bool linearDue = true;
        bool numberDue = true;
        while (linearDue || numberDue) {
            const int64_t c = gen::R(21) - 10;
            const int32_t kind = gen::R(2);
            // The limit of 40 keeps the right side small: v = 9 allows coefficients up to 4 in
            // size. A coefficient 1 passes for any v here, so the loop can end.
            if (kind == 1 && linearDue && c != 0 && std::llabs(c * v) <= 40) {
                linearDue = false;
                AppendInequalityTerm(left, c, true);
                sum += c * v;
            } else if (kind == 0 && numberDue) {
                numberDue = false;
                // A drawn 0 counts as the number term but writes nothing, so the left side may be
                // the letter term alone.
                if (c != 0)
                    AppendInequalityTerm(left, c, false);
                sum += c;
            }
        }
        right = gen::IntText(sum);
        break;
    }
    case 2:
    case 3:
        for (std::string* side : {&left, &right}) {
            const int32_t n = level == 2 ? 2 : gen::R(2) + 3;
            // With l from 1 to n - 1, each side has at least one letter term and one number term.
            const int32_t l = gen::R(n - 1) + 1;
            AppendOrderedSide(*side, l, n - l, NonZeroCoefficients(n));
        }
        break;
    case 4:
    case 5:
        // Level 4 writes one bracket and level 5 two, such as 3(x-2)-4(5+x). A negative factor
        // brings its own sign, so only a positive second factor needs the "+".
        for (int32_t g = 0; g < level - 3; ++g) {
            int64_t m = 0;
            do {
                m = gen::R(21) - 10;
            } while (std::llabs(m) < 2);
            if (g > 0 && m > 0)
                left += "+";
            std::string inner;
            bool linearDue = true;
            bool numberDue = true;
            while (linearDue || numberDue) {
                const int64_t c = gen::NonZero(21, 10);
                const int32_t kind = gen::R(2);
                if (kind == 1 && linearDue) {
                    linearDue = false;
                    AppendInequalityTerm(inner, c, true);
                } else if (kind == 0 && numberDue) {
                    numberDue = false;
                    AppendInequalityTerm(inner, c, false);
                }
            }
            left += gen::IntText(m) + "(" + inner + ")";
        }
        right = gen::IntText(gen::R(21) - 10);
        break;
    default: {
        // A draw of 0 for the number term means that both fractions carry the letter.
        const gen::TFractionPair pair = gen::LetterFractionPair(inequalityLetter, gen::R(3), 0);
        left = pair.Text;
        right = RightFraction(pair.D[0], pair.D[1]);
        break;
    }
    }
    // The part built as left goes to the right of the sign, so the letter terms of levels 1 and 4
    // to 6 stand on the right, as in 7<4x-5.
    return right + RandomVordlusmark() + left;
}

std::string GenVorratusLahenda(int32_t level)
{
    const std::string equation = GenLahendaVorrand(level);
    return gen::ReplaceFirstEquals(equation, RandomVordlusmark());
}

std::string GenVorratusKontrolliLahend(int32_t level)
{
    // Only the first "=" is exchanged, so a later one, and the parameter text after it, stays as
    // the equation generator wrote it.
    const std::string equation = GenKontrolliLahend(level);
    return gen::ReplaceFirstEquals(equation, RandomVordlusmark());
}

std::string GenVorratusKorrutaNimetajaga(int32_t level)
{
    inequalityLetter = RandomMuutuja();
    if (level < 1 || level > 6)
        return "x=0";
    std::string text;
    int32_t d1 = 0;
    int32_t d2 = 0;
    // The lambda reads d1 by reference, so the first denominator must be stored before the second
    // is drawn; for i = 1 the 0 excludes nothing.
    const auto denominator = [&d1](int32_t i) {
        const int32_t d = gen::DifferentDenominator(i == 2 ? d1 : 0);
        return d;
    };
    if (level == 1) {
        for (int32_t i = 1; i <= 2; ++i) {
            if (i == 2)
                text += RandomVordlusmark();
            if (gen::R(2) == 1)
                text += "-";
            const int32_t n = gen::R(10) + 1;
            const int32_t d = denominator(i);
            (i == 1 ? d1 : d2) = d;
            text += "{";
            // The first fraction carries the letter and may drop a numerator 1; the second is a
            // number and must show it, as in {x/4}<{1/5}.
            if (n > 1 || i == 2)
                text += gen::IntText(n);
            if (i == 1)
                text += InequalityLetter();
            text += "/" + gen::IntText(d) + "}";
        }
        return text;
    }
    if (level <= 4) {
        // Term w (when 1 or 2) is a number; term s is not a fraction.
        const int32_t w = gen::R(3);
        // If a number term was drawn, it is the one without a bar: w = 1 gives s = 1 and w = 2
        // gives s = 2. With w = 0 the second letter term loses its bar. At level 4 both terms stay
        // fractions.
        const int32_t s = level == 4 ? 0 : 2 - (w % 2);
        const gen::TFractionPair pair = gen::LetterFractionPair(inequalityLetter, w, s);
        d1 = pair.D[0];
        d2 = pair.D[1];
        text = pair.Text + RandomVordlusmark();
        if (level == 2) {
            const int32_t v = gen::R(4);
            // The test for v keeps "-0" out of the text.
            if (gen::R(2) == 1 && v != 0)
                text += "-";
            text += gen::IntText(v);
        } else {
            if (gen::R(2) == 1)
                text += "-";
            text += RightFraction(d1, d2);
        }
        return text;
    }
    // Level 5 writes one fraction with a two-term numerator and level 6 two. With o = 1 the number
    // comes first: p = 3, q = -1 and d = 4 give {3-x/4}.
    for (int32_t i = 1; i <= level - 4; ++i) {
        if (gen::R(2) == 1)
            text += "-";
        else if (i == 2)
            text += "+";
        const int32_t d = denominator(i);
        (i == 1 ? d1 : d2) = d;
        const int32_t o = gen::R(2) + 1;
        int64_t p = gen::R(10) + 1;
        if (gen::R(2) == 1)
            p = -p;
        int64_t q = gen::R(10) + 1;
        if (gen::R(2) == 1)
            q = -q;
        const auto linear = [](int64_t c) {
            const std::string coefficient = std::llabs(c) > 1 ? gen::IntText(c) : c == -1 ? "-" : "";
            return coefficient + InequalityLetter();
        };
        text += "{";
        text += o == 1 ? gen::IntText(p) : linear(p);
        // A negative q brings its own "-", so only a positive one needs a sign in front.
        text += (q > 0 ? "+" : "") + (o == 1 ? linear(q) : gen::IntText(q));
        text += "/" + gen::IntText(d) + "}";
    }
    // The sign is written separately below, so b must stay positive, or two signs would meet.
    const int32_t b = gen::R(7) + 1;
    text += gen::R(2) == 1 ? "-" : "+";
    text += gen::R(2) == 1 ? Linear(b) : gen::IntText(b);
    text += RandomVordlusmark();
    if (gen::R(2) == 1)
        text += "-";
    if (level == 5) {
        int32_t e = 0;
        // At level 5 the right denominator must differ from the left one, so the task has two
        // denominators to bring together.
        do {
            e = gen::R(10) + 2;
        } while (e == d1);
        text += gen::FractionText(gen::R(e - 1) + 1, e);
    } else {
        // A whole part of 1 to 3 directly before the fraction makes a mixed number, such as
        // 2{1/3}; a 0 is not written.
        const int32_t w = gen::R(4);
        if (w != 0)
            text += gen::IntText(w);
        text += RightFraction(d1, d2);
    }
    return text;
}

std::string GenVorratusKontrolliKehtimise(int32_t level)
{
    if (level == 1) {
        for (;;) {
            const TVorratusArv a = RandomVorratusArv(gen::R(4) + 1);
            const TVorratusArv b = RandomVorratusArv(gen::R(4) + 1);
            // The pair is drawn again until the values differ by less than 1: 2,7 and 2{3/4} are
            // accepted, 2 and 5 are not. Equal values pass too.
            if (std::fabs(a.Value - b.Value) < 1)
                return a.Text + RandomVordlusmark() + b.Text;
        }
    }
    if (level < 2 || level > 4)
        return {};
    const int32_t n = level == 4 ? 3 : 2;
    std::string text;
    for (int side = 0; side < 2; ++side) {
        if (side == 1)
            text += RandomVordlusmark();
        for (int32_t i = 0; i < n; ++i) {
            TVorratusArv operand;
            // Zero is refused for every operand, because the operation before it may turn out to
            // be ":".
            do {
                operand = RandomVorratusArv(level == 2 ? 1 : gen::R(4) + 1);
            } while (operand.Value == 0);
            if (i == 0) {
                text += operand.Text;
                continue;
            }
            static const char* const operations[] = {"+", "-", "*", ":"};
            text += operations[gen::R(4)];
            // A negative operand after an operation needs brackets, as in 3-(-2); the first
            // operand of a side has been written without them.
            text += operand.Value < 0 ? "(" + operand.Text + ")" : operand.Text;
        }
    }
    return text;
}

}  // namespace kolvik
