/*
 * Replaces a power whose base or exponent is a given number by its base, by 1 or by 0. The three
 * values set in the constructor choose the tested child, the number it must equal and the result,
 * so one body of code serves several rules. Search and mark checking both use Fits and then rule
 * out undefined powers. Apply puts in the result, and CheckTypedResult builds the same result
 * again to compare it with the typed text, so the two must be changed together.
 */
#include "rules/algebra/RulePowerIdentity.h"

#include <string>

#include "rules/Equality.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {

namespace {

// Codes shared by XASTMESYKS_ERRORS, XASTMESNULL_ERRORS, YKSASTMESX_ERRORS
// and NULLASTMESX_ERRORS.
enum : int32_t {
    ErrNotSuchPower = 0,
    ErrLoneSign = 1,
    ErrUnreadable = 2,
    ErrNothingTyped = 3,
    ErrWrongValue = 4,
    ErrOtherForm = 5,
    ErrUndefined = 6,
};

// Checking both children for null here lets callers use the base and exponent without testing them
// again.
bool IsPowerNode(const TAvaldis* node)
{
    return node != nullptr && node->Is<TAste>() && node->ChildCount() == 2 && node->GetBase() != nullptr
        && node->GetExponent() != nullptr;
}

// The marked power: the one marked node, or the second of a mark and it.
TAvaldis* MarkedPower(const TAvaldisRefs& parts)
{
    if (parts.size() == 1 && IsPowerNode(parts[0]))
        return parts[0];
    if (parts.size() == 2 && parts[0]->Is<TMark>() && IsPowerNode(parts[1]))
        return parts[1];
    return nullptr;
}

}  // namespace

// Looks only at the tested child, so 0^{0} fits as well; FindSelections and CheckMarks test
// separately whether the power is defined.
bool TRulePowerIdentity::Fits(const TAvaldis& node) const
{
    if (!IsPowerNode(&node))
        return false;
    return IsNumberOfValue(testsExponent_ ? node.GetExponent() : node.GetBase(), requiredValue_);
}

TSelections TRulePowerIdentity::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, [this](const TAvaldis& node) {
        return Fits(node) && !(RefusesUndefined() && IsZeroToNonPositive(&node, Problem));
    });
}

void TRulePowerIdentity::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNotSuchPower);
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* power = MarkedPower(parts);
    if (power == nullptr || !Fits(*power))
        throw ERuleException(ErrNotSuchPower);
    // Comes after the Fits test so that a power of the right shape but without a value gets its
    // own error, placed at the power.
    if (RefusesUndefined() && IsZeroToNonPositive(power, Problem))
        throw ERuleMarkException::CreateAt(ErrUndefined, power->StartPos(), power->EndPos());
}

void TRulePowerIdentity::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                               const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* power = MarkedPower(UnfoldMarked(*expression, false));
    if (power == nullptr)
        throw EInternalError("no marked power");
    // The base is cloned because the power that owns it is about to be replaced.
    std::unique_ptr<TAvaldis> box = result_ == TResult::Base ? power->GetBase()->Clone()
                                    : TArv::CreateFromInt64(result_ == TResult::One ? 1 : 0);
    box->ConstraintCode = BoxExpression;
    TAvaldis* holder = power->Parent();
    // Read before the replacement, since power can no longer be looked up afterwards; the box
    // takes over this index.
    const int at = holder != nullptr ? holder->IndexOfChild(power) : -1;
    ReplaceNode(expression, power, std::move(box));
    // A 1 written beside a neighbouring factor would merge with it.
    if (holder == nullptr || !holder->Is<TKorJag>() || !(testsExponent_ && requiredValue_ == 0))
        return;
    auto isFactor = [&](int i) { return i >= 0 && i < holder->ChildCount() && !holder->GetChild(i)->Is<TMark>(); };
    // ... unless the two read side by side as the product (1y, not 1*y).
    auto separator = [&](int i) { return IsDividedFactor(*holder->GetChild(i), *holder) ? ":" : "*"; };
    // The right neighbour is handled first: a sign inserted at at + 1 leaves the indices at and at
    // - 1 valid, while the opposite order could shift them. If the neighbour is a divided factor
    // the separator is ":", because "*" would turn a divisor into a multiplier.
    if (isFactor(at + 1))
        JoinFactorsAt(*holder, at + 1, separator(at + 1));
    if (isFactor(at - 1))
        JoinFactorsAt(*holder, at, separator(at - 1));
}

void TRulePowerIdentity::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                          const TRuleObject* /*object*/, int32_t /*inputMode*/)
{
    const std::string& text = TypedBox(typedBoxes, 0);
    std::unique_ptr<TAvaldis> typed;
    if (!text.empty())
        typed = ParseTypedOrRefuse(text, ErrUnreadable);
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    const TAvaldis* power = MarkedPower(UnfoldMarked(expression, false));
    if (power == nullptr)
        throw EInternalError("no marked power");
    std::unique_ptr<TAvaldis> right = result_ == TResult::Base ? power->GetBase()->Clone()
                                      : TArv::CreateFromInt64(result_ == TResult::One ? 1 : 0);
    // Only this text is accepted. Everything below merely picks the error message, even for an
    // answer of equal value.
    if (typed->GetText() == right->GetText())
        return;  // exactly the expected text: no equality proof needed
    // When x^{0} should give 1, typing 0 fails here as a wrong value, while 2-1 is equal and goes
    // on to be refused for its form.
    if (!ExpressionsEqual(*typed, *right, Problem))
        RefuseTyped(ErrWrongValue, 0);
    // Rule 46's power to the first left in the result (the source typed
    // back, x^{1} for x): the exponent 1 is what differs.
    if (testsExponent_ && requiredValue_ == 1
        && !FirstPlace(*typed, [this](const TAvaldis& node) { return Fits(node); }).empty())
        RefuseTyped(ExponentOneError, 0);
    RefuseTyped(ErrOtherForm, 0);
}

}  // namespace kolvik
