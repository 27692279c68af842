#include "generators/AnswerShapes.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"

namespace kolvik::testing_generators {

namespace {

// The number forms a type's answer may take.
struct TNumberForm {
    bool Decimals = false;  // a decimal such as 0,25
    bool Fractions = true;  // a common fraction such as {1/3}
    bool Improper = false;  // an improper fraction such as {7/3}
    bool Mixed = true;      // a mixed number such as 2{1/3}
};

bool IsAnswerNumber(const TAvaldis& node, const TNumberForm& form);

// ---- Reading the tree as written ----

// An integer as DigitsInteger reads it, behind a "-" or not.
std::optional<int64_t> SignedDigitsInteger(const TAvaldis* node)
{
    if (node == nullptr)
        return std::nullopt;
    const TAvaldis& number = WithoutLeadingMinus(*node);
    const std::optional<int64_t> value = DigitsInteger(&number);
    if (!value)
        return std::nullopt;
    return &number != node ? -*value : *value;
}

bool IsDecimalDigits(const TAvaldis& node)
{
    return node.Is<TArv>() && !DigitsInteger(&node);
}

// The value of a number as written: digits, a fraction of two integers, a
// mixed number of integers; none for anything else or beyond the arithmetic.
std::optional<TSmartArv> WrittenNumberValue(const TAvaldis& node)
{
    try {
        if (node.Is<TArv>())
            return node.As<TArv>().OptionalValue();
        if (node.Is<TMurd>()) {
            const std::optional<int64_t> p = DigitsInteger(ChildAtOrNull(node, 0));
            const std::optional<int64_t> q = DigitsInteger(ChildAtOrNull(node, 1));
            if (!p || !q || *q == 0)
                return std::nullopt;
            TSmartArv value = TSmartArv::CreateFromInt64(*p);
            value.Divide(TSmartArv::CreateFromInt64(*q));
            return value;
        }
        if (node.Is<TSegaarv>() && ChildAtOrNull(node, 0) != nullptr && ChildAtOrNull(node, 1) != nullptr) {
            const std::optional<int64_t> whole = DigitsInteger(ChildAtOrNull(node, 0));
            const std::optional<TSmartArv> part = WrittenNumberValue(*ChildAtOrNull(node, 1));
            if (!whole || !part)
                return std::nullopt;
            TSmartArv value = TSmartArv::CreateFromInt64(*whole);
            value.Add(*part);
            return value;
        }
    } catch (const EArithmException&) {
    }
    return std::nullopt;
}

// A number written as such, behind a "-" or not, in any form.
bool IsNumberAsWritten(const TAvaldis& node)
{
    return WrittenNumberValue(WithoutLeadingMinus(node)).has_value();
}

// A fraction of two integers, both above 0 and the denominator above 1, in
// lowest terms; proper when the numerator is below the denominator.
bool IsFractionInLowestTerms(const TAvaldis& node, bool properOnly)
{
    if (!node.Is<TMurd>())
        return false;
    const std::optional<int64_t> p = DigitsInteger(ChildAtOrNull(node, 0));
    const std::optional<int64_t> q = DigitsInteger(ChildAtOrNull(node, 1));
    return p && q && *p > 0 && *q > 1 && TSmartArv::Gcd(*p, *q) == 1 && (!properOnly || *p < *q);
}

constexpr TNumberForm AnyAnswerNumber{true, true, true, true};
constexpr TNumberForm ReducedAnswerNumber{false, true, false, true};

bool ShapeHoldsLetter(const TAvaldis& node)
{
    return AnyNode(node, [](const TAvaldis& n) { return n.Is<TMuutuja>(); });
}

// The terms of a sum, or the node itself.
std::vector<const TAvaldis*> TermsOfSum(const TAvaldis& node)
{
    if (!node.Is<TSumVah>())
        return {&node};
    std::vector<const TAvaldis*> terms;
    for (const auto& child : node.AsContainer()->Children())
        terms.push_back(child.get());
    return terms;
}


bool IsEquationOfSides(const TAvaldis& node)
{
    return IsRelationOfSides(node) && ChildAtOrNull(node, 1)->GetSign() == "=";
}

// ---- Monomials ----

// A monomial: its coefficient and the exponent of each letter.
struct TShapeMonomial {
    TSmartArv Coefficient = TSmartArv::CreateFromInt64(1);
    std::map<std::string, int64_t> Powers;
};

// A letter, or a power of a letter or of an integer (the power types
// multiply powers of a number too: 2^{5}) with an integer exponent other
// than 0 and 1: its base as written and exponent.
bool ReadLetterPower(const TAvaldis& node, std::string& letter, int64_t& exponent)
{
    if (node.Is<TMuutuja>()) {
        letter = node.GetVariableName();
        exponent = 1;
        return true;
    }
    const TAvaldis* base = node.Is<TAste>() ? ChildAtOrNull(node, 0) : nullptr;
    if (base == nullptr || (!base->Is<TMuutuja>() && !DigitsInteger(base)))
        return false;
    const std::optional<int64_t> power = SignedDigitsInteger(ChildAtOrNull(node, 1));
    if (!power || *power == 0 || *power == 1)
        return false;
    letter = base->Is<TMuutuja>() ? base->GetVariableName() : base->GetNumberText();
    exponent = *power;
    return true;
}

std::optional<TShapeMonomial> ReadMonomial(const TAvaldis& term, bool lettersMayRepeat)
{
    TShapeMonomial monomial;
    std::vector<const TAvaldis*> factors;
    bool negative = false;
    if (term.Is<TKorJag>()) {
        const std::size_t count = ChildrenOf(term);
        for (std::size_t i = 0; i < count; ++i) {
            const TAvaldis* child = ChildAtOrNull(term, i);
            if (child == nullptr)
                return std::nullopt;
            if (child->Is<TMark>()) {
                if (i == 0 && (child->GetSign() == "-" || child->GetSign() == "+"))
                    negative = child->GetSign() == "-";
                else if (i == 0 || child->GetSign() != "*")
                    return std::nullopt;
                continue;
            }
            factors.push_back(child);
        }
    } else {
        factors.push_back(&term);
    }
    if (factors.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const TAvaldis& factor = *factors[i];
        std::string letter;
        int64_t exponent = 0;
        if (ReadLetterPower(factor, letter, exponent)) {
            if (!monomial.Powers.emplace(letter, exponent).second) {
                if (!lettersMayRepeat)
                    return std::nullopt;
                monomial.Powers[letter] += exponent;
            }
            continue;
        }
        if (i != 0 || !IsAnswerNumber(factor, AnyAnswerNumber))
            return std::nullopt;
        const std::optional<TSmartArv> value = WrittenNumberValue(WithoutLeadingMinus(factor));
        if (!value)
            return std::nullopt;
        monomial.Coefficient = *value;
        if (&WithoutLeadingMinus(factor) != &factor)
            monomial.Coefficient.Negate();
        if (factors.size() > 1 && monomial.Coefficient.CompareInt64(1) == 0)
            return std::nullopt;
    }
    if (negative)
        monomial.Coefficient.Negate();
    return monomial;
}

std::string LetterSignature(const TShapeMonomial& monomial)
{
    std::string signature;
    for (const auto& [letter, exponent] : monomial.Powers)
        signature += letter + "^" + std::to_string(exponent) + " ";
    return signature;
}

// The monomials of a collected polynomial; none when it is not one.
std::optional<std::vector<TShapeMonomial>> ReadCollectedMonomials(const TAvaldis& node, bool lettersMayRepeat)
{
    std::vector<TShapeMonomial> monomials;
    std::set<std::string> signatures;
    const std::vector<const TAvaldis*> terms = TermsOfSum(node);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TAvaldis* term = terms[i];
        if (term == nullptr)
            return std::nullopt;
        if (i == 0 && term->Is<TKorJag>() && IsMarkOf(ChildAtOrNull(*term, 0), "+"))
            return std::nullopt;
        std::optional<TShapeMonomial> monomial = ReadMonomial(*term, lettersMayRepeat);
        if (!monomial || (terms.size() > 1 && monomial->Coefficient.CompareInt64(0) == 0)
            || !signatures.insert(LetterSignature(*monomial)).second)
            return std::nullopt;
        monomials.push_back(std::move(*monomial));
    }
    return monomials;
}

// One number: an optional leading "-", then an integer, or a decimal, a
// common fraction or a mixed number as the form allows; a fraction of two
// integers in lowest terms with a numerator above 0 and a denominator above
// 1, proper unless the form takes improper ones; a mixed number of a whole
// part above 0 and a proper fraction in lowest terms.
bool IsAnswerNumber(const TAvaldis& node, const TNumberForm& form)
{
    const TAvaldis& number = WithoutLeadingMinus(node);
    if (DigitsInteger(&number))
        return true;
    if (IsDecimalDigits(number))
        return form.Decimals;
    if (number.Is<TMurd>())
        return form.Fractions && IsFractionInLowestTerms(number, !form.Improper);
    if (number.Is<TSegaarv>()) {
        const std::optional<int64_t> whole = DigitsInteger(ChildAtOrNull(number, 0));
        const TAvaldis* part = ChildAtOrNull(number, 1);
        return form.Mixed && whole && *whole > 0 && part != nullptr && IsFractionInLowestTerms(*part, true);
    }
    return false;
}

// A collected monomial or a sum of them none of which are like terms,
// without a zero term beside others and without a leading "+"; or a
// relation of two such sides (type 6 opens the brackets of an equation). A
// collected monomial: an optional sign, at most one number (first, and not 1
// unless it stands alone), then letters or powers of letters (or of
// integers, 2^{5}) with an integer exponent other than 0 and 1, each base
// once (with lettersMayRepeat as often as written), joined side by side.
bool IsCollectedPolynomial(const TAvaldis& node, bool lettersMayRepeat = false)
{
    if (IsRelationOfSides(node))
        return ReadCollectedMonomials(*ChildAtOrNull(node, 0), lettersMayRepeat).has_value()
               && ReadCollectedMonomials(*ChildAtOrNull(node, 2), lettersMayRepeat).has_value();
    return ReadCollectedMonomials(node, lettersMayRepeat).has_value();
}

// A term or a sum of terms (without a leading "+"), each a collected
// monomial, a fraction (behind a sign or not) of two collected monomials
// without a letter both above and below the bar, or a power behind a sign
// or not (the power types multiply any base: (x+1)^{5}).
bool IsPowerLawResult(const TAvaldis& node)
{
    const std::vector<const TAvaldis*> terms = TermsOfSum(node);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TAvaldis* term = terms[i];
        if (term == nullptr || (i == 0 && term->Is<TKorJag>() && IsMarkOf(ChildAtOrNull(*term, 0), "+")))
            return false;
        // The term behind its sign: a power, a fraction of two monomials or
        // a monomial.
        const TAvaldis* inner = term;
        if (term->Is<TKorJag>() && ChildrenOf(*term) == 2
            && (IsMarkOf(ChildAtOrNull(*term, 0), "-") || IsMarkOf(ChildAtOrNull(*term, 0), "+")))
            inner = ChildAtOrNull(*term, 1);
        if (inner == nullptr)
            return false;
        if (inner->Is<TAste>())
            continue;
        if (inner->Is<TMurd>() && !IsAnswerNumber(*inner, AnyAnswerNumber)) {
            const TAvaldis* above = ChildAtOrNull(*inner, 0);
            const TAvaldis* below = ChildAtOrNull(*inner, 1);
            const std::optional<TShapeMonomial> top = above != nullptr ? ReadMonomial(*above, false) : std::nullopt;
            const std::optional<TShapeMonomial> bottom =
                below != nullptr ? ReadMonomial(*below, false) : std::nullopt;
            if (!top || !bottom)
                return false;
            for (const auto& [letter, exponent] : top->Powers) {
                if (bottom->Powers.count(letter) != 0)
                    return false;
            }
            continue;
        }
        if (!ReadMonomial(*term, false))
            return false;
    }
    return true;
}

// A product whose last factor is a bracket holding a sum of at least two
// collected monomials with no common number factor and no letter common to
// all of them.
bool IsFactoredProduct(const TAvaldis& node)
{
    const std::size_t count = ChildrenOf(node);
    if (!node.Is<TKorJag>() || count == 0)
        return false;
    const TAvaldis* bracket = ChildAtOrNull(node, count - 1);
    if (bracket == nullptr || !bracket->Is<TSulgavaldis>() || bracket->GetBracket() != "("
        || ChildAtOrNull(*bracket, 0) == nullptr)
        return false;
    std::vector<TShapeMonomial> inside;
    for (const TAvaldis* term : TermsOfSum(*ChildAtOrNull(*bracket, 0))) {
        std::optional<TShapeMonomial> monomial = term != nullptr ? ReadMonomial(*term, false) : std::nullopt;
        if (!monomial)
            return false;
        inside.push_back(std::move(*monomial));
    }
    if (inside.size() < 2)
        return false;
    int64_t gcd = 0;
    std::map<std::string, std::size_t> letterCount;
    for (const TShapeMonomial& m : inside) {
        gcd = m.Coefficient.IsInteger() && gcd >= 0 ? TSmartArv::Gcd(gcd, m.Coefficient.Numerator) : -1;
        for (const auto& [letter, exponent] : m.Powers) {
            if (exponent > 0)
                ++letterCount[letter];
        }
    }
    if (gcd > 1)
        return false;
    for (const auto& [letter, times] : letterCount) {
        if (times == inside.size())
            return false;
    }
    return true;
}

// A common fraction or a mixed number stands somewhere in the expression.
bool HoldsFraction(const TAvaldis& node)
{
    return AnyNode(node, [](const TAvaldis& n) { return n.Is<TMurd>() || n.Is<TSegaarv>(); });
}

// Every fraction of numbers proper, in lowest terms and without a sign
// inside its numerator or denominator; every mixed number in its form. (A
// bracket or a fraction with letters the task may write, and the type's
// own check judges: a bracket left to remove, a fraction to reduce.)
bool IsTidy(const TAvaldis& node)
{
    // An integer behind a sign or not.
    const auto integerPart = [](const TAvaldis* part) {
        if (part != nullptr && part->Is<TKorJag>() && ChildrenOf(*part) == 2
            && (IsMarkOf(ChildAtOrNull(*part, 0), "-") || IsMarkOf(ChildAtOrNull(*part, 0), "+")))
            part = ChildAtOrNull(*part, 1);
        return DigitsInteger(part).has_value();
    };
    return !AnyNode(node, [&integerPart](const TAvaldis& n) {
        if (n.Is<TSegaarv>())
            return !IsAnswerNumber(n, ReducedAnswerNumber);
        if (!n.Is<TMurd>() || (n.Parent() != nullptr && n.Parent()->Is<TSegaarv>()))
            return false;
        // A fraction of numbers, a sign inside it as well; one with
        // letters is the type's own matter.
        if (!integerPart(ChildAtOrNull(n, 0)) || !integerPart(ChildAtOrNull(n, 1)))
            return false;
        return !IsFractionInLowestTerms(n, true);
    });
}

// The relations of the equation and inequality types:
// one letter term (or a number when the letter is gone) on the left, a
// number on the right;
bool IsCollectedRelation(const TAvaldis& relation)
{
    if (!IsRelationOfSides(relation))
        return false;
    const std::optional<TShapeMonomial> left = ReadMonomial(*ChildAtOrNull(relation, 0), false);
    if (!left || left->Powers.size() > 1 || (left->Powers.size() == 1 && left->Powers.begin()->second != 1))
        return false;
    return IsAnswerNumber(*ChildAtOrNull(relation, 2), AnyAnswerNumber);
}

// the letter terms on the left, the numbers on the right;
bool HasTermsMoved(const TAvaldis& relation)
{
    if (!IsRelationOfSides(relation))
        return false;
    for (const TAvaldis* term : TermsOfSum(*ChildAtOrNull(relation, 0))) {
        if (term == nullptr || !ShapeHoldsLetter(*term))
            return false;
    }
    for (const TAvaldis* term : TermsOfSum(*ChildAtOrNull(relation, 2))) {
        if (term == nullptr || ShapeHoldsLetter(*term))
            return false;
    }
    return true;
}

// a letter alone on the left and a number of the form on the right, or a
// relation of two numbers, or a product of 0 against a number (the states
// whose answer every number solves or none does);
bool IsLetterAgainstNumber(const TAvaldis& relation, const TNumberForm& form)
{
    if (!IsRelationOfSides(relation))
        return false;
    const TAvaldis& left = *ChildAtOrNull(relation, 0);
    const TAvaldis& right = *ChildAtOrNull(relation, 2);
    if (left.Is<TMuutuja>())
        return IsAnswerNumber(right, form);
    if (!IsNumberAsWritten(right))
        return false;
    if (IsNumberAsWritten(left))
        return true;  // every number solves it, or none does
    // A product of 0 and the letter against a number: the same.
    return IsProductOfZero(left);
}

// a sum on the left (an equation divided by its terms' common factor:
// 3x+2=1), or one term there and then IsLetterAgainstNumber;
bool IsDividedEquation(const TAvaldis& relation, const TNumberForm& form)
{
    if (!IsRelationOfSides(relation))
        return false;
    return ChildAtOrNull(relation, 0)->Is<TSumVah>() || IsLetterAgainstNumber(relation, form);
}

// the letter alone on the left and not on the right ("=" only);
bool IsExpressedLetter(const TAvaldis& relation, const std::string& letter)
{
    if (!IsEquationOfSides(relation))
        return false;
    const TAvaldis& left = *ChildAtOrNull(relation, 0);
    if (!left.Is<TMuutuja>() || left.GetVariableName() != letter)
        return false;
    return !AnyNode(*ChildAtOrNull(relation, 2),
                    [&letter](const TAvaldis& n) { return n.Is<TMuutuja>() && n.GetVariableName() == letter; });
}

// a system of equations "letter = number", the numbers of the form;
bool IsSolvedSystem(const TAvaldis& system, const TNumberForm& form)
{
    const std::size_t count = ChildrenOf(system);
    if (!system.Is<TSysteem>() || count == 0)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const TAvaldis* equation = ChildAtOrNull(system, i);
        if (equation == nullptr || !IsEquationOfSides(*equation) || !ChildAtOrNull(*equation, 0)->Is<TMuutuja>()
            || !IsAnswerNumber(*ChildAtOrNull(*equation, 2), form))
            return false;
    }
    return true;
}

// one or two terms of an integer times a letter (different letters) on the
// left, an integer on the right ("=" only; a letter of the task may cancel).
bool IsTwoLetterNormalForm(const TAvaldis& relation)
{
    if (!IsEquationOfSides(relation))
        return false;
    const std::optional<std::vector<TShapeMonomial>> left = ReadCollectedMonomials(*ChildAtOrNull(relation, 0), false);
    if (!left || left->empty() || left->size() > 2)
        return false;
    for (const TShapeMonomial& term : *left) {
        if (term.Powers.size() != 1 || term.Powers.begin()->second != 1 || !term.Coefficient.IsInteger())
            return false;
    }
    return SignedDigitsInteger(ChildAtOrNull(relation, 2)).has_value();
}

// A fraction of two integers over the given denominator.
bool IsOverDenominator(const TAvaldis& node, int64_t denominator)
{
    if (!node.Is<TMurd>() || !DigitsInteger(ChildAtOrNull(node, 0)))
        return false;
    const std::optional<int64_t> below = DigitsInteger(ChildAtOrNull(node, 1));
    return below && *below == denominator;
}

// An integer or a decimal (behind a "-" or not) of at most the given places
// after the comma.
bool IsDecimalOfPlaces(const TAvaldis& node, int64_t places)
{
    const TAvaldis& number = WithoutLeadingMinus(node);
    if (!number.Is<TArv>())
        return false;
    const std::string& digits = number.GetNumberText();
    const std::size_t comma = digits.find_first_of(",.");
    return comma == std::string::npos || static_cast<int64_t>(digits.size() - comma - 1) <= places;
}


std::optional<int64_t> FirstIntegerParameter(const TTStrings& parameters)
{
    if (parameters.empty())
        return std::nullopt;
    const std::string& text = parameters.front();
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

constexpr TNumberForm FractionNumber{false, true, true, false};   // an integer or a fraction
constexpr TNumberForm ImproperNumber{false, true, true, true};    // ... or a mixed number
constexpr TNumberForm ReducedNumber{false, true, false, true};    // an integer, a proper fraction or a mixed number
constexpr TNumberForm AnyNumber{true, true, false, true};         // ... or a decimal
constexpr TNumberForm DecimalNumber{true, false, false, false};   // an integer or a decimal
constexpr TNumberForm IntegerNumber{false, false, false, false};  // an integer

std::string NumberFault(const TAvaldis& answer, const TNumberForm& form, const char* what)
{
    return IsAnswerNumber(answer, form) ? std::string() : std::string("not one number: ") + what;
}

}  // namespace

namespace {

// Whether the numbers can be parted among the groups, each group's numbers
// adding up to its value, every number in one group. Tried in order with
// the groups' sums so far; a side's few numbers keep this small.
bool PartsInto(const std::vector<TSmartArv>& numbers, std::size_t next, std::vector<TSmartArv>& left)
{
    if (next == numbers.size()) {
        return std::all_of(left.begin(), left.end(),
                           [](const TSmartArv& value) { return value.CompareInt64(0) == 0; });
    }
    for (TSmartArv& value : left) {
        value.Sub(numbers[next]);
        const bool parted = PartsInto(numbers, next + 1, left);
        value.Add(numbers[next]);
        if (parted)
            return true;
    }
    return false;
}

// The values of the terms without a letter of a side, where each can be
// read.
std::optional<std::vector<TSmartArv>> NumberTerms(const TAvaldis& side)
{
    std::vector<TSmartArv> numbers;
    for (const TAvaldis* term : TermsOfSum(side)) {
        if (term == nullptr)
            return std::nullopt;
        if (ShapeHoldsLetter(*term))
            continue;
        try {
            numbers.push_back(term->Evaluate());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return numbers;
}

// The generated sides hold a few numbers; the parting tries each number in
// each group.
constexpr std::size_t MostNumbersParted = 8;

}  // namespace

bool IsComputedSide(const TAvaldis& side, const TAvaldis& taskSide)
{
    if (!IsTidy(side))
        return false;
    const std::vector<const TAvaldis*> terms = TermsOfSum(side);
    std::vector<TSmartArv> groups;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TAvaldis* term = terms[i];
        if (term == nullptr || (i == 0 && term->Is<TKorJag>() && IsMarkOf(ChildAtOrNull(*term, 0), "+")))
            return false;
        const std::optional<TShapeMonomial> monomial = ReadMonomial(*term, true);
        if (!monomial)
            return false;
        if (monomial->Powers.empty())
            groups.push_back(monomial->Coefficient);
        if (monomial->Coefficient.CompareInt64(0) == 0 && (terms.size() > 1 || term->GetText() != "0"))
            return false;
    }
    if (groups.size() <= 1)
        return true;  // the numbers computed into one, or none left
    const std::optional<std::vector<TSmartArv>> numbers = NumberTerms(taskSide);
    if (!numbers || numbers->size() > MostNumbersParted)
        return false;
    try {
        return PartsInto(*numbers, 0, groups);
    } catch (const std::exception&) {
        return false;  // beyond the exact arithmetic
    }
}

std::string CanonicalShapeFault(int32_t type, const TAvaldis& answer, const TTStrings& parameters)
{
    const std::string letter = parameters.empty() ? std::string() : parameters.front();
    const auto fault = [](bool has, const char* shape) { return has ? std::string() : std::string("not ") + shape; };
    switch (type) {
    case 1: {
        const std::optional<int64_t> denominator = FirstIntegerParameter(parameters);
        return fault(denominator && IsOverDenominator(answer, *denominator), "a fraction over the task's denominator");
    }
    case 2:
    case 18:
        return NumberFault(answer, FractionNumber, "an integer or a fraction in lowest terms");
    case 17:
        return NumberFault(answer, ImproperNumber, "an integer, a fraction in lowest terms or a mixed number");
    case 19:
    case 25:
    case 26:
    case 37:
    case 43:
    case 45:
        return NumberFault(answer, ReducedNumber, "an integer, a proper fraction in lowest terms or a mixed number");
    case 36:
    case 44:
    case 58:
        return NumberFault(answer, AnyNumber,
                           "an integer, a decimal, a proper fraction in lowest terms or a mixed number");
    case 38:
    case 48:
        return NumberFault(answer, DecimalNumber, "an integer or a decimal");
    case 47:
        return NumberFault(answer, IntegerNumber, "an integer");
    case 39: {
        const std::optional<int64_t> places = FirstIntegerParameter(parameters);
        return fault(places && IsDecimalOfPlaces(answer, *places), "a decimal of at most the places asked for");
    }
    case 5:
        return fault(IsCollectedPolynomial(answer, true), "a collected polynomial");
    case 6:
    case 9:
    case 13:
    case 14:
    case 15:
    case 16:
    case 60:
        return fault(IsCollectedPolynomial(answer), "a collected polynomial");
    case 59:
        return fault(IsFactoredProduct(answer), "a common factor before a bracket of no common factor");
    case 22:
    case 23:
    case 24:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
        return fault(IsPowerLawResult(answer),
                     "monomials, powers or fractions of two monomials without a common letter");
    case 4:
        return fault(IsCollectedRelation(answer), "one letter term against a number");
    case 7:
        return fault(HasTermsMoved(answer), "the letter terms on the left, the numbers on the right");
    case 8:
    case 30:
    case 33:
        return fault(!HoldsFraction(answer), "without fractions");
    case 10:
        return fault(IsDividedEquation(answer, AnyNumber), "the letter alone against a number in lowest terms");
    case 11:
    case 32:
        return fault(IsLetterAgainstNumber(answer, AnyNumber), "the letter alone against a number in lowest terms");
    case 27:
    case 28:
    case 31:
        return fault(IsTidy(answer), "fractions of numbers proper, reduced and without a sign inside");
    case 40:
        return fault(IsExpressedLetter(answer, letter), "the letter expressed");
    case 57:
        return fault(IsExpressedLetter(answer, letter) && IsTidy(*answer.GetRightSide()),
                     "the letter expressed by tidy fractions");
    case 41:
    case 42:
        return fault(IsSolvedSystem(answer, AnyNumber), "each equation \"letter = number\" in lowest terms");
    case 56:
        return fault(IsTwoLetterNormalForm(answer), "ax+by=c of integers");
    default:
        return {};
    }
}

}  // namespace kolvik::testing_generators
