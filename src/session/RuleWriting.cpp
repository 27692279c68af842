#include "session/RuleWriting.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisConsts.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "rules/EmptyBoxes.h"
#include "rules/Equality.h"

namespace kolvik {

namespace {

bool IsLetterChar(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsSignChar(char c)
{
    return c == '+' || c == '-';
}

// ---- A number written plain ----

// A number as read from a writing: its sign and its writing without one.
struct TReadNumber {
    bool Negative = false;
    std::string Magnitude;
    bool Whole = false;  // the magnitude is digits alone
};

// Reads the writings of PlainNumberWriting from `text`.
class TNumberTextReader {
public:
    explicit TNumberTextReader(const std::string& text) : text_(text) {}

    std::optional<TReadNumber> Whole()
    {
        std::optional<TReadNumber> number = Value();
        Spaces();
        if (!number || at_ != text_.size())
            return std::nullopt;
        return number;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;

    bool Next(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Spaces()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // A run of digits without its leading zeros (`007` is 7, `000` is 0).
    std::string Digits()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        const std::string digits = text_.substr(from, at_ - from);
        const std::size_t first = digits.find_first_not_of('0');
        return digits.empty() ? digits : first == std::string::npos ? "0" : digits.substr(first);
    }

    // Signs, then a bracket, a fraction or a number.
    std::optional<TReadNumber> Value()
    {
        bool negative = false;
        Spaces();
        while (at_ < text_.size() && IsSignChar(text_[at_])) {
            negative = negative != (text_[at_++] == '-');
            Spaces();
        }
        std::optional<TReadNumber> number;
        if (Next('(')) {
            number = Value();
            Spaces();
            if (!Next(')'))
                return std::nullopt;
        } else if (at_ < text_.size() && text_[at_] == '{') {
            number = Fraction();
        } else {
            number = Number();
        }
        if (!number)
            return std::nullopt;
        number->Negative = number->Negative != negative;
        if (number->Whole && number->Magnitude.find_first_not_of('0') == std::string::npos)
            number->Negative = false;  // zero has no sign
        return number;
    }

    std::optional<TReadNumber> Fraction()
    {
        if (!Next('{'))
            return std::nullopt;
        const std::optional<TReadNumber> numerator = Value();
        Spaces();
        if (!numerator || !Next('/'))
            return std::nullopt;
        const std::optional<TReadNumber> denominator = Value();
        Spaces();
        if (!denominator || !Next('}'))
            return std::nullopt;
        TReadNumber fraction;
        fraction.Negative = numerator->Negative != denominator->Negative;
        fraction.Magnitude = "{" + numerator->Magnitude + "/" + denominator->Magnitude + "}";
        return fraction;
    }

    // An integer, a decimal or a mixed number (its parts digits alone).
    std::optional<TReadNumber> Number()
    {
        TReadNumber number;
        number.Magnitude = Digits();
        if (number.Magnitude.empty())
            return std::nullopt;
        if (Next(',')) {
            // A decimal's zeros at its end are notation: `2,50` is 2,5 and `2,0` is 2.
            const std::size_t from = at_;
            while (at_ < text_.size() && IsDigit(text_[at_]))
                ++at_;
            std::string decimals = text_.substr(from, at_ - from);
            if (decimals.empty())
                return std::nullopt;
            decimals.erase(decimals.find_last_not_of('0') + 1);
            if (!decimals.empty())
                number.Magnitude += "," + decimals;
            number.Whole = decimals.empty();
            return number;
        }
        if (Next('{')) {
            const std::string numerator = Digits();
            if (numerator.empty() || !Next('/'))
                return std::nullopt;
            const std::string denominator = Digits();
            if (denominator.empty() || !Next('}'))
                return std::nullopt;
            number.Magnitude += "{" + numerator + "/" + denominator + "}";
            return number;
        }
        number.Whole = true;
        return number;
    }
};

// The operation sign "*" or ":" a box's content starts with.
std::string OperationSign(const std::string& content)
{
    return !content.empty() && (content[0] == '*' || content[0] == ':') ? content.substr(0, 1) : std::string();
}

// ---- The tree as a learner's writings write it alike ----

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
        const std::optional<TSmartArv> whole = NumberWritten(*terms[0]);
        const std::optional<TSmartArv> part = NumberWritten(*terms[1]);
        if (!whole || !part || !whole->IsInteger() || whole->CompareInt64(0) == 0 || !part->IsProperFraction()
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
        // A sign and one factor.
        bool negative = false;
        const TAvaldis* inner = nullptr;
        for (const TAvaldis* child : node.GetChildren()) {
            if (child == nullptr)
                return std::nullopt;
            if (child->Is<TMark>() && inner == nullptr && (child->GetSign() == "+" || child->GetSign() == "-")) {
                negative = negative != (child->GetSign() == "-");
                continue;
            }
            if (inner != nullptr || child->Is<TMark>())
                return std::nullopt;
            inner = child;
        }
        std::optional<std::pair<int64_t, int64_t>> parts = inner != nullptr ? WrittenParts(*inner, any) : std::nullopt;
        if (parts && negative)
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
        const std::optional<TSmartArv> whole = NumberWritten(*wholeNode);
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
        if (const std::optional<std::string> unreduced = UnreducedFractionKey(node))
            return forms_ ? WrittenForm(node) + *unreduced : *unreduced;
        if (const std::optional<TSmartArv> number = NumberWritten(node)) {
            // A whole number written as a fraction, by the parts written
            // (`{0/5}` is not `{0/7}`, nor `{8/2}` `{4/1}`).
            const char form = WrittenForm(node);
            if (forms_ && form == 'f' && number->IsInteger()) {
                if (const std::optional<std::pair<int64_t, int64_t>> parts = WrittenParts(node, true))
                    return PartsKey(*parts, "f", "w");  // its sign where a number's key has it
            }
            return NumberKey(*number, form);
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
            if (number && wholeBefore && number->IsProperFraction()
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
            wholeBefore.reset();
            if (number && number->IsInteger())
                wholeBefore = number;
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

// ---- Values of texts ----

// The text without its empty factor slots, as a rule's working writes them
// between factors (`?4?*??*?4?`): each with the "*" that joins it.
std::string WithoutEmptySlots(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "??") == 0 && !written.empty() && written.back() == '*') {
            written.pop_back();
            ++i;
        } else if (text.compare(i, 3, "??*") == 0) {
            i += 2;
        } else {
            written += text[i];
        }
    }
    return written;
}

// A fraction written as a power's base without brackets (`{3/1}^{2}`), in
// them, as a learner means it.
std::string FractionBasesBracketed(const std::string& text)
{
    std::string written = text;
    for (std::size_t close = written.find("}^"); close != std::string::npos; close = written.find("}^", close + 3)) {
        int depth = 0;
        std::size_t open = close + 1;
        while (open-- > 0) {
            depth += written[open] == '}' ? 1 : written[open] == '{' ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (open == std::string::npos || (open > 0 && (IsDigit(written[open - 1]) || written[open - 1] == '^')))
            continue;
        written.insert(close + 1, ")");
        written.insert(open, "(");
        close += 2;
    }
    return written;
}

// A signed factor after "*" or ":" without brackets (`2*-3`, `a:-{1/2}`),
// in them, as a learner means it: its signs and a number, a fraction, a
// mixed number or a letter, with its power.
std::string SignedFactorsBracketed(const std::string& text)
{
    std::string written;
    written.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        written += c;
        ++i;
        if ((c != '*' && c != ':') || i >= text.size() || (text[i] != '-' && text[i] != '+'))
            continue;
        std::size_t end = i;
        while (end < text.size() && (text[end] == '-' || text[end] == '+'))
            ++end;
        const auto group = [&](std::size_t from) {
            int depth = 0;
            for (std::size_t k = from; k < text.size(); ++k) {
                depth += text[k] == '{' ? 1 : text[k] == '}' ? -1 : 0;
                if (depth == 0)
                    return k + 1;
            }
            return std::string::npos;
        };
        if (end < text.size() && text[end] == '{') {
            end = group(end);
        } else if (end < text.size() && IsDigit(text[end])) {
            while (end < text.size() && (IsDigit(text[end]) || text[end] == ','))
                ++end;
            if (end < text.size() && text[end] == '{')
                end = group(end);
        } else if (end < text.size() && IsLetterChar(text[end])) {
            ++end;
        } else {
            continue;
        }
        if (end == std::string::npos)
            continue;
        if (end + 1 < text.size() && text[end] == '^' && text[end + 1] == '{')
            end = group(end + 1);
        if (end == std::string::npos)
            continue;
        written += "(" + text.substr(i, end - i) + ")";
        i = end;
    }
    return written;
}

std::unique_ptr<TAvaldis> ReadText(const std::string& given)
{
    std::string text = given;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());  // a space writes nothing
    const std::string slots = WithoutEmptySlots(text);
    for (const std::string& boxes :
         {text, slots, FractionBasesBracketed(slots), SignedFactorsBracketed(FractionBasesBracketed(slots))}) {
        try {
            return ParseAvaldis(ReadableNumbers(RemoveBoxMarks(RemoveEmptyBoxes(boxes, nullptr, nullptr))));
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

bool SameValueOf(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    const bool relation = a.Is<TVorrand>() || a.Is<TSysteem>() || a.Is<TVorrandAction>();
    if (!relation) {
        if (b.Is<TVorrand>() || b.Is<TSysteem>() || b.Is<TVorrandAction>())
            return false;
        // Numbers alone are compared by their exact values.
        try {
            if (a.IsNumeric() && b.IsNumeric())
                return a.Evaluate().Compare(b.Evaluate()) == 0;
        } catch (const std::exception&) {
        }
        return ExpressionsEqual(a, b, problem);
    }
    if (a.Kind() != b.Kind() || a.ChildCount() != b.ChildCount())
        return false;
    for (int i = 0; i < a.ChildCount(); ++i) {
        const TAvaldis* x = a.GetChild(i);
        const TAvaldis* y = b.GetChild(i);
        if (x == nullptr || y == nullptr)
            return x == y;
        if (x->Is<TMark>() || y->Is<TMark>()) {
            if (!x->Is<TMark>() || !y->Is<TMark>() || x->GetSign() != y->GetSign())
                return false;
        } else if (!SameValueOf(*x, *y, problem)) {
            return false;
        }
    }
    return true;
}

// Numbers without their leading zeros: a zero not after a digit or a
// decimal comma, before another digit.
std::string WithoutLeadingZeros(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool leading = text[i] == '0' && i + 1 < text.size() && IsDigit(text[i + 1])
                             && (written.empty() || (!IsDigit(written.back()) && written.back() != ','));
        if (!leading)
            written += text[i];
    }
    return written;
}

// A lone value: a number (its digits, a decimal, a fraction or a mixed
// number of digits), letters and letters' powers of digits, or a number
// before them (a monomial written side by side), with one sign or none.
// `startsWithDigit` tells whether it begins with a digit after its sign.
bool LoneValue(const std::string& text, bool& signed_, bool& startsWithDigit)
{
    std::size_t at = 0;
    signed_ = !text.empty() && IsSignChar(text[0]);
    at += signed_ ? 1 : 0;
    startsWithDigit = at < text.size() && IsDigit(text[at]);
    const auto digits = [&]() {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > from;
    };
    const auto next = [&](char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    };
    const auto fraction = [&]() { return next('{') && digits() && next('/') && digits() && next('}'); };
    bool any = false;
    if (at < text.size() && text[at] == '{') {
        if (!fraction())
            return false;
        any = true;
    } else if (digits()) {
        if (next(',')) {
            if (!digits())
                return false;
        } else if (at < text.size() && text[at] == '{' && !fraction()) {
            return false;
        }
        any = true;
    }
    // Letters and their powers.
    while (at < text.size() && IsLetterChar(text[at])) {
        ++at;
        if (next('^') && !(next('{') && digits() && next('}')))
            return false;
        any = true;
    }
    return any && at == text.size();
}

// The text without brackets around a lone value where they hold nothing
// apart: not before a power's sign or what would join the value, nor, for
// a signed value, after an operation's sign, a power's or a fraction's
// brace.
std::string WithoutLoneValueBrackets(const std::string& given)
{
    std::string text = given;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
            const std::size_t close = text.find_first_of("()", open + 1);
            if (close == std::string::npos || text[close] != ')')
                continue;
            bool signed_ = false;
            bool digitFirst = false;
            if (!LoneValue(text.substr(open + 1, close - open - 1), signed_, digitFirst))
                continue;
            const char before = open > 0 ? text[open - 1] : '\0';
            const char after = close + 1 < text.size() ? text[close + 1] : '\0';
            if (after == '^' || after == '(' || after == '{' || IsDigit(after) || after == ',')
                continue;
            if ((IsDigit(before) && (digitFirst || signed_)) || (IsLetterChar(before) && !signed_ && digitFirst)
                || (IsLetterChar(before) && signed_) || before == ')' || before == '}' || before == ',')
                continue;
            if (signed_ && (before == '*' || before == ':' || before == '{' || before == '/' || before == '^'))
                continue;
            text = text.substr(0, open) + text.substr(open + 1, close - open - 1) + text.substr(close + 1);
            changed = true;
            break;
        }
    }
    return text;
}

// A text, its empty boxes and marks dropped, as its notation alone writes
// it: numbers read as the parser reads them (ReadableNumbers), brackets
// around a lone value dropped.
std::string WithoutDecimalZeros(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' || written.empty() || !IsDigit(written.back()) || i + 1 >= text.size()
            || !IsDigit(text[i + 1])) {
            written += text[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        std::size_t last = end;
        while (last > i + 1 && text[last - 1] == '0')
            --last;
        if (last > i + 1)
            written += text.substr(i, last - i);
        i = end - 1;
    }
    return written;
}

// The text without a "+" nothing needs: at its start, after a bracket's,
// a relation's, a fraction's part's or an exponent's start, before a value.
std::string WithoutNeedlessPlus(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char before = written.empty() ? '\0' : written.back();
        const char after = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool needless = text[i] == '+' && (before == '\0' || std::string("(=<>&|{/").find(before) != std::string::npos)
                              && after != '\0' && (IsDigit(after) || IsLetterChar(after) || after == '(' || after == '{');
        if (!needless)
            written += text[i];
    }
    return written;
}

// The kinds of notation a writing may add to a value's: runs of signs, a
// "+" nothing needs, leading zeros, a decimal's zeros at its end, brackets
// around a lone value.
using TNotation = std::string (*)(const std::string&);
constexpr TNotation NotationKinds[] = {[](const std::string& text) { return JoinedSignRuns(text); },
                                       &WithoutNeedlessPlus, &WithoutLeadingZeros, &WithoutDecimalZeros,
                                       &WithoutLoneValueBrackets};

// A text, its empty boxes (with the "*" of an empty factor slot) and marks
// dropped.
std::string Plain(const std::string& text)
{
    return RemoveBoxMarks(RemoveEmptyBoxes(WithoutEmptySlots(text), nullptr, nullptr));
}

// The text as its notation alone leaves it: the kinds of notation taken
// away, twice over (a bracket dropped may leave a run of signs).
std::string NotationFree(const std::string& text)
{
    std::string written = text;
    for (int pass = 0; pass < 2; ++pass) {
        for (const TNotation kind : NotationKinds)
            written = kind(written);
    }
    return written;
}

// A box content that is a sign alone (or nothing, which reads as "+").
bool SignAlone(const std::string& content)
{
    return content.size() <= 1 && (content.empty() || IsSignChar(content[0]));
}

}  // namespace

// ---- Free functions ----

std::string ReadableNumbers(const std::string& text)
{
    return WithoutLeadingZeros(JoinedSignRuns(text));
}

std::optional<std::string> PlainNumberWriting(const std::string& content)
{
    const std::string sign = OperationSign(content);
    const std::string value = content.substr(sign.size());
    const std::optional<TReadNumber> number = TNumberTextReader(value).Whole();
    if (!number)
        return std::nullopt;
    const bool plus = !number->Negative && value[0] == '+';
    return sign + (number->Negative ? "-" : plus ? "+" : "") + number->Magnitude;
}

std::optional<std::string> WholeNumberDigits(const std::string& content)
{
    const std::optional<std::string> plain = PlainNumberWriting(content);
    if (!plain || !OperationSign(*plain).empty())
        return std::nullopt;
    try {
        TSmartArv value = ParseAvaldis(ReadableNumbers(*plain))->Evaluate();
        value.Normalize();
        if (!value.IsInteger())
            return std::nullopt;
        return std::to_string(value.NumeratorInt64());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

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

bool TResultWritings::ShowsTheRulesWork(const std::string& sourceText) const
{
    const std::string rightText = right_.With(right_.Contents);
    const std::unique_ptr<TAvaldis> right = ReadText(rightText);
    const std::unique_ptr<TAvaldis> source = ReadText(sourceText);
    if (!judged_ || !source)
        return false;
    // A result that is no expression (rule 17's order numbers) writes no
    // source: nothing typed in it types the source back.
    if (!right)
        return true;
    if (LearnersWritingKey(*right) != LearnersWritingKey(*source))
        return true;
    // The typed text, each value that reads only so in brackets, as the
    // checks read a box.
    std::string typedBoxes = Text(std::vector<bool>(typed_.Contents.size(), false));
    std::unique_ptr<TAvaldis> typed = ReadText(typedBoxes);
    if (!typed) {
        std::vector<std::string> contents = typed_.Contents;
        for (const TUnit& unit : units_) {
            std::string& content = contents[unit.Boxes.back()];
            const std::string sign = OperationSign(content);
            if (unit.Kind != EKind::Same && content.size() > sign.size())
                content = sign + "(" + content.substr(sign.size()) + ")";
        }
        std::vector<std::string> signs = signsBefore_;
        typedBoxes.clear();
        for (std::size_t i = 0; i < contents.size(); ++i)
            typedBoxes += right_.Outside[i] + signs[i] + "?" + contents[i] + "?";
        typedBoxes += right_.Outside.back();
        typed = ReadText(typedBoxes);
        if (!typed)
            return false;
    }
    const std::string typedText = Plain(typedBoxes);
    // The rule's point is a writing. Notation the rule takes away is not
    // typed back, nor the source as its notation leaves it.
    const std::string before = Plain(sourceText);
    const std::string after = Plain(rightText);
    for (const TNotation kind : NotationKinds) {
        if (kind(before) != before && kind(after) == after && kind(typedText) != typedText)
            return false;
    }
    return WrittenFormsKey(*typed) != WrittenFormsKey(*source) || NotationFree(typedText) == NotationFree(after);
}

TResultWritings::TResultWritings(const std::string& typedText, const std::string& rightText,
                                 const TProblemContext* problem)
    : typed_(SplitBoxes(typedText)), right_(SplitBoxes(rightText))
{
    const std::size_t boxes = right_.Contents.size();
    if (typed_.Contents.size() != boxes || boxes == 0)
        return;
    signsBefore_.assign(boxes, std::string());
    for (std::size_t k = 0; k <= boxes; ++k) {
        const std::string& typed = typed_.Outside[k];
        const std::string& right = right_.Outside[k];
        if (typed == right)
            continue;
        if (k == boxes || typed.size() <= right.size() || typed.compare(0, right.size(), right) != 0)
            return;
        const std::string signs = typed.substr(right.size());
        if (!std::all_of(signs.begin(), signs.end(), IsSignChar))
            return;
        signsBefore_[k] = signs;
    }
    judged_ = true;
    // A sign box and the box right after it are one value.
    for (std::size_t i = 0; i < boxes; ++i) {
        TUnit unit;
        unit.Boxes.push_back(i);
        if (SignAlone(right_.Contents[i]) && i + 1 < boxes && right_.Outside[i + 1].empty())
            unit.Boxes.push_back(++i);
        units_.push_back(unit);
    }
    const std::unique_ptr<TAvaldis> right = ReadText(rightText);
    for (TUnit& unit : units_) {
        bool same = signsBefore_[unit.Boxes.front()].empty();
        for (const std::size_t box : unit.Boxes)
            same = same && typed_.Contents[box] == right_.Contents[box];
        if (same)
            continue;
        unit.Kind = EKind::Other;
        // The unit's value standing alone, as the checks read a box (an
        // operation sign it starts with joins it to the factor before it).
        std::string typedValue;
        std::string rightValue;
        for (const std::string& content : TypedContents(unit))
            typedValue += content;
        for (const std::size_t box : unit.Boxes)
            rightValue += right_.Contents[box];
        const std::string sign = OperationSign(rightValue);
        if (OperationSign(typedValue) == sign) {
            typedValue.erase(0, sign.size());
            rightValue.erase(0, sign.size());
            const auto signs = [](const std::string& text) {
                return std::all_of(text.begin(), text.end(), IsSignChar);
            };
            if (signs(typedValue) && signs(rightValue)) {
                const bool equal = ReadableNumbers(typedValue + "1") == ReadableNumbers(rightValue + "1")
                                   || ReadableNumbers("+" + typedValue + "1") == ReadableNumbers("+" + rightValue + "1");
                unit.Kind = equal ? EKind::RuleValue : EKind::Other;
                unit.LearnersWriting = equal;
                continue;
            }
            const std::unique_ptr<TAvaldis> typed = ReadText(typedValue);
            const std::unique_ptr<TAvaldis> own = ReadText(rightValue);
            if (typed && own) {
                Classify(unit, *typed, *own, problem);
                continue;
            }
        }
        // Else in its place in the rule's own result.
        if (!right)
            continue;
        if (const std::unique_ptr<TAvaldis> context = ReadText(Context(unit)))
            Classify(unit, *context, *right, problem);
    }
}

void TResultWritings::Classify(TUnit& unit, const TAvaldis& typed, const TAvaldis& right,
                               const TProblemContext* problem)
{
    unit.LearnersWriting = LearnersWritingKey(typed) == LearnersWritingKey(right);
    if (!unit.LearnersWriting && !SameValueOf(typed, right, problem))
        return;
    unit.Kind = OperationCount(typed) < OperationCount(right) ? EKind::Computed : EKind::RuleValue;
}

std::vector<std::string> TResultWritings::TypedContents(const TUnit& unit) const
{
    std::vector<std::string> contents;
    for (const std::size_t box : unit.Boxes)
        contents.push_back(typed_.Contents[box]);
    contents.front() = signsBefore_[unit.Boxes.front()] + contents.front();
    return contents;
}

// The rule's own result with the unit's boxes as the learner typed them
// (a value that reads only in brackets, as the checks read a box, in them).
std::string TResultWritings::Context(const TUnit& unit) const
{
    std::vector<std::string> contents = right_.Contents;
    const std::vector<std::string> typed = TypedContents(unit);
    for (std::size_t k = 0; k < unit.Boxes.size(); ++k)
        contents[unit.Boxes[k]] = typed[k];
    const std::string text = right_.With(contents);
    if (ReadText(text))
        return text;
    std::string& content = contents[unit.Boxes.back()];
    const std::string sign = OperationSign(content);
    if (content.size() > sign.size())
        content = sign + "(" + content.substr(sign.size()) + ")";
    return right_.With(contents);
}

std::string TResultWritings::Text(const std::vector<bool>& ruleWriting) const
{
    std::string text;
    for (std::size_t i = 0; i < typed_.Contents.size(); ++i) {
        text += right_.Outside[i] + (ruleWriting[i] ? std::string() : signsBefore_[i]) + "?";
        if (ruleWriting[i]) {
            std::string own = right_.Contents[i];
            TAvaldisParser::RemoveEmptyTemplates(own);
            text += own;
        } else {
            text += typed_.Contents[i];
        }
        text += "?";
    }
    return text + right_.Outside.back();
}

std::string TResultWritings::WithRulesWriting(EKind kind) const
{
    std::vector<bool> ruleWriting(typed_.Contents.size(), false);
    for (const TUnit& unit : units_) {
        for (const std::size_t box : unit.Boxes)
            ruleWriting[box] = unit.Kind == kind;
    }
    return judged_ ? Text(ruleWriting) : typed_.With(typed_.Contents);
}

std::string TResultWritings::WithValuesRead() const
{
    const std::string typed = typed_.With(typed_.Contents);
    if (!judged_)
        return typed;
    std::vector<bool> ruleWriting(typed_.Contents.size(), false);
    std::vector<std::string> contents = typed_.Contents;
    std::vector<std::string> signs = signsBefore_;
    for (const TUnit& unit : units_) {
        if (unit.Kind == EKind::Same)
            continue;
        if (unit.Kind == EKind::Other && !unit.LearnersWriting)
            return typed;
        if (unit.LearnersWriting) {
            for (const std::size_t box : unit.Boxes)
                ruleWriting[box] = true;
            continue;
        }
        // Another writing of the value: each box's number written plain,
        // the signs typed before it taken in.
        std::vector<std::string> unitContents = TypedContents(unit);
        for (std::size_t k = 0; k < unit.Boxes.size(); ++k) {
            const std::optional<std::string> plain = PlainNumberWriting(unitContents[k]);
            if (plain && *plain != unitContents[k]) {
                contents[unit.Boxes[k]] = *plain;
                if (k == 0)
                    signs[unit.Boxes[k]].clear();
            }
        }
    }
    std::string text;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        text += right_.Outside[i] + (ruleWriting[i] ? std::string() : signs[i]) + "?";
        if (ruleWriting[i]) {
            std::string own = right_.Contents[i];
            TAvaldisParser::RemoveEmptyTemplates(own);
            text += own;
        } else {
            text += contents[i];
        }
        text += "?";
    }
    return text + right_.Outside.back();
}

std::string TResultWritings::WithUnitContent(const TUnit& unit, const std::vector<std::string>& contents) const
{
    std::vector<std::string> boxes = typed_.Contents;
    for (std::size_t k = 0; k < unit.Boxes.size() && k < contents.size(); ++k)
        boxes[unit.Boxes[k]] = contents[k];
    std::string text;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool first = unit.Boxes.front() == i;
        text += right_.Outside[i] + (first ? std::string() : signsBefore_[i]) + "?" + boxes[i] + "?";
    }
    return text + right_.Outside.back();
}

std::optional<std::size_t> TResultWritings::FirstBoxNotOf(std::initializer_list<EKind> kinds) const
{
    for (const TUnit& unit : units_) {
        if (unit.Kind != EKind::Same && std::find(kinds.begin(), kinds.end(), unit.Kind) == kinds.end())
            return unit.Boxes.front();
    }
    return std::nullopt;
}

}  // namespace kolvik
