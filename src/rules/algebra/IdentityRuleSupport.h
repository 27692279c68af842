#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

class TProblemContext;
class TRule;
class TRuleObject;

// What the identity rules (x+0, x*0, x*1, x:1, {0/x}, {x/1} and the powers
// with 0 and 1) and the bracket rule share: reading the marked list, the
// shape tests of a product's factors and the one result box.

// The one result box of an identity rule is an expression box
// (BoxExpression).

// The marked parts; when exactly one node is marked and it is a product (a
// sum instead when sums is true), its children in order.
TAvaldisRefs UnfoldMarked(const TAvaldis& expression, bool sums);
TAvaldisRefs UnfoldParts(const TAvaldisRefs& parts, bool sums);

bool IsMarkWithSign(const TAvaldis* node, const char* sign);
// A "+" or "-" mark.
bool IsSignMark(const TAvaldis* node);
// A "*" or ":" mark.
bool IsOperatorMark(const TAvaldis* node);
// The node is a term of a sum other than its first.
bool IsLaterTerm(const TAvaldis& node);
// A number node (no sign, no brackets) of the value; a node without a value does not count.
bool IsNumberOfValue(const TAvaldis* node, int64_t value);
// A plain integer number node of value 0 / 1.
bool IsPlainZero(const TAvaldis* node);
bool IsOne(const TAvaldis* node);
// A number node of value 0, or a product of exactly a "+" or "-" and such a number.
bool IsZeroTerm(const TAvaldis* node);
// Walking the product's children leftwards from the factor, the first "*"
// or ":" met is ":".
bool IsDividedFactor(const TAvaldis& factor, const TAvaldis& product);
// IsDividedFactor of every child of the product by its index, in one pass.
std::vector<bool> DividedChildren(const TAvaldis& product);
// Every factor of a can be paired with a distinct factor of b with the same
// divided status and the same printed text.
bool SameFactors(const TAvaldis& a, const TAvaldis& b);

// A new product of the mark and the node.
std::unique_ptr<TAvaldis> MarkedNode(const std::string& sign, std::unique_ptr<TAvaldis> node);
// A new bracket "(" around the node.
std::unique_ptr<TAvaldis> InBrackets(std::unique_ptr<TAvaldis> node);
// The text parsed; an EParseException refuses the typed result with the
// code (Value 0). Other exceptions pass.
std::unique_ptr<TAvaldis> ParseTypedOrRefuse(const std::string& text, int32_t code);
// The text parsed without its first character, which is put in front of the
// tree as a mark (inserted into a product, or making one).
std::unique_ptr<TAvaldis> ParseWithLeadingOperator(const std::string& text, int32_t code);
// The span of the first node, searching depth first (a node before its
// children), that qualifies; empty when none does. A template, so that the
// test is called directly at every node of every search.
template <class F>
TSelections FirstPlace(const TAvaldis& root, F&& qualifies)
{
    std::vector<const TAvaldis*> pending;
    pending.reserve(64);
    pending.push_back(&root);
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        if (qualifies(*node))
            return {TSelection{node->StartPos(), node->EndPos()}};
        if (const TAvaldisContainer* container = node->AsContainer()) {
            const TAvaldised& children = container->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (*it != nullptr)
                    pending.push_back(it->get());
            }
        }
    }
    return {};
}
// The first node of the tree that is an input box; nullptr when none.
TAvaldis* FirstBox(const TAvaldis& root);
// The node's index in its parent; -1 for a root.
int IndexInParent(const TAvaldis& node);

// ---- Rebuilding the marked factors of a product (rules 43 and 44) ----

// The marked parts, unfolded, whose first stands in a product; raises
// EInternalError when there are none (Apply trusts the marking).
TAvaldisRefs MarkedFactorsOfProduct(const TAvaldis* expression);
// Some factor (a child that is no mark) stands before index in the product.
bool HasFactorBefore(const TAvaldis& product, int index);
// The marked parts of the product, in order, as a new product without the
// dropped ones: a one that is a divided factor (dropDivided) or a
// multiplied factor (otherwise). "+" and "-" are copied, "*" and ":" made
// anew: ":" before every kept divided factor (a variable or bracket after a
// divisor stands side by side), "*" before a kept multiplied factor that
// follows another factor (or first in the box when afterFactor), unless it
// is a variable or bracket after a multiplied factor.
std::unique_ptr<TAvaldis> KeptFactors(const TAvaldis& product, const TAvaldisRefs& parts, bool dropDivided,
                                      bool afterFactor);
// Removes the marked parts from the product. A marked mark goes only when
// the factors after it, up to the next mark, are all marked (or when a mark
// follows it at once); one that ends the product stays.
void RemoveMarkedIdentityFactors(TAvaldis& product, const TAvaldisRefs& parts);
// Inserts the box at index, with a separating mark after it when a factor
// follows there: ":" when that factor is divided, else "*" where the two do
// not read side by side (JoinFactorsAt).
void InsertFactorBox(TAvaldis& product, int index, std::unique_ptr<TAvaldis> box);

// The error codes a typed product box is judged with.
struct TFactorBoxCodes {
    int32_t Unreadable;        // does not parse, or an operator where the box stands first
    int32_t Nothing;           // nothing typed
    int32_t SignMissing;       // no "+" or "-" first in a later term of a sum
    int32_t WrongValue;
    int32_t OperatorMissing;   // no "*" or ":" after other factors
    int32_t OtherFactors;      // a sum, or other factors than in the box
};
// A typed product box beside the box the rule builds.
struct TTypedFactorBox {
    std::unique_ptr<TAvaldis> Result;     // the rule's result on a copy
    const TAvaldis* Expected = nullptr;   // its box
    std::unique_ptr<TAvaldis> Typed;      // the typed text as a product
};
// Reads the typed text of box 0 (a leading "*" or ":" before no sign
// becomes the product's first mark; a text that is not a product is made a
// product of one factor), applies the rule to a copy of the expression and
// makes the checks rules 43 and 44 share: something typed, the operators and
// signs the box's place asks for, and the value of the box's product. Each
// refusal names box 0.
TTypedFactorBox CheckTypedFactorBox(TRule& rule, const TAvaldis& expression, const TStrings& typed,
                                    const TRuleObject* object, int32_t inputMode, const TFactorBoxCodes& codes);

}  // namespace kolvik
