/*
 * Rounds one marked decimal to the precision of the task. CheckMarks refuses unsuitable markings,
 * Apply puts the rounded number in place of the marked one, and CheckTypedResult repeats that
 * rounding to judge the typed text. Apply and CheckTypedResult both work on the magnitude that
 * MarkedDecimal and AbsoluteValue give, and both need the marks still set on the expression.
 */
#include "rules/numbers/RuleYmarda.h"

#include "model/AvaldisConsts.h"
#include "rules/numbers/HarKymRoutines.h"
#include "rules/numbers/PrecisionRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of YMARDA_ERRORS.
enum : int32_t {
    ErrNotDecimal = 0,
    ErrNothingTyped = 1,
    ErrUnreadable = 2,
    ErrWrongPlace = 3,
    ErrNotAllDecimals = 4,
    ErrSeveral = 5,
    ErrWrongValue = 6,
};

// Box code of the decimal.
constexpr int32_t BoxDecimal = 8;

// The marked decimal without its sign.
TAvaldis& MarkedDecimal(const TAvaldis& expression)
{
    TAvaldis* number = UnsignedNumber(MarkedNumberOperand(expression.GetSelected()));
    if (number == nullptr || !TRuleYmarda::IsDecimalNumber(number))
        throw EInternalError("no decimal is marked");
    return *number;
}

TSmartArv AbsoluteValue(const TAvaldis& node)
{
    TSmartArv v = node.Evaluate();
    v.Abs();
    return v;
}

}  // namespace

bool TRuleYmarda::IsDecimalNumber(const TAvaldis* node)
{
    if (IsKymnend(node))
        return true;
    // The text decides, not the value: 3,000 passes and 3 does not, though they are equal.
    return IsTaisarv(node) && node->Is<TArv>() && node->GetNumberText().find(DecimalSeparator()) != std::string::npos;
}

TSelections TRuleYmarda::FindSelections(TAvaldis& expression)
{
    const std::optional<int32_t> precision = TaskPrecision(Problem);
    // The precision is tested first because it is dereferenced last. With precision 2, 3,142 is
    // selected and 3,14 is not.
    if (!precision || !IsDecimalNumber(&expression) || DecimalsOfText(expression.GetNumberText()) <= *precision)
        return {};
    return {TSelection{expression.StartPos(), expression.EndPos()}};
}

void TRuleYmarda::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (!TaskPrecision(Problem) || parts.empty())
        throw ERuleException(ErrNotDecimal);
    // The kind of the operands is checked before their number, so a decimal marked together with a
    // letter gives ErrNotAllDecimals, and two decimals give ErrSeveral.
    if (FindLoneMarkedSign(parts) >= 0
        || !AllMarkedOperands(parts, [](TRule*, const TAvaldis& operand) { return IsDecimalNumber(&operand); },
                              this))
        throw ERuleException(ErrNotAllDecimals);
    if (CountMarkedOperands(parts) > 1)
        throw ERuleException(ErrSeveral);
}

void TRuleYmarda::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                        const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const std::optional<int32_t> precision = TaskPrecision(Problem);
    if (!precision)
        throw ERuleException(ErrNotDecimal);
    TAvaldis& number = MarkedDecimal(*expression);
    // Rounding the magnitude sends halves away from zero: with precision 1, -2,35 is taken as 2,35
    // and becomes 2,4.
    std::unique_ptr<TArv> result = ZeroFilledNumber(AbsoluteValue(number).RoundDecimals(*precision), *precision);
    result->ConstraintCode = BoxDecimal;
    ReplaceNumber(expression, number, std::move(result));
}

void TRuleYmarda::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                   int32_t /*inputMode*/)
{
    const std::optional<int32_t> precision = TaskPrecision(Problem);
    if (!precision)
        throw ERuleException(ErrNotDecimal);
    const TSmartArv v = AbsoluteValue(MarkedDecimal(expression));
    const std::unique_ptr<TArv> rounded = ZeroFilledNumber(v.RoundDecimals(*precision), *precision);

    const std::string& text = TypedBox(typed, 0);
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    const std::unique_ptr<TAvaldis> result = ParseTypedDecimal(text);
    // The result is dereferenced below, so this relies on RefuseTyped not returning.
    if (!result)
        RefuseTyped(ErrUnreadable, 0);
    const TSmartArv value = result->Evaluate();
    // Rounding to as many places as were typed tells a wrong value from a wrong place. For 3,14159
    // and precision 2, 3,15 fails here, while 3,142 passes and is refused below for its place.
    if (value.Compare(v.RoundDecimals(DecimalsOfText(result->GetNumberText()))) != 0)
        RefuseTyped(ErrWrongValue, 0);
    if (value.Compare(rounded->Evaluate()) != 0)
        RefuseTyped(ErrWrongPlace, 0);
    // The values are equal here, so a shorter text lacks final zeros: 2,998 with precision 2 needs
    // 3,00, and 3,0 is refused.
    if (result->GetNumberText().size() < rounded->GetNumberText().size())
        RefuseTyped(ErrWrongPlace, 0);
}

}  // namespace kolvik
