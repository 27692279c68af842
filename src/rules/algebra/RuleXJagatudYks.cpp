/*
 * Takes divisions by 1 out of a product, so that 6x:1 becomes 6x, and judges what was typed for
 * the result. FindSelections looks for a place, CheckMarks refuses a marking without such a
 * division, and Apply swaps the marked factors for one box with the factors that are kept.
 * CheckTypedResult compares the typed factors with those of an expected box. Apply takes the
 * product from the first marked part and relies on the marked parts being children of that one
 * product, which CheckMarks enforces.
 */
#include "rules/algebra/RuleXJagatudYks.h"

#include <string>

#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of XJAGATUDYKS_ERRORS.
enum : int32_t {
    ErrNoDivisionByOne = 0,
    ErrLoneSign = 1,
    ErrUnreadable = 2,
    ErrNothingTyped = 3,
    ErrSignMissing = 4,
    ErrWrongValue = 5,
    ErrOperatorMissing = 6,
    ErrOtherFactors = 7,
    ErrDivisionByOneLeft = 8,
};

// Hands this rule's error numbers to the shared box check, so that its refusals index this rule's
// messages.
constexpr TFactorBoxCodes BoxCodes = {ErrUnreadable,  ErrNothingTyped,    ErrSignMissing,
                                      ErrWrongValue,  ErrOperatorMissing, ErrOtherFactors};

// Steps over a leading sign, then takes ":" and the 1 after it as a pair; whatever else it meets
// counts as another factor. So x:1 qualifies, while a product of nothing but :1 does not.
bool HasDivisionByOne(const TAvaldis& product)
{
    if (!product.Is<TKorJag>())
        return false;
    bool division = false;
    bool other = false;
    const int count = product.ChildCount();
    int i = count > 0 && IsSignMark(product.GetChild(0)) ? 1 : 0;
    while (i < count) {
        if (IsMarkWithSign(product.GetChild(i), ":") && i + 1 < count && IsOne(product.GetChild(i + 1))) {
            division = true;
            i += 2;
            continue;
        }
        other = true;
        ++i;
    }
    return division && other;
}

}  // namespace

// The census of the facts pass (TTreeCensus::Count, model/TreeFactsPass.cpp)
// stands in for this search: it notes OneDivisor, a product with a number 1
// right after ":"; a change of this search changes it there too.
TSelections TRuleXJagatudYks::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, HasDivisionByOne);
}

void TRuleXJagatudYks::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNoDivisionByOne);
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* product = parts.front()->Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        throw ERuleException(ErrNoDivisionByOne);
    bool afterDivision = false;
    bool oneDivisor = false;
    for (const TAvaldis* part : parts) {
        if (part->Parent() != product)
            throw ERuleException(ErrNoDivisionByOne);
        if (afterDivision && IsOne(part))
            oneDivisor = true;
        if (IsMarkWithSign(part, ":"))
            afterDivision = true;
    }
    // The shortest valid marking is a factor, ":" and 1; the two parts of ":1" alone are refused.
    if (!oneDivisor || parts.size() < 3)
        throw ERuleException(ErrNoDivisionByOne);
}

void TRuleXJagatudYks::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                             const TRuleObject* /*object*/)
{
    const TAvaldisRefs parts = MarkedFactorsOfProduct(expression.get());
    TAvaldis& product = *parts.front()->Parent();
    // The position and the kept factors are read while the marked parts still stand in the
    // product; the removal below would lose both.
    const int a = product.IndexOfChild(parts.front());
    std::unique_ptr<TAvaldis> box = KeptFactors(product, parts, true, HasFactorBefore(product, a));
    // With nothing left to keep, the box holds ":1" instead of staying empty. CheckTypedResult
    // knows this case by the same text.
    if (box->ChildCount() == 0) {
        box->AddChild(TMark::CreateFromSign(":"));
        box->AddChild(TArv::CreateFromInt64(1));
    }
    RemoveMarkedIdentityFactors(product, parts);
    InsertFactorBox(product, a, std::move(box));
}

void TRuleXJagatudYks::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                        const TRuleObject* object, int32_t inputMode)
{
    const TTypedFactorBox box = CheckTypedFactorBox(*this, expression, typedBoxes, object, inputMode, BoxCodes);
    const TAvaldis* expected = box.Expected;
    const TAvaldis* typed = box.Typed.get();

    // A typed division by 1 gets an error of its own, except where the expected box is itself
    // ":1".
    if (expected->GetText() != ":1") {
        for (const TAvaldis* factor : typed->GetChildren()) {
            if (IsOne(factor) && IsDividedFactor(*factor, *typed))
                RefuseTyped(ErrDivisionByOneLeft, 0);
        }
    }
    if (!SameFactors(*typed, *expected) || !SameFactors(*expected, *typed))
        RefuseTyped(ErrOtherFactors, 0);
}

}  // namespace kolvik
