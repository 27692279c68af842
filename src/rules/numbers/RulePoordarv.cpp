/*
 * Turns a nonzero number into its reciprocal, laid out as a mixed number with a whole part,
 * numerator and denominator. CheckMarks refuses zero, and neither Apply nor CheckTypedResult tests
 * for it again, so CheckMarks has to run first. Apply builds the template from the unsigned
 * number, while CheckTypedResult works out the reciprocal on its own and compares values, so the
 * template's layout does not limit the form of the answer.
 */
#include "rules/numbers/RulePoordarv.h"

#include "rules/numbers/HarKymRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of POORDARV_ERRORS.
enum : int32_t {
    ErrNotNumber = 1,
    ErrZero = 2,
    ErrNumeratorMissing = 3,
    ErrDenominatorMissing = 4,
    ErrNotNatural = 5,
    ErrZeroDenominator = 6,
    ErrWrongValue = 7,
    ErrUnreadable = 8,
    ErrNothingTyped = 9,
    ErrZeroWholePart = 10,
    ErrNotWhole = 11,
};

bool IsNumberOfAnyForm(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 2, 1) || TRule::IsKymnendWithModes(node, 2, 1)
        || TRule::IsMurdWithModes(node, 2, 1) || TRule::IsSegaWithModes(node, 2, 1);
}

std::unique_ptr<TAvaldis> Number(const TSmartArv& value)
{
    return TArv::CreateFromValue(value);
}

// The reciprocal of the unsigned number as a mixed-number template.
std::unique_ptr<TAvaldis> ReciprocalTemplate(const TAvaldis& number)
{
    // The whole part stays 0 except in the last case, so {2/3} gives 0 and {3/2}, not 1{1/2}.
    std::unique_ptr<TAvaldis> whole = Number(TSmartArv());
    std::unique_ptr<TAvaldis> numerator;
    std::unique_ptr<TAvaldis> denominator;
    if (number.Is<TMurd>()) {
        numerator = number.GetChild(1)->Clone();
        denominator = number.GetChild(0)->Clone();
    } else if (number.Is<TSegaarv>()) {
        const TAvaldis* fraction = number.GetChild(1);
        numerator = fraction->GetChild(1)->Clone();
        // 2{1/3} is {7/3}: 2 * 3 + 1 = 7 becomes the denominator and 3 the numerator.
        TSmartArv d = number.GetChild(0)->Evaluate();
        d.Mul(fraction->GetChild(1)->Evaluate());
        d.Add(fraction->GetChild(0)->Evaluate());
        denominator = Number(d);
    } else if (TRule::IsTaisarv(&number)) {
        numerator = Number(TSmartArv::CreateFromInt64(1));
        denominator = number.Clone();
    } else {
        // 0.4 gives 5/2. Taking out 2 leaves 1/2 in rest, so the integer part must come out before
        // the numerator and denominator are read.
        TSmartArv rest = number.Evaluate().Reciprocal();
        whole = Number(rest.ExtractIntegerPart());
        numerator = Number(rest.GetNumerator());
        denominator = Number(rest.GetDenominator());
    }
    // 0.5 gives 2 with nothing left over, which sets noFraction for both fraction boxes at once.
    const bool noWhole = whole->Evaluate().CompareInt64(0) == 0;
    const bool noFraction = numerator->Evaluate().CompareInt64(0) == 0;
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(DigitsBox(std::move(numerator), noFraction));
    fraction->AddChild(DigitsBox(std::move(denominator), noFraction));
    auto mixed = std::make_unique<TSegaarv>();
    mixed->AddChild(DigitsBox(std::move(whole), noWhole));
    mixed->AddChild(std::move(fraction));
    return mixed;
}

}  // namespace

TSelections TRulePoordarv::FindSelections(TAvaldis& expression)
{
    // Mixed numbers and decimals get no selection here, though CheckMarks accepts them.
    if (Problem != nullptr && Problem->IsA(TProblemClass::LeiaPoordarv)
        && (IsTaisarv(&expression) || IsMurd(&expression)))
        return {TSelection{expression.StartPos(), expression.EndPos()}};
    return {};
}

void TRulePoordarv::CheckMarks(TAvaldis& expression)
{
    // Marking nothing counts as marking the whole expression.
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.size() > 1 || (parts.size() == 1 && parts[0] != &expression))
        throw ERuleException(ErrNotWhole);
    if (!IsNumberOfAnyForm(&expression))
        throw ERuleException(ErrNotNumber);
    if (expression.Evaluate().CompareInt64(0) == 0)
        throw ERuleException(ErrZero);
}

void TRulePoordarv::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                          const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* number = UnsignedNumber(expression.get());
    if (number == expression.get()) {
        // The template is finished before the assignment destroys the old tree, which number
        // points into.
        expression = ReciprocalTemplate(*number);
        return;
    }
    // Replacing just child 1 keeps the sign in child 0.
    std::unique_ptr<TAvaldis> old = expression->SetChild(1, ReciprocalTemplate(*number));
}

void TRulePoordarv::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                     int32_t /*inputMode*/)
{
    const TSmartArv value = TypedMixedNumberValue(
        typed, {ErrUnreadable, ErrNotNatural, ErrNothingTyped, ErrNumeratorMissing, ErrDenominatorMissing,
                ErrZeroDenominator, ErrZeroWholePart, false});
    // The sign has no box, so magnitudes are compared. For 0.4 the typed value must equal 5/2
    // exactly.
    TSmartArv number = UnsignedNumber(&expression)->Evaluate();
    number.Abs();
    TSmartArv reciprocal = TSmartArv::CreateFromInt64(1);
    reciprocal.Divide(number);
    if (value.Compare(reciprocal) != 0)
        throw ERuleException(ErrWrongValue);
}

}  // namespace kolvik
