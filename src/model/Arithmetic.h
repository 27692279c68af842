#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "model/Exception.h"

namespace kolvik {

// A failure of the exact arithmetic. Code is the kind:
// 0 number too large (and kinds without a code of their own),
// 1 infinite decimal, 2 exponent not a non-negative integer, 3 division by zero.
class EArithmException : public Exception {
public:
    enum : int32_t { Overflow = 0, InfiniteDecimal = 1, BadExponent = 2, DivisionByZero = 3 };

    EArithmException(int32_t code, std::string message)
        : Exception(std::move(message)), Code(code)
    {
    }

    int32_t Code;
};

// The current language's general message MSG[msgIndex] (66 no numeric value,
// 67 overflow, 68 infinite decimal, 69 bad exponent, 70 division by zero, 400
// zero to the power zero).
std::string ArithmMessageText(int msgIndex);

// Raises EArithmException with the given code and the general message msgIndex.
[[noreturn]] void RaiseArithm(int32_t code, int msgIndex);

// Exact rational number: a fraction of two signed 64-bit integers. Every
// operation that sets a new value leaves it in lowest terms with a positive
// denominator (zero is 0/1, except that CreateFromText keeps e.g. 0,00 as
// 0/100). Every integer step is checked against the symmetric range
// [-(2^63-1), 2^63-1]; leaving it raises EArithmException (code 0).
//
// A copyable value. The *AndFree forms take their argument by value (it is
// consumed) and otherwise behave as their plain forms.
class TSmartArv {
public:
    int64_t Numerator = 0;
    int64_t Denominator = 1;

    TSmartArv() = default;  // 0/1

    static TSmartArv Create() { return TSmartArv(); }
    // n/1; -2^63 raises overflow.
    static TSmartArv CreateFromInt64(int64_t n);
    // The value of a decimal text written with DecimalSeparator(), e.g.
    // "12,340" -> 617/50, "-0,5" -> -1/2. Bad text raises overflow (code 0).
    static TSmartArv CreateFromText(std::string_view text);
    TSmartArv Clone() const { return *this; }

    // Checked 64-bit integer operations.
    static int64_t CheckedAdd(int64_t a, int64_t b);
    static int64_t CheckedSub(int64_t a, int64_t b);
    static int64_t CheckedInc(int64_t a);
    static int64_t CheckedMul(int64_t a, int64_t b);
    static int64_t IntPower(int64_t base, int64_t e);
    static int64_t Gcd(int64_t a, int64_t b);  // of |a| and |b|, >= 0
    static int64_t Lcm(int64_t a, int64_t b);  // sign of a*b
    static bool IsPrime(int64_t n);             // |n| is a prime
    static int64_t FactorMultiplicity(int64_t p, int64_t n);

    // Tests.
    bool IsInteger() const;
    bool IsProperFraction() const;
    bool IsImproperFraction() const;
    bool IsNegative() const;
    bool IsFiniteDecimal() const;
    int64_t NumeratorInt64() const { return Numerator; }

    // 1 when self is greater, 0 when equal, -1 when less.
    int Compare(const TSmartArv& x) const;
    int CompareInt64(int64_t n) const;
    int CompareAndFree(TSmartArv x) const { return Compare(x); }

    // In place: self receives the result.
    void Add(const TSmartArv& x);
    void AddAndFree(TSmartArv x) { Add(x); }
    void AddInt64(int64_t n);
    void Sub(const TSmartArv& x);
    void SubAndFree(TSmartArv x) { Sub(x); }
    void SubInt64(int64_t n);
    void Mul(const TSmartArv& x);
    void MulAndFree(TSmartArv x) { Mul(x); }
    void MulInt64(int64_t n);
    void Divide(const TSmartArv& x);
    void DivideAndFree(TSmartArv x) { Divide(x); }
    void Power(const TSmartArv& x);  // x must be an integer value
    void PowerAndFree(TSmartArv x) { Power(x); }
    void Negate();
    void Abs();
    void Invert();  // 0 raises division by zero
    void Normalize();
    void GcdWith(const TSmartArv& x);  // numerators only
    void GcdWithAndFree(TSmartArv x) { GcdWith(x); }
    void LcmWith(const TSmartArv& x);  // numerators only
    void LcmWithInt64(int64_t n);

    // New values; self unchanged unless said.
    TSmartArv GetNumerator() const;
    TSmartArv GetDenominator() const;
    // Returns the integer part (truncated toward zero) and leaves in self
    // |numerator mod denominator| / denominator.
    TSmartArv ExtractIntegerPart();
    TSmartArv Reciprocal() const;  // 0 raises division by zero
    TSmartArv TruncateDecimals(int n) const;
    TSmartArv RoundDecimals(int n) const;
    int64_t GetGcd(const TSmartArv& x) const;
    int64_t GetLcm(const TSmartArv& x) const;

    // The exact decimal text with DecimalSeparator(); raises code 1 when the
    // expansion does not end.
    std::string ToDecimalString() const;
};

}  // namespace kolvik
