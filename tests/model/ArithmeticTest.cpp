/*
 * Checks TSmartArv, an exact fraction held in the fields Numerator and Denominator, from its
 * checked int64 operations through text conversion, tests and comparison up to fraction
 * arithmetic, powers and rounding. Most tests are tables: Q builds an operand, the operation runs,
 * and ExpectFields compares the stored pair, so a right value in an unreduced form still fails.
 * Failures go through ArithmCode, which turns a raised EArithmException into its code so that it
 * can stand in a table too. The decimal separator is process-wide state; a test that needs another
 * one holds a SeparatorGuard while it runs.
 */
#include "model/Arithmetic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/AvaldisConsts.h"

namespace kolvik {
namespace {

// This is 2^63-1. Results are held to the symmetric range -Max..Max, so that negating a result
// cannot overflow.
constexpr int64_t Max = 9223372036854775807;
// One below -Max: it fits int64_t but lies outside the range allowed for results, so it serves as
// an extreme operand.
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

TSmartArv Q(int64_t n, int64_t d = 1)
{
    // The fields are set directly, with no reducing and no moving of signs. Rows such as Q(3, 6),
    // Q(2, -3) or Q(0, 100) rely on reaching the tested method exactly as written.
    TSmartArv r;
    r.Numerator = n;
    r.Denominator = d;
    return r;
}

// Checks the exact fields, not just the value.
void ExpectFields(const TSmartArv& x, int64_t n, int64_t d)
{
    EXPECT_EQ(x.Numerator, n);
    EXPECT_EQ(x.Denominator, d);
}

// Runs f and returns the code of the EArithmException it raised, -1 if none.
int ArithmCode(const std::function<void()>& f, std::string* message = nullptr)
{
    // The result of f is dropped, and message is written only when an EArithmException comes.
    // Another exception type passes through and fails the test. The value -1 cannot be mixed up
    // with the codes 0 to 3 expected here.
    try {
        f();
    } catch (const EArithmException& e) {
        if (message) {
            *message = e.Message();
        }
        return e.Code;
    }
    return -1;
}

// Fixes the separator for a test and restores the default afterwards.
class SeparatorGuard {
public:
    // The destructor sets the comma, not the separator found at construction, so guards do not
    // nest. It also runs when the test leaves early, which keeps later tests on the comma.
    explicit SeparatorGuard(char c) { SetDecimalSeparator(c); }
    ~SeparatorGuard() { SetDecimalSeparator(','); }
};

TEST(SmartArvChecked, OverflowAtTheSymmetricBounds)
{
    using S = TSmartArv;
    EXPECT_EQ(ArithmCode([] { S::CheckedAdd(Max, 1); }), 0);
    EXPECT_EQ(ArithmCode([] { S::CheckedSub(-Max, 1); }), 0);  // -2^63 counts as overflow
    // 2^32 * 2^31 = 2^63, one more than Max; the next line has the same product with a minus sign,
    // which int64_t could hold but the symmetric range excludes.
    EXPECT_EQ(ArithmCode([] { S::CheckedMul(4294967296, 2147483648); }), 0);
    EXPECT_EQ(ArithmCode([] { S::CheckedMul(-4294967296, 2147483648); }), 0);  // exactly -2^63
    EXPECT_EQ(ArithmCode([] { S::CheckedInc(Max); }), 0);
    EXPECT_EQ(ArithmCode([] { S::CheckedSub(-1, Max); }), 0);                   // -2^63
    EXPECT_EQ(ArithmCode([] { S::CheckedSub(0, Int64Min); }), 0);
    // The sum would be -Max, an allowed result, so the refusal here comes from the operand
    // Int64Min itself.
    EXPECT_EQ(ArithmCode([] { S::CheckedAdd(Int64Min, 1); }), 0);

    EXPECT_EQ(S::CheckedAdd(-Max + 1, -1), -Max);
    EXPECT_EQ(S::CheckedAdd(Max, -Max), 0);
    EXPECT_EQ(S::CheckedSub(Max, Max), 0);
    EXPECT_EQ(S::CheckedSub(-1, Max - 1), -Max);
    // 3037000499 is the largest integer whose square fits in int64_t; the IntPower test squares
    // 3037000500 and expects overflow.
    EXPECT_EQ(S::CheckedMul(-3037000499, 3037000499), -9223372030926249001);
    EXPECT_EQ(S::CheckedInc(-1), 0);
    // A zero factor gives 0 even beside Int64Min, although CheckedSub refuses that same operand
    // next to a zero.
    for (int64_t b : {int64_t{0}, Max, -Max, Int64Min}) {
        EXPECT_EQ(S::CheckedMul(0, b), 0);
    }
}

TEST(SmartArvChecked, OverflowMessageIsTheGeneralText)
{
    std::string message;
    EXPECT_EQ(ArithmCode([] { TSmartArv::CheckedAdd(Max, Max); }, &message), 0);
    EXPECT_EQ(message, "Aritmeetiline ületäitumine - tekivad liiga suured arvud");
}

TEST(SmartArvChecked, IntPower)
{
    using S = TSmartArv;
    // 2^62 is the largest power of two in range, and 3^39 and 10^18 below are the largest powers
    // of their bases: one more factor overflows.
    EXPECT_EQ(S::IntPower(2, 62), int64_t{1} << 62);
    EXPECT_EQ(S::IntPower(-2, 61), -(int64_t{1} << 61));
    EXPECT_EQ(S::IntPower(3, 39), 4052555153018976267);
    EXPECT_EQ(S::IntPower(10, 18), 1000000000000000000);
    EXPECT_EQ(S::IntPower(0, 5), 0);
    EXPECT_EQ(S::IntPower(5, 0), 1);
    EXPECT_EQ(S::IntPower(7, 1), 7);
    EXPECT_EQ(ArithmCode([] { S::IntPower(2, 63); }), 0);
    EXPECT_EQ(ArithmCode([] { S::IntPower(-2, 63); }), 0);  // -2^63
    EXPECT_EQ(ArithmCode([] { S::IntPower(10, 19); }), 0);
    EXPECT_EQ(ArithmCode([] { S::IntPower(3037000500, 2); }), 0);

    std::string message;
    // Code 0 covers more than overflow, so the message has to tell the two apart. TSmartArv::Power
    // differs from IntPower here: its table expects 0^0 to be 1.
    EXPECT_EQ(ArithmCode([] { S::IntPower(0, 0); }, &message), 0);
    EXPECT_EQ(message, "Null astmes null");
    EXPECT_EQ(ArithmCode([] { S::IntPower(2, -1); }, &message), 2);
    EXPECT_EQ(message, "Astendaja peab olema mittenegatiivne täisarv");
}

TEST(SmartArvChecked, HugeExponentsFinishAtOnce)
{
    using S = TSmartArv;
    // A loop with one multiplication per unit of the exponent would need about 10^12 steps, so the
    // time limit below fails it. Bases 0, 1 and -1 matter because they do not overflow and so give
    // such a loop no early end.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(S::IntPower(1, 999999999999), 1);
    EXPECT_EQ(S::IntPower(-1, 999999999999), -1);
    // Max is odd, so Max - 1 is even and the sign disappears; the odd exponent in the line above
    // keeps it.
    EXPECT_EQ(S::IntPower(-1, Max - 1), 1);
    EXPECT_EQ(S::IntPower(0, Max), 0);
    EXPECT_EQ(ArithmCode([] { S::IntPower(2, Max); }), 0);
    TSmartArv one = Q(1);
    one.Power(Q(999999999999));
    ExpectFields(one, 1, 1);
    TSmartArv minusOne = Q(-1);
    // The exponent is negative and odd: the reciprocal of -1 is -1 again, and the sign must end in
    // the numerator.
    minusOne.Power(Q(-999999999999));
    ExpectFields(minusOne, -1, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(SmartArvChecked, GcdLcm)
{
    using S = TSmartArv;
    EXPECT_EQ(S::Gcd(12, -18), 6);
    EXPECT_EQ(S::Gcd(-7, 0), 7);
    EXPECT_EQ(S::Gcd(0, 0), 0);
    // The magnitude 2^63 does not fit in int64_t, yet the result 2 does, so the operand is
    // accepted. With 0 as the other operand the result would be 2^63 itself, and that is refused.
    EXPECT_EQ(S::Gcd(Int64Min, 6), 2);
    EXPECT_EQ(ArithmCode([] { S::Gcd(Int64Min, 0); }), 0);  // 2^63 is out of range
    EXPECT_EQ(S::Lcm(4, 6), 12);
    // Gcd drops signs, but Lcm gives a negative result when one operand is negative.
    EXPECT_EQ(S::Lcm(-4, 6), -12);
    EXPECT_EQ(S::Lcm(0, 5), 0);
    // Two zeros raise code 3, the code of a division by zero, while a single zero gives 0.
    EXPECT_EQ(ArithmCode([] { S::Lcm(0, 0); }), 3);
    // Neighbouring integers have no common factor, so their least common multiple is the full
    // product.
    EXPECT_EQ(ArithmCode([] { S::Lcm(Max, Max - 1); }), 0);
}

TEST(SmartArvChecked, IsPrime)
{
    struct Case {
        int64_t n;
        bool prime;
    };
    // Negative numbers are judged by magnitude. Near 2^63 a trial division would run to about
    // 3*10^9, and 3037000493^2 shows its factor only there, so the time limit calls for a faster
    // method. The pseudoprime rows catch one that tests too few bases.
    const std::vector<Case> cases = {
        {0, false}, {1, false}, {-1, false}, {2, true}, {3, true}, {4, false}, {-7, true},
        {91, false}, {1681, false}, {1679, false}, {1693, true},
        {4294967298, false},                   // 2^32 + 2
        {4294967291, true},                    // largest prime below 2^32
        {4295098369, false},                   // 65537^2
        {3215031751, false},                   // strong pseudoprime to bases 2, 3, 5, 7
        {3825123056546413051, false},          // strong pseudoprime to bases 2..23
        {9223372036854775783, true},           // largest prime below 2^63
        {-9223372036854775783, true},
        {9223371994482243049, false},          // 3037000493^2
        {Max, false}, {Int64Min, false},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto& c : cases) {
        EXPECT_EQ(TSmartArv::IsPrime(c.n), c.prime) << c.n;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(SmartArvChecked, FactorMultiplicity)
{
    using S = TSmartArv;
    EXPECT_EQ(S::FactorMultiplicity(2, 4294967296), 32);
    EXPECT_EQ(S::FactorMultiplicity(-2, -24), 3);
    // Dividing by 1 would go on without end and dividing by 0 is undefined, so both factors must
    // give 0 without entering a division loop.
    EXPECT_EQ(S::FactorMultiplicity(1, 8), 0);
    EXPECT_EQ(S::FactorMultiplicity(0, 8), 0);
    EXPECT_EQ(S::FactorMultiplicity(3, 1), 0);
    EXPECT_EQ(S::FactorMultiplicity(5, 7), 0);
    // Int64Min is -2^63, so all 63 factors of two are counted although its magnitude does not fit.
    EXPECT_EQ(S::FactorMultiplicity(2, Int64Min), 63);
}

TEST(SmartArvText, CreateFromText)
{
    struct Case {
        const char* text;
        int64_t n, d;
    };
    // Nonzero values come out reduced: "12,340" is 12340/1000 = 617/50. A zero keeps the power of
    // ten from its written places, so "0,00" is 0/100, and that is how ToDecimalString can give
    // "0,00" back.
    const std::vector<Case> cases = {
        {"12,340", 617, 50}, {"-0,5", -1, 2}, {"7", 7, 1}, {"0,00", 0, 100}, {"-12", -12, 1},
        {"0,125", 1, 8},     {"9223372036854775807", Max, 1}, {"-9223372036854775807", -Max, 1},
        {"0,000000000000000001", 1, 1000000000000000000},
        // up to 18 digits and beyond
        {"999999999999999999", 999999999999999999, 1}, {"1234567890,12345678", 61728394506172839, 50000000},
        {"1234567890,123456789", 1234567890123456789, 1000000000}, {"000000000000000000000007", 7, 1},
        {"5,", 5, 1}, {",5", 1, 2}, {"-,5", -1, 2}, {"-0,0", 0, 10}, {"--5", 5, 1}, {"+5", 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectFields(TSmartArv::CreateFromText(c.text), c.n, c.d);
    }
    // Malformed text and numbers too large share code 0. The last text has the value 10, but it is
    // refused because its digits without the separator make 10^19, which overflows before any
    // reduction could help.
    for (const char* bad : {"", "-", ",", "1a", "1.5", "1,2,3", " 1", "9223372036854775808",
                            "-9223372036854775808", "0,0000000000000000001", "x", "10,000000000000000000"}) {
        EXPECT_EQ(ArithmCode([bad] { TSmartArv::CreateFromText(bad); }), 0) << bad;
    }
}

TEST(SmartArvText, CreateFromTextReadsOnlyTheCurrentSeparator)
{
    SeparatorGuard dot('.');
    ExpectFields(TSmartArv::CreateFromText("2.5"), 5, 2);
    EXPECT_EQ(ArithmCode([] { TSmartArv::CreateFromText("2,5"); }), 0);
}

TEST(SmartArvText, ToDecimalString)
{
    struct Case {
        int64_t n, d;
        const char* text;
    };
    // The fraction need not be reduced: 6/4 prints as "1,5". The last row is 5^18/10^18, which
    // fills 18 decimal places.
    const std::vector<Case> cases = {
        {5, 2, "2,5"}, {1, 8, "0,125"}, {-3, 4, "-0,75"}, {7, 1, "7"}, {0, 100, "0,00"},
        {1, 40, "0,025"}, {0, 1, "0"}, {-1, 1000, "-0,001"}, {6, 4, "1,5"}, {123, 10, "12,3"},
        {1, 1 << 18, "0,000003814697265625"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Q(c.n, c.d).ToDecimalString(), c.text) << c.n << "/" << c.d;
    }
    // Code 1 means that no finite decimal exists; the next row has one, but it cannot be computed
    // in range, hence code 0.
    EXPECT_EQ(ArithmCode([] { Q(1, 3).ToDecimalString(); }), 1);
    EXPECT_EQ(ArithmCode([] { Q(3, int64_t{1} << 40).ToDecimalString(); }), 0);  // 5^40 overflows

    SeparatorGuard dot('.');
    EXPECT_EQ(Q(-5, 2).ToDecimalString(), "-2.5");
}

TEST(SmartArvTests, Predicates)
{
    EXPECT_TRUE(Q(7).IsInteger());
    // The value is zero, but it is stored as 0/100, and IsInteger goes by the denominator.
    EXPECT_FALSE(TSmartArv::CreateFromText("0,00").IsInteger());
    EXPECT_TRUE(Q(-3, 4).IsProperFraction());
    EXPECT_FALSE(Q(5, 4).IsProperFraction());
    EXPECT_TRUE(Q(-5, 4).IsImproperFraction());
    EXPECT_FALSE(Q(5).IsImproperFraction());
    EXPECT_TRUE(Q(-1, 2).IsNegative());
    // The sign comes from both fields together, so a minus in the denominator counts as well.
    EXPECT_TRUE(Q(1, -2).IsNegative());
    EXPECT_FALSE(Q(0).IsNegative());

    struct Case {
        int64_t n, d;
        bool finite;
    };
    // What counts is the denominator after reduction: 3/6 becomes 1/2 and 9/3072 becomes 3/1024,
    // both finite, while 1/6 keeps a factor of 3.
    const std::vector<Case> cases = {
        {0, 7, true}, {3, 40, true}, {1, 6, false}, {3, 6, true}, {7, 7, true},
        {1, 9223372036854775783, false},        // a huge prime denominator, at once
        {1, 7450580596923828125, true},         // 5^27
        {1, int64_t{1} << 62, true},
        {9, 3 * 1024, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Q(c.n, c.d).IsFiniteDecimal(), c.finite) << c.n << "/" << c.d;
    }
}

TEST(SmartArvCompare, Table)
{
    struct Case {
        TSmartArv a, b;
        int result;
    };
    const std::vector<Case> cases = {
        {Q(1, 3), Q(1, 3), 0},   {Q(-1, 2), Q(0), -1}, {Q(2), Q(3), -1},     {Q(0), Q(-5), 1},
        {Q(0), Q(0), 0},         {Q(1, 3), Q(1, 2), -1}, {Q(-1, 3), Q(-1, 2), 1}, {Q(Max), Q(-Max), 1},
        {Q(Max), Q(Max - 1), 1}, {Q(0, 100), Q(0), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Compare(c.b), c.result) << c.a.Numerator << "/" << c.a.Denominator;
        // Swapping the operands must flip the sign of the result, and equal values must stay 0.
        EXPECT_EQ(c.b.Compare(c.a), -c.result);
    }
    EXPECT_EQ(Q(5, 2).CompareInt64(2), 1);
    EXPECT_EQ(Q(4, 2).CompareAndFree(Q(2)), 0);
}

TEST(SmartArvArithmetic, Table)
{
    enum Op { Add, Sub, Mul, Div };
    struct Case {
        Op op;
        TSmartArv a, b;
        int64_t n, d;
    };
    // Results are reduced, carry their sign in the numerator and store zero as 0/1: 5/7 * 0/3
    // gives 0/1, and 3/4 divided by -3/8 gives -2/1.
    const std::vector<Case> cases = {
        {Add, Q(1, 2), Q(1, 3), 5, 6},   {Add, Q(0), Q(2, 3), 2, 3},   {Add, Q(2, 3), Q(0), 2, 3},
        {Add, Q(1, 6), Q(1, 3), 1, 2},   {Add, Q(-1, 2), Q(1, 2), 0, 1},
        {Sub, Q(1, 2), Q(1, 2), 0, 1},   {Sub, Q(0), Q(2, 3), -2, 3},  {Sub, Q(1, 4), Q(1, 6), 1, 12},
        {Mul, Q(-3, 4), Q(4, 3), -1, 1}, {Mul, Q(0), Q(5), 0, 1},      {Mul, Q(5, 7), Q(0, 3), 0, 1},
        {Div, Q(3, 4), Q(-3, 8), -2, 1}, {Div, Q(-1, 2), Q(-1, 4), 2, 1}, {Div, Q(0), Q(-7), 0, 1},
        {Div, Q(2, 3), Q(4, 9), 3, 2},
    };
    for (const auto& c : cases) {
        // The operations change the object they are called on, so each row works on a copy.
        TSmartArv r = c.a;
        switch (c.op) {
        case Add: r.Add(c.b); break;
        case Sub: r.Sub(c.b); break;
        case Mul: r.Mul(c.b); break;
        case Div: r.Divide(c.b); break;
        }
        SCOPED_TRACE(testing::Message() << "op " << c.op << " on " << c.a.Numerator << "/"
                                        << c.a.Denominator << " and " << c.b.Numerator << "/"
                                        << c.b.Denominator);
        ExpectFields(r, c.n, c.d);
    }
}

TEST(SmartArvArithmetic, Int64AndAndFreeForms)
{
    // The value runs through all the calls: 1/2, 3/2, -1/2, 2, then plus and minus 1/3 back to 2,
    // 3, 1/2 and at last (1/2)^-3 = 8. A wrong step therefore also shows in the later checks.
    TSmartArv r = Q(1, 2);
    r.AddInt64(1);
    ExpectFields(r, 3, 2);
    r.SubInt64(2);
    ExpectFields(r, -1, 2);
    r.MulInt64(-4);
    ExpectFields(r, 2, 1);
    r.AddAndFree(Q(1, 3));
    r.SubAndFree(Q(1, 3));
    r.MulAndFree(Q(3, 2));
    r.DivideAndFree(Q(6));
    ExpectFields(r, 1, 2);
    r.PowerAndFree(Q(-3));
    ExpectFields(r, 8, 1);
}

TEST(SmartArvArithmetic, FailuresLeaveSelfUnchanged)
{
    // Max - 1 is divisible by 3, so this fraction is unreduced on purpose. The comparison after
    // each failure thus also notices a reduction made before the exception.
    const TSmartArv big = Q(Max - 1, 3);
    struct Case {
        const char* what;
        std::function<void(TSmartArv&)> op;
        int code;
    };
    const std::vector<Case> cases = {
        {"add", [](TSmartArv& x) { x.Add(Q(Max - 1, 3)); }, 0},
        {"sub", [](TSmartArv& x) { x.Sub(Q(-Max + 1, 3)); }, 0},
        {"add lcm", [](TSmartArv& x) { x.Add(Q(1, Max)); }, 0},
        // nothing is cancelled crosswise before multiplying
        {"mul unreduced", [](TSmartArv& x) { x.Mul(Q(3, Max - 1)); }, 0},
        {"mul", [](TSmartArv& x) { x.Mul(Q(7)); }, 0},
        {"divide", [](TSmartArv& x) { x.Divide(Q(1, 7)); }, 0},
        {"divide by 0", [](TSmartArv& x) { x.Divide(Q(0)); }, 3},
        {"divide by 0,00", [](TSmartArv& x) { x.Divide(TSmartArv::CreateFromText("0,00")); }, 3},
        {"power", [](TSmartArv& x) { x.Power(Q(2)); }, 0},
        {"power by half", [](TSmartArv& x) { x.Power(Q(1, 2)); }, 2},
    };
    for (const auto& c : cases) {
        TSmartArv x = big;
        EXPECT_EQ(ArithmCode([&] { c.op(x); }), c.code) << c.what;
        ExpectFields(x, big.Numerator, big.Denominator);
    }
    std::string message;
    TSmartArv one = Q(1);
    EXPECT_EQ(ArithmCode([&] { one.Divide(Q(0)); }, &message), 3);
    EXPECT_EQ(message, "Nulliga jagamine");
}

TEST(SmartArvArithmetic, Power)
{
    struct Case {
        TSmartArv base, e;
        int64_t n, d;
    };
    // A negative exponent swaps the fields and keeps the sign on top: (-2/3)^-3 = -27/8.
    const std::vector<Case> cases = {
        {Q(0), Q(0), 1, 1},        {Q(2, 3), Q(-2), 9, 4},     {Q(-2, 3), Q(3), -8, 27},
        {Q(-2, 3), Q(-3), -27, 8}, {Q(5), Q(0), 1, 1},         {Q(5, 7), Q(1), 5, 7},
        {Q(0), Q(9), 0, 1},        {Q(2), Q(62), int64_t{1} << 62, 1},
        {Q(-1, 2), Q(-61), -(int64_t{1} << 61), 1},
        {Q(3), Q(-1, -1), 3, 1},   // exponent 1 stored as -1/-1
    };
    for (const auto& c : cases) {
        TSmartArv r = c.base;
        r.Power(c.e);
        SCOPED_TRACE(testing::Message() << c.base.Numerator << "/" << c.base.Denominator << " ^ "
                                        << c.e.Numerator);
        ExpectFields(r, c.n, c.d);
    }
    EXPECT_EQ(ArithmCode([] { Q(2).Power(Q(1, 2)); }), 2);
    EXPECT_EQ(ArithmCode([] { Q(2).Power(Q(63)); }), 0);
    // Here the denominator 2^63 overflows, not the numerator.
    EXPECT_EQ(ArithmCode([] { Q(1, 2).Power(Q(63)); }), 0);
    // Zero to a negative power is a division by zero, not 1/0.
    EXPECT_EQ(ArithmCode([] { Q(0).Power(Q(-1)); }), 3);
    EXPECT_EQ(ArithmCode([] { Q(0).Power(Q(-999999999999)); }), 3);
}

TEST(SmartArvArithmetic, SignOperations)
{
    TSmartArv x = Q(2, 3);
    x.Negate();
    ExpectFields(x, -2, 3);
    x.Abs();
    ExpectFields(x, 2, 3);
    TSmartArv y = Q(2, -3);  // a sign in the denominator is negated there
    y.Negate();
    ExpectFields(y, 2, 3);

    // Reciprocal and Invert keep the denominator positive.
    const TSmartArv r = Q(-2, 3).Reciprocal();
    ExpectFields(r, -3, 2);
    EXPECT_TRUE(r.IsNegative());
    EXPECT_EQ(r.Compare(Q(-1)), -1);
    EXPECT_EQ(r.ToDecimalString(), "-1,5");
    TSmartArv a = r;
    a.Abs();
    ExpectFields(a, 3, 2);
    // Invert reduces too: -4/6 turns into -6/4 and is stored as -3/2.
    TSmartArv inv = Q(-4, 6);
    inv.Invert();
    ExpectFields(inv, -3, 2);
    ExpectFields(Q(5).Reciprocal(), 1, 5);

    EXPECT_EQ(ArithmCode([] { Q(0).Reciprocal(); }), 3);
    EXPECT_EQ(ArithmCode([] { Q(0, 100).Invert(); }), 3);
    // The result would be 2^63, one above Max.
    EXPECT_EQ(ArithmCode([] { Q(Int64Min).Negate(); }), 0);
}

TEST(SmartArvValues, ExtractIntegerPartAndParts)
{
    struct Case {
        int64_t n, d, whole, restN;
    };
    // The whole part is cut towards zero and takes the sign, and x keeps an unsigned rest: -7/2
    // gives -3 and 1/2, read as a mixed number. Adding the two parts would give -5/2, not the old
    // value.
    for (const Case& c : std::vector<Case>{{7, 2, 3, 1}, {-7, 2, -3, 1}, {5, 1, 5, 0}, {1, 3, 0, 1}}) {
        TSmartArv x = Q(c.n, c.d);
        ExpectFields(x.ExtractIntegerPart(), c.whole, 1);
        ExpectFields(x, c.restN, c.d);
    }
    ExpectFields(Q(-3, 4).GetNumerator(), -3, 1);
    ExpectFields(Q(-3, 4).GetDenominator(), 4, 1);
    EXPECT_EQ(Q(12).GetGcd(Q(-18)), 6);
    EXPECT_EQ(Q(-4).GetLcm(Q(6)), -12);
    // One value goes through the chain: gcd(12, 18) = 6, gcd(6, 4) = 2, lcm(2, 3) = 6, lcm(6, -4)
    // = -12.
    TSmartArv g = Q(12);
    g.GcdWith(Q(18));
    ExpectFields(g, 6, 1);
    g.GcdWithAndFree(Q(4));
    ExpectFields(g, 2, 1);
    g.LcmWith(Q(3));
    ExpectFields(g, 6, 1);
    g.LcmWithInt64(-4);
    ExpectFields(g, -12, 1);
    EXPECT_EQ(ArithmCode([] { Q(0).LcmWithInt64(0); }), 3);
}

TEST(SmartArvValues, TruncateAndRoundDecimals)
{
    struct Case {
        TSmartArv x;
        int n;
        int64_t num, den;
    };
    // Digits are cut, not rounded: 99/100 to one place is 9/10. An integer comes back unchanged
    // even for 30 places, though 10^30 does not fit; 1/3 to 19 places has to fail.
    const std::vector<Case> truncate = {
        {Q(2, 3), 2, 33, 50}, {Q(1, 200), 4, 1, 200}, {Q(5), 3, 5, 1}, {Q(5), 30, 5, 1},
        {Q(7, 3), 1, 23, 10}, {Q(1, 3), 0, 0, 1},     {Q(99, 100), 1, 9, 10},
    };
    for (const auto& c : truncate) {
        SCOPED_TRACE(testing::Message() << "truncate " << c.x.Numerator << "/" << c.x.Denominator);
        ExpectFields(c.x.TruncateDecimals(c.n), c.num, c.den);
    }
    EXPECT_EQ(ArithmCode([] { Q(1, 3).TruncateDecimals(19); }), 0);

    // A half goes up for these positive values: 0,045 to two places is 0,05 = 1/20. The whole
    // value decides at once, so 1,249 gives 1,2 and is not first rounded to 1,25.
    const std::vector<Case> round = {
        {TSmartArv::CreateFromText("0,045"), 2, 1, 20}, {TSmartArv::CreateFromText("0,96"), 1, 1, 1},
        {TSmartArv::CreateFromText("7,5"), 3, 15, 2},   {Q(5, 2), 0, 3, 1},
        {TSmartArv::CreateFromText("1,25"), 1, 13, 10}, {TSmartArv::CreateFromText("1,249"), 1, 6, 5},
        {Q(7), 0, 7, 1},
    };
    for (const auto& c : round) {
        SCOPED_TRACE(testing::Message() << "round " << c.x.Numerator << "/" << c.x.Denominator);
        ExpectFields(c.x.RoundDecimals(c.n), c.num, c.den);
    }
    // Unlike TruncateDecimals, which accepts 2/3, rounding needs a finite decimal and reports code
    // 1 without one.
    EXPECT_EQ(ArithmCode([] { Q(1, 3).RoundDecimals(2); }), 1);
}

}  // namespace
}  // namespace kolvik
