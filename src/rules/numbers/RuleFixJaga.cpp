/*
 * Divides a whole fraction or mixed number out to a decimal that is cut one place beyond the
 * task's precision. The finder and the mark check accept the whole expression alone and turn down
 * a task without a precision. Apply puts the decimal in as the one box, while the typed check
 * computes the cut value again from the untouched expression. Both take the absolute value, so the
 * sign plays no part in the box.
 */
#include "rules/numbers/RuleFixJaga.h"

#include "rules/numbers/HarKymRoutines.h"
#include "rules/numbers/PrecisionRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of FIXJAGA_ERRORS.
enum : int32_t {
    ErrNotFraction = 0,
    ErrNothingTyped = 1,
    ErrUnreadable = 2,
    ErrTooFewPlaces = 3,
    ErrWrongValue = 4,
};

// Box code of the decimal.
constexpr int32_t BoxDecimal = 8;

// Works on a copy of the value, so the node keeps its sign.
TSmartArv AbsoluteValue(const TAvaldis& node)
{
    TSmartArv v = node.Evaluate();
    v.Abs();
    return v;
}

}  // namespace

TSelections TRuleFixJaga::FindSelections(TAvaldis& expression)
{
    if (!TaskPrecision(Problem) || !IsFractionOrMixed(&expression))
        return {};
    return {TSelection{expression.StartPos(), expression.EndPos()}};
}

void TRuleFixJaga::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (!TaskPrecision(Problem) || parts.size() != 1 || parts[0] != &expression)
        throw ERuleException(ErrNotFraction);
}

void TRuleFixJaga::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                         const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const std::optional<int32_t> precision = TaskPrecision(Problem);
    if (!precision)
        throw ERuleException(ErrNotFraction);
    // With precision 2 the fraction 2/3 is cut at three places and gives 0.666.
    const int32_t places = *precision + 1;
    std::unique_ptr<TArv> result = ZeroFilledNumber(AbsoluteValue(*expression).TruncateDecimals(places), places);
    result->ConstraintCode = BoxDecimal;
    TAvaldis& number = *UnsignedNumber(expression.get());
    ReplaceNumber(expression, number, std::move(result));
}

void TRuleFixJaga::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                    int32_t /*inputMode*/)
{
    const std::optional<int32_t> precision = TaskPrecision(Problem);
    if (!precision)
        throw ERuleException(ErrNotFraction);
    const std::string& text = TypedBox(typed, 0);
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    const std::unique_ptr<TAvaldis> result = ParseTypedDecimal(text);
    if (!result)
        RefuseTyped(ErrUnreadable, 0);
    const int32_t places = DecimalsOfText(result->GetNumberText());
    // Precision 2 needs at least three typed decimals; a shorter answer is refused for its length
    // before its value is looked at.
    if (places <= *precision)
        RefuseTyped(ErrTooFewPlaces, 0);
    // The cut follows the number of places typed: for 2/3 at precision 2 both 0.666 and 0.6666
    // pass, while the rounded 0.667 is refused.
    if (result->Evaluate().Compare(AbsoluteValue(expression).TruncateDecimals(places)) != 0)
        RefuseTyped(ErrWrongValue, 0);
}

}  // namespace kolvik
