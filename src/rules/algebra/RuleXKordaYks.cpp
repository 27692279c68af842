#include "rules/algebra/RuleXKordaYks.h"

#include <cstddef>
#include <string>
#include <vector>

#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of XKORDAYKS_ERRORS.
enum : int32_t {
    ErrNoTimesOne = 0,
    ErrLoneSign = 1,
    ErrOneIsDividend = 2,
    ErrWrongValue = 3,
    ErrNothingTyped = 4,
    ErrOperatorMissing = 5,
    ErrSignMissing = 6,
    ErrTimesOneLeft = 7,
    ErrOtherFactors = 8,
    ErrUnreadable = 9,
};

constexpr TFactorBoxCodes BoxCodes = {ErrUnreadable,  ErrNothingTyped,    ErrSignMissing,
                                      ErrWrongValue,  ErrOperatorMissing, ErrOtherFactors};

bool IsFactor(const TAvaldis* node)
{
    return node != nullptr && !node->Is<TMark>();
}

// The factors written side by side right after the child at index.
int RunEnd(const TAvaldis& product, int index)
{
    int end = index + 1;
    while (end < product.ChildCount() && IsFactor(product.GetChild(end)))
        ++end;
    return end;
}

// A coefficient 1 marked with the factors written side by side after it
// (1x, 2*1ab): after one leading marked mark, a one followed by at least one
// more marked node, all of them within the one's run.
bool IsMarkedOneCoefficient(const TAvaldisRefs& parts, const TAvaldis& product)
{
    std::size_t k = !parts.empty() && parts[0]->Is<TMark>() ? 1 : 0;
    if (k + 1 >= parts.size() || !IsOne(parts[k]))
        return false;
    const int one = product.IndexOfChild(parts[k]);
    const int end = RunEnd(product, one);
    if (one < 0 || end == one + 1)
        return false;
    for (std::size_t i = k + 1; i < parts.size(); ++i) {
        const int at = product.IndexOfChild(parts[i]);
        if (at <= one || at >= end)
            return false;
    }
    return true;
}

bool QualifiesWhole(const TAvaldis& product)
{
    int multiplied = 0;
    bool one = false;
    const std::vector<bool> divided = DividedChildren(product);
    for (int i = 0; i < product.ChildCount(); ++i) {
        const TAvaldis* child = product.GetChild(i);
        if (!IsFactor(child) || divided[static_cast<std::size_t>(i)])
            continue;
        ++multiplied;
        one = one || IsOne(child);
    }
    return one && multiplied > 1;
}

// A box that would begin with ":" after the marked part began the product:
// the multiplied factors go first, the divided ones after them (1:x*y gives
// y:x), so the box keeps its value and has a dividend.
std::unique_ptr<TAvaldis> MultipliedFirst(const TAvaldis& box)
{
    auto multiplied = std::make_unique<TKorJag>();
    TAvaldisRefs divided;
    for (TAvaldis* child : box.GetChildren()) {
        if (child->Is<TMark>()) {
            if (IsSignMark(child))
                multiplied->AddChild(child->Clone());
            continue;
        }
        if (IsDividedFactor(*child, box)) {
            divided.push_back(child);
            continue;
        }
        if (multiplied->ChildCount() > 0 && !IsSignMark(multiplied->GetChild(multiplied->ChildCount() - 1)))
            multiplied->AddChild(TMark::CreateFromSign("*"));
        multiplied->AddChild(child->Clone());
    }
    for (const TAvaldis* child : divided) {
        multiplied->AddChild(TMark::CreateFromSign(":"));
        multiplied->AddChild(child->Clone());
    }
    return multiplied;
}

}  // namespace

// The census of the facts pass (TTreeCensus::Count, model/TreeFactsPass.cpp)
// stands in for this search and charges its units where it is skipped: it
// notes OneFactor, a product with a number 1 and another factor, and
// LoneOneUnits, the units this search spends on the products whose one
// factor is a 1; a change of this search changes both there too.
TSelections TRuleXKordaYks::FindSelections(TAvaldis& expression)
{
    const TAvaldis* found = nullptr;
    int runStart = -1;
    int runEnd = -1;
    FirstPlace(expression, [&](const TAvaldis& node) {
        if (!node.Is<TKorJag>())
            return false;
        // Both ways of qualifying need a factor 1.
        bool one = false;
        for (const auto& child : node.AsContainer()->Children())
            one = one || IsOne(child.get());
        if (!one)
            return false;
        if (QualifiesWhole(node)) {
            found = &node;
            return true;
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (!IsOne(node.GetChild(i)))
                continue;
            const int end = RunEnd(node, i);
            if (end > i + 1) {
                found = &node;
                runStart = i;
                runEnd = end - 1;
                return true;
            }
        }
        return false;
    });
    if (found == nullptr)
        return {};
    if (runStart < 0)
        return {TSelection{found->StartPos(), found->EndPos()}};
    return {TSelection{found->GetChild(runStart)->StartPos(), found->GetChild(runEnd)->EndPos()}};
}

void TRuleXKordaYks::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNoTimesOne);
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* product = parts.front()->Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        throw ERuleException(ErrNoTimesOne);
    for (const TAvaldis* part : parts) {
        if (part->Parent() != product)
            throw ERuleException(ErrNoTimesOne);
    }
    if (IsMarkedOneCoefficient(parts, *product))
        return;
    int factors = 0;
    int multiplied = 0;
    bool multipliedOne = false;
    for (const TAvaldis* part : parts) {
        if (!IsFactor(part))
            continue;
        ++factors;
        if (!IsDividedFactor(*part, *product)) {
            ++multiplied;
            multipliedOne = multipliedOne || IsOne(part);
        }
    }
    if (factors < 2 || !multipliedOne)
        throw ERuleException(ErrNoTimesOne);
    const TAvaldis* first = IsSignMark(parts.front()) && parts.size() > 1 ? parts[1] : parts.front();
    if (IsOne(first) && product->IndexOfChild(first) <= 1 && multiplied < 2)
        throw ERuleException(ErrOneIsDividend);
}

void TRuleXKordaYks::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                           const TRuleObject* /*object*/)
{
    const TAvaldisRefs parts = MarkedFactorsOfProduct(expression.get());
    TAvaldis& product = *parts.front()->Parent();
    const int a = product.IndexOfChild(parts.front());

    if (IsMarkedOneCoefficient(parts, product)) {
        auto box = std::make_unique<TKorJag>();
        for (const TAvaldis* part : parts) {
            if (!IsOne(part))
                box->AddChild(part->Clone());
        }
        for (const TAvaldis* part : parts)
            product.RemoveChild(part);
        box->ConstraintCode = BoxExpression;
        product.InsertChild(a, std::move(box));
        return;
    }

    const bool afterFactor = HasFactorBefore(product, a);
    std::unique_ptr<TAvaldis> box = KeptFactors(product, parts, false, afterFactor);
    if (box->ChildCount() == 0) {
        if (afterFactor)
            box->AddChild(TMark::CreateFromSign("*"));
        box->AddChild(TArv::CreateFromInt64(1));
    } else if (box->ChildCount() == 1 && IsSignMark(box->GetChild(0))) {
        box->AddChild(TArv::CreateFromInt64(1));
    }
    if (!afterFactor) {
        const int s = IsSignMark(box->GetChild(0)) ? 1 : 0;
        const TAvaldis* lead = s < box->ChildCount() ? box->GetChild(s) : nullptr;
        if (IsMarkWithSign(lead, "*")) {
            box->DeleteChild(s);
        } else if (IsMarkWithSign(lead, ":")) {
            bool timesLater = false;
            for (int i = s + 1; i < box->ChildCount(); ++i)
                timesLater = timesLater || IsMarkWithSign(box->GetChild(i), "*");
            if (timesLater)
                box = MultipliedFirst(*box);
            else
                box->InsertChild(s, TArv::CreateFromInt64(1));  // 1*1:x gives 1:x
        }
    }
    RemoveMarkedIdentityFactors(product, parts);
    InsertFactorBox(product, a, std::move(box));
}

void TRuleXKordaYks::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                      const TRuleObject* object, int32_t inputMode)
{
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (parts.empty() || parts.front()->Parent() == nullptr)
        throw EInternalError("no marked factors of a product");
    const bool coefficient = IsMarkedOneCoefficient(parts, *parts.front()->Parent());
    const TTypedFactorBox box = CheckTypedFactorBox(*this, expression, typedBoxes, object, inputMode, BoxCodes);
    const TAvaldis* expected = box.Expected;
    const TAvaldis* typed = box.Typed.get();

    // A one the box itself keeps (the dividend of 1:x) may stay at its place.
    int keptAt = -1;
    if (!coefficient && expected->Is<TKorJag>()) {
        for (int i = 0; i < 2 && i < expected->ChildCount(); ++i) {
            if (IsOne(expected->GetChild(i))) {
                keptAt = i;
                break;
            }
        }
    }
    const TAvaldisRefs typedChildren = typed->GetChildren();
    for (int i = 0; i < static_cast<int>(typedChildren.size()); ++i) {
        const TAvaldis* factor = typedChildren[static_cast<std::size_t>(i)];
        if (!IsOne(factor) || (!coefficient && IsDividedFactor(*factor, *typed)))
            continue;
        if (i == keptAt)
            continue;
        RefuseTyped(ErrTimesOneLeft, 0);
    }
    if (!SameFactors(*typed, *expected) || !SameFactors(*expected, *typed))
        RefuseTyped(ErrOtherFactors, 0);
}

}  // namespace kolvik
