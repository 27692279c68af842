/*
 * Finds, checks and removes plus signs that can be left out. The search and the mark check both
 * ask IsNeededPlus, so they agree on which signs may go. Apply does not ask again and removes
 * whatever is marked, so CheckMarks has to pass first. The rule accepts any typed result.
 */
#include "rules/RuleKaotaUP.h"

#include <cstddef>

namespace kolvik {

namespace {

// Codes of KAOTA_UP_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotPlus = 1,
    ErrPlusNeeded = 2,
};

bool IsPlus(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == "+";
}

void FindSuperfluousPlus(const TAvaldis& node, TSelections& found)
{
    if (IsPlus(&node) && !TRuleKaotaUP::IsNeededPlus(node)) {
        found.push_back({node.StartPos, node.EndPos});
        return;
    }
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                FindSuperfluousPlus(*child, found);
        }
    }
}

}  // namespace

bool TRuleKaotaUP::IsNeededPlus(const TAvaldis& sign)
{
    const TAvaldis* term = sign.Parent();
    const TAvaldis* sum = term != nullptr ? term->Parent() : nullptr;
    // The sign is a child of its term and the term a child of the sum. In +a+b the first plus
    // belongs to the term at index 0 and can go; the second belongs to the term at index 1 and
    // joins it to a.
    return IsPlus(&sign) && sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(term) > 0;
}

TSelections TRuleKaotaUP::FindSelections(TAvaldis& expression)
{
    TSelections found;
    FindSuperfluousPlus(expression, found);
    return found;
}

void TRuleKaotaUP::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!IsPlus(parts[i]))
            throw ERuleException(ErrNotPlus);
        // The index tells which of the marked signs has to stay.
        if (IsNeededPlus(*parts[i]))
            throw ERuleException(ErrPlusNeeded, static_cast<int32_t>(i));
    }
}

void TRuleKaotaUP::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                         const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    for (const TAvaldis* part : expression->GetSelected()) {
        TAvaldis* parent = part->Parent();
        if (parent == nullptr)
            throw EInternalError("a marked sign stands nowhere");
        parent->RemoveChild(part);
    }
}

void TRuleKaotaUP::CheckTypedResult(TAvaldis& /*expression*/, const TStrings& /*typed*/,
                                    const TRuleObject* /*object*/, int32_t /*inputMode*/)
{
}

}  // namespace kolvik
