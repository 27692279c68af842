/*
 * Replaces a marked fraction or mixed number by the decimal of the same value. The finder picks
 * the place by the kind of task, and the mark check then decides whether the marked number can be
 * converted at all. Apply and the typed check each look the operand up again from the marks and go
 * down to its unsigned number, so a sign around it stays in the tree and is not part of the typed
 * box.
 */
#include "rules/numbers/RuleHarToKym.h"

#include "rules/numbers/FractionRuleNodes.h"
#include "rules/numbers/HarKymRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of HARTOKYM_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotFraction = 1,
    ErrInfinite = 2,
    ErrNothingTyped = 3,
    ErrUnreadable = 4,
    ErrNotDecimal = 5,
    ErrWrongValue = 6,
    ErrWholeMixedNumber = 7,
};

// Box code of the decimal.
constexpr int32_t BoxDecimal = 8;

// A fraction or mixed number (not the fraction of a mixed number) whose
// value is a finite decimal.
bool IsFiniteFractionOrMixed(const TAvaldis& node)
{
    // The fraction inside a mixed number is no place of its own: turning the 1/4 of 2 1/4 into a
    // decimal would break up the mixed number.
    if (!IsFractionOrMixed(&node) || (node.Parent() != nullptr && node.Parent()->Is<TSegaarv>()))
        return false;
    try {
        return node.Evaluate().IsFiniteDecimal();
    } catch (const EArithmException&) {
        // A value that cannot be computed, as with denominator 0, makes the node no candidate
        // instead of ending the search.
        return false;
    }
}

// The value of an integer or decimal expression is a number: a fraction or
// mixed number left there (rule 5 across a factor still to compute makes
// one) is written as its decimal wherever its value has one.
bool AnswersWithANumber(const TProblemContext* problem)
{
    return problem != nullptr
           && (problem->IsA(TProblemClass::TaisAvaldis) || problem->IsA(TProblemClass::KymAvaldis));
}

}  // namespace

TSelections TRuleHarToKym::FindSelections(TAvaldis& expression)
{
    // The task's own fraction is offered without a test of its value; one like 1/3 is stopped
    // later by CheckMarks with ErrInfinite.
    if (Problem != nullptr && Problem->IsA(TProblemClass::HarToKym) && IsFractionOrMixed(&expression))
        return {TSelection{expression.StartPos(), expression.EndPos()}};
    if (AnswersWithANumber(Problem))
        return SpanOfFirstNode(expression, &IsFiniteFractionOrMixed);
    return FindNumberToConvert(expression, &IsFractionOrMixed, &IsPlainDecimal, true, false);
}

void TRuleHarToKym::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const TAvaldis* operand = MarkedNumberOperand(parts);
    if (operand == nullptr)
        throw ERuleException(ErrNotFraction);
    if (!IsMurdWithModes(operand, 2, 1) && !IsSegaWithModes(operand, 2, 1))
        throw ERuleException(ErrNotFraction);
    // Asked before the value is tested, so that marking half of a mixed number gets its own
    // message even when that half is a finite decimal.
    if (IsMurd(operand) && operand->Parent() != nullptr && operand->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrWholeMixedNumber);
    if (!operand->Evaluate().IsFiniteDecimal())
        throw ERuleException(ErrInfinite);
}

void TRuleHarToKym::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                          const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* number = UnsignedNumber(MarkedNumberOperand(expression->GetSelected()));
    if (number == nullptr)
        throw EInternalError("no fraction is marked");
    std::unique_ptr<TArv> decimal = TArv::CreateFromValue(number->Evaluate());
    decimal->ConstraintCode = BoxDecimal;
    TAvaldis* parent = number->Parent();
    // A number at the root has no parent to hold it, so the owning pointer itself is replaced.
    // That frees the old tree, which is why the decimal is built beforehand.
    if (parent == nullptr) {
        expression = std::move(decimal);
        return;
    }
    std::unique_ptr<TAvaldis> old = parent->SetChild(parent->IndexOfChild(number), std::move(decimal));
}

void TRuleHarToKym::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                     int32_t /*inputMode*/)
{
    const std::string& text = TypedBox(typed, 0);
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    const std::unique_ptr<TAvaldis> result = ParseTyped(text);
    if (!result)
        RefuseTyped(ErrUnreadable, 0);
    // Integers pass too, since a fraction such as 6/3 has the value 2.
    if (!IsTaisarv(result.get()) && !IsKymnend(result.get()))
        RefuseTyped(ErrNotDecimal, 0);
    const TAvaldis* number = UnsignedNumber(MarkedNumberOperand(expression.GetSelected()));
    if (number == nullptr)
        throw EInternalError("no fraction is marked");
    if (result->Evaluate().Compare(number->Evaluate()) != 0)
        RefuseTyped(ErrWrongValue, 0);
}

}  // namespace kolvik
