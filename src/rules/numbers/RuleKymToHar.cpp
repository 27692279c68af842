/*
 * Turns a marked number into a mixed number whose fraction has a power of ten as denominator, and
 * checks the learner's version of it. Apply and CheckTypedResult find the number by the same two
 * helper calls and work on its magnitude, so the boxes hold no sign. Apply builds one shape for
 * each input, a whole part and a fraction, and flags the parts that are not needed.
 */
#include "rules/numbers/RuleKymToHar.h"

#include "rules/numbers/HarKymRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KYMTOHAR_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotDecimal = 1,
    ErrUnreadable = 2,
    ErrNotNatural = 3,
    ErrNothingTyped = 4,
    ErrNumeratorMissing = 5,
    ErrDenominatorMissing = 6,
    ErrZeroDenominator = 7,
    ErrZeroWholePart = 8,
    ErrWrongValue = 9,
    ErrWholePartKept = 10,
};

}  // namespace

TSelections TRuleKymToHar::FindSelections(TAvaldis& expression)
{
    // In these two problem classes an expression that is just one such number is selected whole,
    // before the general search. With a null Problem only the search runs.
    if (Problem != nullptr && (Problem->IsA(TProblemClass::KymToHar) || Problem->IsA(TProblemClass::LeiaPoordarv))
        && IsKymnend(&expression))
        return {TSelection{expression.StartPos(), expression.EndPos()}};
    return FindNumberToConvert(expression, &IsPlainDecimal, &IsFractionOrMixed, false, true);
}

void TRuleKymToHar::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const TAvaldis* operand = MarkedNumberOperand(parts);
    if (operand == nullptr)
        throw ERuleException(ErrNotDecimal);
    if (!IsKymnendWithModes(operand, 2, 1) && !IsTaisarvWithModes(operand, 2, 1))
        throw ERuleException(ErrNotDecimal);
    // Apply would otherwise put a mixed number inside a mixed number, in place of its whole part.
    if (IsTaisarv(operand) && operand->Parent() != nullptr && operand->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrNotDecimal);
}

void TRuleKymToHar::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                          const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* number = UnsignedNumber(MarkedNumberOperand(expression->GetSelected()));
    if (number == nullptr)
        throw EInternalError("no decimal is marked");
    TSmartArv v = number->Evaluate();
    v.Abs();
    TSmartArv rest = v;
    const TSmartArv whole = rest.ExtractIntegerPart();
    TSmartArv numerator = rest;
    TSmartArv denominator = TSmartArv::CreateFromInt64(1);
    if (rest.CompareInt64(0) != 0) {
        // For 2.75 the rest 0.75 goes through 7.5/10 to 75/100 and is not reduced. The loop needs
        // a rest with finitely many decimal digits; 1/3 would never become whole.
        while (!numerator.IsInteger()) {
            numerator.MulInt64(10);
            denominator.MulInt64(10);
        }
    }
    const bool noFraction = numerator.CompareInt64(0) == 0;
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(DigitsBox(TArv::CreateFromValue(numerator), noFraction));
    fraction->AddChild(DigitsBox(TArv::CreateFromValue(denominator), noFraction));
    auto mixed = std::make_unique<TSegaarv>();
    // 0.75 has its whole part 0 flagged, while 5 has its fraction 0/1 flagged. The number 0 keeps
    // its whole part unflagged, or no part would be left to show it.
    mixed->AddChild(DigitsBox(TArv::CreateFromValue(whole), whole.CompareInt64(0) == 0 && v.CompareInt64(0) != 0));
    mixed->AddChild(std::move(fraction));
    TAvaldis* parent = number->Parent();
    if (parent == nullptr) {
        expression = std::move(mixed);
        return;
    }
    std::unique_ptr<TAvaldis> old = parent->SetChild(parent->IndexOfChild(number), std::move(mixed));
}

void TRuleKymToHar::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                     int32_t /*inputMode*/)
{
    const TSmartArv value = TypedMixedNumberValue(
        typed, {ErrUnreadable, ErrNotNatural, ErrNothingTyped, ErrNumeratorMissing, ErrDenominatorMissing,
                ErrZeroDenominator, ErrZeroWholePart, true});
    const TAvaldis* number = UnsignedNumber(MarkedNumberOperand(expression.GetSelected()));
    if (number == nullptr)
        throw EInternalError("no decimal is marked");
    TSmartArv v = number->Evaluate();
    v.Abs();
    if (value.Compare(v) != 0)
        RefuseTyped(ErrWrongValue, -1);
    if (Problem != nullptr && Problem->IsA(TProblemClass::KymToHar)) {
        TSmartArv rest = v;
        const TSmartArv w = rest.ExtractIntegerPart();
        const std::unique_ptr<TAvaldis> whole = ParseTyped(TypedBox(typed, 0));
        // An equal value is not enough here: for 2.75 the answer 1 175/100 is refused because the
        // whole part must be 2. For 0.75 the whole part must be left blank.
        const bool wholeRight = w.CompareInt64(0) == 0 ? !whole : whole && whole->Evaluate().Compare(w) == 0;
        if (!wholeRight)
            RefuseTyped(ErrWholePartKept, 0);
    }
}

}  // namespace kolvik
