#include "rules/MonomialRoutines.h"

#include <cstddef>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

namespace {

bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// The index of the first element after a leading "+" or "-".
std::size_t StartIndex(const TAvaldisRefs& list)
{
    return !list.empty() && (IsSign(list[0], "+") || IsSign(list[0], "-")) ? 1 : 0;
}

// Calls visit(element, multiply) for every listed child of the product, in
// the product's order.
template <class F>
void WalkListedChildren(const TAvaldisRefs& list, F&& visit)
{
    std::size_t i = StartIndex(list);
    if (i >= list.size() || list[i] == nullptr)
        return;
    const TAvaldis* product = list[i]->Parent();
    const TAvaldisContainer* container = product != nullptr ? product->AsContainer() : nullptr;
    if (container == nullptr)
        return;
    bool multiply = true;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (IsSign(child.get(), "*"))
            multiply = true;
        else if (IsSign(child.get(), ":"))
            multiply = false;
        if (child.get() == list[i]) {
            visit(*child, multiply);
            if (++i >= list.size())
                return;
        }
    }
}

}  // namespace

TMonomialVariant BaseMonomialVariant()
{
    TMonomialVariant variant;
    variant.SkipFactor = [](const TAvaldis& factor) { return IsBracketOfMonomials(&factor); };
    return variant;
}

TMonomialVariant KorjagMonomialVariant()
{
    TMonomialVariant variant;
    variant.EveryBracketAddsContent = true;
    return variant;
}

const TAvaldis* StripBrackets(const TAvaldis* node)
{
    while (node != nullptr && node->Is<TSulgavaldis>())
        node = node->ChildCount() > 0 ? node->GetChild(0) : nullptr;
    return node;
}

bool IsBracketOfMonomials(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TSulgavaldis>() || node->ChildCount() == 0)
        return false;
    const TAvaldis* inner = node->GetChild(0);
    if (inner == nullptr || !inner->Is<TSumVah>())
        return false;
    for (const auto& term : inner->AsContainer()->Children()) {
        if (!TRule::IsMonomial(term.get(), true))
            return false;
    }
    return true;
}

TSmartArv MarkedCoefficient(const TAvaldisRefs& list, const TMonomialVariant& variant)
{
    TSmartArv value = TSmartArv::CreateFromInt64(IsSign(list.empty() ? nullptr : list[0], "-") ? -1 : 1);
    WalkListedChildren(list, [&](const TAvaldis& element, bool multiply) {
        if (element.Is<TMark>() || (variant.SkipFactor && variant.SkipFactor(element)))
            return;
        if (multiply)
            value.Mul(element.Evaluate());
        else
            value.Divide(element.Evaluate());
    });
    return value;
}

TVarPows MarkedVarPows(const TAvaldisRefs& list, const TMonomialVariant& variant)
{
    TVarPows result;
    WalkListedChildren(list, [&](const TAvaldis& element, bool multiply) {
        if (element.Is<TMark>())
            return;
        if (TRule::IsMuutuja(&element) || TRule::IsAste(&element) || element.Is<TKorJag>()) {
            AddFactorPowers(element, result, multiply, variant);
        } else if (element.Is<TSulgavaldis>()) {
            const TAvaldis* content = nullptr;
            if (variant.EveryBracketAddsContent)
                content = StripBrackets(&element);
            else if (!IsBracketOfMonomials(&element) && element.ChildCount() > 0)
                content = element.GetChild(0);
            if (content != nullptr)
                AddFactorPowers(*content, result, multiply, variant);
        }
    });
    return result;
}

void AddFactorPowers(const TAvaldis& node, TVarPows& pows, bool add, const TMonomialVariant& variant)
{
    if (TRule::IsMuutuja(&node) || TRule::IsAste(&node)) {
        AddLeafPowers(node, pows, add);
        return;
    }
    if (!node.Is<TKorJag>())
        return;
    try {
        TAvaldisRefs children;
        for (const auto& child : node.AsContainer()->Children())
            children.push_back(child.get());
        const TVarPows inner = MarkedVarPows(children, variant);
        for (int i = 0; i < inner.Count(); ++i) {
            if (add)
                pows.AddExponent(inner.GetName(i), inner.GetExponent(i));
            else
                pows.SubtractExponent(inner.GetName(i), inner.GetExponent(i));
        }
    } catch (const Exception&) {
        // What the product gave before the failure stays.
    }
}

void AddLeafPowers(const TAvaldis& node, TVarPows& pows, bool add)
{
    std::string name;
    int64_t exponent = 1;
    if (node.Is<TMuutuja>()) {
        name = node.GetVariableName();
    } else {
        const TAvaldis* base = node.GetBase();
        const TAvaldis* power = node.GetExponent();
        if (base == nullptr || power == nullptr)
            throw EInvalidCast("a power without base or exponent");
        name = base->GetVariableName();
        if (!name.empty())
            exponent = power->Evaluate().Numerator;
    }
    if (name.empty())
        return;
    if (add)
        pows.AddExponent(name, exponent);
    else
        pows.SubtractExponent(name, exponent);
}

std::unique_ptr<TAvaldis> CoefficientNode(const TSmartArv& value)
{
    if (value.IsFiniteDecimal())
        return TArv::CreateFromValue(value);
    if (value.IsImproperFraction())
        return TSegaarv::CreateFromValue(value);
    return TMurd::CreateFromValue(value);
}

std::unique_ptr<TAvaldis> ExponentNode(int64_t exponent)
{
    if (exponent >= 0)
        return TArv::CreateFromInt64(exponent);
    auto negative = std::make_unique<TKorJag>();
    negative->AddChild(TMark::CreateFromSign("-"));
    negative->AddChild(TArv::CreateFromInt64(TSmartArv::CheckedSub(0, exponent)));
    return negative;
}

}  // namespace kolvik
