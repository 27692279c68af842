#include "model/MixedNumberForm.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/Exception.h"

namespace kolvik {

namespace {

// The value of a number node as written, also behind a sign (-23), none for
// another node.
std::optional<TSmartArv> WrittenNumber(const TAvaldis* node)
{
    if (node != nullptr && node->Is<TKorJag>() && ChildAtOrNull(*node, 2) == nullptr) {
        const TAvaldis* sign = ChildAtOrNull(*node, 0);
        if (sign == nullptr || !sign->Is<TMark>() || (sign->GetSign() != "-" && sign->GetSign() != "+"))
            return std::nullopt;
        std::optional<TSmartArv> value = WrittenNumber(ChildAtOrNull(*node, 1));
        if (value && sign->GetSign() == "-")
            value->Negate();
        return value;
    }
    if (node == nullptr || !node->Is<TArv>())
        return std::nullopt;
    return node->As<TArv>().OptionalValue();
}

// The value of the fraction part: read from its two numbers where it is
// written so (every answer), else computed (a numerator still written as a
// sum, 7{4+5/9}).
std::optional<TSmartArv> FractionValue(const TAvaldis* fraction)
{
    if (fraction == nullptr || !fraction->Is<TMurd>())
        return std::nullopt;
    const std::optional<TSmartArv> numerator = WrittenNumber(ChildAtOrNull(*fraction, 0));
    const std::optional<TSmartArv> denominator = WrittenNumber(ChildAtOrNull(*fraction, 1));
    try {
        if (numerator && denominator) {
            if (denominator->CompareInt64(0) == 0)
                return std::nullopt;
            TSmartArv value = *numerator;
            value.Divide(*denominator);
            return value;
        }
        if (!fraction->IsNumeric())
            return std::nullopt;
        return fraction->Evaluate();
    } catch (const Exception&) {
        return std::nullopt;  // a part not typed yet, a denominator of 0
    }
}

void Judge(const TAvaldis& mixed, TMixedNumberFaults& faults)
{
    const std::optional<TSmartArv> whole = WrittenNumber(ChildAtOrNull(mixed, 0));
    if (whole && whole->CompareInt64(0) == 0)
        ++faults.ZeroWholeParts;
    const std::optional<TSmartArv> part = FractionValue(ChildAtOrNull(mixed, 1));
    if (part && (part->IsNegative() || part->CompareInt64(1) >= 0))
        ++faults.FractionParts;
}

}  // namespace

TMixedNumberFaults MixedNumberFaults(const TAvaldis& expression)
{
    TMixedNumberFaults faults;
    std::vector<const TAvaldis*> pending{&expression};
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        if (node == nullptr)
            continue;
        if (node->Is<TSegaarv>()) {
            Judge(*node, faults);
            continue;  // a mixed number holds no other
        }
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (const auto& child : container->Children())
                pending.push_back(child.get());
        }
    }
    return faults;
}

}  // namespace kolvik
