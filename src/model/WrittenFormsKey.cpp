#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/WritingKeyReading.h"
#include "model/WritingKeys.h"

namespace kolvik {

namespace writing_keys {

namespace {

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

// The key of WrittenFormsKey: each number by its form and value, a
// product's factors in their order, a whole number and a proper fraction
// added as the sum it is.
class TWrittenFormsKey final : public TWritingKeyWalk {
private:
    std::optional<std::string> OwnKey(const TAvaldis& node) const override
    {
        if (std::optional<std::string> added = AddedKey(node))
            return added;
        if (const std::optional<std::string> unreduced = UnreducedFractionKey(node))
            return WrittenForm(node) + *unreduced + MixedWholeKey(node);
        if (const std::optional<TSmartArv> number = NumberWritten(node)) {
            // A whole number written as a fraction, by the parts written
            // (`{0/5}` is not `{0/7}`, nor `{8/2}` `{4/1}`).
            const char form = WrittenForm(node);
            if (form == 'f' && number->IsInteger()) {
                if (const std::optional<std::pair<int64_t, int64_t>> parts = FractionParts(node))
                    return PartsKey(*parts, "f", "w");  // its sign where a number's key has it
            }
            return ValueKey(*number, form) + MixedWholeKey(node);
        }
        if (node.Is<TKorJag>())
            return ProductKey(node);
        return std::nullopt;
    }

    // A whole number and a fraction added (a mixed number written as a sum)
    // as the sum it is, its terms with their signs, the brackets around it
    // and the sign before them: `-(6+{2/3})` is neither `(-6-{2/3})` nor
    // `-6{2/3}`, a sign taken out of a bracket is no notation. nullopt where
    // the node is no such sum.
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
        bool negative = false;
        std::vector<std::string> keys;
        OrderedFactors(node, negative, keys);
        // A number's sign is the product's (a number's key: its form and value).
        for (std::string& key : keys) {
            if (key.size() > 2 && key[1] == '-' && std::string("idfm").find(key[0]) != std::string::npos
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
};

}  // namespace

}  // namespace writing_keys

std::string WrittenFormsKey(const TAvaldis& node)
{
    return writing_keys::TWrittenFormsKey().Of(node);
}

}  // namespace kolvik
