#include "generators/GeneratedAnswerCheck.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "generators/GenerateTask.h"
#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "texts/keeled.h"

namespace kolvik::testing_generators {

namespace {

using TValues = std::map<std::string, TSmartArv>;

TSmartArv Int(int64_t n)
{
    return TSmartArv::CreateFromInt64(n);
}

std::string Text(const TSmartArv& value)
{
    return value.Denominator == 1 ? std::to_string(value.Numerator)
                                  : std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
}

bool Equal(const TSmartArv& a, const TSmartArv& b)
{
    return a.Compare(b) == 0;
}

// ---- Values with numbers put in for the letters ----

// The numbers the values are computed in: exact rationals (TSmartArv, which
// raise on a 64-bit overflow), and the residues modulo the prime 2^61 - 1,
// in which the comparison of two expressions with high powers stays exact
// (a different value modulo the prime is a different value).
struct TResidue {
    static constexpr uint64_t Prime = (uint64_t{1} << 61) - 1;
    uint64_t V = 0;

    static TResidue Of(int64_t n)
    {
        const auto p = static_cast<int64_t>(Prime);
        return {static_cast<uint64_t>(((n % p) + p) % p)};
    }
    static TResidue Mul(TResidue a, TResidue b)
    {
        return {static_cast<uint64_t>(static_cast<unsigned __int128>(a.V) * b.V % Prime)};
    }
    static TResidue Pow(TResidue a, uint64_t e)
    {
        TResidue r{1};
        for (; e > 0; e >>= 1, a = Mul(a, a)) {
            if ((e & 1) != 0)
                r = Mul(r, a);
        }
        return r;
    }
    static TResidue Inverse(TResidue a)
    {
        if (a.V == 0)
            throw std::runtime_error("division by zero");
        return Pow(a, Prime - 2);
    }
};

struct TRationalField {
    using T = TSmartArv;
    static T FromNumber(const TSmartArv& x) { return x; }
    static void Add(T& a, const T& b) { a.Add(b); }
    static void Mul(T& a, const T& b) { a.Mul(b); }
    static void Divide(T& a, const T& b) { a.Divide(b); }
    static void Negate(T& a) { a.Negate(); }
    static void Power(T& a, int64_t e) { a.Power(TSmartArv::CreateFromInt64(e)); }
    static bool Same(const T& a, const T& b) { return a.Compare(b) == 0; }
    static std::string Show(const T& a) { return Text(a); }
};

struct TResidueField {
    using T = TResidue;
    static T FromNumber(const TSmartArv& x)
    {
        return TResidue::Mul(TResidue::Of(x.Numerator), TResidue::Inverse(TResidue::Of(x.Denominator)));
    }
    static void Add(T& a, const T& b) { a.V = (a.V + b.V) % TResidue::Prime; }
    static void Mul(T& a, const T& b) { a = TResidue::Mul(a, b); }
    static void Divide(T& a, const T& b) { a = TResidue::Mul(a, TResidue::Inverse(b)); }
    static void Negate(T& a) { a.V = (TResidue::Prime - a.V) % TResidue::Prime; }
    static void Power(T& a, int64_t e)
    {
        const uint64_t magnitude = e < 0 ? static_cast<uint64_t>(-e) : static_cast<uint64_t>(e);
        a = TResidue::Pow(e < 0 ? TResidue::Inverse(a) : a, magnitude);
    }
    static bool Same(const T& a, const T& b) { return a.V == b.V; }
    static std::string Show(const T& a) { return std::to_string(a.V) + " (mod 2^61-1)"; }
};

template <class TField>
using TPoint = std::map<std::string, typename TField::T>;

template <class TField>
typename TField::T FieldValue(const TAvaldis& node, const TPoint<TField>& values);

template <class TField>
typename TField::T ChildFieldValue(const TAvaldis& node, int index, const TPoint<TField>& values)
{
    const TAvaldis* child = node.GetChild(index);
    if (child == nullptr)
        throw std::runtime_error("no value");
    return FieldValue<TField>(*child, values);
}

template <class TField>
typename TField::T FieldValue(const TAvaldis& node, const TPoint<TField>& values)
{
    using T = typename TField::T;
    if (node.Is<TArv>())
        return TField::FromNumber(node.Evaluate());
    if (node.Is<TMuutuja>()) {
        const auto found = values.find(node.GetVariableName());
        if (found == values.end())
            throw std::runtime_error("no value");
        return found->second;
    }
    if (node.Is<TKorJag>()) {
        T result = TField::FromNumber(Int(1));
        bool negative = false;
        bool multiply = true;
        for (int i = 0; i < node.ChildCount(); ++i) {
            const TAvaldis* child = node.GetChild(i);
            if (child != nullptr && child->Is<TMark>()) {
                if (i == 0)
                    negative = child->GetSign() == "-";
                else
                    multiply = child->GetSign() != ":";
                continue;
            }
            const T factor = ChildFieldValue<TField>(node, i, values);
            if (multiply)
                TField::Mul(result, factor);
            else
                TField::Divide(result, factor);
        }
        if (negative)
            TField::Negate(result);
        return result;
    }
    if (node.Is<TSumVah>()) {
        T sum = TField::FromNumber(Int(0));
        for (int i = 0; i < node.ChildCount(); ++i)
            TField::Add(sum, ChildFieldValue<TField>(node, i, values));
        return sum;
    }
    if (node.Is<TMurd>()) {
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Divide(value, ChildFieldValue<TField>(node, 1, values));
        return value;
    }
    if (node.Is<TSegaarv>()) {
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Add(value, ChildFieldValue<TField>(node, 1, values));
        return value;
    }
    if (node.Is<TAste>()) {
        // The exponent is a number (the letters stand in the base).
        const TSmartArv exponent = node.GetChild(1)->Evaluate();
        if (!node.GetChild(1)->IsNumeric() || !exponent.IsInteger())
            throw std::runtime_error("no integer exponent");
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Power(value, exponent.Numerator);
        return value;
    }
    if (node.Is<TSulgavaldis>())
        return ChildFieldValue<TField>(node, 0, values);
    throw std::runtime_error("no value");
}

TSmartArv ValueOf(const TAvaldis& node, const TValues& values)
{
    return FieldValue<TRationalField>(node, values);
}

void CollectLetters(const TAvaldis& node, std::set<std::string>& letters)
{
    if (node.Is<TMuutuja>())
        letters.insert(node.GetVariableName());
    if (node.AsContainer() == nullptr)
        return;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr)
            CollectLetters(*child, letters);
    }
}

std::set<std::string> LettersOf(const TAvaldis& node)
{
    std::set<std::string> letters;
    CollectLetters(node, letters);
    return letters;
}

// Points at which two expressions are compared: each letter a number from
// -7..7 without 0 (different letters different numbers), or a random residue
// modulo the prime, drawn from a seed taken from the text so that a failure
// repeats.
template <class TField>
std::vector<TPoint<TField>> Points(const std::set<std::string>& letters, const std::string& seedText, int count)
{
    std::mt19937_64 random(std::hash<std::string>{}(seedText));
    std::vector<TPoint<TField>> points;
    for (int k = 0; k < count; ++k) {
        std::vector<int64_t> pool = {-7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(pool.begin(), pool.end(), random);
        TPoint<TField> values;
        std::size_t i = 0;
        for (const std::string& letter : letters) {
            const int64_t n = std::is_same_v<TField, TResidueField>
                                  ? static_cast<int64_t>(random() % TResidue::Prime)
                                  : pool[i++ % pool.size()];
            values[letter] = TField::FromNumber(Int(n));
        }
        points.push_back(values);
    }
    return points;
}

template <class TField>
using TFunction = std::function<typename TField::T(const TPoint<TField>&)>;

// Compares f and g (each raising for a point it cannot evaluate) at several
// points; "" when they agree wherever both have a value, and have one at two
// points at least (at one when there is no letter); "cannot" when too few
// points have values.
template <class TField>
std::string CompareIn(const std::set<std::string>& letters, const std::string& seedText, const TFunction<TField>& f,
                      const TFunction<TField>& g)
{
    const int wanted = letters.empty() ? 1 : 3;
    int compared = 0;
    for (const TPoint<TField>& point : Points<TField>(letters, seedText, letters.empty() ? 1 : 8)) {
        typename TField::T a;
        typename TField::T b;
        try {
            a = f(point);
            b = g(point);
        } catch (const std::exception&) {
            continue;  // undefined there, or too large for 64 bits
        }
        if (!TField::Same(a, b)) {
            std::string where;
            for (const auto& [letter, value] : point)
                where += " " + letter + "=" + TField::Show(value);
            return "value " + TField::Show(b) + " instead of " + TField::Show(a) + (where.empty() ? "" : " at" + where);
        }
        if (++compared >= wanted)
            return {};
    }
    return compared >= std::min(wanted, 2) ? std::string() : "cannot";
}

// The comparison in exact rationals; where their numbers grow beyond 64 bits,
// in the residues.
std::string CompareAtPoints(const std::set<std::string>& letters, const std::string& seedText,
                            const TFunction<TRationalField>& f, const TFunction<TRationalField>& g,
                            const TFunction<TResidueField>& fResidue, const TFunction<TResidueField>& gResidue)
{
    std::string fault = CompareIn<TRationalField>(letters, seedText, f, g);
    if (fault == "cannot")
        fault = CompareIn<TResidueField>(letters, seedText, fResidue, gResidue);
    return fault == "cannot" ? "the values cannot be compared" : fault;
}

// The two expressions have the same value at points of the letters.
std::string SameValueAtPoints(const std::set<std::string>& letters, const std::string& seedText, const TAvaldis& a,
                              const TAvaldis& b)
{
    return CompareAtPoints(
        letters, seedText, [&](const TValues& p) { return FieldValue<TRationalField>(a, p); },
        [&](const TValues& p) { return FieldValue<TRationalField>(b, p); },
        [&](const TPoint<TResidueField>& p) { return FieldValue<TResidueField>(a, p); },
        [&](const TPoint<TResidueField>& p) { return FieldValue<TResidueField>(b, p); });
}

// ---- Shapes ----

bool IsSignMark(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// The node without a leading "-" (a two-child product [-, x]); negative tells
// whether it had one.
const TAvaldis& Unsigned(const TAvaldis& node, bool& negative)
{
    negative = false;
    if (node.Is<TKorJag>() && node.ChildCount() == 2 && IsSignMark(node.GetChild(0), "-")) {
        negative = true;
        return *node.GetChild(1);
    }
    return node;
}

bool IsIntegerNumber(const TAvaldis& node)
{
    return node.Is<TArv>() && node.Evaluate().IsInteger()
           && node.GetNumberText().find_first_of(",.") == std::string::npos;
}

bool IsDecimalNumber(const TAvaldis& node)
{
    return node.Is<TArv>() && !IsIntegerNumber(node);
}

// A fraction of two integers, both above 0, in lowest terms; proper when
// the numerator is below the denominator.
bool IsReducedFraction(const TAvaldis& node, bool properOnly)
{
    if (!node.Is<TMurd>() || !IsIntegerNumber(*node.GetChild(0)) || !IsIntegerNumber(*node.GetChild(1)))
        return false;
    const int64_t p = node.GetChild(0)->Evaluate().Numerator;
    const int64_t q = node.GetChild(1)->Evaluate().Numerator;
    return p > 0 && q > 1 && TSmartArv::Gcd(p, q) == 1 && (!properOnly || p < q);
}

// The number forms a type may promise.
struct TNumberForm {
    bool Decimals = false;  // a decimal fraction such as 0,25
    bool Improper = false;  // an improper fraction such as {7/3}
    bool Mixed = true;      // a mixed number such as 2{1/3}
};
constexpr TNumberForm Reduced{false, false, true};        // integer, proper fraction or mixed number
constexpr TNumberForm AnyReduced{true, false, true};      // ... or a decimal
constexpr TNumberForm ImproperKept{false, true, true};    // improper fractions may stay
constexpr TNumberForm OnlyFractions{false, true, false};  // integer or fraction, no mixed number
constexpr TNumberForm NoFractions{true, false, false};    // integer or decimal

// One number: an optional leading "-", then an integer, or a decimal, fraction
// or mixed number as the form allows, every fraction in lowest terms.
bool IsNumberOf(const TAvaldis& node, const TNumberForm& form)
{
    bool negative = false;
    const TAvaldis& number = Unsigned(node, negative);
    if (IsIntegerNumber(number))
        return true;
    if (IsDecimalNumber(number))
        return form.Decimals;
    if (number.Is<TMurd>())
        return IsReducedFraction(number, !form.Improper);
    if (number.Is<TSegaarv>())
        return form.Mixed && IsIntegerNumber(*number.GetChild(0)) && number.GetChild(0)->Evaluate().CompareInt64(0) > 0
               && IsReducedFraction(*number.GetChild(1), true);
    return false;
}

std::string NumberFault(const TAvaldis& node, const TNumberForm& form)
{
    if (IsNumberOf(node, form))
        return {};
    std::string promise = "an integer";
    if (form.Decimals)
        promise += ", a decimal";
    promise += form.Improper ? ", a fraction" : ", a proper fraction";
    if (form.Mixed)
        promise += ", a mixed number";
    return "not a number in lowest terms (" + promise + ")";
}

// A monomial: its coefficient and the exponent of each letter.
struct TMonomial {
    TSmartArv Coefficient = TSmartArv::CreateFromInt64(1);
    std::map<std::string, int64_t> Powers;
};

// A letter or a power of a letter with an integer exponent other than 0 and
// 1; its letter and exponent.
bool LetterPower(const TAvaldis& node, std::string& letter, int64_t& exponent)
{
    if (node.Is<TMuutuja>()) {
        letter = node.GetVariableName();
        exponent = 1;
        return true;
    }
    if (!node.Is<TAste>() || !node.GetChild(0)->Is<TMuutuja>())
        return false;
    TSmartArv value;
    try {
        value = node.GetChild(1)->Evaluate();
    } catch (const std::exception&) {
        return false;
    }
    if (!node.GetChild(1)->IsNumeric() || !value.IsInteger() || value.CompareInt64(0) == 0
        || value.CompareInt64(1) == 0)
        return false;
    letter = node.GetChild(0)->GetVariableName();
    exponent = value.Numerator;
    return true;
}

// A collected monomial: an optional sign, at most one number (first, not 1
// unless it stands alone), then letters or letter powers, each letter once
// (or, with lettersMayRepeat, as often as the task wrote it), joined side by
// side or by "*".
std::optional<TMonomial> AsMonomial(const TAvaldis& term, bool lettersMayRepeat = false)
{
    TMonomial monomial;
    TAvaldisRefs factors;
    bool negative = false;
    if (term.Is<TKorJag>()) {
        const TAvaldisRefs children = term.GetChildren();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const TAvaldis* child = children[i];
            if (child == nullptr)
                return std::nullopt;
            if (child->Is<TMark>()) {
                if (i == 0 && (child->GetSign() == "-" || child->GetSign() == "+"))
                    negative = child->GetSign() == "-";
                else if (i == 0 || child->GetSign() != "*")
                    return std::nullopt;
                continue;
            }
            factors.push_back(const_cast<TAvaldis*>(child));
        }
    } else {
        factors.push_back(const_cast<TAvaldis*>(&term));
    }
    if (factors.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const TAvaldis& factor = *factors[i];
        std::string letter;
        int64_t exponent = 0;
        if (LetterPower(factor, letter, exponent)) {
            if (!monomial.Powers.emplace(letter, exponent).second) {
                if (!lettersMayRepeat)
                    return std::nullopt;
                monomial.Powers[letter] += exponent;
            }
            continue;
        }
        if (i != 0 || !IsNumberOf(factor, {true, true, true}))
            return std::nullopt;
        monomial.Coefficient = factor.Evaluate();
        if (factors.size() > 1 && monomial.Coefficient.CompareInt64(1) == 0)
            return std::nullopt;
    }
    if (negative)
        monomial.Coefficient.Negate();
    return monomial;
}

std::string Signature(const TMonomial& monomial)
{
    std::string signature;
    for (const auto& [letter, exponent] : monomial.Powers)
        signature += letter + "^" + std::to_string(exponent) + " ";
    return signature;
}

// The terms of a sum, or the node itself.
TAvaldisRefs Terms(const TAvaldis& node)
{
    if (node.Is<TSumVah>())
        return node.GetChildren();
    return {const_cast<TAvaldis*>(&node)};
}

// A monomial or a sum of monomials none of which are like terms, without a
// zero term and without a leading "+". lettersMayRepeat: a monomial that has
// no like term may keep a letter twice, as the task wrote it (collecting like
// terms is all the type does).
std::string PolynomialFault(const TAvaldis& node, std::vector<TMonomial>* monomials = nullptr,
                            bool lettersMayRepeat = false)
{
    std::set<std::string> signatures;
    const TAvaldisRefs terms = Terms(node);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TAvaldis* term = terms[i];
        if (term == nullptr)
            return "an empty term";
        if (i == 0 && term->Is<TKorJag>() && IsSignMark(term->GetChild(0), "+"))
            return "a superfluous plus";
        const std::optional<TMonomial> monomial = AsMonomial(*term, lettersMayRepeat);
        if (!monomial)
            return "\"" + term->GetText() + "\" is no collected monomial";
        if (terms.size() > 1 && monomial->Coefficient.CompareInt64(0) == 0)
            return "a zero term";
        if (!signatures.insert(Signature(*monomial)).second)
            return "like terms are not collected";
        if (monomials != nullptr)
            monomials->push_back(*monomial);
    }
    return {};
}

// A monomial, or a fraction (possibly behind "-") of two monomials without a
// common letter.
std::string PowerResultFault(const TAvaldis& node)
{
    bool negative = false;
    const TAvaldis& inner = Unsigned(node, negative);
    if (inner.Is<TMurd>() && !IsNumberOf(inner, {true, true, true})) {
        const std::optional<TMonomial> top = AsMonomial(*inner.GetChild(0));
        const std::optional<TMonomial> bottom = AsMonomial(*inner.GetChild(1));
        if (!top || !bottom)
            return "no fraction of two monomials";
        for (const auto& [letter, exponent] : top->Powers) {
            if (bottom->Powers.count(letter) != 0)
                return "a letter both above and below the fraction bar";
        }
        return {};
    }
    return AsMonomial(node) ? std::string() : "no collected monomial";
}

// One product: a monomial factor and one bracket holding a sum of monomials
// with no common factor left. (The terms in the bracket may be like terms:
// the task may give like terms, 4v+17v, and the type only takes the common
// factor out.)
std::string FactoredFault(const TAvaldis& node)
{
    if (!node.Is<TKorJag>())
        return "no product";
    const TAvaldisRefs children = node.GetChildren();
    const TAvaldis* bracket = children.empty() ? nullptr : children.back();
    if (bracket == nullptr || !bracket->Is<TSulgavaldis>() || bracket->GetBracket() != "(")
        return "no bracket at the end";
    std::vector<TMonomial> inside;
    for (const TAvaldis* term : Terms(*bracket->GetChild(0))) {
        const std::optional<TMonomial> monomial = term != nullptr ? AsMonomial(*term) : std::nullopt;
        if (!monomial)
            return "inside the bracket: no monomial";
        inside.push_back(*monomial);
    }
    if (inside.size() < 2)
        return "a bracket of one term";
    int64_t gcd = 0;
    std::map<std::string, int> letterCount;
    for (const TMonomial& m : inside) {
        gcd = m.Coefficient.IsInteger() && gcd >= 0 ? TSmartArv::Gcd(gcd, m.Coefficient.Numerator) : -1;
        for (const auto& [letter, exponent] : m.Powers) {
            if (exponent > 0)
                ++letterCount[letter];
        }
    }
    if (gcd > 1)
        return "a common number factor is left in the bracket";
    for (const auto& [letter, count] : letterCount) {
        if (count == static_cast<int>(inside.size()))
            return "a common letter is left in the bracket";
    }
    return {};
}

bool ContainsNode(const TAvaldis& node, const std::function<bool(const TAvaldis&)>& test)
{
    if (test(node))
        return true;
    if (node.AsContainer() == nullptr)
        return false;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr && ContainsNode(*child, test))
            return true;
    }
    return false;
}

bool HasFraction(const TAvaldis& node)
{
    return ContainsNode(node, [](const TAvaldis& n) { return n.Is<TMurd>() || n.Is<TSegaarv>(); });
}

bool HasBracket(const TAvaldis& node)
{
    return ContainsNode(node, [](const TAvaldis& n) { return n.Is<TSulgavaldis>(); });
}

// A fraction with a sign inside its numerator or denominator ({-1/6}).
bool HasSignedFractionPart(const TAvaldis& node)
{
    return ContainsNode(node, [](const TAvaldis& n) {
        if (!n.Is<TMurd>())
            return false;
        for (const TAvaldis* part : n.GetChildren()) {
            if (part != nullptr && part->Is<TKorJag>() && part->ChildCount() > 0
                && (IsSignMark(part->GetChild(0), "-") || IsSignMark(part->GetChild(0), "+")))
                return true;
        }
        return false;
    });
}

// A fraction of two numbers that is not in lowest terms or is improper, or a
// mixed number whose fraction is.
bool HasUnreducedNumber(const TAvaldis& node)
{
    return ContainsNode(node, [](const TAvaldis& n) {
        if (n.Is<TSegaarv>())
            return !IsNumberOf(n, Reduced);
        if (!n.Is<TMurd>() || (n.Parent() != nullptr && n.Parent()->Is<TSegaarv>()))
            return false;
        if (!IsIntegerNumber(*n.GetChild(0)) || !IsIntegerNumber(*n.GetChild(1)))
            return false;
        return !IsReducedFraction(n, true);
    });
}

// The tidy sides of a transformed inequality or equation: no bracket, no
// sign inside a fraction, every number fraction proper and in lowest terms.
std::string TidyFault(const TAvaldis& relation)
{
    if (HasSignedFractionPart(relation))
        return "a minus inside a fraction";
    if (HasUnreducedNumber(relation))
        return "a fraction not in lowest terms or improper";
    if (HasBracket(relation))
        return "brackets left";
    return {};
}

// ---- Relations ----

bool IsRelation(const TAvaldis& node)
{
    return node.Is<TVorrand>() && node.ChildCount() == 3;
}

std::string RelationSignOf(const TAvaldis& relation)
{
    return relation.GetChild(1)->GetSign();
}

TSmartArv Difference(const TAvaldis& relation, const TValues& values)
{
    TSmartArv value = ValueOf(*relation.GetLeftSide(), values);
    value.Sub(ValueOf(*relation.GetRightSide(), values));
    return value;
}

bool Holds(const TSmartArv& left, const std::string& sign, const TSmartArv& right)
{
    const int c = left.Compare(right);
    if (sign == "=")
        return c == 0;
    if (sign == "<")
        return c < 0;
    if (sign == "<=")
        return c <= 0;
    if (sign == ">")
        return c > 0;
    if (sign == ">=")
        return c >= 0;
    return false;
}

std::string Flipped(const std::string& sign)
{
    if (sign == "<")
        return ">";
    if (sign == "<=")
        return ">=";
    if (sign == ">")
        return "<";
    if (sign == ">=")
        return "<=";
    return sign;
}

// The solution set of a linear relation in one letter (or none), as text:
// "all", "none", or the relation sign and the bound ("= 3/2", "< -1").
std::string SolutionSet(const TAvaldis& relation)
{
    const std::set<std::string> letters = LettersOf(relation);
    if (letters.size() > 1)
        throw std::runtime_error("no value");
    const std::string letter = letters.empty() ? std::string("x") : *letters.begin();
    const auto f = [&](int64_t x) { return Difference(relation, {{letter, Int(x)}}); };
    const TSmartArv f0 = f(0);
    TSmartArv a = f(1);
    a.Sub(f0);
    for (const int64_t x : {2, -3, 5}) {
        TSmartArv expected = a;
        expected.Mul(Int(x));
        expected.Add(f0);
        if (!Equal(f(x), expected))
            throw std::runtime_error("not linear");
    }
    const std::string sign = RelationSignOf(relation);
    if (a.CompareInt64(0) == 0)
        return Holds(f0, sign, Int(0)) ? "all" : "none";
    TSmartArv root = f0;
    root.Negate();
    root.Divide(a);
    return (a.IsNegative() ? Flipped(sign) : sign) + " " + Text(root);
}

std::string SolutionSetOrFault(const TAvaldis& relation, std::string& set)
{
    try {
        set = SolutionSet(relation);
        return {};
    } catch (const std::exception&) {
        return "\"" + relation.GetText() + "\" is no linear relation in one letter";
    }
}

// The coefficients (letter 1, letter 2, constant) of left - right of a linear
// relation in two letters.
std::optional<std::vector<TSmartArv>> TwoLetterCoefficients(const TAvaldis& relation, const std::string& u,
                                                           const std::string& v)
{
    try {
        const auto f = [&](int64_t x, int64_t y) { return Difference(relation, {{u, Int(x)}, {v, Int(y)}}); };
        const TSmartArv c = f(0, 0);
        TSmartArv a = f(1, 0);
        a.Sub(c);
        TSmartArv b = f(0, 1);
        b.Sub(c);
        TSmartArv expected = a;
        expected.Mul(Int(3));
        TSmartArv bPart = b;
        bPart.Mul(Int(-5));
        expected.Add(bPart);
        expected.Add(c);
        if (!Equal(f(3, -5), expected))
            return std::nullopt;
        return std::vector<TSmartArv>{a, b, c};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ---- The checks per kind of task ----

struct TTask {
    int32_t Type;
    std::string Text;  // the whole generated text
    std::unique_ptr<TAvaldis> Expression;
    TTStrings Parameters;
    std::string AnswerText;
    std::unique_ptr<TAvaldis> Answer;  // nullptr when the answer is no expression
};

std::string SameValue(const TTask& task)
{
    std::set<std::string> letters = LettersOf(*task.Expression);
    const std::set<std::string> more = LettersOf(*task.Answer);
    letters.insert(more.begin(), more.end());
    return SameValueAtPoints(letters, task.Text, *task.Expression, *task.Answer);
}

// "all" and "none" for the answer texts of an equation or inequality that
// every number solves or none does; "" for any other text.
std::string SolutionMessage(const std::string& text)
{
    if (text == MSG[75] || text == MSG[272])
        return "all";
    if (text == MSG[77] || text == MSG[274])
        return "none";
    return {};
}

// The same solution set as the task's relation.
std::string SameSolutions(const TTask& task)
{
    std::string expected;
    std::string fault = SolutionSetOrFault(*task.Expression, expected);
    if (!fault.empty())
        return "the task " + fault;
    std::string reached = SolutionMessage(task.AnswerText);
    if (task.Answer == nullptr) {
        if (reached.empty())
            return "an answer text of no solution set";
    } else {
        fault = SolutionSetOrFault(*task.Answer, reached);
        if (!fault.empty())
            return fault;
    }
    return reached == expected ? std::string() : "solutions \"" + reached + "\" instead of \"" + expected + "\"";
}

// The letters of the task with the values of its parameters (types 36, 49,
// 50: the parameters give the letters' values in alphabetical order).
std::string SameValueAtParameters(const TTask& task)
{
    TValues values;
    std::size_t i = 0;
    for (const std::string& letter : LettersOf(*task.Expression)) {
        if (i >= task.Parameters.size())
            return "fewer parameters than letters";
        values[letter] = ParseAvaldis(task.Parameters[i++])->Evaluate();
    }
    try {
        const TSmartArv expected = ValueOf(*task.Expression, values);
        const TSmartArv reached = ValueOf(*task.Answer, {});
        return Equal(expected, reached) ? std::string() : "value " + Text(reached) + " instead of " + Text(expected);
    } catch (const std::exception&) {
        return "the values cannot be compared";
    }
}

// The yes/no answer of the tasks that check a value or a numeric relation.
std::string RightChoice(const TTask& task, bool holds, std::size_t yes, std::size_t no)
{
    const std::string& expected = MSG[holds ? yes : no];
    return task.AnswerText == expected ? std::string() : "\"" + task.AnswerText + "\" instead of \"" + expected + "\"";
}

std::string CheckedValue(const TTask& task, std::size_t yes, std::size_t no)
{
    const std::set<std::string> letters = LettersOf(*task.Expression);
    if (letters.size() != 1 || task.Parameters.empty())
        return "no task of one letter and a value";
    const TSmartArv value = ParseAvaldis(task.Parameters.front())->Evaluate();
    const TAvaldis& relation = *task.Expression;
    const TValues at = {{*letters.begin(), value}};
    const bool holds = Holds(ValueOf(*relation.GetLeftSide(), at), RelationSignOf(relation),
                             ValueOf(*relation.GetRightSide(), at));
    return RightChoice(task, holds, yes, no);
}

std::string NumericTruth(const TTask& task)
{
    const TAvaldis& relation = *task.Expression;
    const bool holds = Holds(ValueOf(*relation.GetLeftSide(), {}), RelationSignOf(relation),
                             ValueOf(*relation.GetRightSide(), {}));
    return RightChoice(task, holds, 295, 297);
}

// "letter = expression without the letter" (types 40 and 57), put back into
// the task.
std::string ExpressedLetter(const TTask& task)
{
    const std::string letter = task.Parameters.empty() ? std::string() : task.Parameters.front();
    const TAvaldis& answer = *task.Answer;
    if (!IsRelation(answer) || RelationSignOf(answer) != "=" || !answer.GetLeftSide()->Is<TMuutuja>()
        || answer.GetLeftSide()->GetVariableName() != letter)
        return "the letter " + letter + " does not stand alone on the left";
    if (LettersOf(*answer.GetRightSide()).count(letter) != 0)
        return "the letter " + letter + " is still on the right";
    std::set<std::string> others = LettersOf(*task.Expression);
    others.erase(letter);
    // left - right of the task with the letter's expression put in for it.
    const auto putBack = [&](const auto& point) {
        using TField = std::conditional_t<std::is_same_v<std::decay_t<decltype(point)>, TValues>, TRationalField,
                                          TResidueField>;
        auto all = point;
        all[letter] = FieldValue<TField>(*answer.GetRightSide(), point);
        auto value = FieldValue<TField>(*task.Expression->GetRightSide(), all);
        TField::Negate(value);
        TField::Add(value, FieldValue<TField>(*task.Expression->GetLeftSide(), all));
        return value;
    };
    return CompareAtPoints(
        others, task.Text, [](const TValues&) { return Int(0); }, putBack,
        [](const TPoint<TResidueField>&) { return TResidue{0}; }, putBack);
}

// A system's solution "u=number&v=number", put back into both equations.
std::string SolvedSystem(const TTask& task)
{
    const TAvaldis& answer = *task.Answer;
    if (!answer.Is<TSysteem>())
        return "no system";
    TValues values;
    for (const TAvaldis* equation : answer.GetChildren()) {
        if (equation == nullptr || !IsRelation(*equation) || RelationSignOf(*equation) != "="
            || !equation->GetLeftSide()->Is<TMuutuja>())
            return "an equation that is not \"letter = number\"";
        const std::string fault = NumberFault(*equation->GetRightSide(), AnyReduced);
        if (!fault.empty())
            return equation->GetText() + ": " + fault;
        values[equation->GetLeftSide()->GetVariableName()] = equation->GetRightSide()->Evaluate();
    }
    if (values.size() != 2 || values.size() != LettersOf(*task.Expression).size())
        return "not every letter has a value";
    for (const TAvaldis* equation : task.Expression->GetChildren()) {
        if (Difference(*equation, values).CompareInt64(0) != 0)
            return "the values do not solve " + equation->GetText();
    }
    return {};
}

// The equation of type 56's answer is the task's: its left - right a
// multiple of the task's.
std::string SameTwoLetterEquation(const TTask& task)
{
    const TAvaldis& answer = *task.Answer;
    if (!IsRelation(answer) || RelationSignOf(answer) != "=")
        return "no equation";
    const std::set<std::string> letters = LettersOf(*task.Expression);
    if (letters.size() != 2)
        return "no task in two letters";
    const std::string u = *letters.begin();
    const std::string v = *letters.rbegin();
    const auto expected = TwoLetterCoefficients(*task.Expression, u, v);
    const auto reached = TwoLetterCoefficients(answer, u, v);
    if (!expected || !reached)
        return "no linear equation";
    // reached = k * expected for one k other than 0.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            TSmartArv a = (*reached)[i];
            a.Mul((*expected)[j]);
            TSmartArv b = (*reached)[j];
            b.Mul((*expected)[i]);
            if (!Equal(a, b))
                return "not the task's equation";
        }
    }
    if ((*reached)[0].CompareInt64(0) == 0 && (*reached)[1].CompareInt64(0) == 0)
        return "no letter is left";
    return {};
}

// The normal form of type 56: two letter terms on the left, an integer on
// the right.
std::string NormalForm(const TTask& task)
{
    const TAvaldis& answer = *task.Answer;
    std::vector<TMonomial> left;
    const std::string fault = PolynomialFault(*answer.GetLeftSide(), &left);
    if (!fault.empty())
        return "left side: " + fault;
    if (left.size() != 2)
        return "not two letter terms on the left";
    for (const TMonomial& term : left) {
        if (term.Powers.size() != 1 || term.Powers.begin()->second != 1 || !term.Coefficient.IsInteger())
            return "a left term that is not an integer times a letter";
    }
    bool negative = false;
    if (!IsIntegerNumber(Unsigned(*answer.GetRightSide(), negative)))
        return "the right side is no integer";
    return {};
}

// ---- The table ----

bool SidesExchanged(const TTask& task, bool flip)
{
    const TAvaldis& a = *task.Answer;
    const TAvaldis& t = *task.Expression;
    return IsRelation(a) && a.GetLeftSide()->GetText() == t.GetRightSide()->GetText()
           && a.GetRightSide()->GetText() == t.GetLeftSide()->GetText()
           && RelationSignOf(a) == (flip ? Flipped(RelationSignOf(t)) : RelationSignOf(t));
}

// "letter = number" or "letter < number" and so on, the number in lowest
// terms.
std::string LetterAgainstNumber(const TTask& task, const TNumberForm& form)
{
    if (task.Answer == nullptr)
        return {};  // "every number" or "no solution"
    const TAvaldis& a = *task.Answer;
    if (!IsRelation(a) || !a.GetLeftSide()->Is<TMuutuja>())
        return "no letter alone on the left";
    return NumberFault(*a.GetRightSide(), form);
}

// The letter terms on the left, the numbers on the right.
std::string TermsMoved(const TAvaldis& relation)
{
    for (const TAvaldis* term : Terms(*relation.GetLeftSide())) {
        if (LettersOf(*term).empty())
            return "a number on the left";
    }
    for (const TAvaldis* term : Terms(*relation.GetRightSide())) {
        if (!LettersOf(*term).empty())
            return "a letter term on the right";
    }
    return {};
}

// One letter term (or a number when the letter is gone) on the left, a
// number on the right.
std::string CollectedRelation(const TAvaldis& relation)
{
    const std::optional<TMonomial> left = AsMonomial(*relation.GetLeftSide());
    if (!left || left->Powers.size() > 1 || (left->Powers.size() == 1 && left->Powers.begin()->second != 1))
        return "no single letter term on the left";
    return NumberFault(*relation.GetRightSide(), {true, true, true});
}

// As many fractions as the task, each of the value of the task's in its
// place.
std::string SameFractions(const TTask& task)
{
    if (!task.Answer->Is<TAritms>() || task.Answer->ChildCount() != task.Expression->ChildCount())
        return "not as many fractions as the task";
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        if (!Equal(ValueOf(*task.Expression->GetChild(i), {}), ValueOf(*task.Answer->GetChild(i), {})))
            return "fraction " + std::to_string(i + 1) + " changed its value";
    }
    return {};
}

// Each fraction over the least common multiple of the denominators as the
// task writes them.
std::string CommonDenominator(const TTask& task)
{
    // The least common multiple of the denominators as the task writes them.
    int64_t lcm = 1;
    for (const TAvaldis* fraction : task.Expression->GetChildren()) {
        if (fraction == nullptr || !fraction->Is<TMurd>())
            return "the task holds no fraction";
        lcm = TSmartArv::Lcm(lcm, fraction->GetChild(1)->Evaluate().Numerator);
    }
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        const TAvaldis& fraction = *task.Answer->GetChild(i);
        if (!fraction.Is<TMurd>() || !IsIntegerNumber(*fraction.GetChild(1))
            || fraction.GetChild(1)->Evaluate().CompareInt64(lcm) != 0)
            return "fraction " + std::to_string(i + 1) + " is not over the least common denominator " +
                   std::to_string(lcm);
    }
    return {};
}

// Each fraction over one common denominator, a multiple of the least for
// the fractions' values that divides the least for the task's denominators
// as written.
std::string SomeCommonDenominator(const TTask& task)
{
    int64_t most = 1;
    int64_t least = 1;
    for (const TAvaldis* fraction : task.Expression->GetChildren()) {
        if (fraction == nullptr || !fraction->Is<TMurd>())
            return "the task holds no fraction";
        most = TSmartArv::Lcm(most, fraction->GetChild(1)->Evaluate().Numerator);
        least = TSmartArv::Lcm(least, ValueOf(*fraction, {}).Denominator);
    }
    int64_t common = 0;
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        const TAvaldis& fraction = *task.Answer->GetChild(i);
        if (!fraction.Is<TMurd>() || !IsIntegerNumber(*fraction.GetChild(1)))
            return "fraction " + std::to_string(i + 1) + " is no fraction of integers";
        const int64_t denominator = fraction.GetChild(1)->Evaluate().Numerator;
        if (common == 0)
            common = denominator;
        if (denominator != common)
            return "the fractions are not over one denominator";
    }
    if (common <= 0 || common % least != 0 || most % common != 0)
        return "the common denominator " + std::to_string(common) + " is not between the least for the values, "
               + std::to_string(least) + ", and the least for the task's denominators, " + std::to_string(most);
    return {};
}

std::string Comparison(const TTask& task)
{
    const TAvaldis& a = *task.Answer;
    const TAvaldis& t = *task.Expression;
    if (!IsRelation(a) || !t.Is<TAritms>() || t.ChildCount() != 2)
        return "no comparison";
    const TSmartArv left = ValueOf(*t.GetChild(0), {});
    const TSmartArv right = ValueOf(*t.GetChild(1), {});
    if (!Equal(ValueOf(*a.GetLeftSide(), {}), left) || !Equal(ValueOf(*a.GetRightSide(), {}), right))
        return "the sides are not the two numbers in their order";
    const int c = left.Compare(right);
    const std::string expected = c < 0 ? "<" : c > 0 ? ">" : "=";
    if (RelationSignOf(a) == expected)
        return {};
    return "\"" + RelationSignOf(a) + "\" instead of \"" + expected + "\"";
}

std::string Rounded(const TTask& task)
{
    if (task.Parameters.empty())
        return "no precision";
    const int64_t places = std::stoll(task.Parameters.front());
    bool negative = false;
    const TAvaldis& number = Unsigned(*task.Answer, negative);
    if (!number.Is<TArv>())
        return "no decimal";
    const std::string digits = number.GetNumberText();
    const std::size_t comma = digits.find_first_of(",.");
    if (comma != std::string::npos && static_cast<int64_t>(digits.size() - comma - 1) > places)
        return "more than " + std::to_string(places) + " decimals";
    TSmartArv error = ValueOf(*task.Answer, {});
    error.Sub(ValueOf(*task.Expression, {}));
    error.Abs();
    TSmartArv half = Int(1);
    for (int64_t k = 0; k < places; ++k)
        half.Divide(Int(10));
    half.Divide(Int(2));
    return error.Compare(half) <= 0 ? std::string() : "not rounded to the nearest";
}

std::string Reciprocal(const TTask& task)
{
    TSmartArv expected = ValueOf(*task.Expression, {});
    expected.Invert();
    const TSmartArv reached = ValueOf(*task.Answer, {});
    return Equal(expected, reached) ? std::string() : "value " + Text(reached) + " instead of " + Text(expected);
}

// The order of operations: each operation of the task numbered once.
std::string OrderNumbered(const TTask& task)
{
    const std::string expression = SplitGeneratedTask(task.Text).Expression;
    const auto isOperation = [](char c) { return c == '+' || c == '-' || c == '*' || c == ':'; };
    const auto operations =
        static_cast<std::size_t>(std::count_if(expression.begin() + 1, expression.end(), isOperation));
    for (std::size_t k = 1; k <= operations; ++k) {
        const std::string mark = "@" + std::to_string(k) + "}";
        const std::size_t at = task.AnswerText.find(mark);
        if (at == std::string::npos || task.AnswerText.find(mark, at + 1) != std::string::npos)
            return "operation " + std::to_string(k) + " is not numbered once";
    }
    return std::count(task.AnswerText.begin(), task.AnswerText.end(), '@') == static_cast<long>(operations)
               ? std::string()
               : "not every operation is numbered";
}

using TCheckPart = std::function<std::string(const TTask&)>;

// The check of a type's answer: its value (what the task asks for: the
// value, the solutions, the letter expressed, ...), then its form (how the
// type writes it); a form of none is no check.
struct TCheck {
    TCheckPart Value;
    TCheckPart Form;
};

TCheck Value(const std::function<std::string(const TAvaldis&)>& form)
{
    return {SameValue, [form](const TTask& task) { return form(*task.Answer); }};
}

TCheck NumberValue(const TNumberForm& numberForm)
{
    return Value([numberForm](const TAvaldis& a) { return NumberFault(a, numberForm); });
}

TCheck RelationCheck(bool equation, const TCheckPart& form)
{
    return {[equation](const TTask& task) {
                if (task.Answer != nullptr
                    && (!IsRelation(*task.Answer) || (RelationSignOf(*task.Answer) == "=") != equation))
                    return std::string(equation ? "no equation" : "no inequality");
                return SameSolutions(task);
            },
            form};
}

const std::map<int32_t, TCheck>& Checks()
{
    static const std::map<int32_t, TCheck> checks = {
        // Fractions and numbers.
        {1, {SameValue, [](const TTask& t) {
                 return !t.Answer->Is<TMurd>() || t.Answer->GetChild(1)->GetText() != t.Parameters.front()
                            ? "not over the denominator " + t.Parameters.front()
                            : std::string();
             }}},
        {2, NumberValue(OnlyFractions)},
        {17, NumberValue(ImproperKept)},
        {18, NumberValue(OnlyFractions)},
        {19, NumberValue(Reduced)},
        {20, {SameFractions, CommonDenominator}},
        {21, {Comparison, {}}},
        {25, NumberValue(Reduced)},
        {26, NumberValue(Reduced)},
        {37, NumberValue(Reduced)},
        {38, NumberValue(NoFractions)},
        {39, {Rounded, {}}},
        {43, NumberValue(Reduced)},
        {44, {Reciprocal, [](const TTask& t) { return NumberFault(*t.Answer, AnyReduced); }}},
        {45, NumberValue(Reduced)},
        {46, {OrderNumbered, {}}},
        {47, NumberValue({false, false, false})},
        {48, NumberValue(NoFractions)},
        {58, NumberValue(AnyReduced)},
        // Polynomials and monomials.
        {5, Value([](const TAvaldis& a) { return PolynomialFault(a, nullptr, true); })},
        {6, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {9, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {13, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {14, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {15, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {16, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {60, Value([](const TAvaldis& a) { return PolynomialFault(a); })},
        {59, Value(FactoredFault)},
        {22, Value(PowerResultFault)},
        {23, Value(PowerResultFault)},
        {24, Value(PowerResultFault)},
        {51, Value(PowerResultFault)},
        {52, Value(PowerResultFault)},
        {53, Value(PowerResultFault)},
        {54, Value(PowerResultFault)},
        {55, Value(PowerResultFault)},
        // The values of letters.
        {36, {SameValueAtParameters, [](const TTask& t) { return NumberFault(*t.Answer, AnyReduced); }}},
        {12, {[](const TTask& t) { return CheckedValue(t, 81, 83); }, {}}},
        {34, {[](const TTask& t) { return CheckedValue(t, 289, 291); }, {}}},
        {35, {NumericTruth, {}}},
        // Equations and inequalities in one letter.
        {3, RelationCheck(true, [](const TTask& t) { return SidesExchanged(t, false) ? "" : "sides not exchanged"; })},
        {29, RelationCheck(false, [](const TTask& t) { return SidesExchanged(t, true) ? "" : "sides not exchanged"; })},
        {4, RelationCheck(true, [](const TTask& t) { return CollectedRelation(*t.Answer); })},
        {7, RelationCheck(true, [](const TTask& t) { return TermsMoved(*t.Answer); })},
        {8, RelationCheck(true, [](const TTask& t) { return HasFraction(*t.Answer) ? "fractions left" : ""; })},
        {10, RelationCheck(true, [](const TTask& t) { return LetterAgainstNumber(t, AnyReduced); })},
        {11, RelationCheck(true, [](const TTask& t) { return LetterAgainstNumber(t, AnyReduced); })},
        {27, RelationCheck(false, [](const TTask& t) { return TidyFault(*t.Answer); })},
        {28, RelationCheck(false, [](const TTask& t) { return TidyFault(*t.Answer); })},
        {30, RelationCheck(false, [](const TTask& t) { return HasFraction(*t.Answer) ? "fractions left" : ""; })},
        {31, RelationCheck(false, [](const TTask& t) { return TidyFault(*t.Answer); })},
        {32, RelationCheck(false, [](const TTask& t) { return LetterAgainstNumber(t, AnyReduced); })},
        {33, RelationCheck(false, [](const TTask& t) { return HasFraction(*t.Answer) ? "fractions left" : ""; })},
        // Letters and systems.
        {40, {ExpressedLetter, {}}},
        {57, {ExpressedLetter, [](const TTask& t) { return TidyFault(*t.Answer->GetRightSide()); }}},
        {41, {SolvedSystem, {}}},
        {42, {SolvedSystem, {}}},
        {56, {SameTwoLetterEquation, NormalForm}},
    };
    return checks;
}

std::string CheckAnswer(int32_t type, const std::string& generatedText, const std::string& answer, bool form,
                        bool learner = false)
{
    const auto found = Checks().find(type);
    if (found == Checks().end())
        return {};
    TTask task;
    task.Type = type;
    task.Text = generatedText;
    task.AnswerText = answer;
    try {
        const TGeneratedTask split = SplitGeneratedTask(generatedText);
        task.Expression = ParseAvaldis(split.Expression);
        task.Parameters = split.Parameters;
    } catch (const std::exception& e) {
        return std::string("the task does not parse: ") + e.what();
    }
    // The answers given as a message ("on lahend", "lahend puudub") or as
    // the numbered order of operations are read as text only.
    const bool textAnswer =
        type == 12 || type == 34 || type == 35 || type == 46 || !SolutionMessage(answer).empty();
    if (!textAnswer) {
        try {
            task.Answer = ParseAvaldis(answer);
        } catch (const std::exception&) {
            return "the answer does not parse";
        }
    }
    try {
        std::string fault = found->second.Value(task);
        if (fault.empty() && form && learner && type == 20)
            return SomeCommonDenominator(task);
        if (fault.empty() && form && found->second.Form)
            fault = found->second.Form(task);
        return fault;
    } catch (const std::exception& e) {
        return std::string("the check failed: ") + e.what();
    }
}

}  // namespace

std::string AnswerFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, true);
}

std::string LearnerAnswerFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, true, true);
}

std::string AnswerValueFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, false);
}

}  // namespace kolvik::testing_generators
