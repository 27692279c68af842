#include "rules/algebra/RuleKaotaUP.h"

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

// laterTerm: the node is a term of a sum other than its first, so the "+"
// it begins with is needed. (Known from the walk, not looked up, so a long
// sum costs no more than its length.)
void FindSuperfluousPlus(const TAvaldis& node, bool laterTerm, TSelections& found)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return;
    const TAvaldised& children = container->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const TAvaldis* child = children[i].get();
        if (child == nullptr)
            continue;
        if (IsPlus(child)) {
            if (!laterTerm)
                found.push_back({child->StartPos(), child->EndPos()});
            continue;
        }
        FindSuperfluousPlus(*child, node.Is<TSumVah>() && i > 0 && child->Is<TKorJag>(), found);
    }
}

}  // namespace

bool TRuleKaotaUP::IsNeededPlus(const TAvaldis& sign)
{
    const TAvaldis* term = sign.Parent();
    const TAvaldis* sum = term != nullptr ? term->Parent() : nullptr;
    return IsPlus(&sign) && sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(term) > 0;
}

// The census of the facts pass (TTreeCensus::Count, model/TreeFactsPass.cpp)
// stands in for this search: it notes LoosePlus, a "+" that is not needed, by
// the same test; a change of this search changes it there too.
TSelections TRuleKaotaUP::FindSelections(TAvaldis& expression)
{
    TSelections found;
    if (IsPlus(&expression))
        found.push_back({expression.StartPos(), expression.EndPos()});
    FindSuperfluousPlus(expression, false, found);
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
