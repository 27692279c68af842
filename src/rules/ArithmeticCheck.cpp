/*
 * Finds undefined operations by walking an expression tree recursively and reporting the first one
 * as an exception. The checking walk tests powers and divisions by zero itself, then evaluates
 * numeric nodes for any remaining fault. For a power type, a second walk first rewrites a copy,
 * giving undefined powers the base 1, and the check then runs on that copy. Both walks share one
 * depth limit.
 */
#include "rules/ArithmeticCheck.h"

#include <cstddef>
#include <memory>

#include "model/Arithmetic.h"
#include "model/TreeFactsPass.h"
#include "rules/ProblemContext.h"
#include "rules/Rule.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// MSG[index] of the current language; the built-in text before the first load.
std::string GeneralMessage(std::size_t index, const char* builtIn)
{
    std::string text = Msg(static_cast<std::ptrdiff_t>(index));
    return text.empty() ? std::string(builtIn) : text;
}

void CheckDepth(int depth)
{
    // The root has depth 0, so a node at depth MaxTreeDepth still passes; the limit keeps the
    // recursion from exhausting the stack.
    if (depth > MaxTreeDepth)
        throw EInternalError("expression too deep");
}

void CheckArithmeticNode(const TAvaldis& node, int depth)
{
    CheckDepth(depth);
    if (node.Is<TMark>())
        return;
    const TAvaldisContainer* container = node.AsContainer();
    if (node.Is<TAste>() && container->Children().size() == 2) {
        const TAvaldis* base = container->Children()[0].get();
        const TAvaldis* exponent = container->Children()[1].get();
        // The exponent need not be an integer: 0^{0}, 0^{-2} and 0^{1/2} are refused, while 0^{1}
        // passes.
        if (base != nullptr && exponent != nullptr && base->IsNumeric() && exponent->IsNumeric()
            && base->Evaluate().Numerator == 0 && exponent->Evaluate().CompareInt64(1) < 0) {
            throw EArithmException(EArithmException::Overflow,
                                   GeneralMessage(402, "Null astmes null või negatiivses astmes (määramatus, jagamine nulliga)"));
        }
    }
    if (node.Is<TKorJag>()) {
        bool afterDivision = false;
        for (const auto& child : container->Children()) {
            if (child == nullptr)
                continue;
            if (child->Is<TMark>()) {
                // The state lasts until the next mark, so in 6:2*0 the "*" clears it and the 0 is
                // accepted, while 6:0 raises.
                afterDivision = child->GetSign() == ":";
            } else if (afterDivision && child->IsNumeric() && child->Evaluate().Numerator == 0) {
                throw EArithmException(EArithmException::DivisionByZero, GeneralMessage(70, "Nulliga jagamine"));
            }
        }
    }
    if (container != nullptr) {
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                CheckArithmeticNode(*child, depth + 1);
        }
    }
    // Evaluated only for the exception it may raise. The children have been walked by now, so a
    // fault they report with its own message comes before this one.
    if (node.IsNumeric())
        (void)node.Evaluate();
}

// Zero to a negative integer power. Its evaluation fails only because the
// evaluation keeps the exponent's sign (0^{-2} divides by 0^{2}); the power
// itself is one the arithmetic check refuses, so it must keep its base 0.
bool IsZeroToNegativeInteger(const TAvaldis& base, const TAvaldis* exponent)
{
    // A base or exponent that cannot be evaluated counts as "no", so the caller then replaces the
    // base with 1.
    try {
        if (exponent == nullptr || base.Evaluate().Numerator != 0)
            return false;
        const TSmartArv value = exponent->Evaluate();
        return value.IsInteger() && value.IsNegative();
    } catch (const EArithmException&) {
        return false;
    }
}

void ReplaceUndefinedPowersNode(TAvaldis& node, int depth)
{
    CheckDepth(depth);
    TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return;
    if (node.Is<TAste>() && node.IsNumeric() && container->Children().size() == 2
        && TRule::IsNumber(container->Children()[0].get())) {
        bool undefined = false;
        try {
            (void)node.Evaluate();
        } catch (const EArithmException&) {
            undefined = !IsZeroToNegativeInteger(*container->Children()[0], container->Children()[1].get());
        }
        // The exponent is walked as well: an undefined power inside it gets
        // the base 1 too.
        if (undefined)
            node.SetBase(TArv::CreateFromInt64(1));
    }
    // The children come after the node itself, so a power that fails only because of its exponent
    // has already received the base 1 when that exponent is repaired.
    for (const auto& child : container->Children()) {
        if (child != nullptr)
            ReplaceUndefinedPowersNode(*child, depth + 1);
    }
}

}  // namespace

void CheckArithmetic(const TAvaldis& expression)
{
    CheckArithmeticNode(expression, 0);
}

void ReplaceUndefinedPowers(TAvaldis& expression)
{
    ReplaceUndefinedPowersNode(expression, 0);
}

void CheckArithmeticOfType(const TProblemContext* problem, const TAvaldis& expression)
{
    if (problem == nullptr || !problem->IsPowerType()) {
        CheckArithmetic(expression);
        return;
    }
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    ReplaceUndefinedPowers(*copy);
    // Constructed after the replacement, on the tree in its final form, and kept in scope until
    // the check ends.
    const TTreeFactsPass copyFacts(*copy);
    CheckArithmetic(*copy);
}

}  // namespace kolvik
