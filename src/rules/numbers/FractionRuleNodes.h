#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

// Node helpers that the number and fraction rules share.

// Takes node out of the tree and hands it to wrap, whose result stands in its
// place; wrap receives the node without a parent.
template <class F>
void WrapNode(std::unique_ptr<TAvaldis>& root, TAvaldis* node, F&& wrap)
{
    TAvaldis* parent = node->Parent();
    if (parent == nullptr) {
        root = wrap(std::move(root));
        return;
    }
    const int at = parent->IndexOfChild(node);
    std::unique_ptr<TAvaldis> taken = parent->ExtractChild(at);
    parent->InsertChild(at, wrap(std::move(taken)));
}

// A number node of value n; code its constraint code.
std::unique_ptr<TArv> NumberNode(int64_t n, int32_t code = NoConstraintCode);
// The integer value of a node whose value is whole (the numerator of its value).
int64_t IntegerValue(const TAvaldis& node);
// a div b for a whole quotient the caller relies on; b = 0 raises the
// arithmetic error of a division by zero.
int64_t WholeQuotient(int64_t a, int64_t b);
// The text parsed; nothing when it is empty or does not parse, or when it
// names anything but a number (a letter, a relation).
std::unique_ptr<TAvaldis> ParseTypedNumber(const std::string& text);
// A signed operand: a product of exactly two children whose first is a sign.
bool IsSignedForm(const TAvaldis* node);
// The nearest ancestor of class T; nullptr when there is none.
template <class T>
TAvaldis* AncestorOf(const TAvaldis* node)
{
    for (TAvaldis* p = node != nullptr ? node->Parent() : nullptr; p != nullptr; p = p->Parent()) {
        if (p->Is<T>())
            return p;
    }
    return nullptr;
}
// The operand of the mixed-number rules among the marked parts: the operand
// of a marked signed product, else the only part, else the second of two (a
// sign marked with its operand); nullptr for anything else.
TAvaldis* MarkedOperand(const TAvaldisRefs& parts);
// The first node in pre-order that passes the test; nullptr when there is none.
TAvaldis* FirstNodeOf(TAvaldis& node, bool (*test)(const TAvaldis&));
// The span of that node as the one place of a rule; nothing when there is none.
TSelections SpanOfFirstNode(TAvaldis& node, bool (*test)(const TAvaldis&));
// The first non-empty result of search over the children of node, in order.
template <class F>
TSelections SearchChildren(const TAvaldis& node, F&& search)
{
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child == nullptr)
                continue;
            TSelections found = search(*child);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

}  // namespace kolvik
