/*
 * Stateless helpers that read a marking, search a tree and write signs and numbers into it. Signs
 * are child nodes standing between the operands, so child indexes count them too and a neighbour
 * must be tested for being a sign before it is taken as a factor. Only SeparateFromNeighbours and
 * FlipSign change nodes passed in; SignedNumberNode builds new ones that the caller owns.
 */
#include "rules/PowerRoutines.h"

#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

bool IsSignText(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

TAvaldis* MarkedPower(const TAvaldisRefs& parts)
{
    if (parts.empty() || parts[0] == nullptr)
        return nullptr;
    TAvaldis* first = parts[0];
    // Child 0 is not tested for being a sign, so the caller must know the marked product's shape;
    // a product with one child gives nullptr.
    if (first->Is<TKorJag>())
        return first->ChildCount() > 1 ? first->GetChild(1) : nullptr;
    if (first->Is<TMark>())
        return parts.size() > 1 ? parts[1] : nullptr;
    return first;
}

TSelections FindFirstSpan(TAvaldis& node, const std::function<bool(const TAvaldis&)>& test)
{
    if (test(node))
        return {{node.StartPos(), node.EndPos()}};
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child == nullptr)
                continue;
            // An empty result means "not found", so the first non-empty one ends the search at
            // every level.
            TSelections found = FindFirstSpan(*child, test);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

void SeparateFromNeighbours(TAvaldis& product, const TAvaldis& child)
{
    const int at = product.IndexOfChild(&child);
    if (at < 0)
        return;
    const bool after = at + 1 < product.ChildCount() && !product.GetChild(at + 1)->Is<TMark>();
    const bool before = at > 0 && !product.GetChild(at - 1)->Is<TMark>();
    if (!before && !after)
        return;
    const char* operation = "*";
    // The last sign before the child wins: in 2:(3x)y the child has index 2, and the ":" at index
    // 1 replaces the default.
    for (int i = 0; i < at; ++i) {
        const TAvaldis* sibling = product.GetChild(i);
        if (IsSignText(sibling, "*") || IsSignText(sibling, ":"))
            operation = IsSignText(sibling, "*") ? "*" : ":";
    }
    // A neighbour that reads side by side with the child as the product
    // stays so (9a, not 9*a).
    if (after)
        JoinFactorsAt(product, at + 1, operation);
    // The right side is joined first, because a sign put in after the child leaves index at valid
    // here.
    if (before)
        JoinFactorsAt(product, at, operation);
}

void FlipSign(TAvaldis& sign)
{
    sign.SetSign(sign.GetSign() == "-" ? "+" : "-");
}

std::unique_ptr<TAvaldis> SignedNumberNode(const TSmartArv& value)
{
    if (!value.IsNegative())
        return CoefficientNode(value);
    TSmartArv magnitude = value;
    magnitude.Abs();
    auto negative = std::make_unique<TKorJag>();
    negative->AddChild(TMark::CreateFromSign("-"));
    negative->AddChild(CoefficientNode(magnitude));
    return negative;
}

bool ContainsOnlyNumbers(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TArv>() || node->Is<TMark>())
        return true;
    const TAvaldisContainer* container = node->AsContainer();
    if (container == nullptr)
        return false;
    // A null child makes the answer false, while a container without children passes.
    for (const auto& child : container->Children()) {
        if (!ContainsOnlyNumbers(child.get()))
            return false;
    }
    return true;
}

bool IsLaterTermOfSum(const TAvaldis& product)
{
    const TAvaldis* sum = product.Parent();
    return sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(&product) > 0;
}

}  // namespace kolvik
