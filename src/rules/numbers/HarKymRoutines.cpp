/*
 * Finds a number that should change its form because an alike term, the other side of an equation
 * or a fellow factor already has the wanted form, and also reads a mixed number typed into three
 * boxes. FindNumberToConvert walks the tree depth first and hands a sum, an equation or a product
 * to its own helper; the helpers ask NumberPartOfTerm which number of a term counts. The forms
 * come in as function pointers, so one search serves any pair of forms. No state is kept between
 * calls.
 */
#include "rules/numbers/HarKymRoutines.h"

#include <optional>

#include "model/WorkBound.h"
#include "rules/Rule.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleHelpers.h"
#include "rules/algebra/RuleKoonda.h"

namespace kolvik {

namespace {

bool IsPlusOrMinusMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

bool HasFiniteValue(const TAvaldis& number)
{
    // A value that cannot be computed raises EArithmException; it counts as not finite, so one
    // such number does not end the whole search.
    try {
        return number.Evaluate().IsFiniteDecimal();
    } catch (const EArithmException&) {
        return false;
    }
}

bool IsMonomialTerm(const TAvaldis* term)
{
    return TRule::IsMonomial(term, false);
}

// The `from` part of the term, when it counts.
const TAvaldis* CountedPart(const TAvaldis& term, TNumberForm from, bool finiteOnly)
{
    const TAvaldis* part = NumberPartOfTerm(term, from);
    if (part == nullptr || (finiteOnly && !HasFiniteValue(*part)))
        return nullptr;
    return part;
}

TSelections Span(const TAvaldis& node)
{
    return {TSelection{node.StartPos(), node.EndPos()}};
}

const TAvaldis* InSum(const TAvaldis& sum, TNumberForm from, TNumberForm to, bool finiteOnly)
{
    const TAvaldisRefs terms = sum.GetChildren();
    for (const TAvaldis* term : terms) {
        if (!IsMonomialTerm(term))
            continue;
        const TAvaldis* part = CountedPart(*term, from, finiteOnly);
        if (part == nullptr)
            continue;
        // The alike terms are judged as a group. With finiteOnly and fractions as `from`, 1/2x +
        // 0,3x + 1/3x yields nothing: 1/2 is finite and 0,3 is its partner, but 1/3 clears
        // allFinite. The outer loop then goes on, so another group of alike terms in the same sum
        // can still match.
        bool partner = false;
        bool allFinite = true;
        for (const TAvaldis* other : terms) {
            if (!IsMonomialTerm(other) || !TRuleKoonda::AreTermsAlike(*term, *other))
                continue;
            if (NumberPartOfTerm(*other, to) != nullptr)
                partner = true;
            const TAvaldis* otherPart = NumberPartOfTerm(*other, from);
            if (finiteOnly && otherPart != nullptr && !HasFiniteValue(*otherPart))
                allFinite = false;
        }
        if (partner && allFinite)
            return part;
    }
    return nullptr;
}

const TAvaldis* InEquation(const TAvaldis& equation, TNumberForm from, TNumberForm to, bool finiteOnly)
{
    if (equation.ChildCount() != 3)
        return nullptr;
    const TAvaldis* left = equation.GetChild(0);
    const TAvaldis* right = equation.GetChild(2);
    if (!IsMonomialTerm(left) || !IsMonomialTerm(right) || !TRuleKoonda::AreTermsAlike(*left, *right))
        return nullptr;
    // The left side is tried first, so its number is the one returned when both directions would
    // fit.
    const TAvaldis* part = CountedPart(*left, from, finiteOnly);
    if (part != nullptr && NumberPartOfTerm(*right, to) != nullptr)
        return part;
    part = CountedPart(*right, from, finiteOnly);
    if (part != nullptr && NumberPartOfTerm(*left, to) != nullptr)
        return part;
    return nullptr;
}

const TAvaldis* InProduct(const TAvaldis& product, TNumberForm from, TNumberForm to, bool finiteOnly)
{
    const TAvaldisRefs children = product.GetChildren();
    bool partner = false;
    // The partner is sought before any `from` part is evaluated; a product without one is left at
    // once.
    for (const TAvaldis* child : children)
        partner = partner || NumberPartOfTerm(*child, to) != nullptr;
    if (!partner)
        return nullptr;
    for (const TAvaldis* child : children) {
        if (child->Is<TMark>())
            continue;
        if (const TAvaldis* part = CountedPart(*child, from, finiteOnly))
            return part;
    }
    return nullptr;
}

}  // namespace

bool IsFractionOrMixed(const TAvaldis* node)
{
    return TRule::IsMurd(node) || TRule::IsSega(node);
}

bool IsPlainDecimal(const TAvaldis* node)
{
    return TRule::IsKymnend(node);
}

// The form of the returned part is not tested here, so a caller still has to check that it is a
// number it can use.
TAvaldis* MarkedNumberOperand(const TAvaldisRefs& parts)
{
    if (parts.size() == 1)
        return parts[0];
    if (parts.size() == 2 && parts[0]->Is<TMark>())
        return parts[1];
    return nullptr;
}

TAvaldis* UnsignedNumber(TAvaldis* node)
{
    if (node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && IsPlusOrMinusMark(node->GetChild(0)))
        return node->GetChild(1);
    return node;
}

const TAvaldis* NumberPartOfTerm(const TAvaldis& term, TNumberForm form)
{
    if (form(&term))
        return &term;
    if (!term.Is<TKorJag>() || term.ChildCount() == 0)
        return nullptr;
    // In [-, 3/4, x] the sign moves the tested factor to index 1, which is 3/4. Numbers further
    // back are not looked at, and a product that holds nothing but a sign gives nullptr.
    const int first = IsPlusOrMinusMark(term.GetChild(0)) ? 1 : 0;
    if (first >= term.ChildCount())
        return nullptr;
    const TAvaldis* factor = term.GetChild(first);
    return form(factor) ? factor : nullptr;
}

TSelections FindNumberToConvert(const TAvaldis& node, TNumberForm from, TNumberForm to, bool finiteOnly,
                                bool inProducts)
{
    const TAvaldis* found = nullptr;
    if (node.Is<TSumVah>())
        found = InSum(node, from, to, finiteOnly);
    else if (node.Is<TVorrand>())
        found = InEquation(node, from, to, finiteOnly);
    else if (inProducts && node.Is<TKorJag>())
        found = InProduct(node, from, to, finiteOnly);
    // A match at this node wins over matches deeper down, so the outermost place is reported
    // first.
    if (found != nullptr)
        return Span(*found);
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    // The charge comes before the descent and is made again at each container reached, so the
    // total grows with the size of the tree.
    TWorkBound::Charge(1 + container->Children().size());
    for (const auto& child : container->Children()) {
        TSelections spans = FindNumberToConvert(*child, from, to, finiteOnly, inProducts);
        if (!spans.empty())
            return spans;
    }
    return {};
}

TSmartArv TypedMixedNumberValue(const TStrings& typed, const TTypedMixedNumberCodes& codes)
{
    std::optional<TSmartArv> values[3];
    // Boxes are read one by one before they are judged together. These two refusals name box i
    // whatever NameBoxes says; an empty box just leaves its value unset.
    for (int32_t i = 0; i < 3; ++i) {
        const std::string& text = TypedBox(typed, static_cast<std::size_t>(i));
        if (text.empty())
            continue;
        const std::unique_ptr<TAvaldis> node = ParseTyped(text);
        if (!node)
            RefuseTyped(codes.Unreadable, i);
        if (!TRule::IsTaisarv(node.get()))
            RefuseTyped(codes.NotNatural, i);
        values[i] = node->Evaluate();
    }
    const auto& [whole, numerator, denominator] = values;
    auto box = [&](int32_t k) { return codes.NameBoxes ? k : -1; };
    if (!whole && !numerator && !denominator)
        RefuseTyped(codes.NothingTyped, 0);
    // After this check and the next one, numerator and denominator are either both there or both
    // absent.
    if (!numerator && denominator)
        RefuseTyped(codes.NumeratorMissing, box(1));
    if (numerator && !denominator)
        RefuseTyped(codes.DenominatorMissing, box(2));
    if (denominator && denominator->CompareInt64(0) == 0)
        RefuseTyped(codes.ZeroDenominator, box(2));
    // A whole part 0 is refused only beside a fraction; 0 typed alone is accepted as the value 0.
    if (whole && whole->CompareInt64(0) == 0 && numerator && denominator)
        RefuseTyped(codes.ZeroWholePart, box(0));
    // Boxes 2, 3 and 4 give 3/4 first and then 3/4 + 2 = 11/4. The division relies on the zero
    // denominator having been refused above.
    TSmartArv value;
    if (numerator && denominator) {
        value = *numerator;
        value.Divide(*denominator);
    }
    if (whole)
        value.Add(*whole);
    return value;
}

std::unique_ptr<TAvaldis> DigitsBox(std::unique_ptr<TAvaldis> number, bool emptyText)
{
    constexpr int32_t boxDigits = 7;
    // The node passed in is itself changed and handed back; no copy is made.
    number->ConstraintCode = boxDigits;
    if (emptyText)
        number->SetNumberText("");
    return number;
}

}  // namespace kolvik
