#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/WritingKeyReading.h"
#include "model/WritingKeys.h"

namespace kolvik {

namespace writing_keys {

namespace {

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

bool Divides(const TAvaldis& node)
{
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr && child->Is<TMark>() && child->GetSign() == ":")
            return true;
    }
    return false;
}

// The key of LearnersWritingKey: each number by its value, a product by its
// factors in any order, a letter's factors as its power, a whole number and
// a proper fraction of its sign added as the mixed number they make.
class TLearnersWritingKey final : public TWritingKeyWalk {
private:
    std::optional<std::string> OwnKey(const TAvaldis& node) const override
    {
        if (std::optional<std::string> unreduced = UnreducedFractionKey(node))
            return unreduced;
        if (const std::optional<TSmartArv> number = NumberWritten(node))
            return ValueKey(*number, 'n');
        std::string letter;
        int64_t exponent = 0;
        if (node.Is<TKorJag>() || LetterPower(node, letter, exponent) || OverANumber(node))
            return ProductKey(node);
        return std::nullopt;
    }

    // A sum's terms in their order, each with its sign folded in; a whole
    // number followed by a proper fraction of its sign as the mixed number
    // they make.
    std::vector<std::string> TermKeys(const TAvaldis& sum) const override
    {
        std::vector<std::string> keys;
        std::optional<TSmartArv> wholeBefore;  // the term before, a whole number
        for (const TAvaldis* term : sum.GetChildren()) {
            if (term == nullptr)
                continue;
            const std::optional<TSmartArv> number = NumberWritten(*term);
            if (number && wholeBefore && number->IsProperFraction()
                && number->IsNegative() == wholeBefore->IsNegative() && wholeBefore->CompareInt64(0) != 0) {
                TSmartArv mixed = *wholeBefore;
                mixed.Add(*number);
                keys.back() = ValueKey(mixed, 'n');
                // As a mixed number whose fraction part is not in its lowest terms.
                if (const std::optional<std::pair<int64_t, int64_t>> part = UnreducedParts(*term)) {
                    try {
                        const int64_t a =
                            TSmartArv::CheckedAdd(TSmartArv::CheckedMul(wholeBefore->Numerator, part->second), part->first);
                        keys.back() = PartsKey({a, part->second}, "u");
                    } catch (const std::exception&) {
                    }
                }
                wholeBefore.reset();
                continue;
            }
            wholeBefore = WholeWritten(*term);
            keys.push_back(Of(*term));
        }
        return keys;
    }

    // A product's factors (brackets around a product and signs folded in):
    // the sign, the numbers, the letters' powers and the other factors.
    struct TNumberFactor {
        TSmartArv Value;
        bool Reciprocal = false;  // of what a fraction stands over
    };
    struct TFactors {
        bool Negative = false;
        std::vector<TNumberFactor> Numbers;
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
            factors.Others.push_back(*unreduced);
            return;
        }
        if (const std::optional<TSmartArv> number = NumberWritten(node)) {
            factors.Numbers.push_back({*number, false});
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
            factors.Numbers.push_back({over, true});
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

    std::string ProductKey(const TAvaldis& node) const
    {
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
        for (TNumberFactor& number : factors.Numbers) {
            if (number.Value.IsNegative()) {
                number.Value.Negate();
                factors.Negative = !factors.Negative;
            }
        }
    }

    static std::string FactorsKey(TFactors factors)
    {
        SignsOfTheProduct(factors);
        if (factors.Numbers.empty() && factors.Letters.empty() && factors.Others.size() == 1)
            return (factors.Negative ? "-" : "") + factors.Others.front();  // a term's sign before its one factor
        // A number over which the letters' fraction stands joins the
        // coefficient: `{a/4}` is a quarter of a.
        std::vector<TSmartArv> numbers;
        TSmartArv over = TSmartArv::CreateFromInt64(1);
        bool fraction = false;
        for (const TNumberFactor& number : factors.Numbers) {
            if (number.Reciprocal) {
                over.Mul(number.Value);
                fraction = true;
            } else {
                numbers.push_back(number.Value);
            }
        }
        if (fraction) {
            if (numbers.empty())
                numbers.push_back(over);
            else
                numbers.front().Mul(over);
        }
        std::string key;
        if (numbers.size() <= 1) {
            TSmartArv coefficient = numbers.empty() ? TSmartArv::CreateFromInt64(1) : numbers.front();
            if (factors.Negative)
                coefficient.Negate();
            if (factors.Letters.empty() && factors.Others.empty())
                return ValueKey(coefficient, 'n');
            key = "m(" + ValueKey(coefficient, 'n');
        } else {
            key = std::string("m(") + (factors.Negative ? "-" : "+");
            for (const TSmartArv& number : numbers)
                key += ValueKey(number, 'n') + ",";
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
};

}  // namespace

}  // namespace writing_keys

std::string LearnersWritingKey(const TAvaldis& node)
{
    return writing_keys::TLearnersWritingKey().Of(node);
}

}  // namespace kolvik
