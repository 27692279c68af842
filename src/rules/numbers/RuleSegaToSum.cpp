/*
 * Splits a mixed number into a sum of its whole part and its fraction, with the sign between them
 * as the one thing to type. Apply picks that sign, and decides on brackets, from the product
 * around the number. CheckTypedResult runs Apply on a copy and reads the sign from there, so the
 * choice is made in one place. FindSelections looks for a numerator of 0, while CheckMarks has no
 * such condition.
 */
#include "rules/numbers/RuleSegaToSum.h"

#include "rules/numbers/FractionRuleNodes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of SEGATOSUM_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrSignEmpty = 2,
    ErrNotSign = 3,
    ErrWrongSign = 4,
    ErrNotMixedNumber = 5,
    ErrMoreThanOne = 6,
};

constexpr int32_t CodeSign = 10;

bool IsMixedWithZeroNumerator(const TAvaldis& node)
{
    return TRule::IsSega(&node) && node.GetFractionPart()->GetNumerator()->Evaluate().CompareInt64(0) == 0;
}

bool IsSignOf(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

}  // namespace

TSelections TRuleSegaToSum::FindSelections(TAvaldis& expression)
{
    return SpanOfFirstNode(expression, &IsMixedWithZeroNumerator);
}

void TRuleSegaToSum::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const auto mixed = [](TRule*, const TAvaldis& operand) { return IsSega(&operand); };
    // A sign marked without its number gets the same error as an operand of another kind. The
    // count comes last, so two marked mixed numbers get an error of their own.
    if (FindLoneMarkedSign(parts) != -1 || !AllMarkedOperands(parts, mixed, this))
        throw ERuleException(ErrNotMixedNumber);
    if (CountMarkedOperands(parts) > 1)
        throw ERuleException(ErrMoreThanOne);
}

void TRuleSegaToSum::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                           const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    // Two parts are a sign and its number. A single part may be a product node, whose child 1 is
    // then taken as the number.
    TAvaldis* operand = parts.size() == 2 ? parts[1] : parts[0];
    if (operand->Is<TKorJag>() && operand->ChildCount() >= 2)
        operand = operand->GetChild(1);
    if (!IsSega(operand))
        throw ERuleException(ErrNotMixedNumber);

    const TAvaldis* parent = operand->Parent();
    const bool product = parent != nullptr && parent->Is<TKorJag>();
    // The minus in front stays in place and afterwards covers just the whole part, so the fraction
    // needs its own: -2{1/3} becomes -2-{1/3}.
    const bool negative = product && parent->ChildCount() == 2 && IsSignOf(parent->GetChild(0), "-");
    auto sign = TMark::CreateFromSign(negative ? "-" : "+");
    sign->ConstraintCode = CodeSign;
    auto fraction = std::make_unique<TKorJag>();
    fraction->AddChild(std::move(sign));
    fraction->AddChild(operand->GetFractionPart()->Clone());
    auto sum = std::make_unique<TSumVah>();
    sum->AddChild(operand->GetWholePart()->Clone());
    sum->AddChild(std::move(fraction));

    std::unique_ptr<TAvaldis> result = std::move(sum);
    // As a factor among others the sum needs brackets: 3*2{1/3} becomes 3*(2+{1/3}). Inside them
    // the sign is plus even after a leading minus, as in -(2+{1/3})*5.
    if (product && (parent->ChildCount() > 2 || !parent->GetChild(0)->Is<TMark>())) {
        auto bracket = std::make_unique<TSulgavaldis>();
        bracket->SetBracket("(");
        bracket->AddChild(std::move(result));
        result = std::move(bracket);
    }
    // The replacement comes last because the clones and parent were taken from operand.
    ReplaceNode(expression, operand, std::move(result));
}

void TRuleSegaToSum::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                      int32_t inputMode)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldisRefs expected = copy->GetConstrained();
    if (expected.empty())
        throw EInternalError("the sum has no sign box");
    const std::string& text = TypedBox(typed, 0);
    if (text.empty())
        RefuseTyped(ErrSignEmpty, 0);
    if (text != "+" && text != "-")
        RefuseTyped(ErrNotSign, 0);
    if (text != expected[0]->GetSign())
        RefuseTyped(ErrWrongSign, 0);
}

}  // namespace kolvik
