/*
 * Moves whole units of a mixed number, or a whole integer, into the numerator of a fraction, and
 * checks a typed version of that step. CheckMarks admits the marking, Apply swaps the marked
 * number for one with boxes, and CheckTypedResult runs Apply on a copy to learn which boxes exist
 * before it judges the texts. The order of the boxes is what ties the two together: whole part,
 * numerator, then the denominator when the operand is an integer. The check compares values
 * instead of texts, so another borrowed amount than Apply's also passes.
 */
#include "rules/numbers/RuleLaena.h"

#include <algorithm>

#include "model/Arithmetic.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of LAENA_ERRORS.
enum : int32_t {
    ErrNotNumber = 0,
    ErrNothingMarked = 1,
    ErrValue = 2,
    ErrWholeGrew = 3,
    ErrFromZero = 4,
    ErrDenominatorEmpty = 5,
    ErrDenominatorZero = 6,
    ErrZeroWholeTyped = 7,
    ErrWholePartAlone = 8,
    ErrUnreadable = 9,
    ErrNumeratorEmpty = 11,
    ErrNumeratorNumberEmpty = 12,
};

constexpr int32_t CodeDigits = 7;
constexpr int32_t CodeTyped = 1;
// CheckTypedResult reads this code back from the numerator box to choose the message for an empty
// box, so it must stay different from the other two.
constexpr int32_t CodeIntegers = 13;

bool IsNegativeSpecialMixed(const TAvaldis& node)
{
    // Plain mixed numbers are ruled out first; in 3{2-5/7} the numerator evaluates to -3, so the
    // node qualifies.
    return !TRule::IsSega(&node) && TRule::IsErikujulSega(&node)
        && node.GetFractionPart()->GetNumerator()->Evaluate().CompareInt64(0) < 0;
}

// The marked integer or mixed number (whose numerator may be a sum).
TAvaldis* Operand(const TAvaldis& expression)
{
    TAvaldis* operand = MarkedOperand(expression.GetSelected());
    if (!TRule::IsTaisarv(operand) && !TRule::IsErikujulSega(operand))
        throw ERuleException(ErrNotNumber);
    return operand;
}

// The value of the numerator of a mixed number (0 for an integer).
TSmartArv NumeratorValue(const TAvaldis& operand)
{
    return operand.Is<TSegaarv>() ? operand.GetFractionPart()->GetNumerator()->Evaluate() : TSmartArv();
}

// How many wholes make the numerator non-negative: the least k from 0 to the
// whole part with n + k d >= 0; the whole part when none does.
int64_t BorrowCount(int64_t whole, const TSmartArv& numerator, int64_t denominator)
{
    // A whole part of zero or less is returned as it is, so Apply moves all of it and leaves the
    // whole box empty.
    if (whole <= 0)
        return whole;
    if (numerator.CompareInt64(0) >= 0)
        return 0;
    if (denominator <= 0)
        return whole;
    // The least k with k d >= -n, counted at once.
    TSmartArv needed = numerator;
    needed.Negate();
    needed.Divide(TSmartArv::CreateFromInt64(denominator));
    // Rounds n/d up: for 3{2-5/7} needed is 3/7, the quotient 0 leaves a remainder, so k is 1. The
    // cap matters for 1{2-12/7}: k would be 2, but there is one whole to take, and the numerator
    // stays negative.
    const int64_t k = needed.Numerator / needed.Denominator + (needed.Numerator % needed.Denominator != 0 ? 1 : 0);
    return std::min(k, whole);
}

}  // namespace

TSelections TRuleLaena::FindSelections(TAvaldis& expression)
{
    return SpanOfFirstNode(expression, &IsNegativeSpecialMixed);
}

void TRuleLaena::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    // Two marked parts are accepted when the first is a sign that goes with the number after it.
    if (parts.size() > 2 || (parts.size() == 2 && !parts[0]->Is<TMark>()))
        throw ERuleException(ErrNotNumber);
    const TAvaldis* operand = MarkedOperand(parts);
    const bool integer = IsTaisarvWithModes(operand, 2, 1);
    if (!integer && !IsErikujulSegaWithModes(operand, 2, 1))
        throw ERuleException(ErrNotNumber);
    // The whole part of a mixed number can't be borrowed from by itself: Apply would put a new
    // mixed number where the whole part stood.
    if (integer && operand->Parent() != nullptr && operand->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrWholePartAlone);
    const TAvaldis* whole = operand->Is<TSegaarv>() ? operand->GetWholePart() : operand;
    if (whole->Evaluate().CompareInt64(0) == 0)
        throw ERuleException(ErrFromZero);
}

void TRuleLaena::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* operand = Operand(*expression);
    auto mixed = std::make_unique<TSegaarv>();
    auto fraction = std::make_unique<TMurd>();

    if (IsTaisarv(operand)) {
        // An integer moves over completely: 5 becomes an empty whole part and 5/1, with all three
        // places as boxes.
        auto whole = NumberNode(0, CodeDigits);
        whole->SetNumberText("");
        std::unique_ptr<TAvaldis> numerator = operand->Clone();
        numerator->ConstraintCode = CodeDigits;
        fraction->AddChild(std::move(numerator));
        fraction->AddChild(NumberNode(1, CodeDigits));
        mixed->AddChild(std::move(whole));
    } else {
        const TAvaldis* part = operand->GetFractionPart();
        const int64_t w = IntegerValue(*operand->GetWholePart());
        const TSmartArv n = NumeratorValue(*operand);
        const int64_t d = IntegerValue(*part->GetDenominator());
        // For 3{2-5/7}: w = 3, n = -3, d = 7, so k = 1, borrowed = 7 and the result is 2{7+2-5/7}.
        const int64_t k = BorrowCount(w, n, d);
        const int64_t borrowed = TSmartArv::CheckedMul(k, d);

        auto whole = NumberNode(TSmartArv::CheckedSub(w, k), CodeDigits);
        // A whole part that is used up is shown as an empty box, in line with CheckTypedResult,
        // which refuses a typed 0 there.
        if (w == k)
            whole->SetNumberText("");
        mixed->AddChild(std::move(whole));

        if (IsSega(operand)) {
            auto numerator = NumberNode(TSmartArv::CheckedAdd(borrowed, n.Numerator), CodeDigits);
            if (numerator->Evaluate().CompareInt64(0) == 0)
                numerator->SetNumberText("");
            fraction->AddChild(std::move(numerator));
        } else {
            // The numerator sum keeps its terms; the borrowed wholes go first.
            std::unique_ptr<TAvaldis> terms = part->GetNumerator()->Clone();
            if (!terms->Is<TSumVah>()) {
                auto sum = std::make_unique<TSumVah>();
                sum->AddChild(std::move(terms));
                terms = std::move(sum);
            }
            // The first term loses its place at the head of the sum, so a bare number needs its
            // own plus sign: 2-5 must read 7+2-5.
            if (terms->ChildCount() > 0 && terms->GetChild(0)->Is<TArv>()) {
                auto signedFirst = std::make_unique<TKorJag>();
                signedFirst->AddChild(TMark::CreateFromSign("+"));
                signedFirst->AddChild(terms->ExtractChild(0));
                terms->InsertChild(0, std::move(signedFirst));
            }
            auto inserted = NumberNode(borrowed);
            if (k == 0)
                inserted->SetNumberText("");
            // The box is either the borrowed number alone or the whole sum. CheckTypedResult finds
            // out which by looking at the parent of the box.
            if (inputMode == InputModeOsaline)
                inserted->ConstraintCode = k > 0 ? CodeTyped : CodeDigits;
            else
                terms->ConstraintCode = CodeIntegers;
            terms->InsertChild(0, std::move(inserted));
            fraction->AddChild(std::move(terms));
        }
        fraction->AddChild(part->GetDenominator()->Clone());
    }
    mixed->AddChild(std::move(fraction));
    ReplaceNode(expression, operand, std::move(mixed));
}

void TRuleLaena::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                  int32_t inputMode)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldisRefs expected = copy->GetConstrained();
    if (expected.size() < 2)
        throw EInternalError("the borrowed number has no boxes");
    const TStrings texts = WithoutEmptyTemplates(typed);
    std::unique_ptr<TAvaldis> parsed[3];
    for (std::size_t i = 0; i < expected.size() && i < 3; ++i) {
        // An empty box stays null here. For the whole part that is a valid answer meaning 0; the
        // other boxes are refused below.
        const std::string& text = TypedBox(texts, i);
        if (text.empty())
            continue;
        parsed[i] = ParseTypedNumber(text);
        if (parsed[i] == nullptr)
            RefuseTyped(ErrUnreadable, static_cast<int32_t>(i));
    }
    // These refusals come before the parsed numerator and denominator are dereferenced, so they
    // have to stay ahead of the value checks.
    if (parsed[1] == nullptr)
        RefuseTyped(expected[1]->ConstraintCode == CodeIntegers ? ErrNumeratorEmpty : ErrNumeratorNumberEmpty, 1);
    const bool denominatorBox = expected.size() >= 3;
    if (denominatorBox && parsed[2] == nullptr)
        RefuseTyped(ErrDenominatorEmpty, 2);
    if (parsed[0] != nullptr && parsed[0]->Evaluate().CompareInt64(0) == 0)
        RefuseTyped(ErrZeroWholeTyped, 0);
    if (denominatorBox && parsed[2]->Evaluate().CompareInt64(0) == 0)
        RefuseTyped(ErrDenominatorZero, 2);

    const TAvaldis* operand = Operand(expression);
    const bool integer = IsTaisarv(operand);
    const TSmartArv w = integer ? operand->Evaluate() : operand->GetWholePart()->Evaluate();
    const TSmartArv wt = parsed[0] != nullptr ? parsed[0]->Evaluate() : TSmartArv();
    const TSmartArv n = NumeratorValue(*operand);
    TSmartArv nt = parsed[1]->Evaluate();
    // In mode 2 only the borrowed amount inside the numerator sum is typed.
    const TAvaldis* box = expected[1];
    // For 3{2-5/7} a typed 7 becomes 7 + (-3) = 4, the value of the complete numerator.
    if (inputMode == InputModeOsaline && box->Parent() != nullptr && box->Parent()->Is<TSumVah>())
        nt.Add(n);
    const TSmartArv d =
        integer ? TSmartArv::CreateFromInt64(1) : operand->GetFractionPart()->GetDenominator()->Evaluate();
    const TSmartArv dt = denominatorBox ? parsed[2]->Evaluate() : d;

    if (wt.Compare(w) > 0)
        RefuseTyped(ErrWholeGrew, 0);
    TSmartArv typedValue = nt;
    // Both sides are whole part plus numerator over denominator. With 2 and 4 typed for 3{2-5/7},
    // 4/7 + 2 = 18/7 equals -3/7 + 3. The error names no box, because the boxes are wrong only as
    // a group.
    typedValue.Divide(dt);
    typedValue.Add(wt);
    TSmartArv value = n;
    value.Divide(d);
    value.Add(w);
    if (typedValue.Compare(value) != 0)
        throw ERuleException(ErrValue);
}

}  // namespace kolvik
