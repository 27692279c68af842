/*
 * Does exact arithmetic on integers and on fractions held in two int64_t fields, raising
 * EArithmException where a result would leave the range instead of letting it wrap. The static
 * checked operations carry the rest: the in-place methods test both operands with CheckFields,
 * compute through CheckedMul, Lcm and the like, store, and reduce with Normalize. Methods that
 * give a new value mostly work on a copy or on local integers. Text is read by CreateFromText and
 * written by ToDecimalString, which RoundDecimals builds on. Int64Min is refused as an operand
 * nearly everywhere, so that signs can be flipped freely.
 */
#include "model/Arithmetic.h"

#include <cstddef>
#include <limits>

#include "model/AvaldisConsts.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The one value whose negation does not fit int64_t. Refusing it keeps the range symmetric, and
// the plain unary minus used on checked values further down depends on that.
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

[[noreturn]] void RaiseOverflow()
{
    RaiseArithm(EArithmException::Overflow, 67);
}

[[noreturn]] void RaiseDivisionByZero()
{
    RaiseArithm(EArithmException::DivisionByZero, 70);
}

// |x| without leaving the unsigned range (|-2^63| = 2^63 fits).
uint64_t Magnitude(int64_t x)
{
    return x < 0 ? uint64_t{0} - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
}

int64_t Negated(int64_t x)
{
    if (x == Int64Min) {
        RaiseOverflow();
    }
    return -x;
}

uint64_t MagnitudeGcd(uint64_t u, uint64_t v)
{
    // Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6), (6, 0) and gives 6. With one
    // argument 0 the other is returned, and two zeros give 0.
    while (v != 0) {
        const uint64_t r = u % v;
        u = v;
        v = r;
    }
    return u;
}

// The fields are public, so a value may hold what no operation produces.
// Operations that divide by the denominator or negate a field check first.
void CheckFields(const TSmartArv& x)
{
    if (x.Numerator == Int64Min || x.Denominator == Int64Min) {
        RaiseOverflow();
    }
    if (x.Denominator == 0) {
        RaiseDivisionByZero();
    }
}

// (a * b) mod m for m < 2^63, without a wider integer type.
uint64_t MulMod(uint64_t a, uint64_t b, uint64_t m)
{
    uint64_t result = 0;
    // With a and result below m < 2^63, the sums result + a and a + a stay below 2^64 and cannot
    // wrap. For 5 * 3 mod 7 the result goes 5, then (5 + 3) % 7 = 1.
    a %= m;
    while (b != 0) {
        if (b & 1) {
            result = (result + a) % m;
        }
        a = (a + a) % m;
        b >>= 1;
    }
    return result;
}

uint64_t PowMod(uint64_t base, uint64_t e, uint64_t m)
{
    uint64_t result = 1 % m;
    base %= m;
    while (e != 0) {
        if (e & 1) {
            result = MulMod(result, base, m);
        }
        base = MulMod(base, base, m);
        e >>= 1;
    }
    return result;
}

// Miller-Rabin for an odd m > 37; these bases decide every m below 2^64.
bool MillerRabin(uint64_t m)
{
    // Splits m - 1 into d * 2^s with d odd; for m = 2021 that is 505 * 2^2.
    uint64_t d = m - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (uint64_t a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        uint64_t x = PowMod(a, d, m);
        if (x == 1 || x == m - 1) {
            continue;
        }
        bool composite = true;
        // Squares at most s - 1 times in search of m - 1. A prime reaches 1 or m - 1 on this path
        // for every base, so one base that misses both proves m composite.
        for (int i = 1; i < s; ++i) {
            x = MulMod(x, x, m);
            if (x == m - 1) {
                composite = false;
                break;
            }
        }
        if (composite) {
            return false;
        }
    }
    return true;
}

// A signed decimal integer: an optional sign and at least one digit.
int64_t ParseInt64OrOverflow(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        RaiseOverflow();
    }
    int64_t value = 0;
    for (char c : text) {
        // Malformed text raises the same Overflow error as a number that is too large, so callers
        // cannot tell the two apart.
        if (c < '0' || c > '9') {
            RaiseOverflow();
        }
        // The checked steps never yield Int64Min, so the negation below fits; for the same reason
        // the text of -2^63 itself raises.
        value = TSmartArv::CheckedAdd(TSmartArv::CheckedMul(value, 10), c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::string ArithmMessageText(int msgIndex)
{
    return Msg(msgIndex);
}

void RaiseArithm(int32_t code, int msgIndex)
{
    throw EArithmException(code, ArithmMessageText(msgIndex));
}

// ---- Checked integer operations ----

int64_t TSmartArv::CheckedAdd(int64_t a, int64_t b)
{
    int64_t r = 0;
    // Refuses Int64Min as an operand even where the sum would fit, and as a result too, though the
    // builtin sees no overflow there.
    if (a == Int64Min || b == Int64Min || __builtin_add_overflow(a, b, &r) || r == Int64Min) {
        RaiseOverflow();
    }
    return r;
}

int64_t TSmartArv::CheckedSub(int64_t a, int64_t b)
{
    int64_t r = 0;
    if (a == Int64Min || b == Int64Min || __builtin_sub_overflow(a, b, &r) || r == Int64Min) {
        RaiseOverflow();
    }
    return r;
}

int64_t TSmartArv::CheckedInc(int64_t a)
{
    if (a == ArvUpperBound || a == Int64Min) {
        RaiseOverflow();
    }
    return a + 1;
}

int64_t TSmartArv::CheckedMul(int64_t a, int64_t b)
{
    if (a == 0) {
        return 0;
    }
    int64_t r = 0;
    if (a == Int64Min || b == Int64Min || __builtin_mul_overflow(a, b, &r) || r == Int64Min) {
        RaiseOverflow();
    }
    return r;
}

int64_t TSmartArv::IntPower(int64_t base, int64_t e)
{
    if (e < 0) {
        RaiseArithm(EArithmException::BadExponent, 69);
    }
    // Power treats 0 to the power 0 differently: it returns 1 and does not come here for that
    // case.
    if (base == 0 && e == 0) {
        RaiseArithm(EArithmException::Overflow, 400);
    }
    if (base == Int64Min) {
        RaiseOverflow();
    }
    if (base == 0) {
        return 0;
    }
    if (e == 0 || base == 1) {
        return 1;
    }
    // The bases 0, 1 and -1 are settled before the loop, so a huge exponent is harmless for them
    // and the loop can count on |base| >= 2.
    if (base == -1) {
        return (e & 1) ? -1 : 1;
    }
    // Square and multiply. |base| >= 2, so a square that leaves the range is
    // only taken when a higher exponent bit follows, and then the result
    // itself would leave the range: the failures match repeated multiplication.
    int64_t result = 1;
    int64_t square = base;
    while (true) {
        if (e & 1) {
            result = CheckedMul(result, square);
        }
        // The exponent is shifted and tested before the next squaring. For 10^18 the result is
        // complete as 10^2 * 10^16; squaring 10^16 once more would raise an overflow for a value
        // that fits.
        e >>= 1;
        if (e == 0) {
            return result;
        }
        square = CheckedMul(square, square);
    }
}

int64_t TSmartArv::Gcd(int64_t a, int64_t b)
{
    // The result is never negative, and two zeros give 0. Int64Min paired with 0 or itself has the
    // divisor 2^63, which int64_t cannot hold, so that raises.
    const uint64_t g = MagnitudeGcd(Magnitude(a), Magnitude(b));
    if (g > static_cast<uint64_t>(ArvUpperBound)) {
        RaiseOverflow();
    }
    return static_cast<int64_t>(g);
}

int64_t TSmartArv::Lcm(int64_t a, int64_t b)
{
    const int64_t g = Gcd(a, b);
    if (g == 0) {
        RaiseDivisionByZero();  // Lcm(0, 0)
    }
    // Dividing before multiplying keeps the intermediate value no larger than the result. The
    // signs are kept, so Lcm(-4, 6) is -2 * 6 = -12; Add and Sub divide this by each denominator,
    // which brings the signs out right.
    return CheckedMul(a / g, b);
}

bool TSmartArv::IsPrime(int64_t n)
{
    const uint64_t m = Magnitude(n);
    if (m < 2) {
        return false;
    }
    for (uint64_t p : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (m % p == 0) {
            return m == p;
        }
    }
    // A composite with no prime factor up to 37 is at least 41 * 41 = 1681, so anything smaller is
    // prime here. What goes on to MillerRabin is odd and above 37, as it requires.
    if (m < 41 * 41) {
        return true;
    }
    return MillerRabin(m);
}

int64_t TSmartArv::FactorMultiplicity(int64_t p, int64_t n)
{
    uint64_t a = Magnitude(n);
    const uint64_t b = Magnitude(p);
    // Without this the loop would not end for n = 0 or p = 1 or -1, and p = 0 would divide by
    // zero. Signs are ignored: 2 in -40 gives 3 (40, 20, 10, 5).
    if (b < 2 || a < 2) {
        return 0;
    }
    int64_t count = 0;
    while (a % b == 0) {
        a /= b;
        ++count;
    }
    return count;
}

// ---- Constructors ----

TSmartArv TSmartArv::CreateFromInt64(int64_t n)
{
    if (n == Int64Min) {
        RaiseOverflow();
    }
    TSmartArv r;
    r.Numerator = n;
    return r;
}

TSmartArv TSmartArv::CreateFromText(std::string_view text)
{
    // The common text, digits with at most one separator and at most 18
    // digits in all, read in one pass: neither part can leave the range.
    {
        const char separator = DecimalSeparator();
        size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
        const bool negative = i == 1;
        int64_t numerator = 0;
        int64_t denominator = 1;
        int digits = 0;
        bool afterSeparator = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                // Leading zeros count as digits too. The nineteenth digit leaves the loop before
                // the end of the text, which sends the whole text to the checked path below.
                if (++digits > 18) {
                    break;
                }
                numerator = numerator * 10 + (c - '0');
                denominator *= afterSeparator ? 10 : 1;
            } else if (c == separator && !afterSeparator) {
                afterSeparator = true;
            } else {
                break;
            }
        }
        // Reaching the end means that every character was accepted; asking for a digit keeps out
        // an empty text and a lone "-". With a comma as separator "-2,50" is read as 250 over 100
        // and becomes -5/2.
        if (i == text.size() && digits > 0) {
            TSmartArv r;
            r.Numerator = negative ? -numerator : numerator;
            r.Denominator = denominator;
            // Normalize leaves a zero alone, so 0,00 keeps the denominator 100 and with it the
            // number of places written.
            if (denominator != 1) {
                r.Normalize();
            }
            return r;
        }
    }
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::string rest(text);
    int64_t denominator = 1;
    const auto p = rest.find(DecimalSeparator());
    if (p != std::string::npos) {
        // One factor of 10 for each character after the separator; 19 places raise an overflow
        // even when the digits are all zeros.
        denominator = IntPower(10, static_cast<int64_t>(rest.size() - p - 1));
        rest.erase(p, 1);
    }
    // Just the first separator was removed, so a second one is met here as a character that is no
    // digit and raises.
    int64_t numerator = ParseInt64OrOverflow(rest);
    if (negative) {
        numerator = -numerator;
    }
    TSmartArv r;
    r.Numerator = numerator;
    r.Denominator = denominator;
    r.Normalize();
    return r;
}

// ---- Tests ----

bool TSmartArv::IsInteger() const
{
    return Denominator == 1 || Denominator == -1;
}

bool TSmartArv::IsProperFraction() const
{
    // Compared unsigned and by magnitude, so -2/3 is proper, and 0/5 as well. A value such as 3/3
    // is neither proper nor improper.
    return Denominator > 1 && Magnitude(Numerator) < static_cast<uint64_t>(Denominator);
}

bool TSmartArv::IsImproperFraction() const
{
    return Denominator > 1 && Magnitude(Numerator) > static_cast<uint64_t>(Denominator);
}

bool TSmartArv::IsNegative() const
{
    return (Numerator < 0 && Denominator > 0) || (Numerator > 0 && Denominator < 0);
}

bool TSmartArv::IsFiniteDecimal() const
{
    if (Numerator == 0) {
        return true;
    }
    if (Denominator == 0) {
        return false;
    }
    // The value terminates exactly when its reduced denominator has no prime
    // factor other than 2 and 5.
    uint64_t d = Magnitude(Denominator);
    // Reducing first matters: 3/6 has the factor 3 in its denominator but is 1/2 and terminates,
    // while 1/6 keeps the 3 and does not.
    d /= MagnitudeGcd(Magnitude(Numerator), d);
    while (d % 2 == 0) {
        d /= 2;
    }
    while (d % 5 == 0) {
        d /= 5;
    }
    return d == 1;
}

// ---- Comparison ----

int TSmartArv::Compare(const TSmartArv& x) const
{
    CheckFields(*this);
    CheckFields(x);
    // Different signs and zeros are settled from the numerators alone, without arithmetic that
    // might overflow.
    if (Numerator > 0 && x.Numerator <= 0) {
        return 1;
    }
    if (Numerator == 0 && x.Numerator < 0) {
        return 1;
    }
    if (Numerator < 0 && x.Numerator >= 0) {
        return -1;
    }
    if (Numerator == 0 && x.Numerator > 0) {
        return -1;
    }
    if (Numerator == 0 && x.Numerator == 0) {
        return 0;
    }
    if (Denominator != 1 || x.Denominator != 1) {
        // Subtracts on a copy and takes the sign of the difference: 1/2 against 2/3 gives 3/6 -
        // 4/6, so -1. The common denominator can leave the range, in which case the comparison
        // raises Overflow.
        TSmartArv d = *this;
        d.Sub(x);
        return d.Numerator > 0 ? 1 : (d.Numerator < 0 ? -1 : 0);
    }
    return Numerator > x.Numerator ? 1 : (Numerator < x.Numerator ? -1 : 0);
}

int TSmartArv::CompareInt64(int64_t n) const
{
    return Compare(CreateFromInt64(n));
}

// ---- Arithmetic in place ----

void TSmartArv::Normalize()
{
    if (Numerator == 0 || Denominator == 0) {
        return;
    }
    // The divisor is positive, so the signs stay in the fields where they were: 2/-4 becomes 1/-2.
    const int64_t g = Gcd(Numerator, Denominator);  // >= 1 here
    Numerator /= g;
    Denominator /= g;
}

void TSmartArv::Add(const TSmartArv& x)
{
    CheckFields(*this);
    CheckFields(x);
    if (x.Numerator == 0) {
        return;
    }
    if (Numerator == 0) {
        Numerator = x.Numerator;
        Denominator = x.Denominator;
        return;
    }
    // For 1/6 + 1/4 the common denominator is 12, the parts are 2 and 3, and the sum is 5/12.
    // Everything that can raise runs before the first field is stored, so a failure leaves this
    // value unchanged, and x may be this same object.
    const int64_t l = Lcm(Denominator, x.Denominator);
    const int64_t a = CheckedMul(l / Denominator, Numerator);
    const int64_t b = CheckedMul(l / x.Denominator, x.Numerator);
    Numerator = CheckedAdd(a, b);
    // Normalize does not touch a zero, so the denominator is set to 1 here when the terms cancel:
    // 1/2 + -1/2 gives 0/1 and not 0/2.
    Denominator = Numerator == 0 ? 1 : l;
    Normalize();
}

void TSmartArv::AddInt64(int64_t n)
{
    Add(CreateFromInt64(n));
}

void TSmartArv::Sub(const TSmartArv& x)
{
    CheckFields(*this);
    CheckFields(x);
    if (x.Numerator == 0) {
        return;
    }
    if (Numerator == 0) {
        // CheckFields has ruled out Int64Min, so the plain minus fits.
        Numerator = -x.Numerator;
        Denominator = x.Denominator;
        return;
    }
    const int64_t l = Lcm(Denominator, x.Denominator);
    const int64_t a = CheckedMul(l / Denominator, Numerator);
    const int64_t b = CheckedMul(l / x.Denominator, x.Numerator);
    Numerator = CheckedSub(a, b);
    Denominator = Numerator == 0 ? 1 : l;
    Normalize();
}

void TSmartArv::SubInt64(int64_t n)
{
    Sub(CreateFromInt64(n));
}

void TSmartArv::Mul(const TSmartArv& x)
{
    CheckFields(*this);
    CheckFields(x);
    if (Numerator == 0 || x.Numerator == 0) {
        *this = TSmartArv();
        return;
    }
    // Both products are computed before storing, so an overflow leaves self
    // unchanged.
    const int64_t n = CheckedMul(x.Numerator, Numerator);
    const int64_t d = CheckedMul(x.Denominator, Denominator);
    Numerator = n;
    Denominator = d;
    Normalize();
}

void TSmartArv::MulInt64(int64_t n)
{
    Mul(CreateFromInt64(n));
}

void TSmartArv::Divide(const TSmartArv& x)
{
    CheckFields(*this);
    CheckFields(x);
    if (x.Numerator == 0) {
        RaiseDivisionByZero();
    }
    if (Numerator == 0) {
        *this = TSmartArv();
        return;
    }
    // Multiplies by the reciprocal crosswise: 1/2 divided by -3/4 gives 4 over -6, the sign moves
    // to the numerator, and Normalize makes it -2/3.
    int64_t n = CheckedMul(x.Denominator, Numerator);
    int64_t d = CheckedMul(x.Numerator, Denominator);
    if (d < 0) {  // CheckedMul never yields -2^63, so both negate safely
        n = -n;
        d = -d;
    }
    Numerator = n;
    Denominator = d;
    Normalize();
}

void TSmartArv::Power(const TSmartArv& x)
{
    CheckFields(*this);
    CheckFields(x);
    if (!x.IsInteger()) {
        RaiseArithm(EArithmException::BadExponent, 69);
    }
    // IsInteger also accepts the denominator -1, and the exponent is then the negated numerator.
    int64_t e = x.Denominator == 1 ? x.Numerator : -x.Numerator;
    TSmartArv r = *this;
    if (e < 0) {
        // (2/3)^-2 becomes (3/2)^2 = 9/4. Zero to a negative power raises DivisionByZero here. The
        // work is done on a copy, so this value survives a failure.
        r.Invert();
        e = -e;
    }
    if (e == 0) {
        r = CreateFromInt64(1);  // 0 to the power 0 is 1 here
    } else if (e >= 2) {
        if (r.Numerator == 0) {
            r = TSmartArv();
        } else {
            // A reduced value stays reduced when both parts are raised, and
            // the parts overflow exactly when repeated multiplication would.
            r.Normalize();
            const int64_t n = IntPower(r.Numerator, e);
            const int64_t d = IntPower(r.Denominator, e);
            r.Numerator = n;
            r.Denominator = d;
        }
    }
    *this = r;
}

void TSmartArv::Negate()
{
    // A sign held in the denominator is removed there, so 1/-2 becomes 1/2; otherwise the
    // numerator changes sign.
    if (Numerator >= 0 && Denominator < 0) {
        Denominator = Negated(Denominator);
    } else {
        Numerator = Negated(Numerator);
    }
}

void TSmartArv::Abs()
{
    if (IsNegative()) {
        Negate();
    }
}

void TSmartArv::Invert()
{
    CheckFields(*this);
    if (Numerator == 0) {
        RaiseDivisionByZero();
    }
    int64_t n = Denominator;
    int64_t d = Numerator;
    if (d < 0) {  // keep the sign in the numerator
        n = -n;
        d = -d;
    }
    Numerator = n;
    Denominator = d;
    Normalize();
}

void TSmartArv::GcdWith(const TSmartArv& x)
{
    // The denominators take no part, and this value keeps its own; the same holds for the two Lcm
    // methods below.
    Numerator = Gcd(Numerator, x.Numerator);
}

void TSmartArv::LcmWith(const TSmartArv& x)
{
    Numerator = Lcm(Numerator, x.Numerator);
}

void TSmartArv::LcmWithInt64(int64_t n)
{
    Numerator = Lcm(Numerator, n);
}

// ---- New values ----

TSmartArv TSmartArv::GetNumerator() const
{
    return CreateFromInt64(Numerator);
}

TSmartArv TSmartArv::GetDenominator() const
{
    return CreateFromInt64(Denominator);
}

TSmartArv TSmartArv::ExtractIntegerPart()
{
    CheckFields(*this);
    // Changes this value as well as returning one: 17/5 returns 3 and leaves 2/5, and -17/5
    // returns -3 and leaves 2/5.
    const TSmartArv whole = CreateFromInt64(Numerator / Denominator);
    const int64_t rest = Numerator % Denominator;
    Numerator = rest < 0 ? -rest : rest;
    return whole;
}

TSmartArv TSmartArv::Reciprocal() const
{
    TSmartArv r = *this;
    r.Invert();
    return r;
}

TSmartArv TSmartArv::TruncateDecimals(int n) const
{
    // Meant for values >= 0; a negative value is cut toward zero.
    CheckFields(*this);
    const bool negative = IsNegative();
    const int64_t num = static_cast<int64_t>(Magnitude(Numerator));
    const int64_t den = static_cast<int64_t>(Magnitude(Denominator));
    int64_t value = num / den;
    int64_t remainder = num % den;
    int64_t scale = 1;
    // Long division, one decimal a turn: 7/8 with n = 2 gives the digits 8 and 7 and the scale
    // 100, so 87/100. It stops early at remainder 0, so an exact decimal needs no further scaling.
    for (int i = 0; i < n && remainder != 0; ++i) {
        remainder = CheckedMul(remainder, 10);
        value = CheckedAdd(CheckedMul(value, 10), remainder / den);
        remainder %= den;
        scale = CheckedMul(scale, 10);
    }
    TSmartArv r;
    r.Numerator = negative ? -value : value;
    r.Denominator = scale;
    r.Normalize();
    return r;
}

TSmartArv TSmartArv::RoundDecimals(int n) const
{
    // Meant for values >= 0 and n >= 0; a negative value is rounded by its
    // magnitude (half away from zero), a negative n counts as 0.
    if (n < 0) {
        n = 0;
    }
    // Rounding works on the decimal text, so a value without a finite decimal, such as 1/3, raises
    // InfiniteDecimal instead of being rounded.
    std::string t = ToDecimalString();
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) {
        t.erase(0, 1);
    }
    const auto p = t.find(DecimalSeparator());
    if (p == std::string::npos || t.size() - p - 1 <= static_cast<size_t>(n)) {
        return Clone();
    }
    int64_t q = 0;
    const std::string digits = t.substr(0, p) + t.substr(p + 1, static_cast<size_t>(n));
    for (char c : digits) {
        q = CheckedAdd(CheckedMul(q, 10), c - '0');
    }
    // The first dropped digit alone decides. For -2,345 and n = 2 the kept digits are 234, the 5
    // lifts them to 235, and -235/100 reduces to -47/20.
    if (t[p + 1 + static_cast<size_t>(n)] >= '5') {
        q = CheckedInc(q);
    }
    TSmartArv r;
    r.Numerator = negative ? -q : q;
    r.Denominator = IntPower(10, n);
    r.Normalize();
    return r;
}

int64_t TSmartArv::GetGcd(const TSmartArv& x) const
{
    return Gcd(Numerator, x.Numerator);
}

int64_t TSmartArv::GetLcm(const TSmartArv& x) const
{
    return Lcm(Numerator, x.Numerator);
}

// ---- Text ----

std::string TSmartArv::ToDecimalString() const
{
    CheckFields(*this);
    if (!IsFiniteDecimal()) {
        RaiseArithm(EArithmException::InfiniteDecimal, 68);
    }
    TSmartArv v = *this;
    v.Normalize();  // a zero keeps its denominator: 0/100 prints as 0,00
    int64_t n = static_cast<int64_t>(Magnitude(v.Numerator));
    int64_t d = static_cast<int64_t>(Magnitude(v.Denominator));
    const int64_t p5 = FactorMultiplicity(5, d);
    const int64_t p2 = FactorMultiplicity(2, d);
    // Raises the smaller of the two exponents to the larger, which makes the denominator a power
    // of ten: 3/40 has 2^3 * 5, is widened by 25, and becomes 75/1000.
    if (p5 < p2) {
        const int64_t f = IntPower(5, p2 - p5);
        n = CheckedMul(n, f);
        d = CheckedMul(d, f);
    } else if (p2 < p5) {
        const int64_t f = IntPower(2, p5 - p2);
        n = CheckedMul(n, f);
        d = CheckedMul(d, f);
    }
    const size_t k = static_cast<size_t>(p2 > p5 ? p2 : p5);
    std::string s = std::to_string(n);
    if (k >= 1) {
        // Pads with zeros so that a digit stands before the separator: 75 with k = 3 becomes 0075
        // and then 0,075.
        if (k >= s.size()) {
            s.insert(0, k + 1 - s.size(), '0');
        }
        s.insert(s.size() - k, 1, DecimalSeparator());
    }
    // The digits were made from magnitudes, so the sign is added last from the untouched value; a
    // zero gets none.
    if (IsNegative()) {
        s.insert(0, 1, '-');
    }
    return s;
}

}  // namespace kolvik
