/*
 * Turns a marked integer or mixed number into a single fraction and checks the two numbers a
 * learner types for it. CheckMarks refuses unsuitable markings with an error code. Apply then
 * computes the numerator and denominator and puts the new fraction in the operand's place.
 * CheckTypedResult runs Apply on a clone and compares the typed pair with that result, so the
 * clone has to carry the same marking as the expression.
 */
#include "rules/numbers/RuleLiigmurruks.h"

#include "model/Arithmetic.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of LIIGMURRUKS_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrWholePartAlone = 1,
    ErrZero = 2,
    ErrWholePartZero = 3,
    ErrNumeratorEmpty = 4,
    ErrDenominatorEmpty = 5,
    ErrUnreadable = 6,
    ErrValue = 7,
    ErrDenominatorZero = 8,
    ErrDenominatorChanged = 9,
    ErrNotMixedNumber = 10,
    ErrMoreThanOne = 11,
};

constexpr int32_t CodeDigits = 7;

bool IsMixed(const TAvaldis& node)
{
    return TRule::IsSega(&node);
}

// The marked integer or mixed number.
TAvaldis* Operand(const TAvaldis& expression)
{
    TAvaldis* operand = MarkedOperand(expression.GetSelected());
    if (!TRule::IsTaisarv(operand) && !TRule::IsSega(operand))
        throw ERuleException(ErrNotMixedNumber);
    return operand;
}

}  // namespace

TSelections TRuleLiigmurruks::FindSelections(TAvaldis& expression)
{
    return SpanOfFirstNode(expression, &IsMixed);
}

void TRuleLiigmurruks::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const auto integerOrMixed = [](TRule*, const TAvaldis& operand) { return IsTaisarv(&operand) || IsSega(&operand); };
    if (FindLoneMarkedSign(parts) != -1 || !AllMarkedOperands(parts, integerOrMixed, this))
        throw ERuleException(ErrNotMixedNumber);
    if (CountMarkedOperands(parts) > 1)
        throw ERuleException(ErrMoreThanOne);
    const TAvaldis* operand = Operand(expression);
    // An integer inside a mixed number is its whole part; converting it alone would leave a
    // fraction where the whole number belongs.
    if (IsTaisarv(operand) && operand->Parent() != nullptr && operand->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrWholePartAlone);
    if (IsTaisarv(operand) && operand->Evaluate().CompareInt64(0) == 0)
        throw ERuleException(ErrZero);
    if (IsSega(operand) && operand->GetWholePart()->Evaluate().CompareInt64(0) == 0)
        throw ERuleException(ErrWholePartZero);
}

void TRuleLiigmurruks::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                             const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* operand = Operand(*expression);
    // The integer case keeps the denominator 1, so 5 becomes 5/1. For 2 3/4 the numerator is 2 * 4
    // + 3 = 11 over the unchanged denominator 4.
    int64_t numerator = 0;
    int64_t denominator = 1;
    if (IsSega(operand)) {
        const TAvaldis* fraction = operand->GetFractionPart();
        denominator = IntegerValue(*fraction->GetDenominator());
        numerator = TSmartArv::CheckedAdd(TSmartArv::CheckedMul(IntegerValue(*operand->GetWholePart()), denominator),
                                          IntegerValue(*fraction->GetNumerator()));
    } else {
        numerator = IntegerValue(*operand);
    }
    auto improper = std::make_unique<TMurd>();
    // The numerator goes in first: CheckTypedResult reads expected[0] as the numerator and
    // expected[1] as the denominator, and matches the typed boxes in the same order.
    improper->AddChild(NumberNode(numerator, CodeDigits));
    improper->AddChild(NumberNode(denominator, CodeDigits));
    ReplaceNode(expression, operand, std::move(improper));
}

void TRuleLiigmurruks::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                        int32_t inputMode)
{
    // Apply changes the tree it is given, so it works on a copy and the learner's expression stays
    // as it was.
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldisRefs expected = copy->GetConstrained();
    if (expected.size() != 2)
        throw EInternalError("the improper fraction has no boxes");
    const TStrings texts = WithoutEmptyTemplates(typed);
    std::unique_ptr<TAvaldis> parsed[2];
    for (int32_t i = 0; i < 2; ++i) {
        const std::string& text = TypedBox(texts, static_cast<std::size_t>(i));
        if (text.empty())
            RefuseTyped(i == 0 ? ErrNumeratorEmpty : ErrDenominatorEmpty, i);
        parsed[i] = ParseTypedNumber(text);
        if (parsed[i] == nullptr)
            RefuseTyped(ErrUnreadable, i);
    }
    // Zero has to be refused before the division below.
    const TSmartArv denominator = parsed[1]->Evaluate();
    if (denominator.CompareInt64(0) == 0)
        throw ERuleException(ErrDenominatorZero);
    // The typed pair is compared as a quotient, not number by number. For the integer 5, both 5/1
    // and 10/2 are accepted.
    TSmartArv value = parsed[0]->Evaluate();
    value.Divide(denominator);
    TSmartArv wanted = expected[0]->Evaluate();
    wanted.Divide(expected[1]->Evaluate());
    if (value.Compare(wanted) != 0)
        throw ERuleException(ErrValue);
    // A mixed number must also keep its denominator: for 2 3/4 the answer 22/8 has the right value
    // but is refused here, while 11/4 passes. An integer has no denominator to keep.
    if (IsSega(Operand(expression)) && denominator.Compare(expected[1]->Evaluate()) != 0)
        throw ERuleException(ErrDenominatorChanged);
}

}  // namespace kolvik
