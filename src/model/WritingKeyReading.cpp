/*
 * Reads the numbers written in an expression tree and turns trees into string keys that tell how
 * they are written. NumberWritten finds a subtree's value and WrittenForm its notation;
 * WholeWritten combines the two, and NumberWritten calls it in turn for the first term of a sum.
 * PartsAsWritten keeps a fraction's own numerator and denominator, which PartsKey puts into text.
 * TWritingKeyWalk joins the keys of child nodes into the key of their parent. An empty optional
 * means that the node does not have the shape asked for.
 */
#include "model/WritingKeyReading.h"

#include <cstddef>
#include <exception>
#include <string>

#include "model/Avaldis.h"

namespace kolvik::writing_keys {

// Recurses through brackets, signs, sums and fractions down to TArv leaves; one part without a
// value makes the whole result empty.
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
            // A sign counts only before the number, and each minus flips the flag, so two minuses
            // before 3 give 3. A sign after the number falls through to the next test and is
            // refused.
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
        // Terms 2 and 1/2 make 5/2; 2 and -1/2 are refused because their signs differ, and 0 and
        // 1/2 because the whole is zero.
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
        // Both parts are read recursively, so 1/2 over 3 has the value 1/6. A TSegaarv of 2 and
        // 1/2 gives 5/2.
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
            // Arithmetic that throws counts as no number.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Returns 'i' for a whole number, 'd' for a decimal, 'f' for a fraction and 'm' for a mixed number
// or a sum.
char WrittenForm(const TAvaldis& node)
{
    if (node.Is<TArv>()) {
        // A decimal's zeros at its end are notation: `2,0` is written as 2.
        const std::string& text = node.GetNumberText();
        const std::size_t comma = text.find_first_of(",.");
        // `2,50` is 'd' because a 5 follows the comma; a text without a comma is 'i'.
        return comma == std::string::npos || text.find_first_not_of('0', comma + 1) == std::string::npos ? 'i' : 'd';
    }
    if (node.Is<TMurd>())
        return 'f';
    if (node.Is<TSegaarv>() || node.Is<TSumVah>())
        return 'm';
    // Brackets and signed products take the form of their first child that is not a mark, so
    // -(3/4) is 'f'. Later children are not looked at.
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr && !child->Is<TMark>())
            return WrittenForm(*child);
    }
    // A node that is no number can end here too, so 'i' means a whole number only together with a
    // value from NumberWritten.
    return 'i';
}

std::optional<TSmartArv> WholeWritten(const TAvaldis& node)
{
    std::optional<TSmartArv> value = NumberWritten(node);
    // 4/2 has the value 2 but the form 'f', so it is refused.
    if (!value || !value->IsInteger() || WrittenForm(node) != 'i')
        return std::nullopt;
    return value;
}

// The result points at the factor inside the tree, so it must not be used after that tree is gone.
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
        // Refuses a second factor, and any mark other than a sign standing before the factor.
        if (result.Factor != nullptr || child->Is<TMark>())
            return std::nullopt;
        result.Factor = child;
    }
    if (result.Factor == nullptr)
        return std::nullopt;
    return result;
}

namespace {

// The parts of a fraction of numbers as written (UnreducedParts); with
// `any`, of every such fraction (FractionParts).
std::optional<std::pair<int64_t, int64_t>> PartsAsWritten(const TAvaldis& node, bool any)
{
    if (node.Is<TSulgavaldis>())
        return node.ChildCount() == 1 && node.GetChild(0) != nullptr ? PartsAsWritten(*node.GetChild(0), any)
                                                                      : std::nullopt;
    if (node.Is<TKorJag>()) {
        const std::optional<TSignedFactor> signed_ = SignsAndOneFactor(node);
        std::optional<std::pair<int64_t, int64_t>> parts =
            signed_ ? PartsAsWritten(*signed_->Factor, any) : std::nullopt;
        // The sign goes to the numerator: a minus before 6/8 gives -6 and 8.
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
        // The parts are read one by one, so 6/8 keeps 6 and 8 instead of becoming a quotient. A
        // zero denominator is refused here because b is a divisor further down.
        const std::optional<TSmartArv> p = NumberWritten(*fractionNode->GetChild(0));
        const std::optional<TSmartArv> q = NumberWritten(*fractionNode->GetChild(1));
        if (!p || !q || !p->IsInteger() || !q->IsInteger() || q->Numerator == 0)
            return std::nullopt;
        fraction = std::make_pair(p->Numerator, q->Numerator);
    } else if (node.Is<TSumVah>() && wholeNode != nullptr) {
        fraction = PartsAsWritten(*fractionNode, any);  // a signed fraction term
    }
    // Without `any`, the fraction itself must be reducible: 2 3/4 stops here, as 3 and 4 have the
    // gcd 1.
    if (!fraction || (!any && TSmartArv::Gcd(fraction->first, fraction->second) == 1))
        return std::nullopt;
    int64_t a = fraction->first;
    const int64_t b = fraction->second;
    if (wholeNode != nullptr) {
        // In a sum the whole must also be written as one, so 4/2 + 2/4 gives nothing; a TSegaarv
        // needs only a whole value.
        const std::optional<TSmartArv> whole =
            node.Is<TSumVah>() ? WholeWritten(*wholeNode) : NumberWritten(*wholeNode);
        if (!whole || !whole->IsInteger())
            return std::nullopt;
        // The signs of a and b are combined because a minus may stand in either: -2 over 4 and 2
        // over -4 both count as negative.
        if (node.Is<TSumVah>()
            && (whole->CompareInt64(0) == 0 || whole->IsNegative() != ((a < 0) != (b < 0))))
            return std::nullopt;  // not a mixed number written as a sum
        try {
            // 2 and 2/4 give 2*4+2 = 10, so the parts are 10 and 4.
            a = TSmartArv::CheckedAdd(TSmartArv::CheckedMul(whole->Numerator, b), a);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // 6/3 passed the earlier test with the gcd 3, but its value is whole, so it is dropped here;
    // 10/4 stays.
    if (!any && (a % b == 0 || TSmartArv::Gcd(a, b) == 1))
        return std::nullopt;
    return std::make_pair(a, b);
}

}  // namespace

// Gives 6 and 8 for 6/8 but nothing for 3/4, which FractionParts does return.
std::optional<std::pair<int64_t, int64_t>> UnreducedParts(const TAvaldis& node)
{
    return PartsAsWritten(node, false);
}

std::optional<std::pair<int64_t, int64_t>> FractionParts(const TAvaldis& node)
{
    return PartsAsWritten(node, true);
}

// One minus stands for both signs: with the tag u, -6 and 8 give u-6/8, and so do 6 and -8. A zero
// numerator gets no minus.
std::string PartsKey(std::pair<int64_t, int64_t> parts, const std::string& tag, const std::string& after)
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

std::string ValueKey(TSmartArv value, char tag)
{
    value.Normalize();  // a zero written `0,0` has the denominator 10
    // With the denominator fixed at 1, zeros share one key per tag, such as d0/1.
    if (value.Numerator == 0)
        value.Denominator = 1;
    return std::string(1, tag) + std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
}

// Flips `negative` instead of setting it, so the caller must initialise it and can pass one flag
// through several calls. For -(-3) it flips twice and returns the 3. A bracket is opened only
// around a TKorJag, so a bracketed sum comes back with its bracket.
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

std::string TWritingKeyWalk::Of(const TAvaldis& node) const
{
    // Asked first at every level of the recursion, so a key from OwnKey replaces whatever the
    // branches below would build.
    if (std::optional<std::string> own = OwnKey(node))
        return std::move(*own);
    if (node.Is<TMuutuja>())
        return node.GetVariableName();
    if (node.Is<TAste>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(1) != nullptr)
        return "p(" + Of(*node.GetChild(0)) + "^" + Of(*node.GetChild(1)) + ")";
    if (node.Is<TSulgavaldis>() && node.ChildCount() == 1 && node.GetChild(0) != nullptr) {
        // So (x) gets the same key as x, while a bracketed sum differs from a bare one.
        const TAvaldis& inner = *node.GetChild(0);
        // A bracket holding a value apart; around a sum it keeps the sum whole.
        return inner.Is<TSumVah>() ? "(" + SumKey(inner) + ")" : Of(inner);
    }
    if (node.Is<TSumVah>())
        return SumKey(node);
    if (node.Is<TMurd>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(1) != nullptr) {
        // Its parts' signs before it.
        bool negative = false;
        // Both calls share the flag: -x over y and x over -y both give -f(x/y), and two minuses
        // cancel.
        const TAvaldis& numerator = Unsigned(*node.GetChild(0), negative);
        const TAvaldis& denominator = Unsigned(*node.GetChild(1), negative);
        return (negative ? "-f(" : "f(") + Of(numerator) + "/" + Of(denominator) + ")";
    }
    if (node.Is<TMark>())
        return node.GetSign();
    if (node.Is<TVorrand>() || node.Is<TSysteem>()) {
        std::string key = node.Is<TVorrand>() ? "r(" : "y(";
        // A null child still adds its bar, so the other children keep their places in the key.
        for (const TAvaldis* child : node.GetChildren())
            key += (child != nullptr ? Of(*child) : std::string()) + "|";
        return key + ")";
    }
    // Takes what no branch above accepted, including a fraction or power with a null child.
    return "t(" + node.GetText() + ")";
}

// Keys stay in the order of the terms, so a+b and b+a differ.
std::vector<std::string> TWritingKeyWalk::TermKeys(const TAvaldis& sum) const
{
    std::vector<std::string> keys;
    for (const TAvaldis* term : sum.GetChildren()) {
        if (term != nullptr)
            keys.push_back(Of(*term));
    }
    return keys;
}

std::string TWritingKeyWalk::SumKey(const TAvaldis& sum) const
{
    const std::vector<std::string> keys = TermKeys(sum);
    // A single term is keyed as itself, without s( ) around it; a sum with no terms gives s().
    if (keys.size() == 1)
        return keys.front();
    std::string key = "s(";
    for (const std::string& part : keys)
        key += part + ",";
    return key + ")";
}

}  // namespace kolvik::writing_keys
