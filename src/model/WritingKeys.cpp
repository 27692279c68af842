#include "model/WritingKeys.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {

// ---- The tree as a learner's writings write it alike ----

std::optional<TSmartArv> WholeWritten(const TAvaldis& node);

// A number written with numbers alone: a number, a fraction or a mixed
// number of them, signed or in brackets; its value.
std::optional<TSmartArv> NumberWritten(const TAvaldis& node)
{
    if (node.Is<TArv>()) {
        return node.As<TArv>().OptionalValue();
    }
    if (node.Is<TSulgavaldis>())
        return node.ChildCount() == 1 && node.GetChild(0) != nullptr ? NumberWritten(*node.GetChild(0))
                                                                      : std::nullopt;
    if (node.Is<TKorJag>()) {
        // A sign and one number.
        bool negative = false;
        std::optional<TSmartArv> value;
        for (const TAvaldis* child : node.GetChildren()) {
            if (child == nullptr)
                return std::nullopt;
            if (child->Is<TMark>() && !value && (child->GetSign() == "+" || child->GetSign() == "-")) {
                negative = negative != (child->GetSign() == "-");
                continue;
            }
            if (value)
                return std::nullopt;
            value = NumberWritten(*child);
            if (!value)
                return std::nullopt;
        }
        if (value && negative)
            value->Negate();
        return value;
    }
    if (node.Is<TSumVah>()) {
        // A whole number and a proper fraction of its sign: the mixed number
        // they make.
        const TAvaldisRefs terms = node.GetChildren();
        if (terms.size() != 2 || terms[0] == nullptr || terms[1] == nullptr)
            return std::nullopt;
        const std::optional<TSmartArv> whole = WholeWritten(*terms[0]);
        const std::optional<TSmartArv> part = NumberWritten(*terms[1]);
        if (!whole || !part || whole->CompareInt64(0) == 0 || !part->IsProperFraction()
            || whole->IsNegative() != part->IsNegative())
            return std::nullopt;
        TSmartArv value = *whole;
        value.Add(*part);
        return value;
    }
    if ((node.Is<TMurd>() || node.Is<TSegaarv>()) && node.ChildCount() == 2) {
        const TAvaldis* first = node.GetChild(0);
        const TAvaldis* second = node.GetChild(1);
        if (first == nullptr || second == nullptr)
            return std::nullopt;
        const std::optional<TSmartArv> a = NumberWritten(*first);
        const std::optional<TSmartArv> b = NumberWritten(*second);
        if (!a || !b)
            return std::nullopt;
        try {
            TSmartArv value = *a;
            if (node.Is<TMurd>())
                value.Divide(*b);
            else
                value.Add(*b);
            value.Normalize();
            return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The form a number is written in: an integer, a decimal, a fraction or a
// mixed number; brackets and signs around it take its own.
char WrittenForm(const TAvaldis& node)
{
    if (node.Is<TArv>()) {
        // A decimal's zeros at its end are notation: `2,0` is written as 2.
        const std::string& text = node.GetNumberText();
        const std::size_t comma = text.find_first_of(",.");
        return comma == std::string::npos || text.find_first_not_of('0', comma + 1) == std::string::npos ? 'i' : 'd';
    }
    if (node.Is<TMurd>())
        return 'f';
    if (node.Is<TSegaarv>() || node.Is<TSumVah>())
        return 'm';
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr && !child->Is<TMark>())
            return WrittenForm(*child);
    }
    return 'i';
}

// A whole number written as one (its digits, a decimal of zeros, signed or
// in brackets), its value; not a fraction whose value is whole: `{8/4}+{3/4}`
// adds two fractions, `2+{3/4}` writes a mixed number.
std::optional<TSmartArv> WholeWritten(const TAvaldis& node)
{
    std::optional<TSmartArv> value = NumberWritten(node);
    if (!value || !value->IsInteger() || WrittenForm(node) != 'i')
        return std::nullopt;
    return value;
}

// A mixed number's whole part as written (in brackets or behind signs), as
// a key: mixed numbers of one value with other parts (`3{-23/29}`, `2{6/29}`)
// are written in other forms, as fractions of a whole value are. Empty
// where the node is no mixed number.
std::string MixedWholeKey(const TAvaldis& node)
{
    const TAvaldis* at = &node;
    while (at->Is<TSulgavaldis>() || at->Is<TKorJag>()) {
        const TAvaldis* inner = nullptr;
        for (const TAvaldis* child : at->GetChildren()) {
            if (child != nullptr && !child->Is<TMark>())
                inner = child;
        }
        if (inner == nullptr)
            return {};
        at = inner;
    }
    if (!at->Is<TSegaarv>() || at->ChildCount() != 2 || at->GetChild(0) == nullptr)
        return {};
    const std::optional<TSmartArv> whole = NumberWritten(*at->GetChild(0));
    return whole ? "w" + std::to_string(whole->Numerator) + "/" + std::to_string(whole->Denominator) : std::string();
}

// A product of signs and one factor: the factor, and whether the signs make
// it negative. None where it holds another factor, a sign after its factor
// or an empty place.
struct TSignedFactor {
    bool Negative = false;
    const TAvaldis* Factor = nullptr;
};

std::optional<TSignedFactor> SignsAndOneFactor(const TAvaldis& product)
{
    TSignedFactor result;
    for (const TAvaldis* child : product.GetChildren()) {
        if (child == nullptr)
            return std::nullopt;
        if (child->Is<TMark>() && result.Factor == nullptr && (child->GetSign() == "+" || child->GetSign() == "-")) {
            result.Negative = result.Negative != (child->GetSign() == "-");
            continue;
        }
        if (result.Factor != nullptr || child->Is<TMark>())
            return std::nullopt;
        result.Factor = child;
    }
    if (result.Factor == nullptr)
        return std::nullopt;
    return result;
}

// A fraction of numbers as written, its numerator and denominator (signed),
// whose value is neither whole nor written in lowest terms: in brackets or
// behind signs, a mixed number whose fraction part is so (`0{2/4}` is
// `{2/4}`, `1{2/4}` is `{6/4}`), or a whole number and such a fraction of
// its sign added (`7+{2/6}` is `7{2/6}`).
// With `any`, the parts of every such fraction, its value whole or in
// lowest terms too.
std::optional<std::pair<int64_t, int64_t>> WrittenParts(const TAvaldis& node, bool any)
{
    if (node.Is<TSulgavaldis>())
        return node.ChildCount() == 1 && node.GetChild(0) != nullptr ? WrittenParts(*node.GetChild(0), any)
                                                                      : std::nullopt;
    if (node.Is<TKorJag>()) {
        const std::optional<TSignedFactor> signed_ = SignsAndOneFactor(node);
        std::optional<std::pair<int64_t, int64_t>> parts =
            signed_ ? WrittenParts(*signed_->Factor, any) : std::nullopt;
        if (parts && signed_->Negative)
            parts->first = -parts->first;
        return parts;
    }
    // The whole number and the fraction of a mixed number, or of a sum.
    const TAvaldis* wholeNode = nullptr;
    const TAvaldis* fractionNode = &node;
    if ((node.Is<TSegaarv>() || node.Is<TSumVah>()) && node.ChildCount() == 2) {
        wholeNode = node.GetChild(0);
        fractionNode = node.GetChild(1);
        if (wholeNode == nullptr || fractionNode == nullptr)
            return std::nullopt;
    }
    std::optional<std::pair<int64_t, int64_t>> fraction;
    if (fractionNode->Is<TMurd>() && fractionNode->ChildCount() == 2 && fractionNode->GetChild(0) != nullptr
        && fractionNode->GetChild(1) != nullptr) {
        const std::optional<TSmartArv> p = NumberWritten(*fractionNode->GetChild(0));
        const std::optional<TSmartArv> q = NumberWritten(*fractionNode->GetChild(1));
        if (!p || !q || !p->IsInteger() || !q->IsInteger() || q->Numerator == 0)
            return std::nullopt;
        fraction = std::make_pair(p->Numerator, q->Numerator);
    } else if (node.Is<TSumVah>() && wholeNode != nullptr) {
        fraction = WrittenParts(*fractionNode, any);  // a signed fraction term
    }
    if (!fraction || (!any && TSmartArv::Gcd(fraction->first, fraction->second) == 1))
        return std::nullopt;
    int64_t a = fraction->first;
    const int64_t b = fraction->second;
    if (wholeNode != nullptr) {
        const std::optional<TSmartArv> whole =
            node.Is<TSumVah>() ? WholeWritten(*wholeNode) : NumberWritten(*wholeNode);
        if (!whole || !whole->IsInteger())
            return std::nullopt;
        if (node.Is<TSumVah>()
            && (whole->CompareInt64(0) == 0 || whole->IsNegative() != ((a < 0) != (b < 0))))
            return std::nullopt;  // not a mixed number written as a sum
        try {
            a = TSmartArv::CheckedAdd(TSmartArv::CheckedMul(whole->Numerator, b), a);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (!any && (a % b == 0 || TSmartArv::Gcd(a, b) == 1))
        return std::nullopt;
    return std::make_pair(a, b);
}

std::optional<std::pair<int64_t, int64_t>> UnreducedParts(const TAvaldis& node)
{
    return WrittenParts(node, false);
}

// A fraction's key by its parts: its sign and its parts' values.
std::string PartsKey(std::pair<int64_t, int64_t> parts, const std::string& tag, const std::string& after = "")
{
    const auto [a, b] = parts;
    const bool negative = a != 0 && (a < 0) != (b < 0);
    return tag + (negative ? "-" : "") + std::to_string(a < 0 ? -a : a) + "/" + std::to_string(b < 0 ? -b : b)
           + after;
}

std::optional<std::string> UnreducedFractionKey(const TAvaldis& node)
{
    const std::optional<std::pair<int64_t, int64_t>> parts = UnreducedParts(node);
    if (!parts)
        return std::nullopt;
    return PartsKey(*parts, "u");
}

// A letter or a letter's power with a whole exponent written as a number.
bool LetterPower(const TAvaldis& node, std::string& letter, int64_t& exponent)
{
    if (node.Is<TMuutuja>()) {
        letter = node.GetVariableName();
        exponent = 1;
        return true;
    }
    if (!node.Is<TAste>() || node.ChildCount() != 2 || node.GetChild(0) == nullptr || node.GetChild(1) == nullptr)
        return false;
    const TAvaldis* base = node.GetChild(0);
    while (base->Is<TSulgavaldis>() && base->ChildCount() == 1 && base->GetChild(0) != nullptr)
        base = base->GetChild(0);
    const std::optional<TSmartArv> power = NumberWritten(*node.GetChild(1));
    if (!base->Is<TMuutuja>() || !power || !power->IsInteger())
        return false;
    letter = base->GetVariableName();
    exponent = power->Numerator;
    return true;
}

// The node without the signs before it (a product of a sign and one
// factor, in brackets or not); `negative` turns for each "-".
const TAvaldis& Unsigned(const TAvaldis& node, bool& negative)
{
    const TAvaldis* at = &node;
    for (;;) {
        if (at->Is<TSulgavaldis>() && at->ChildCount() == 1 && at->GetChild(0) != nullptr
            && at->GetChild(0)->Is<TKorJag>()) {
            at = at->GetChild(0);
            continue;
        }
        if (!at->Is<TKorJag>() || at->ChildCount() != 2 || at->GetChild(0) == nullptr || at->GetChild(1) == nullptr
            || !at->GetChild(0)->Is<TMark>()
            || (at->GetChild(0)->GetSign() != "-" && at->GetChild(0)->GetSign() != "+"))
            return *at;
        negative = negative != (at->GetChild(0)->GetSign() == "-");
        at = at->GetChild(1);
    }
}

// A fraction over a number other than 0 whose numerator is no sum
// (`{-a/4}`, `{3a/2}`): a product of the number's reciprocal and the
// numerator's factors.
bool OverANumber(const TAvaldis& node)
{
    if (!node.Is<TMurd>() || node.ChildCount() != 2 || node.GetChild(0) == nullptr || node.GetChild(1) == nullptr
        || node.GetChild(0)->Is<TSumVah>())
        return false;
    const std::optional<TSmartArv> over = NumberWritten(*node.GetChild(1));
    return over && over->CompareInt64(0) != 0;
}

// The key of LearnersWritingKey; with the numbers' forms, the key of
// WrittenFormsKey.
class TWritingKey {
public:
    // forms: each number's form besides its value; ordered: a product's
    // factors in their order, each as it is written.
    TWritingKey(bool forms, bool ordered) : forms_(forms), ordered_(ordered) {}

    std::string Of(const TAvaldis& node) const
    {
        if (forms_) {
            if (const std::optional<std::string> added = AddedKey(node))
                return *added;
        }
        if (const std::optional<std::string> unreduced = UnreducedFractionKey(node))
            return forms_ ? WrittenForm(node) + *unreduced + MixedWholeKey(node) : *unreduced;
        if (const std::optional<TSmartArv> number = NumberWritten(node)) {
            // A whole number written as a fraction, by the parts written
            // (`{0/5}` is not `{0/7}`, nor `{8/2}` `{4/1}`).
            const char form = WrittenForm(node);
            if (forms_ && form == 'f' && number->IsInteger()) {
                if (const std::optional<std::pair<int64_t, int64_t>> parts = WrittenParts(node, true))
                    return PartsKey(*parts, "f", "w");  // its sign where a number's key has it
            }
            return NumberKey(*number, form) + (forms_ ? MixedWholeKey(node) : std::string());
        }
        std::string letter;
        int64_t exponent = 0;
        if (node.Is<TKorJag>() || (!ordered_ && (LetterPower(node, letter, exponent) || OverANumber(node))))
            return ProductKey(node);
        if (node.Is<TMuutuja>())
            return node.GetVariableName();
        if (node.Is<TAste>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(1) != nullptr)
            return "p(" + Of(*node.GetChild(0)) + "^" + Of(*node.GetChild(1)) + ")";
        if (node.Is<TSulgavaldis>() && node.ChildCount() == 1 && node.GetChild(0) != nullptr) {
            const TAvaldis& inner = *node.GetChild(0);
            // A bracket holding a value apart; around a sum it keeps the sum whole.
            return inner.Is<TSumVah>() ? "(" + SumKey(inner) + ")" : Of(inner);
        }
        if (node.Is<TSumVah>())
            return SumKey(node);
        if (node.Is<TMurd>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(1) != nullptr) {
            // Its parts' signs before it.
            bool negative = false;
            const TAvaldis& numerator = Unsigned(*node.GetChild(0), negative);
            const TAvaldis& denominator = Unsigned(*node.GetChild(1), negative);
            return (negative ? "-f(" : "f(") + Of(numerator) + "/" + Of(denominator) + ")";
        }
        if (node.Is<TMark>())
            return node.GetSign();
        if (node.Is<TVorrand>() || node.Is<TSysteem>()) {
            std::string key = node.Is<TVorrand>() ? "r(" : "y(";
            for (const TAvaldis* child : node.GetChildren())
                key += (child != nullptr ? Of(*child) : std::string()) + "|";
            return key + ")";
        }
        return "t(" + node.GetText() + ")";
    }

private:
    // With the numbers' forms: a whole number and a fraction added (a mixed
    // number written as a sum) as the sum it is, its terms with their signs,
    // the brackets around it and the sign before them: `-(6+{2/3})` is
    // neither `(-6-{2/3})` nor `-6{2/3}`, a sign taken out of a bracket is no
    // notation. nullopt where the node is no such sum.
    std::optional<std::string> AddedKey(const TAvaldis& node) const
    {
        if (node.Is<TSulgavaldis>()) {
            if (node.ChildCount() != 1 || node.GetChild(0) == nullptr)
                return std::nullopt;
            const std::optional<std::string> inner = AddedKey(*node.GetChild(0));
            return inner ? std::optional<std::string>("(" + *inner + ")") : std::nullopt;
        }
        if (node.Is<TKorJag>()) {
            const std::optional<TSignedFactor> signed_ = SignsAndOneFactor(node);
            const std::optional<std::string> key = signed_ ? AddedKey(*signed_->Factor) : std::nullopt;
            return key ? std::optional<std::string>((signed_->Negative ? "-" : "") + *key) : std::nullopt;
        }
        if (!node.Is<TSumVah>() || !NumberWritten(node))
            return std::nullopt;
        std::string key = "a(";
        for (const TAvaldis* term : node.GetChildren())
            key += (term != nullptr ? Of(*term) : std::string()) + ",";
        return key + ")";
    }

    std::string NumberKey(TSmartArv value, char form) const
    {
        value.Normalize();  // a zero written `0,0` has the denominator 10
        if (value.Numerator == 0)
            value.Denominator = 1;
        return (forms_ ? std::string(1, form) : std::string("n")) + std::to_string(value.Numerator) + "/"
               + std::to_string(value.Denominator);
    }

    // A product's factors (brackets around a product and signs folded in):
    // the sign, the numbers, the letters' powers and the other factors.
    struct TFactors {
        bool Negative = false;
        std::vector<std::pair<TSmartArv, char>> Numbers;
        std::map<std::string, int64_t> Letters;
        std::vector<std::string> Others;
    };

    void CollectFactors(const TAvaldis& node, TFactors& factors) const
    {
        if (std::optional<std::string> unreduced = UnreducedFractionKey(node)) {
            if (unreduced->compare(0, 2, "u-") == 0) {
                unreduced->erase(1, 1);  // its sign is the product's
                factors.Negative = !factors.Negative;
            }
            factors.Others.push_back(forms_ ? WrittenForm(node) + *unreduced : *unreduced);
            return;
        }
        if (const std::optional<TSmartArv> number = NumberWritten(node)) {
            factors.Numbers.emplace_back(*number, WrittenForm(node));
            return;
        }
        std::string letter;
        int64_t exponent = 0;
        if (LetterPower(node, letter, exponent)) {
            factors.Letters[letter] += exponent;
            return;
        }
        // A fraction over a number (`{-a/4}`, `{3a/2}`): its numerator's
        // factors and the number's reciprocal.
        if (OverANumber(node)) {
            TSmartArv over = *NumberWritten(*node.GetChild(1));
            over.Invert();
            factors.Numbers.emplace_back(over, 'r');  // the reciprocal of what the fraction stands over
            CollectFactors(*node.GetChild(0), factors);
            return;
        }
        if (node.Is<TSulgavaldis>() && node.ChildCount() == 1 && node.GetChild(0) != nullptr
            && !node.GetChild(0)->Is<TSumVah>()) {
            CollectFactors(*node.GetChild(0), factors);  // a bracket that holds a factor apart
            return;
        }
        if (node.Is<TKorJag>() && !Divides(node)) {
            for (const TAvaldis* child : node.GetChildren()) {
                if (child == nullptr)
                    continue;
                if (child->Is<TMark>()) {
                    if (child->GetSign() == "-")
                        factors.Negative = !factors.Negative;
                    continue;
                }
                CollectFactors(*child, factors);
            }
            return;
        }
        factors.Others.push_back(Of(node));
    }

    static bool Divides(const TAvaldis& node)
    {
        for (const TAvaldis* child : node.GetChildren()) {
            if (child != nullptr && child->Is<TMark>() && child->GetSign() == ":")
                return true;
        }
        return false;
    }

    // The factors in their order, signs and brackets around a product
    // folded in.
    void OrderedFactors(const TAvaldis& node, bool& negative, std::vector<std::string>& keys) const
    {
        if (NumberWritten(node) || !node.Is<TKorJag>()) {
            const bool factor = node.Is<TSulgavaldis>() && node.ChildCount() == 1 && node.GetChild(0) != nullptr
                                && !node.GetChild(0)->Is<TSumVah>() && !NumberWritten(node);
            if (!factor) {
                keys.push_back(Of(node));
                return;
            }
            OrderedFactors(*node.GetChild(0), negative, keys);  // a bracket that holds a factor apart
            return;
        }
        for (const TAvaldis* child : node.GetChildren()) {
            if (child == nullptr)
                continue;
            if (child->Is<TMark>()) {
                if (child->GetSign() == "-")
                    negative = !negative;
                else if (child->GetSign() == ":")
                    keys.push_back(":");
                continue;
            }
            OrderedFactors(*child, negative, keys);
        }
    }

    std::string ProductKey(const TAvaldis& node) const
    {
        if (ordered_) {
            bool negative = false;
            std::vector<std::string> keys;
            OrderedFactors(node, negative, keys);
            // A number's sign is the product's (a number's key: its form and value).
            for (std::string& key : keys) {
                if (key.size() > 2 && key[1] == '-' && std::string("idfmn").find(key[0]) != std::string::npos
                    && IsDigit(key[2])) {
                    key.erase(1, 1);
                    negative = !negative;
                }
            }
            if (keys.size() == 1)
                return (negative ? "-" : "") + keys.front();  // a term's sign before its one factor
            std::string key = negative ? "o(-" : "o(+";
            for (const std::string& part : keys)
                key += part + ",";
            return key + ")";
        }
        if (node.Is<TKorJag>() && Divides(node)) {
            // A quotient: the products between its ":" in their order, its
            // sign before them (`s*s*s:s^{3}` as `s^{3}:s^{3}`).
            std::vector<TFactors> groups(1);
            bool negative = false;
            bool first = true;
            for (const TAvaldis* child : node.GetChildren()) {
                if (child == nullptr)
                    continue;
                if (child->Is<TMark>()) {
                    if (first && child->GetSign() == "-")
                        negative = !negative;
                    else if (child->GetSign() == ":")
                        groups.emplace_back();
                    continue;
                }
                first = false;
                CollectFactors(*child, groups.back());
            }
            std::string key = "q(";
            for (TFactors& group : groups) {
                SignsOfTheProduct(group);
                negative = negative != group.Negative;
                group.Negative = false;
                key += FactorsKey(group) + ":";
            }
            return (negative ? "-" : "") + key + ")";
        }
        TFactors factors;
        CollectFactors(node, factors);
        return FactorsKey(factors);
    }

    // The numbers' signs are the product's.
    static void SignsOfTheProduct(TFactors& factors)
    {
        for (auto& number : factors.Numbers) {
            if (number.first.IsNegative()) {
                number.first.Negate();
                factors.Negative = !factors.Negative;
            }
        }
    }

    std::string FactorsKey(TFactors factors) const
    {
        SignsOfTheProduct(factors);
        if (factors.Numbers.empty() && factors.Letters.empty() && factors.Others.size() == 1)
            return (factors.Negative ? "-" : "") + factors.Others.front();  // a term's sign before its one factor
        // A number over which the letters' fraction stands joins the
        // coefficient: `{a/4}` is a quarter of a.
        std::vector<std::pair<TSmartArv, char>> written;
        TSmartArv over = TSmartArv::CreateFromInt64(1);
        bool fraction = false;
        for (const auto& number : factors.Numbers) {
            if (number.second == 'r') {
                over.Mul(number.first);
                fraction = true;
            } else {
                written.push_back(number);
            }
        }
        if (fraction) {
            if (written.empty())
                written.emplace_back(over, 'f');
            else
                written.front().first.Mul(over);
        }
        factors.Numbers = written;
        std::string key;
        if (factors.Numbers.size() <= 1) {
            TSmartArv coefficient =
                factors.Numbers.empty() ? TSmartArv::CreateFromInt64(1) : factors.Numbers.front().first;
            const char form = factors.Numbers.empty() ? 'i' : factors.Numbers.front().second;
            if (factors.Negative)
                coefficient.Negate();
            if (factors.Letters.empty() && factors.Others.empty())
                return NumberKey(coefficient, form);
            key = "m(" + NumberKey(coefficient, form);
        } else {
            key = std::string("m(") + (factors.Negative ? "-" : "+");
            for (const auto& [number, form] : factors.Numbers)
                key += NumberKey(number, form) + ",";
        }
        key += ";";
        for (const auto& [letter, exponent] : factors.Letters)
            key += letter + "^" + std::to_string(exponent) + ",";
        std::sort(factors.Others.begin(), factors.Others.end());
        key += ";";
        for (const std::string& other : factors.Others)
            key += other + ",";
        return key + ")";
    }

    // A sum's terms in their order, each with its sign folded in; a whole
    // number followed by a proper fraction of its sign as the mixed number
    // they make.
    std::string SumKey(const TAvaldis& node) const
    {
        std::vector<std::string> keys;
        std::optional<TSmartArv> wholeBefore;  // the term before, a whole number
        for (const TAvaldis* term : node.GetChildren()) {
            if (term == nullptr)
                continue;
            const std::optional<TSmartArv> number = NumberWritten(*term);
            if (!forms_ && number && wholeBefore && number->IsProperFraction()
                && number->IsNegative() == wholeBefore->IsNegative() && wholeBefore->CompareInt64(0) != 0) {
                TSmartArv mixed = *wholeBefore;
                mixed.Add(*number);
                keys.back() = NumberKey(mixed, 'm');
                // As a mixed number whose fraction part is not in its lowest terms.
                if (const std::optional<std::pair<int64_t, int64_t>> part = UnreducedParts(*term)) {
                    try {
                        const int64_t a =
                            TSmartArv::CheckedAdd(TSmartArv::CheckedMul(wholeBefore->Numerator, part->second), part->first);
                        const bool negative = (a < 0) != (part->second < 0);
                        keys.back() = std::string(forms_ ? "m" : "") + (negative ? "u-" : "u") + std::to_string(a < 0 ? -a : a)
                                      + "/" + std::to_string(part->second < 0 ? -part->second : part->second);
                    } catch (const std::exception&) {
                    }
                }
                wholeBefore.reset();
                continue;
            }
            wholeBefore = WholeWritten(*term);
            keys.push_back(Of(*term));
        }
        if (keys.size() == 1)
            return keys.front();
        std::string key = "s(";
        for (const std::string& part : keys)
            key += part + ",";
        return key + ")";
    }

    bool forms_;
    bool ordered_;
};

}  // namespace

int32_t OperationCount(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return 0;
    if ((node.Is<TMurd>() || node.Is<TSegaarv>()) && NumberWritten(node))
        return 0;
    int32_t count = 0;
    int32_t operands = 0;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child == nullptr || child->Is<TMark>())
            continue;
        ++operands;
        count += OperationCount(*child);
    }
    if (node.Is<TSumVah>() || node.Is<TKorJag>())
        count += std::max(0, operands - 1);
    else if (node.Is<TAste>() || node.Is<TMurd>())
        ++count;
    return count;
}

std::string LearnersWritingKey(const TAvaldis& node)
{
    return TWritingKey(false, false).Of(node);
}

std::string WrittenFormsKey(const TAvaldis& node)
{
    return TWritingKey(true, true).Of(node);
}

}  // namespace kolvik
