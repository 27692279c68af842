#include "generators/ArithmeticGenerators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "generators/GeneratorText.h"

namespace kolvik {

namespace {

// The most operations of a task.
constexpr std::size_t MaxOperations = 5;

// The operations of one task: n signs, and the bracket around operands s to
// e (1-based) when Brackets is set. The operands are drawn again and again
// until the task is accepted, so they live in fixed arrays.
struct TChain {
    int32_t N = 0;
    bool Brackets = false;
    int32_t S = 0;
    int32_t E = 0;
    std::array<char, MaxOperations> Ops{};  // Ops[i - 1] stands between operand i and i + 1
};

template <class TValue>
using TOperands = std::array<TValue, MaxOperations + 1>;

// What an evaluation found.
struct TFindings {
    bool NonNegative = true;
    bool Exact = true;
    bool DivisionByZero = false;
    bool TooLarge = false;
};

void PlaceBrackets(TChain& chain)
{
    chain.Brackets = true;
    chain.S = gen::R(chain.N) + 1;
    do {
        chain.E = gen::R(chain.N + 1 - chain.S) + chain.S + 1;
    } while (chain.S == 1 && chain.E == chain.N + 1);
}

// Rule G: at most two "-", one ":", two "*" and no two neighbouring "*"; no
// ":" right before an opening bracket.
void GeneralSigns(TChain& chain)
{
    int32_t minus = 0;
    int32_t divide = 0;
    int32_t times = 0;
    for (int32_t i = 1; i <= chain.N; ++i) {
        for (;;) {
            const char op = "+-*:"[gen::R(4)];
            if (op == '-' && minus >= 2)
                continue;
            if (op == ':' && (divide >= 1 || (chain.Brackets && i + 1 == chain.S)))
                continue;
            if (op == '*' && (times >= 2 || (times == 1 && i > 1 && chain.Ops[static_cast<std::size_t>(i - 2)] == '*')))
                continue;
            minus += op == '-';
            divide += op == ':';
            times += op == '*';
            chain.Ops[static_cast<std::size_t>(i - 1)] = op;
            break;
        }
    }
}

// Signs from a two-letter set.
void SignsFrom(TChain& chain, const char* set)
{
    for (int32_t i = 0; i < chain.N; ++i)
        chain.Ops[static_cast<std::size_t>(i)] = set[gen::R(2)];
}

// Reduces the operands one operation at a time by the usual order (inside
// the bracket first, then "*" and ":" before "+" and "-", left to right);
// apply(a, op, b) combines two operands and returns false to stop.
template <class TValue, class TApply>
bool Evaluate(const TChain& chain, TOperands<TValue> operands, TApply apply)
{
    std::array<char, MaxOperations> ops = chain.Ops;
    int32_t n = chain.N;
    bool brackets = chain.Brackets;
    int32_t s = chain.S;
    int32_t e = chain.E;
    while (n > 0) {
        const int32_t from = brackets ? s : 1;
        const int32_t to = brackets ? e - 1 : n;
        int32_t at = from;
        for (int32_t i = from; i <= to; ++i) {
            const char op = ops[static_cast<std::size_t>(i - 1)];
            if (op == '*' || op == ':') {
                at = i;
                break;
            }
        }
        const auto index = static_cast<std::size_t>(at - 1);
        if (!apply(operands[index], ops[index], operands[index + 1]))
            return false;
        for (auto i = index + 1; i < static_cast<std::size_t>(n); ++i) {
            operands[i] = operands[i + 1];
            ops[i - 1] = ops[i];
        }
        --n;
        if (brackets) {
            if (s + 1 == e)
                brackets = false;
            else
                --e;
        }
    }
    return true;
}

// A quotient is exact when it is whole (integers) or has at most five
// decimals (decimals, up to the rounding of the operands).
bool ExactQuotient(int64_t a, int64_t b)
{
    return a % b == 0;
}

bool ExactQuotient(double a, double b)
{
    const double scaled = a / b * 100000;
    return std::fabs(scaled - std::nearbyint(scaled)) <= 1e-6;
}

// The evaluation of the integer and the decimal tasks: a "-" that goes below
// 0 is noted; a product above 200000, a division by 0 or an inexact quotient
// stops it (the result is then 0).
template <class TNumber>
TNumber EvalNumbers(const TChain& chain, const TOperands<TNumber>& operands, TFindings& findings)
{
    findings = {};
    TNumber result = 0;
    const bool done = Evaluate(chain, operands, [&findings, &result](TNumber& a, char op, TNumber b) {
        switch (op) {
        case '+':
            a += b;
            break;
        case '-':
            a -= b;
            if (a < 0)
                findings.NonNegative = false;
            break;
        case '*':
            if (std::fabs(static_cast<double>(a) * static_cast<double>(b)) > 200000) {
                findings.TooLarge = true;
                return false;
            }
            a *= b;
            break;
        default:
            if (b == 0) {
                findings.DivisionByZero = true;
                return false;
            }
            if (!ExactQuotient(a, b)) {
                findings.Exact = false;
                return false;
            }
            a /= b;
            break;
        }
        result = a;
        return true;
    });
    return done ? result : 0;
}

int64_t EvalTaisAvaldis(const TChain& chain, const TOperands<int64_t>& operands, TFindings& findings)
{
    return EvalNumbers(chain, operands, findings);
}

double EvalKymAvaldis(const TChain& chain, const TOperands<double>& operands, TFindings& findings)
{
    return EvalNumbers(chain, operands, findings);
}

struct TFraction {
    int64_t P = 0;
    int64_t Q = 1;
};

// The bound of numerators and denominators of type 58 per level.
int64_t FractionBound(int32_t level)
{
    switch ((level - 1) % 4) {
    case 2:
        return 500;
    case 3:
        return 200;
    default:
        return 100;
    }
}

TFraction EvalArvutaAvaldis(int32_t level, const TChain& chain, const TOperands<TFraction>& operands,
                            TFindings& findings)
{
    findings = {};
    TFraction result;
    const int64_t bound = FractionBound(level);
    const bool done = Evaluate(chain, operands, [&](TFraction& a, char op, TFraction b) {
        TFraction r;
        switch (op) {
        case '+':
            r = {a.P * b.Q + a.Q * b.P, a.Q * b.Q};
            break;
        case '-':
            r = {a.P * b.Q - a.Q * b.P, a.Q * b.Q};
            break;
        case '*':
            r = {a.P * b.P, a.Q * b.Q};
            break;
        default:
            if (b.P == 0) {
                findings.DivisionByZero = true;
                return false;
            }
            r = {a.P * b.Q, a.Q * b.P};
            break;
        }
        if (r.Q < 0) {
            r.P = -r.P;
            r.Q = -r.Q;
        }
        const int64_t g = gen::Gcd(r.P, r.Q);
        if (g > 1) {
            r.P /= g;
            r.Q /= g;
        }
        if (op == '-' && r.P < 0)
            findings.NonNegative = false;
        if (std::llabs(r.P) > bound || std::llabs(r.Q) > bound) {
            findings.TooLarge = true;
            return false;
        }
        a = r;
        result = r;
        return true;
    });
    return done ? result : TFraction{};
}

// The chain of types 47 and 48 at a level (1-14).
TChain IntegerChain(int32_t level)
{
    static const int32_t counts[14] = {2, 2, 2, 3, 4, 4, 5, 2, 2, 2, 3, 4, 4, 5};
    TChain chain;
    chain.N = counts[level - 1];
    if (level == 6 || level == 7 || level == 13 || level == 14)
        PlaceBrackets(chain);
    if (level == 1 || level == 8)
        SignsFrom(chain, "+-");
    else if (level == 2 || level == 9)
        SignsFrom(chain, "*:");
    else
        GeneralSigns(chain);
    return chain;
}

// Integer operands: 1-200, and 2-21 after ":".
TOperands<int64_t> IntegerOperands(const TChain& chain)
{
    TOperands<int64_t> operands{};
    for (int32_t j = 1; j <= chain.N + 1; ++j) {
        const bool afterDivision = j > 1 && chain.Ops[static_cast<std::size_t>(j - 2)] == ':';
        operands[static_cast<std::size_t>(j - 1)] = afterDivision ? gen::R(20) + 2 : gen::R(200) + 1;
    }
    return operands;
}

template <class TOperandText>
std::string ChainText(const TChain& chain, TOperandText operandText)
{
    std::string text;
    for (int32_t j = 1; j <= chain.N + 1; ++j) {
        if (chain.Brackets && j == chain.S)
            text += "(";
        text += operandText(j);
        if (chain.Brackets && j == chain.E)
            text += ")";
        if (j <= chain.N)
            text += chain.Ops[static_cast<std::size_t>(j - 1)];
    }
    return text;
}

bool Accepted(int32_t level, const TFindings& f, double result)
{
    return (level > 7 || f.NonNegative) && f.Exact && !f.DivisionByZero && !f.TooLarge && std::fabs(result) < 200000;
}

}  // namespace

// Draws of the integer operands for one chain of signs before the signs
// themselves are drawn again. Most chains take a few draws; a few (a small
// number minus two large products, 200:2-(1*13+10*5)) take hundreds of
// thousands, and those rare tasks would cost a millisecond each.
constexpr int32_t MaxOperandDraws = 500;

std::string GenTaisAvaldis(int32_t level)
{
    if (level < 1 || level > 14)
        return {};
    for (;;) {
        const TChain chain = IntegerChain(level);
        for (int32_t draw = 0; draw < MaxOperandDraws; ++draw) {
            const TOperands<int64_t> operands = IntegerOperands(chain);
            TFindings findings;
            const int64_t result = EvalTaisAvaldis(chain, operands, findings);
            if (Accepted(level, findings, static_cast<double>(result)))
                return ChainText(chain, [&operands](int32_t j) {
                    return gen::IntText(operands[static_cast<std::size_t>(j - 1)]);
                });
        }
    }
}

std::string GenMaaraTJ(int32_t level)
{
    return GenTaisAvaldis(level);
}

std::string GenKymAvaldis(int32_t level)
{
    if (level < 1 || level > 14)
        return {};
    const TChain chain = IntegerChain(level);
    TOperands<double> operands{};
    TOperands<int32_t> decimals{};
    for (;;) {
        const TOperands<int64_t> integers = IntegerOperands(chain);
        for (std::size_t j = 0; j < operands.size(); ++j)
            operands[j] = static_cast<double>(integers[j]);
        decimals.fill(0);
        for (int32_t k = 0; k < chain.N / 2 + 1; ++k) {
            const auto at = static_cast<std::size_t>(gen::R(chain.N + 1));
            operands[at] /= 10;
            ++decimals[at];
        }
        TFindings findings;
        const double result = EvalKymAvaldis(chain, operands, findings);
        if (Accepted(level, findings, result))
            break;
    }
    return ChainText(chain, [&](int32_t j) {
        const auto at = static_cast<std::size_t>(j - 1);
        if (decimals[at] == 0)
            return gen::IntText(std::llround(operands[at]));
        return gen::FixedText(operands[at], decimals[at]);
    });
}

std::string GenArvuta(int32_t level)
{
    if (level < 1 || level > 16)
        return {};
    TChain chain;
    const int32_t m = (level - 1) % 4;
    chain.N = m == 0 ? 2 : m == 2 ? 4 : 3;
    if (m == 3)
        PlaceBrackets(chain);
    GeneralSigns(chain);
    // Every task multiplies or divides: the last sign is made "*" or ":"
    // when none came before it.
    bool productBefore = false;
    for (int32_t i = 0; i + 1 < chain.N; ++i)
        productBefore = productBefore || chain.Ops[static_cast<std::size_t>(i)] == '*'
                        || chain.Ops[static_cast<std::size_t>(i)] == ':';
    if (!productBefore) {
        chain.Ops[static_cast<std::size_t>(chain.N - 1)] = "*:"[gen::R(2)];
    }
    TOperands<TFraction> operands{};
    for (;;) {
        for (std::size_t j = 0; j <= static_cast<std::size_t>(chain.N); ++j) {
            TFraction& f = operands[j];
            if (level <= 8) {
                f.Q = gen::R(9) + 2;
            } else {
                f.Q = gen::R(14) + 2;
                if (f.Q > 10)
                    f.Q = 10;
            }
            do {
                f.P = level <= 8 ? gen::R(10) + 1 : gen::R(15) + 2;
            } while (f.P == f.Q);
        }
        TFindings findings;
        (void)EvalArvutaAvaldis(level, chain, operands, findings);
        if ((level > 12 || findings.NonNegative) && !findings.DivisionByZero && !findings.TooLarge)
            break;
    }
    return ChainText(chain, [&](int32_t j) {
        TFraction f = operands[static_cast<std::size_t>(j - 1)];
        if (level >= 9 && f.Q == 10 && gen::R(4) > 0)
            return gen::FixedText(static_cast<double>(f.P) / 10.0, 1);
        std::string text;
        if (level >= 5 && f.P >= f.Q && gen::R(4) > 0) {
            text = gen::IntText(f.P / f.Q);
            f.P %= f.Q;
        }
        if (f.P > 0)
            text += gen::FractionText(f.P, f.Q);
        return text;
    });
}

std::string GenMuutujaVaartus(int32_t level)
{
    if (level < 1 || level > 4)
        return {};
    const auto drawChain = [level] {
        TChain chain;
        chain.N = level == 1 ? 3 : level == 4 ? 5 : 4;
        if (level >= 3)
            PlaceBrackets(chain);
        GeneralSigns(chain);
        return chain;
    };
    TChain chain = drawChain();
    char letter1 = 0;
    char letter2 = 0;
    do {
        letter1 = RandomMuutuja();
        letter2 = RandomMuutuja();
    } while (letter2 <= letter1);
    int32_t p1 = 0;
    int32_t p2 = 0;
    TOperands<int64_t> operands{};
    // As in GenTaisAvaldis, a chain of signs that many operand draws do not
    // satisfy is drawn again.
    for (int32_t draw = 0;; ++draw) {
        if (draw == MaxOperandDraws) {
            chain = drawChain();
            draw = 0;
        }
        do {
            p1 = gen::R(chain.N + 1) + 1;
            p2 = gen::R(chain.N + 1) + 1;
        } while (p1 == p2 || (level == 2 && std::abs(p1 - p2) < 2));
        operands = IntegerOperands(chain);
        auto& a = operands[static_cast<std::size_t>(p1 - 1)];
        auto& b = operands[static_cast<std::size_t>(p2 - 1)];
        if (level == 2)
            a = b = std::min(a, b);
        TFindings findings;
        const int64_t result = EvalTaisAvaldis(chain, operands, findings);
        if (Accepted(1, findings, static_cast<double>(result)))
            break;
    }
    const std::string text = ChainText(chain, [&](int32_t j) {
        if (j == p1)
            return std::string(1, letter1);
        if (level >= 2 && j == p2)
            return std::string(1, level == 2 ? letter1 : letter2);
        return gen::IntText(operands[static_cast<std::size_t>(j - 1)]);
    });
    std::string parameters =
        ";" + std::string(1, letter1) + "=?" + gen::IntText(operands[static_cast<std::size_t>(p1 - 1)]) + "?";
    if (level >= 3)
        parameters +=
            " " + std::string(1, letter2) + "=?" + gen::IntText(operands[static_cast<std::size_t>(p2 - 1)]) + "?";
    return text + parameters;
}

}  // namespace kolvik
