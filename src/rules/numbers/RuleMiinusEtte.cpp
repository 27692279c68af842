/*
 * Takes marked minus signs off the front of a fraction's numerator or denominator and folds them
 * into one sign before the fraction. CheckMarks traces each marked sign up to its fraction and
 * refuses the ones that do not lead a part of it. Apply removes the signs, finds or creates the
 * sign in front and makes it the box. CheckTypedResult applies the rule to a copy and judges the
 * typed sign by the one in that box, allowing for places where a plus may be left out.
 */
#include "rules/numbers/RuleMiinusEtte.h"

#include <cstddef>
#include <string>

#include "model/WorkBound.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of MIINUS_ETTE_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrBadSign = 1,
    ErrSignMissing = 2,
    ErrWrongSign = 3,
    ErrMixedNumber = 4,
    ErrNotLeadingMinus = 5,
    ErrSeveralProducts = 6,
    ErrNotMinus = 7,
};

// Box code of the sign.
constexpr int32_t BoxFractionSign = 10;

// The leading minus of the numerator or denominator part; nullptr when
// there is none.
TAvaldis* LeadingMinus(const TAvaldis& part)
{
    // The sign must be the first child of a product and have something after it; a minus further
    // inside the part does not count.
    if (part.Is<TKorJag>() && part.ChildCount() > 1 && IsSignText(part.GetChild(0), "-"))
        return part.GetChild(0);
    return nullptr;
}

// Depth-first search that tests a node before its children, and the numerator before the
// denominator. The fraction of a mixed number is passed over, but its own children are still
// searched.
TAvaldis* FindMinus(const TAvaldis& node)
{
    if (node.Is<TMurd>() && node.ChildCount() == 2 && !(node.Parent() != nullptr && node.Parent()->Is<TSegaarv>())) {
        if (TAvaldis* sign = LeadingMinus(*node.GetChild(0)))
            return sign;
        if (TAvaldis* sign = LeadingMinus(*node.GetChild(1)))
            return sign;
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return nullptr;
    TWorkBound::Charge(1 + container->Children().size());
    for (const auto& child : container->Children()) {
        if (TAvaldis* sign = FindMinus(*child))
            return sign;
    }
    return nullptr;
}

// The fraction whose numerator or denominator the sign leads.
TAvaldis* FractionOfSign(const TAvaldis& sign)
{
    // Climbs exactly two levels, from sign to product to fraction. It does not test that the sign
    // comes first in the product; CheckMarks does that itself.
    const TAvaldis* part = sign.Parent();
    if (part == nullptr || !part->Is<TKorJag>() || part->Parent() == nullptr || !part->Parent()->Is<TMurd>())
        return nullptr;
    return part->Parent();
}

// The sign box of the rule's result: the sign in front of the fraction.
TAvaldis* SignBox(const TAvaldis& expression)
{
    const TAvaldisRefs boxes = expression.GetConstrained();
    if (boxes.empty())
        throw EInternalError("the result has no sign box");
    return boxes[0];
}

}  // namespace

TSelections TRuleMiinusEtte::FindSelections(TAvaldis& expression)
{
    const TAvaldis* sign = FindMinus(expression);
    if (sign == nullptr)
        return {};
    return {TSelection{sign->StartPos(), sign->EndPos()}};
}

void TRuleMiinusEtte::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    for (const TAvaldis* part : parts) {
        if (!IsSignText(part, "-"))
            throw ERuleException(ErrNotMinus);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TAvaldis* fraction = FractionOfSign(*parts[i]);
        // The index of the offending part goes with the error, so the message can be tied to that
        // mark.
        if (fraction == nullptr || parts[i]->Parent()->GetChild(0) != parts[i])
            throw ERuleException(ErrNotLeadingMinus, static_cast<int32_t>(i));
        if (fraction->Parent() != nullptr && fraction->Parent()->Is<TSegaarv>())
            throw ERuleException(ErrMixedNumber, static_cast<int32_t>(i));
    }
    if (parts.size() > 1) {
        // The results of FractionOfSign can be used without a null test here, because the loop
        // above has already refused every mark that has no fraction.
        const TAvaldis* parent = FractionOfSign(*parts[0])->Parent();
        for (const TAvaldis* part : parts) {
            if (parent == nullptr || FractionOfSign(*part)->Parent() != parent)
                throw ERuleException(ErrSeveralProducts);
        }
    }
}

void TRuleMiinusEtte::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                            const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw EInternalError("no minus is marked");
    // Must come before the signs are removed: the fraction is reached through the sign's parent.
    TAvaldis* fraction = FractionOfSign(*parts[0]);
    if (fraction == nullptr)
        throw EInternalError("the marked minus leads no numerator or denominator");
    for (const TAvaldis* sign : parts)
        sign->Parent()->RemoveChild(sign);
    // Two minuses cancel out and three act as one, so only the parity of the count matters.
    const bool odd = parts.size() % 2 == 1;

    TAvaldis* parent = fraction->Parent();
    TAvaldis* sign = nullptr;
    // The fraction is not a factor of a product, so a new product is made to hold the sign and the
    // fraction.
    if (parent == nullptr || !parent->Is<TKorJag>()) {
        auto signedFraction = std::make_unique<TKorJag>();
        sign = signedFraction->AddChild(TMark::CreateFromSign(odd ? "-" : "+"));
        if (parent == nullptr) {
            // The fraction is the root: it is moved into the new product first, and only then does
            // expression take over that product.
            signedFraction->AddChild(std::move(expression));
            expression = std::move(signedFraction);
        } else {
            TAvaldis* holder = signedFraction.get();
            const int at = parent->IndexOfChild(fraction);
            // The new product takes the fraction's position and the detached fraction becomes its
            // second child, after the sign.
            std::unique_ptr<TAvaldis> detached = parent->SetChild(at, std::move(signedFraction));
            holder->AddChild(std::move(detached));
        }
    } else if (IsSignText(parent->GetChild(0), "+") || IsSignText(parent->GetChild(0), "-")) {
        // The product already has a sign, which is reused: one minus taken from a fraction in a
        // product led by "-" turns that sign into "+", and two leave it as it is.
        sign = parent->GetChild(0);
        if (odd)
            FlipSign(*sign);
    } else {
        sign = parent->InsertChild(0, TMark::CreateFromSign(odd ? "-" : "+"));
    }
    sign->ConstraintCode = BoxFractionSign;
    // A plus is written out only where it joins a later term to a sum. Elsewhere its text is
    // emptied, but the node stays as the box, so the learner still has a place to answer.
    if (sign->GetSign() == "+" && !IsLaterTermOfSum(*sign->Parent()))
        sign->SetSign("");
}

void TRuleMiinusEtte::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                       int32_t inputMode)
{
    const std::unique_ptr<TAvaldis> result = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldis* box = SignBox(*result);
    const std::string& expected = box->GetSign();
    const std::string& text = TypedBox(typed, 0);
    if (!text.empty() && text != "+" && text != "-")
        RefuseTyped(ErrBadSign, 0);
    // The plus joins the term to a sum here, so an empty box is refused as well as a minus.
    if (expected == "+") {
        if (text.empty())
            RefuseTyped(ErrSignMissing, 0);
        if (text == "-")
            RefuseTyped(ErrWrongSign, 0);
    } else if (expected.empty()) {
        // No sign is needed here: an empty box and a typed "+" are both accepted, and only "-" is
        // wrong.
        if (text == "-")
            RefuseTyped(ErrWrongSign, 0);
    } else {
        // A minus is expected. An empty box counts as a missing sign in a later term of a sum, and
        // as a wrong sign elsewhere, where an empty box would mean plus.
        if (text.empty() && IsLaterTermOfSum(*box->Parent()))
            RefuseTyped(ErrSignMissing, 0);
        if (text != "-")
            RefuseTyped(ErrWrongSign, 0);
    }
}

}  // namespace kolvik
