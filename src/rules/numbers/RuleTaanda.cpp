/*
 * Cancels common factors between the numerator and denominator of one fraction. MarkedFactors,
 * FirstDenominatorIndex and WholeFactors turn the marks into a list with the numerator's factors
 * first, and CheckMarks, Apply and CheckTypedResult each rebuild it, so a box index means the same
 * factor in all three. Apply wraps each listed number in a reduction node that holds the factor
 * and its remainder. ApplyStage2 repeats Apply and then puts the typed remainders in place of
 * those nodes, dropping factors that were cancelled completely.
 */
#include "rules/numbers/RuleTaanda.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/Arithmetic.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/ProblemContext.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of TAANDA_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotReducible = 1,
    ErrZero = 2,
    ErrOne = 3,
    ErrNumeratorShares = 4,
    ErrDenominatorShares = 5,
    ErrNotTyped = 6,
    ErrUnreadable = 7,
    ErrNotPositive = 8,
    ErrGrew = 9,
    ErrNotFactors = 10,
    ErrCalculation = 11,
    ErrNothingReduced = 12,
    ErrZeroResult = 13,
    ErrExpanded = 14,
};

// The rule that writes a fraction of a zero numerator as 0.
constexpr int32_t ZeroFractionRule = 45;

// CodeDigits goes on a box for a single factor, CodeProduct on a box for the rest of a whole side.
// TypedRemainder treats a node with either code as a box.
constexpr int32_t CodeDigits = 7;
constexpr int32_t CodeProduct = 19;

bool IsSignNode(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// Null and nodes that are not signs give false, so callers may pass a child without testing it
// first.
bool HasSign(const TAvaldis* node, const char* sign)
{
    return IsSignNode(node) && node->GetSign() == sign;
}

// The marked factors: a marked fraction stands for its numerator and
// denominator, a product for its children (factors and the signs between).
TAvaldisRefs MarkedFactors(const TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    const TAvaldis* fraction = nullptr;
    // A lone part must be a fraction, a signed fraction or a product. A single number is refused
    // here, since a cancellation needs a partner across the bar.
    if (parts.size() == 1) {
        const TAvaldis* part = parts[0];
        if (part->Is<TMurd>())
            fraction = part;
        else if (IsSignedForm(part) && part->GetChild(1)->Is<TMurd>())
            fraction = part->GetChild(1);
        else if (!part->Is<TKorJag>())
            throw ERuleException(ErrNotReducible);
    } else if (parts.size() == 2 && IsSignNode(parts[0]) && parts[1]->Is<TMurd>()) {
        fraction = parts[1];
    }
    // With no whole fraction marked, the marked parts themselves are the list, such as a 4 above
    // the bar and a 6 below it.
    const TAvaldisRefs listed = fraction != nullptr
                                    ? TAvaldisRefs{fraction->GetNumerator(), fraction->GetDenominator()}
                                    : parts;
    // Products are flattened with their signs: {2*3/4} gives 2, *, 3, 4. The signs are kept so
    // that CheckMarks can refuse a division sign.
    TAvaldisRefs factors;
    for (TAvaldis* node : listed) {
        if (node != nullptr && node->Is<TKorJag>()) {
            for (TAvaldis* child : node->GetChildren())
                factors.push_back(child);
        } else {
            factors.push_back(node);
        }
    }
    return factors;
}

// The fraction a listed node belongs to.
const TAvaldis* FractionOf(const TAvaldis* node)
{
    // A factor sits either directly under the fraction or one level deeper in a product. For other
    // shapes the result need not be a fraction, which is why FirstDenominatorIndex tests its type.
    const TAvaldis* parent = node != nullptr ? node->Parent() : nullptr;
    if (parent == nullptr || parent->Is<TMurd>())
        return parent;
    return parent->Parent();
}

// The index of the first listed node below the bar; -1 when there is none.
int FirstDenominatorIndex(const TAvaldisRefs& factors)
{
    const TAvaldis* fraction = factors.empty() ? nullptr : FractionOf(factors[0]);
    if (fraction == nullptr || !fraction->Is<TMurd>())
        return -1;
    const TAvaldis* denominator = fraction->GetDenominator();
    // The denominator matches itself when it is a single number, and through the parent link when
    // it is a product. Callers treat the nodes before this index as the numerator, so the list
    // must hold the numerator's nodes first. A result of 0 means nothing above the bar was listed.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (factors[i] == denominator || factors[i]->Parent() == denominator)
            return static_cast<int>(i);
    }
    return -1;
}

// The whole numbers of the list: their nodes, their values and whether they
// stand above the bar.
struct TWholeFactors {
    TAvaldisRefs Nodes;
    std::vector<int64_t> Values;
    std::vector<bool> InNumerator;

    // As the numerator's entries come first, this count is also the index of the first denominator
    // entry in the three lists.
    std::size_t NumeratorCount() const
    {
        std::size_t n = 0;
        for (const bool above : InNumerator)
            n += above ? 1 : 0;
        return n;
    }
};

TWholeFactors WholeFactors(const TAvaldisRefs& factors, int firstDenominator)
{
    TWholeFactors whole;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (IsSignNode(factors[i]))
            continue;
        whole.Nodes.push_back(factors[i]);
        whole.Values.push_back(IntegerValue(*factors[i]));
        // The comparison uses i from the list with signs, not the position in Nodes. For {2*3/4}
        // the denominator starts at i = 3 but is entry 2 of Nodes.
        whole.InNumerator.push_back(static_cast<int>(i) < firstDenominator);
    }
    return whole;
}

// Cancels common factors greedily: each numerator value against the
// denominator values in order.
std::vector<int64_t> Reduced(const TWholeFactors& whole)
{
    std::vector<int64_t> values = whole.Values;
    // For {6*5/4*15}, 6 and 4 share 2 and leave 3 and 2, then 3 and 15 share 3 and leave 1 and 5.
    // The 5 above then cancels that 5, so the result is 1, 1, 2, 1. One pass is enough: a pair
    // divided by its gcd has no common factor left, and later divisions cannot bring one back.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!whole.InNumerator[i])
            continue;
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (whole.InNumerator[j])
                continue;
            // Tested inside the loop because an earlier denominator may already have brought this
            // numerator value down to 1.
            if (values[i] == 1)
                break;
            if (values[j] <= 1)
                continue;
            const int64_t g = TSmartArv::Gcd(values[i], values[j]);
            if (g > 1) {
                values[i] /= g;
                values[j] /= g;
            }
        }
    }
    return values;
}

// The whole-number factors of one side of a fraction that take part.
TAvaldisRefs Candidates(const TAvaldis* side)
{
    // The cast is needed because the list type holds non-const pointers. FindInNode just reads
    // values and positions through them.
    if (TRule::IsTaisarv(side))
        return {const_cast<TAvaldis*>(side)};
    TAvaldisRefs found;
    if (side == nullptr || !side->Is<TKorJag>())
        return found;
    const TAvaldisRefs children = side->GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A number after a division sign divides the product instead of being a factor of it, so
        // in 6:3 the 3 is left out.
        if (TRule::IsTaisarv(children[i]) && (i == 0 || !HasSign(children[i - 1], ":")))
            found.push_back(children[i]);
    }
    return found;
}

// A sum on either side rules the fraction out, since a term of a sum cannot be cancelled on its
// own.
bool IsReducibleSide(const TAvaldis* side)
{
    return TRule::IsTaisarv(side) || (side != nullptr && side->Is<TKorJag>());
}

TSelections FindInNode(const TAvaldis& node, bool zeroReduces)
{
    if (node.Is<TMurd>() && IsReducibleSide(node.GetNumerator()) && IsReducibleSide(node.GetDenominator())) {
        const TAvaldisRefs above = Candidates(node.GetNumerator());
        const TAvaldisRefs below = Candidates(node.GetDenominator());
        // Values are cancelled in these copies and the tree stays as it is. The greedy order
        // matches Reduced, so the factors suggested are ones that would really shrink.
        std::vector<int64_t> a;
        std::vector<int64_t> b;
        for (const TAvaldis* n : above)
            a.push_back(IntegerValue(*n));
        for (const TAvaldis* n : below)
            b.push_back(IntegerValue(*n));
        // A zero above the bar has every factor below it in common with it
        // and stays zero: it cancels them whole ({0/5} is {0/1}).
        std::vector<bool> reducedAbove(a.size(), false);
        std::vector<bool> reducedBelow(b.size(), false);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == 1 || (a[i] == 0 && !zeroReduces))
                continue;
            for (std::size_t j = 0; j < b.size(); ++j) {
                if (b[j] == 0 || b[j] == 1)
                    continue;
                // In {2*2/2} the first 2 uses up the one below, so the second 2 finds no partner
                // and is not selected.
                const int64_t g = TSmartArv::Gcd(a[i], b[j]);
                if (g > 1) {
                    a[i] /= g;
                    b[j] /= g;
                    reducedAbove[i] = reducedBelow[j] = true;
                }
                if (a[i] == 1)
                    break;
            }
        }
        // Positions are collected factor by factor, so factors that did not change stay unmarked:
        // {4*5/6} gives 4 and 6 but not 5.
        TSelections found;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (reducedAbove[i])
                found.push_back({above[i]->StartPos(), above[i]->EndPos()});
        }
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (reducedBelow[i])
                found.push_back({below[i]->StartPos(), below[i]->EndPos()});
        }
        if (!found.empty())
            return found;
    }
    // Nested fractions are searched when this node offers nothing, so an outer fraction takes
    // precedence over one inside it.
    return SearchChildren(node, [zeroReduces](const TAvaldis& child) { return FindInNode(child, zeroReduces); });
}

bool IsWhole(const TSmartArv& x)
{
    return x.IsInteger();
}

TSmartArv Quotient(const TSmartArv& a, const TSmartArv& b)
{
    TSmartArv q = a;
    q.Divide(b);
    return q;
}

// Checks one box per marked factor (modes 1 and 2).
void CheckEachFactor(const TWholeFactors& whole, const TStrings& texts)
{
    const std::size_t count = whole.Nodes.size();
    // An empty box stands for a factor cancelled completely, so it starts as 1.
    std::vector<TSmartArv> typed(count, TSmartArv::CreateFromInt64(1));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& text = TypedBox(texts, i);
        if (text.empty())
            continue;
        std::unique_ptr<TAvaldis> parsed = ParseTypedNumber(text);
        if (parsed == nullptr)
            RefuseTyped(ErrUnreadable, static_cast<int32_t>(i));
        typed[i] = parsed->Evaluate();
        // A zero stays zero; every other factor leaves a positive rest.
        if (typed[i].CompareInt64(0) < 0 || (typed[i].CompareInt64(0) == 0 && whole.Values[i] != 0))
            RefuseTyped(ErrNotPositive, static_cast<int32_t>(i));
    }
    // The boxes of one side may not all be empty: at least one remainder has to be typed above the
    // bar and one below.
    const std::size_t n = whole.NumeratorCount();
    auto allEmpty = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (!TypedBox(texts, i).empty())
                return false;
        }
        return true;
    };
    if (allEmpty(0, n))
        RefuseTyped(ErrNotTyped, 0);
    if (allEmpty(n, count))
        RefuseTyped(ErrNotTyped, static_cast<int32_t>(n));

    // For each factor this holds what was divided out of it: 6 with 2 typed gives 3.
    std::vector<int64_t> removed(count);
    bool zeroAbove = false;  // a zero above the bar takes up whatever is removed below it
    for (std::size_t i = 0; i < count; ++i) {
        const TSmartArv original = TSmartArv::CreateFromInt64(whole.Values[i]);
        // A zero needs its 0 typed: an empty box counts as 1, which is greater than 0 and is
        // refused here.
        if (original.Compare(typed[i]) < 0)
            RefuseTyped(ErrGrew, static_cast<int32_t>(i));
        // No quotient can be taken from a zero. The neutral 1 leaves it out, and the zero is known
        // to stand above the bar because CheckMarks refuses one below.
        if (whole.Values[i] == 0) {
            zeroAbove = true;
            removed[i] = 1;
            continue;
        }
        const TSmartArv q = Quotient(original, typed[i]);
        if (!IsWhole(q))
            RefuseTyped(ErrNotFactors, static_cast<int32_t>(i));
        // The quotient is whole at this point, so its numerator is its value.
        removed[i] = q.Numerator;
    }
    if (zeroAbove)
        return;
    // What was taken from above the bar must balance what was taken below.
    for (std::size_t i = 0; i < count; ++i) {
        if (!whole.InNumerator[i])
            continue;
        for (std::size_t j = 0; j < count && removed[i] > 1; ++j) {
            if (whole.InNumerator[j])
                continue;
            const int64_t g = TSmartArv::Gcd(removed[i], removed[j]);
            if (g > 1) {
                removed[i] /= g;
                removed[j] /= g;
            }
        }
    }
    // After the loop no pair across the bar shares a factor, so the two products are equal exactly
    // when every entry is 1.
    for (const int64_t q : removed) {
        if (q > 1)
            throw ERuleException(ErrCalculation);
    }
}

// Checks the two boxes of mode 0: the rest above and below the bar.
void CheckBothSides(const TWholeFactors& whole, const TStrings& texts)
{
    std::unique_ptr<TAvaldis> parsed[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& text = TypedBox(texts, i);
        if (text.empty())
            continue;
        parsed[i] = ParseTypedNumber(text);
        if (parsed[i] == nullptr)
            RefuseTyped(ErrUnreadable, static_cast<int32_t>(i));
    }
    // Unlike CheckEachFactor, an empty box does not mean 1 here: both sides must be typed.
    for (std::size_t i = 0; i < 2; ++i) {
        if (parsed[i] == nullptr)
            RefuseTyped(ErrNotTyped, static_cast<int32_t>(i));
    }
    const TSmartArv t[2] = {parsed[0]->Evaluate(), parsed[1]->Evaluate()};
    // These are the products of the marked factors alone: with 4 and 6 marked in {4*5/6} they are
    // 4 and 6.
    TSmartArv above = TSmartArv::CreateFromInt64(1);
    TSmartArv below = TSmartArv::CreateFromInt64(1);
    for (std::size_t i = 0; i < whole.Nodes.size(); ++i)
        (whole.InNumerator[i] ? above : below).MulInt64(whole.Values[i]);
    // A zero above the bar stays zero; every other rest is not zero.
    const bool zeroAbove = above.CompareInt64(0) == 0;
    // Typed zeros are refused before the quotients below, which divide by t[0] and t[1]. The one
    // zero let through is handled in a branch that does not divide by it.
    for (std::size_t i = 0; i < 2; ++i) {
        if (t[i].CompareInt64(0) == 0 && !(i == 0 && zeroAbove))
            RefuseTyped(ErrZeroResult, static_cast<int32_t>(i));
    }
    if (t[0].Compare(above) == 0 && t[1].Compare(below) == 0)
        throw ERuleException(ErrNothingReduced);
    if (zeroAbove) {
        // The zero takes up whatever is removed below the bar.
        if (t[0].CompareInt64(0) != 0)
            RefuseTyped(ErrCalculation, 0);
        if (below.Compare(t[1]) < 0 || !IsWhole(Quotient(below, t[1])))
            RefuseTyped(ErrCalculation, 1);
        return;
    }
    const TSmartArv grownAbove = Quotient(t[0], above);
    const TSmartArv grownBelow = Quotient(t[1], below);
    // {6/4} typed as 12 and 8 grew by 2 on both sides. That is a correct expansion, so it gets its
    // own error instead of the general one for a miscalculation.
    if (t[0].Compare(above) > 0 && t[1].Compare(below) > 0 && IsWhole(grownAbove) && IsWhole(grownBelow)
        && grownAbove.Compare(grownBelow) == 0)
        throw ERuleException(ErrExpanded);
    // Equal whole divisors are enough, so a partial reduction passes: {12/18} typed as 4 and 6
    // took 3 from each side. With 4 and 9 the divisors are 3 and 2, and the answer is refused.
    const TSmartArv takenAbove = Quotient(above, t[0]);
    const TSmartArv takenBelow = Quotient(below, t[1]);
    if (!IsWhole(takenAbove))
        RefuseTyped(ErrCalculation, 0);
    if (!IsWhole(takenBelow))
        RefuseTyped(ErrCalculation, 1);
    if (takenAbove.Compare(takenBelow) != 0)
        throw ERuleException(ErrCalculation);
}

bool IsReduction(const TAvaldis& node)
{
    return node.Is<TTaand>();
}

// The remainder that takes a reduction's place in stage 2: the typed text of
// its box; nothing when the box was left empty or the reduction had none.
std::unique_ptr<TAvaldis> TypedRemainder(const TAvaldis& reduction, const TStrings& texts, std::size_t& next)
{
    const TAvaldis* rest = reduction.GetReducedValue();
    // A reduction without a box must not advance next, or the texts after it would go to the wrong
    // factors. With free input this holds for the factors other than the last one on each side.
    if (rest == nullptr || rest->ConstraintCode == NoConstraintCode)
        return nullptr;
    // An empty box still uses up its index.
    const std::string& text = TypedBox(texts, next++);
    if (text.empty())
        return nullptr;
    std::unique_ptr<TAvaldis> parsed = ParseTyped(text);
    if (parsed == nullptr)
        throw ERuleException(ErrUnreadable);
    return parsed;
}

// A product whose factors were taken away: after an optional leading sign
// it must not begin with an operation sign, and it keeps a factor.
void TidyProduct(TAvaldis& product)
{
    // A leading plus or minus belongs to the product and is stepped over.
    const int first = product.ChildCount() > 0 && (HasSign(product.GetChild(0), "+") || HasSign(product.GetChild(0), "-"))
                          ? 1
                          : 0;
    // A leftover * can simply go, but a leading : needs something to divide: when the 6 is
    // cancelled in 6:5, what remains becomes 1:5.
    if (first < product.ChildCount() && HasSign(product.GetChild(first), "*"))
        product.DeleteChild(first);
    else if (first < product.ChildCount() && HasSign(product.GetChild(first), ":"))
        product.InsertChild(first, NumberNode(1));
    // Once the factors are all cancelled, the product is worth 1, not nothing.
    if (product.ChildCount() == first)
        product.AddChild(NumberNode(1));
}

void ReduceSide(std::unique_ptr<TAvaldis>& root, TAvaldis* side, const TStrings& texts, std::size_t& next)
{
    if (side == nullptr)
        return;
    if (side->Is<TTaand>()) {
        // A side that is a single number cannot disappear, so with nothing typed it takes the
        // remainder computed by Apply.
        std::unique_ptr<TAvaldis> rest = TypedRemainder(*side, texts, next);
        if (rest == nullptr)
            rest = NumberNode(IntegerValue(*side->GetReducedValue()));
        ReplaceNode(root, side, std::move(rest));
        // ReplaceNode has taken side out of the tree, so it must not be touched again.
        return;
    }
    if (!side->Is<TKorJag>())
        return;
    for (int i = 0; i < side->ChildCount(); ++i) {
        TAvaldis* child = side->GetChild(i);
        if (child == nullptr || !child->Is<TTaand>())
            continue;
        if (std::unique_ptr<TAvaldis> rest = TypedRemainder(*child, texts, next)) {
            side->SetChild(i, std::move(rest));
            continue;
        }
        // Nothing typed means the factor cancels completely. In a product it can be dropped,
        // because other factors or the 1 from TidyProduct remain.
        side->DeleteChild(i);
        // The operation sign before a cancelled factor goes with it; a leading
        // sign of the product stays.
        if (i > 0 && (HasSign(side->GetChild(i - 1), "*") || HasSign(side->GetChild(i - 1), ":"))) {
            side->DeleteChild(i - 1);
            --i;
        }
        // Go on with the child that now stands at i, shifted by the tidying.
        const int before = side->ChildCount();
        TidyProduct(*side);
        // The extra 1 is taken off because the loop adds it back. With the first factor of 2*3
        // cancelled, removing the * shrinks the product from 2 children to 1, so i becomes -1 and
        // the loop goes on with the 3 at 0. For a product starting with :, the inserted 1 moves i
        // forward, so it is stepped over.
        i = std::max(0, i + side->ChildCount() - before) - 1;
    }
}

}  // namespace

// Without a problem context, a zero above the bar counts as reducible.
TSelections TRuleTaanda::FindSelections(TAvaldis& expression)
{
    // Zero over a number: where the type offers rule 45, which writes it 0
    // at once, that rule's place, not this one's.
    return FindInNode(expression, Problem == nullptr || !Problem->OffersRule(ZeroFractionRule));
}

void TRuleTaanda::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNothingMarked);
    const TAvaldisRefs factors = MarkedFactors(expression);
    if (factors.empty())
        throw ERuleException(ErrNotReducible);
    for (const TAvaldis* node : factors) {
        if (!IsSignNode(node) && !IsTaisarv(node))
            throw ERuleException(ErrNotReducible);
        // A factor must hang directly under the fraction, or under a product that does. FractionOf
        // relies on this shape in the next loop.
        const TAvaldis* parent = node->Parent();
        if (parent == nullptr || !(parent->Is<TMurd>() || parent->Is<TKorJag>()))
            throw ERuleException(ErrNotReducible);
        if (parent->Is<TKorJag>() && (parent->Parent() == nullptr || !parent->Parent()->Is<TMurd>()))
            throw ERuleException(ErrNotReducible);
    }
    const TAvaldis* fraction = FractionOf(factors[0]);
    // Factors from two fractions cannot cancel each other here, and a marked division sign would
    // mean that the number after it is no factor.
    for (const TAvaldis* node : factors) {
        if (FractionOf(node) != fraction || HasSign(node, ":"))
            throw ERuleException(ErrNotReducible);
    }
    const int k = FirstDenominatorIndex(factors);
    // Refuses both -1, with nothing marked below the bar, and 0, with nothing marked above it.
    if (k < 1)
        throw ERuleException(ErrNotReducible);

    const TWholeFactors whole = WholeFactors(factors, k);
    for (std::size_t i = 0; i < whole.Values.size(); ++i) {
        const int64_t v = whole.Values[i];
        // A zero above the bar shares every factor below it; one below is
        // no denominator.
        if (v == 0 && !whole.InNumerator[i])
            throw ERuleException(ErrZero);
        if (v == 1)
            throw ERuleException(ErrOne);
        // Each marked number needs a partner on the other side: with 4, 5 and 6 marked in {4*5/6},
        // the 5 is refused. A partner may serve several numbers, so {2*2/2} passes although
        // Reduced then leaves one 2 above the bar.
        bool shares = false;
        for (std::size_t j = 0; j < whole.Values.size() && !shares; ++j) {
            if (whole.InNumerator[j] != whole.InNumerator[i])
                shares = TSmartArv::Gcd(v, whole.Values[j]) > 1;
        }
        if (!shares)
            throw ERuleException(whole.InNumerator[i] ? ErrNumeratorShares : ErrDenominatorShares);
    }
}

void TRuleTaanda::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs factors = MarkedFactors(*expression);
    const int k = FirstDenominatorIndex(factors);
    if (k < 1)
        throw ERuleException(ErrNotReducible);
    const TWholeFactors whole = WholeFactors(factors, k);
    const std::vector<int64_t> reduced = Reduced(whole);

    // Free input has one box per side, holding the product of what is left there. CheckedMul is
    // used because that product can exceed int64_t even when its factors do not.
    int64_t restAbove = 1;
    int64_t restBelow = 1;
    std::size_t lastAbove = whole.Nodes.size();  // none
    for (std::size_t i = 0; i < whole.Nodes.size(); ++i) {
        if (whole.InNumerator[i]) {
            restAbove = TSmartArv::CheckedMul(restAbove, reduced[i]);
            lastAbove = i;
        } else {
            restBelow = TSmartArv::CheckedMul(restBelow, reduced[i]);
        }
    }
    // The denominator's factors come last in the list, so its last factor is the last entry.
    const std::size_t lastBelow = whole.Nodes.size() - 1;

    for (std::size_t i = 0; i < whole.Nodes.size(); ++i) {
        std::unique_ptr<TArv> rest;
        if (inputMode != InputModeVaba) {
            // A box for each factor, in the order in which CheckEachFactor reads the typed texts.
            rest = NumberNode(reduced[i], CodeDigits);
        } else if (i == lastAbove) {
            rest = NumberNode(restAbove, CodeProduct);
        } else if (i == lastBelow) {
            rest = NumberNode(restBelow, CodeProduct);
        } else {
            // This remainder is blank and has no code, so it is not a box. In {6*5/4*15} the 6 and
            // the 4 get such blanks, while the 5 carries 1 and the 15 carries 2.
            rest = NumberNode(reduced[i]);
            rest->SetNumberText("");
        }
        const bool above = whole.InNumerator[i];
        // The factor moves into the reduction as its first child and the remainder follows as the
        // second. The node itself is kept, so the pointers in whole.Nodes stay usable for later
        // passes of the loop.
        WrapNode(expression, whole.Nodes[i], [&](std::unique_ptr<TAvaldis> factor) {
            auto reduction = std::make_unique<TTaand>();
            reduction->SetInNumerator(above);
            reduction->AddChild(std::move(factor));
            reduction->AddChild(std::move(rest));
            return reduction;
        });
    }
}

void TRuleTaanda::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                   int32_t inputMode)
{
    // Just the position of the bar is tested again. The checks rely on CheckMarks for the rest,
    // above all for there being no zero below the bar, by which they divide.
    const TAvaldisRefs factors = MarkedFactors(expression);
    const int k = FirstDenominatorIndex(factors);
    if (k < 1)
        throw ERuleException(ErrNotReducible);
    const TWholeFactors whole = WholeFactors(factors, k);
    const TStrings texts = WithoutEmptyTemplates(typed);
    if (inputMode == InputModeVaba)
        CheckBothSides(whole, texts);
    else
        CheckEachFactor(whole, texts);
}

void TRuleTaanda::ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage,
                              const TRuleObject* object, int32_t inputMode)
{
    // The reductions are built again on the given expression, so the boxes come out in the same
    // order as in the first stage, provided inputMode is the same.
    Apply(expression, inputMode, object);
    TAvaldis* reduction = FirstNodeOf(*expression, &IsReduction);
    // The fraction is looked up from a reduction node after Apply, because the tree has been
    // rebuilt around the factors by then.
    TAvaldis* fraction = reduction != nullptr ? AncestorOf<TMurd>(reduction) : nullptr;
    if (fraction == nullptr)
        throw EInternalError("the reduced fraction is missing");
    const TStrings texts = WithoutEmptyTemplates(firstStage);
    std::size_t next = 0;
    // The numerator goes first because next runs through the typed texts in box order. The
    // denominator is fetched afterwards, from a fraction node that stays in place while its sides
    // are replaced.
    ReduceSide(expression, fraction->GetNumerator(), texts, next);
    ReduceSide(expression, fraction->GetDenominator(), texts, next);
}

int32_t TRuleTaanda::StageCount(int32_t /*inputMode*/, const TRuleObject* /*object*/)
{
    // The first stage shows the factors with their remainders, the second the fraction written out
    // with them. This holds in every input mode.
    return 2;
}

}  // namespace kolvik
