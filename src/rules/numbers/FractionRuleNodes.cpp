/*
 * Builds and reads number nodes, parses typed numbers and searches expression trees for the
 * fraction and number rules. The functions keep no shared state. Pointers returned by the searches
 * belong to the tree, while built or parsed nodes belong to the caller.
 */
#include "rules/numbers/FractionRuleNodes.h"

#include <vector>

#include "model/Arithmetic.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

std::unique_ptr<TArv> NumberNode(int64_t n, int32_t code)
{
    auto number = TArv::CreateFromInt64(n);
    number->ConstraintCode = code;
    return number;
}

int64_t IntegerValue(const TAvaldis& node)
{
    // The denominator is dropped: 7/2 would give 7, so the caller must know that the value is
    // whole.
    return node.Evaluate().Numerator;
}

int64_t WholeQuotient(int64_t a, int64_t b)
{
    // Tested first because integer division by zero is undefined in C++. An inexact quotient is
    // cut towards zero, -7 by 2 giving -3.
    if (b == 0)
        RaiseArithm(EArithmException::DivisionByZero, 70);
    return a / b;
}

std::unique_ptr<TAvaldis> ParseTypedNumber(const std::string& text)
{
    if (text.empty())
        return nullptr;
    std::unique_ptr<TAvaldis> parsed = ParseTyped(text);
    if (parsed == nullptr || !parsed->IsNumeric() || parsed->Is<TAritms>() || parsed->Is<TSysteem>())
        return nullptr;
    return parsed;
}

bool IsSignedForm(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0) != nullptr
        && node->GetChild(0)->Is<TMark>();
}

TAvaldis* MarkedOperand(const TAvaldisRefs& parts)
{
    if (parts.empty() || parts.size() > 2)
        return nullptr;
    // Child 0 of a signed product is its sign, so the operand is child 1.
    if (parts[0]->Is<TKorJag>())
        return parts[0]->ChildCount() >= 2 ? parts[0]->GetChild(1) : nullptr;
    return parts.size() == 1 ? parts[0] : parts[1];
}

TAvaldis* FirstNodeOf(TAvaldis& root, bool (*test)(const TAvaldis&))
{
    std::vector<TAvaldis*> pending;
    pending.reserve(64);
    pending.push_back(&root);
    while (!pending.empty()) {
        TAvaldis* node = pending.back();
        pending.pop_back();
        if (node == nullptr)
            continue;
        if (test(*node))
            return node;
        if (const TAvaldisContainer* container = node->AsContainer()) {
            const auto& children = container->Children();
            // Pushed in reverse so that the first child is popped first: it and its whole subtree
            // are tested before its next sibling.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.push_back(it->get());
        }
    }
    return nullptr;
}

TSelections SpanOfFirstNode(TAvaldis& node, bool (*test)(const TAvaldis&))
{
    const TAvaldis* found = FirstNodeOf(node, test);
    if (found == nullptr)
        return {};
    return {{found->StartPos(), found->EndPos()}};
}

}  // namespace kolvik
