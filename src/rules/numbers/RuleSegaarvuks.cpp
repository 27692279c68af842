/*
 * Moves the whole units of an improper fraction into the whole part of a mixed number. CheckMarks
 * settles which node may be converted. Apply and CheckTypedResult then find the same operand
 * through Operand and split it with PartsOf. Apply writes the computed answer into three boxes,
 * whereas CheckTypedResult compares values first and then looks at the form, so an answer of equal
 * value can still be refused for its whole part or denominator.
 */
#include "rules/numbers/RuleSegaarvuks.h"

#include "model/Arithmetic.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of SEGAARVUKS_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotImproper = 1,
    ErrFractionOfMixed = 2,
    ErrWholeEmpty = 3,
    ErrValue = 4,
    ErrWholeNotGrown = 5,
    ErrExpandedOrReduced = 6,
    ErrDenominatorZero = 7,
    ErrUnreadable = 8,
    ErrNotUnsignedInteger = 9,
    ErrNothingTyped = 10,
    ErrDenominatorEmpty = 11,
    ErrNumeratorEmpty = 12,
};

constexpr int32_t CodeDigits = 7;

bool IsImproper(const TAvaldis& node)
{
    return TRule::IsLiigsega(&node) || TRule::IsLiigmurd(&node);
}

// The marked fraction or mixed number.
TAvaldis* Operand(const TAvaldis& expression)
{
    TAvaldis* operand = MarkedOperand(expression.GetSelected());
    if (!TRule::IsMurd(operand) && !TRule::IsSega(operand))
        throw ERuleException(ErrNotImproper);
    return operand;
}

// Whole part, numerator and denominator of a fraction (whole part 0) or a
// mixed number.
struct TParts {
    int64_t Whole = 0;
    int64_t Numerator = 0;
    int64_t Denominator = 1;
    // Points into the expression tree, so it must not be used once the operand has been replaced.
    const TAvaldis* Fraction = nullptr;
};

// 2{7/3} gives 2, 7 and 3. For {7/3} alone the whole part keeps its default of 0.
TParts PartsOf(const TAvaldis& operand)
{
    TParts parts;
    parts.Fraction = &operand;
    if (operand.Is<TSegaarv>()) {
        parts.Whole = IntegerValue(*operand.GetWholePart());
        parts.Fraction = operand.GetFractionPart();
    }
    parts.Numerator = IntegerValue(*parts.Fraction->GetNumerator());
    parts.Denominator = IntegerValue(*parts.Fraction->GetDenominator());
    return parts;
}

}  // namespace

TSelections TRuleSegaarvuks::FindSelections(TAvaldis& expression)
{
    return SpanOfFirstNode(expression, &IsImproper);
}

void TRuleSegaarvuks::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    // Two marked parts are accepted just as a sign followed by its number.
    if (parts.size() > 2 || (parts.size() == 2 && !parts[0]->Is<TMark>()))
        throw ERuleException(ErrNotImproper);
    const TAvaldis* operand = MarkedOperand(parts);
    if (!IsMurdWithModes(operand, 2, 1) && !IsSegaWithModes(operand, 2, 1))
        throw ERuleException(ErrNotImproper);
    // In 2{7/3} the fraction {7/3} cannot be marked alone: turning it into 2{1/3} would put one
    // mixed number inside another.
    if (operand->Is<TMurd>() && operand->Parent() != nullptr && operand->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrFractionOfMixed);
    if (!IsLiigmurdWithModes(operand, 2, 1) && !IsLiigsegaWithModes(operand, 2, 1))
        throw ERuleException(ErrNotImproper);
}

void TRuleSegaarvuks::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                            const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* operand = Operand(*expression);
    const TParts parts = PartsOf(*operand);
    // For 2{7/3} the whole part is 2 + 2 = 4 and the rest is 7 % 3 = 1, giving 4{1/3}. The sum
    // goes through CheckedAdd because a large whole part could exceed int64_t.
    const int64_t whole = TSmartArv::CheckedAdd(parts.Whole, WholeQuotient(parts.Numerator, parts.Denominator));
    const int64_t rest = parts.Numerator % parts.Denominator;

    auto numerator = NumberNode(rest, CodeDigits);
    // The denominator is copied without reducing, so {10/4} becomes 2{2/4}.
    std::unique_ptr<TAvaldis> denominator = parts.Fraction->GetDenominator()->Clone();
    denominator->ConstraintCode = CodeDigits;
    // {6/3} leaves no rest, so both fraction boxes are emptied beside the 2.
    if (rest == 0) {
        numerator->SetNumberText("");
        denominator->SetNumberText("");
    }
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(std::move(numerator));
    fraction->AddChild(std::move(denominator));
    auto mixed = std::make_unique<TSegaarv>();
    mixed->AddChild(NumberNode(whole, CodeDigits));
    mixed->AddChild(std::move(fraction));
    ReplaceNode(expression, operand, std::move(mixed));
}

void TRuleSegaarvuks::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                       int32_t /*inputMode*/)
{
    const TParts parts = PartsOf(*Operand(expression));
    const TStrings texts = WithoutEmptyTemplates(typed);
    // Index 0 is the whole part, 1 the numerator and 2 the denominator. An empty box and a typed 0
    // both leave 0 in value, and given tells them apart.
    bool given[3] = {};
    int64_t value[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& text = TypedBox(texts, i);
        if (text.empty())
            continue;
        std::unique_ptr<TAvaldis> parsed = ParseTyped(text);
        if (parsed == nullptr)
            throw ERuleException(ErrUnreadable);
        if (!IsTaisarv(parsed.get()))
            throw ERuleException(ErrNotUnsignedInteger);
        given[i] = true;
        value[i] = IntegerValue(*parsed);
    }
    // This test precedes the one for a missing whole part, which would otherwise catch the
    // all-empty case under its code.
    if (!given[0] && !given[1] && !given[2])
        throw ERuleException(ErrNothingTyped);
    if (given[1] && !given[2])
        throw ERuleException(ErrDenominatorEmpty);
    if (given[2] && !given[1])
        throw ERuleException(ErrNumeratorEmpty);
    // Must come before the division by value[2] below.
    if (given[2] && value[2] == 0)
        throw ERuleException(ErrDenominatorZero);
    if (!given[0])
        throw ERuleException(ErrWholeEmpty);

    TSmartArv typedValue = TSmartArv::CreateFromInt64(value[0]);
    if (given[1]) {
        TSmartArv fraction = TSmartArv::CreateFromInt64(value[1]);
        fraction.Divide(TSmartArv::CreateFromInt64(value[2]));
        typedValue.Add(fraction);
    }
    // Both values are kept as fractions, so nothing is rounded: 2{7/3} is compared as 13/3.
    TSmartArv wanted = TSmartArv::CreateFromInt64(parts.Numerator);
    wanted.Divide(TSmartArv::CreateFromInt64(parts.Denominator));
    wanted.AddInt64(parts.Whole);
    if (typedValue.Compare(wanted) != 0)
        throw ERuleException(ErrValue);
    // The whole part has to grow, but not to its full size: for 2{7/3} the equal 3{4/3} passes,
    // while 2{7/3} typed back is refused.
    if (parts.Whole >= value[0])
        throw ERuleException(ErrWholeNotGrown);
    // For {10/4} the answer 2{2/4} passes and the equal 2{1/2} does not. With a numerator of 0 the
    // denominator has no effect on the value and is not compared.
    if (given[1] && value[1] != 0 && value[2] != parts.Denominator)
        throw ERuleException(ErrExpandedOrReduced);
}

}  // namespace kolvik
