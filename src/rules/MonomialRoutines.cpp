/*
 * Works out the coefficient and the variable exponents that marked factors give to their product,
 * and builds nodes for writing such results. Both collecting routines go through one walk over the
 * parent product, which tells them for each factor whether it multiplies or divides. A variant
 * passed along decides which factors and terms count and how brackets and fractions are read.
 * Variable parts are gathered recursively: a product met as a factor is collected by the same walk
 * before it is added or subtracted.
 */
#include "rules/MonomialRoutines.h"

#include <cstddef>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

namespace {

bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// The index of the first element after a leading "+" or "-".
std::size_t StartIndex(const TAvaldisRefs& list)
{
    return !list.empty() && (IsSign(list[0], "+") || IsSign(list[0], "-")) ? 1 : 0;
}

// Calls visit(element, multiply) for every listed child of the product, in
// the product's order.
template <class F>
void WalkListedChildren(const TAvaldisRefs& list, F&& visit)
{
    std::size_t i = StartIndex(list);
    if (i >= list.size() || list[i] == nullptr)
        return;
    // The list itself does not say which operator stands before a factor, so the product is walked
    // from its start. A first factor without a parent container means no visits at all.
    const TAvaldis* product = list[i]->Parent();
    const TAvaldisContainer* container = product != nullptr ? product->AsContainer() : nullptr;
    if (container == nullptr)
        return;
    // Operators switch this even when they are not listed: in 2*x:y with only x and y listed, x is
    // visited with true and y with false.
    bool multiply = true;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (IsSign(child.get(), "*"))
            multiply = true;
        else if (IsSign(child.get(), ":"))
            multiply = false;
        // Matching is by node identity, and the list moves on only at a match. The list must
        // therefore follow the product's order; an element that is never matched also keeps those
        // after it from being visited.
        if (child.get() == list[i]) {
            visit(*child, multiply);
            if (++i >= list.size())
                return;
        }
    }
}

}  // namespace

TMonomialVariant BaseMonomialVariant()
{
    TMonomialVariant variant;
    variant.SkipFactor = [](const TAvaldis& factor) { return IsBracketOfMonomials(&factor); };
    return variant;
}

TMonomialVariant KorjagMonomialVariant()
{
    TMonomialVariant variant;
    variant.EveryBracketAddsContent = true;
    return variant;
}

const TMonomialVariant& BaseVariant()
{
    static const TMonomialVariant variant = BaseMonomialVariant();
    return variant;
}

const TMonomialVariant& FractionMonomialVariant()
{
    static const TMonomialVariant variant = [] {
        TMonomialVariant v;
        v.TermMonomial = [](const TAvaldis& term) { return IsMonomialAllowingFractions(&term); };
        // The variant is fetched when the test runs, not while the static is being built; asking
        // for it during its own initialization would re-enter that initialization.
        v.SkipFactor = [](const TAvaldis& factor) { return IsBracketOfMonomials(&factor, FractionMonomialVariant()); };
        v.FractionAddsNumerator = true;
        return v;
    }();
    return variant;
}

bool IsVariantMonomial(const TAvaldis* node, const TMonomialVariant& variant)
{
    if (node == nullptr)
        return false;
    return variant.TermMonomial ? variant.TermMonomial(*node) : TRule::IsMonomial(node, true);
}

bool IsMonomialAllowingFractions(const TAvaldis* node)
{
    // This and IsMonomialFraction call each other, so nested numerators pass too: for {{x/2}/3}
    // the numerator {x/2} is tested in the same way. Each round goes down into a numerator, which
    // ends the recursion.
    return TRule::IsMonomialWithTest(
        node, true, [](const TAvaldis& part) { return IsMonomialFraction(part); }, true);
}

bool IsMonomialFraction(const TAvaldis& node)
{
    return node.Is<TMurd>() && node.ChildCount() == 2 && IsMonomialAllowingFractions(node.GetChild(0))
        && TRule::IsTaisarv(node.GetChild(1));
}

const TAvaldis* StripBrackets(const TAvaldis* node)
{
    while (node != nullptr && node->Is<TSulgavaldis>())
        node = node->ChildCount() > 0 ? node->GetChild(0) : nullptr;
    return node;
}

namespace {

bool AllTermsMonomials(const TAvaldis& sum, const TMonomialVariant& variant)
{
    // The callers test for TSumVah first, as the container is used here without a check. A null
    // term fails the test.
    for (const auto& term : sum.AsContainer()->Children()) {
        if (!IsVariantMonomial(term.get(), variant))
            return false;
    }
    return true;
}

}  // namespace

bool IsBracketOfMonomials(const TAvaldis* node)
{
    return IsBracketOfMonomials(node, BaseVariant());
}

bool IsBracketOfMonomials(const TAvaldis* node, const TMonomialVariant& variant)
{
    if (node == nullptr || !node->Is<TSulgavaldis>() || node->ChildCount() == 0)
        return false;
    // Only one bracket level is looked through: (a+b) passes, while ((a+b)) does not, since its
    // direct content is another bracket. A bracket around a single monomial fails as well, having
    // no sum inside.
    const TAvaldis* inner = node->GetChild(0);
    return inner != nullptr && inner->Is<TSumVah>() && AllTermsMonomials(*inner, variant);
}

bool IsSumOfMonomialsInBrackets(const TAvaldis* node, const TMonomialVariant& variant)
{
    return node != nullptr && node->Is<TSumVah>() && node->Parent() != nullptr
        && node->Parent()->Is<TSulgavaldis>() && AllTermsMonomials(*node, variant);
}

int32_t BracketTermCount(const TAvaldis* node)
{
    const TAvaldis* inner = StripBrackets(node);
    if (inner == nullptr)
        return 0;
    return inner->Is<TSumVah>() ? inner->ChildCount() : 1;
}

TSmartArv MarkedCoefficient(const TAvaldisRefs& list, const TMonomialVariant& variant)
{
    // The walk starts after a leading sign, so the minus has to be counted here. For -6*x:3 the
    // value goes from -1 to -6, stays -6 at x and ends as -2.
    TSmartArv value = TSmartArv::CreateFromInt64(IsSign(list.empty() ? nullptr : list[0], "-") ? -1 : 1);
    WalkListedChildren(list, [&](const TAvaldis& element, bool multiply) {
        if (element.Is<TMark>() || (variant.SkipFactor && variant.SkipFactor(element)))
            return;
        if (multiply)
            value.Mul(element.Evaluate());
        else
            value.Divide(element.Evaluate());
    });
    return value;
}

namespace {

// A fraction whose numerator's letters the variant counts as the factor's
// (in brackets or not: {(w)/8} as {w/8}).
bool AddsNumerator(const TAvaldis& element, const TMonomialVariant& variant)
{
    return variant.FractionAddsNumerator && element.Is<TMurd>() && element.ChildCount() == 2
        && IsVariantMonomial(&element, variant) && element.GetChild(0) != nullptr;
}

}  // namespace

TVarPows MarkedVarPows(const TAvaldisRefs& list, const TMonomialVariant& variant)
{
    TVarPows result;
    WalkListedChildren(list, [&](const TAvaldis& element, bool multiply) {
        if (element.Is<TMark>())
            return;
        // Plain numbers match none of these branches and leave the exponents alone. A factor after
        // ":" is subtracted, so x^3:x gives x the exponent 2.
        if (TRule::IsMuutuja(&element) || TRule::IsAste(&element) || element.Is<TKorJag>()) {
            AddFactorPowers(element, result, multiply, variant);
        } else if (element.Is<TSulgavaldis>()) {
            // A bracket counts by what it holds however many bracket levels
            // stand around it: ((2y)) adds y as (2y) does, ({w/8}) w as
            // {w/8} does.
            const TAvaldis* content = nullptr;
            if (variant.EveryBracketAddsContent || !IsBracketOfMonomials(&element, variant))
                content = StripBrackets(&element);
            if (content != nullptr && AddsNumerator(*content, variant))
                AddFactorPowers(*StripBrackets(content->GetChild(0)), result, multiply, variant);
            else if (content != nullptr)
                AddFactorPowers(*content, result, multiply, variant);
        } else if (AddsNumerator(element, variant)) {
            AddFactorPowers(*StripBrackets(element.GetChild(0)), result, multiply, variant);
        }
    });
    return result;
}

TVarPows TermVarPows(const TAvaldis& term, const TMonomialVariant& variant)
{
    if (term.Is<TKorJag>())
        return MarkedVarPows(term.GetChildren(), variant);
    // The term becomes a list of one, and the walk reads its parent from the start; a ":" before
    // the term there makes its exponents count as subtracted.
    if (term.Parent() != nullptr)
        return MarkedVarPows({const_cast<TAvaldis*>(&term)}, variant);
    // Without a parent the walk would visit nothing, so a copy is put into a temporary product.
    // The term stays unchanged, and the holder outlives the walk that reads the copy.
    TKorJag holder;
    TAvaldis* copy = holder.AddChild(term.Clone());
    return MarkedVarPows({copy}, variant);
}

void AddFactorPowers(const TAvaldis& node, TVarPows& pows, bool add, const TMonomialVariant& variant)
{
    if (TRule::IsMuutuja(&node) || TRule::IsAste(&node)) {
        AddLeafPowers(node, pows, add);
        return;
    }
    if (!node.Is<TKorJag>())
        return;
    // Only products are guarded: a failure from a variable or power handled above reaches the
    // caller, but one inside a nested product stops here.
    try {
        TAvaldisRefs children;
        for (const auto& child : node.AsContainer()->Children())
            children.push_back(child.get());
        // The inner product is collected completely before pows changes, so a failure during
        // collection adds nothing from it. Its own ":" signs are settled here, and add then
        // applies to the net exponents: dividing by (x^3:x) subtracts 2.
        const TVarPows inner = MarkedVarPows(children, variant);
        for (int i = 0; i < inner.Count(); ++i) {
            if (add)
                pows.AddExponent(inner.GetName(i), inner.GetExponent(i));
            else
                pows.SubtractExponent(inner.GetName(i), inner.GetExponent(i));
        }
    } catch (const Exception&) {
        // What the product gave before the failure stays.
    }
}

void AddLeafPowers(const TAvaldis& node, TVarPows& pows, bool add)
{
    std::string name;
    int64_t exponent = 1;
    if (node.Is<TMuutuja>()) {
        name = node.GetVariableName();
    } else {
        const TAvaldis* base = node.GetBase();
        const TAvaldis* power = node.GetExponent();
        if (base == nullptr || power == nullptr)
            throw EInvalidCast("a power without base or exponent");
        // A base without a variable name adds nothing, and its exponent is not even evaluated.
        name = base->GetVariableName();
        if (!name.empty())
            exponent = power->Evaluate().Numerator;
    }
    if (name.empty())
        return;
    if (add)
        pows.AddExponent(name, exponent);
    else
        pows.SubtractExponent(name, exponent);
}

void AddScaledPowers(const TVarPows& from, int64_t factor, TVarPows& into)
{
    if (factor == 0)
        return;
    // With factor 3, x^2*y adds 6 to x and 3 to y. If an entry overflows, those before it have
    // already been added to into.
    for (int i = 0; i < from.Count(); ++i)
        into.AddExponent(from.GetName(i), TSmartArv::CheckedMul(from.GetExponent(i), factor));
}

std::unique_ptr<TAvaldis> CoefficientNode(const TSmartArv& value)
{
    // The order of the tests decides the form: 5/2 is improper but also a finite decimal, so it
    // becomes a number; 7/3 becomes a mixed number and 2/3 a fraction.
    if (value.IsFiniteDecimal())
        return TArv::CreateFromValue(value);
    if (value.IsImproperFraction())
        return TSegaarv::CreateFromValue(value);
    return TMurd::CreateFromValue(value);
}

std::unique_ptr<TAvaldis> ExponentNode(int64_t exponent)
{
    if (exponent >= 0)
        return TArv::CreateFromInt64(exponent);
    // An exponent of -3 becomes the sign "-" followed by 3. The negation is checked because the
    // lowest 64-bit value has no positive counterpart.
    auto negative = std::make_unique<TKorJag>();
    negative->AddChild(TMark::CreateFromSign("-"));
    negative->AddChild(TArv::CreateFromInt64(TSmartArv::CheckedSub(0, exponent)));
    return negative;
}

}  // namespace kolvik
