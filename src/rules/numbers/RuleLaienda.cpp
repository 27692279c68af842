/*
 * Expands fractions in two stages: first each fraction is written with a box for its factor, then
 * the multiplied fraction is written out. There are two ways through the code. When the problem is
 * a row task and several parts are marked, a common denominator is settled first and stored in a
 * TRuleLaiendaObject, and the factors follow from it. Otherwise one fraction is expanded by a
 * typed factor, which the second stage reads back from the first stage's texts. Later steps tell
 * the two apart by whether that object is present, and both checking methods rebuild the row on a
 * copy to find its boxes.
 */
#include "rules/numbers/RuleLaienda.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/WorkBound.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/numbers/ParamWindowLLMurd.h"
#include "rules/RuleHelpers.h"
#include "rules/algebra/RuleKoonda.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

// Codes of LAIENDA_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotFraction = 1,
    ErrFactorEmpty = 2,
    ErrFactorUnreadable = 3,
    ErrFactorNotPositive = 4,
    ErrNumeratorEmpty = 5,
    ErrDenominatorEmpty = 6,
    ErrNumeratorUnreadable = 7,
    ErrDenominatorUnreadable = 8,
    ErrNumeratorNotInteger = 9,
    ErrDenominatorNotInteger = 10,
    ErrDenominatorZero = 11,
    ErrCalculation = 12,
    ErrTarget = 13,
    ErrChooseFractions = 14,
    ErrCommonNotTyped = 16,
    ErrCommonUnreadable = 17,
    ErrCommonNotPositive = 18,
    ErrCommonNotMultiple = 19,
};

constexpr int32_t CodeDigits = 7;

bool IsRowTask(const TProblemContext* problem)
{
    // Without a problem the answer is false, so the rule falls back to expanding a single
    // fraction.
    return problem != nullptr
        && (problem->IsA(TProblemClass::Yhenimelisteks) || problem->IsA(TProblemClass::Vordle));
}

// The marked parts; a marked row stands for its elements.
TAvaldisRefs ExpandMarkedRow(const TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.size() == 1 && parts[0]->Is<TAritms>())
        return parts[0]->GetChildren();
    return parts;
}

int64_t DenominatorOf(const TAvaldis& fraction)
{
    return IntegerValue(*fraction.GetDenominator());
}

// The fractions of the common-denominator mode, in marking order; a sign
// marked with its fraction is passed over. A marked part that is no common
// fraction (a mixed number of the row, say) refuses the marking.
std::vector<TAvaldis*> MarkedFractions(const TAvaldis& expression)
{
    // The order matters beyond this function: CheckTypedResult pairs typed factor i with fraction
    // i of this list.
    std::vector<TAvaldis*> fractions;
    for (TAvaldis* part : ExpandMarkedRow(expression)) {
        if (part->Is<TMark>())
            continue;
        TAvaldis* fraction = IsSignedForm(part) ? part->GetChild(1) : part;
        if (!TRule::IsMurd(fraction))
            throw ERuleException(ErrNotFraction);
        fractions.push_back(fraction);
    }
    return fractions;
}

int64_t LeastCommonDenominatorOf(const std::vector<TAvaldis*>& fractions)
{
    // Starting from 1 leaves the first denominator unchanged: 4 and 6 give 4, then 12. An empty
    // list gives 1.
    int64_t common = 1;
    for (const TAvaldis* fraction : fractions)
        common = TSmartArv::Lcm(common, DenominatorOf(*fraction));
    return common;
}

// The denominator of a common fraction, or of a mixed number's fraction part.
std::optional<int64_t> FractionDenominatorValue(const TAvaldis* element)
{
    if (TRule::IsMurd(element))
        return DenominatorOf(*element);
    if (TRule::IsSega(element))
        return DenominatorOf(*element->GetFractionPart());
    return std::nullopt;
}

std::optional<int64_t> RowCommonDenominator(const TAvaldis* row)
{
    if (row == nullptr || !row->Is<TAritms>() || row->ChildCount() == 0)
        return std::nullopt;
    std::optional<int64_t> common;
    for (const TAvaldis* element : row->GetChildren()) {
        const std::optional<int64_t> d = FractionDenominatorValue(element);
        // One element without a fraction leaves the whole row without a common denominator; it is
        // not skipped over.
        if (!d)
            return std::nullopt;
        common = common ? TSmartArv::Lcm(*common, *d) : *d;
    }
    return common;
}

// The fraction that stands as a term's coefficient.
const TAvaldis* CoefficientFraction(const TAvaldis* term)
{
    auto fractionOf = [](const TAvaldis* node) -> const TAvaldis* {
        if (TRule::IsMurd(node))
            return node;
        if (TRule::IsSega(node))
            return node->GetFractionPart();
        return nullptr;
    };
    if (const TAvaldis* fraction = fractionOf(term))
        return fraction;
    if (term == nullptr || !term->Is<TKorJag>() || term->ChildCount() == 0)
        return nullptr;
    // A leading sign in a product is stepped over, so the coefficient is looked for in the first
    // real factor.
    const int first = term->GetChild(0) != nullptr && term->GetChild(0)->Is<TMark>() ? 1 : 0;
    return first < term->ChildCount() ? fractionOf(term->GetChild(first)) : nullptr;
}

using TFractionPair = std::pair<const TAvaldis*, const TAvaldis*>;

// Two like monomials whose coefficient fractions have different denominators.
std::optional<TFractionPair> AlikePair(const TAvaldis* a, const TAvaldis* b)
{
    if (!TRule::IsMonomial(a, false) || !TRule::IsMonomial(b, false))
        return std::nullopt;
    const TAvaldis* fa = CoefficientFraction(a);
    const TAvaldis* fb = CoefficientFraction(b);
    // The null tests must come first because the denominators are read through these pointers. The
    // comparison of variable parts is left to the end, for pairs that pass everything else.
    if (fa == nullptr || fb == nullptr || DenominatorOf(*fa) == DenominatorOf(*fb)
        || !TRuleKoonda::AreTermsAlike(*a, *b))
        return std::nullopt;
    return TFractionPair{fa, fb};
}

// The first pair (by the first term, then the second) of AlikePair among
// the terms, looking at every pair.
std::optional<TFractionPair> FirstAlikePairByPairs(const TAvaldisRefs& terms)
{
    for (std::size_t i = 0; i < terms.size(); ++i) {
        for (std::size_t c = i + 1; c < terms.size(); ++c) {
            if (auto pair = AlikePair(terms[i], terms[c]))
                return pair;
        }
    }
    return std::nullopt;
}

// The same pair found in time proportional to the sum: only monomials with a
// coefficient fraction take part, grouped by their variable parts; in a
// group each term's first partner is the next one with another denominator.
// A term whose reading raises leaves the answer to the pairwise search,
// which raises where the first such pair is met.
std::optional<TFractionPair> FirstAlikePair(const TAvaldisRefs& terms)
{
    struct TCandidate {
        std::size_t Index;
        const TAvaldis* Fraction;
        int64_t Denominator;
    };
    std::unordered_map<std::string, std::vector<TCandidate>> groups;
    try {
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const TAvaldis* term = terms[i];
            if (!TRule::IsMonomial(term, false))
                continue;
            const TAvaldis* fraction = CoefficientFraction(term);
            if (fraction == nullptr)
                continue;
            // Terms are added in the order of the sum, so Index rises within each group; the
            // backward scan below depends on that.
            groups[TRuleKoonda::LikenessKey(*term)].push_back({i, fraction, DenominatorOf(*fraction)});
        }
    } catch (const EWorkBoundExceeded&) {
        // Has to stand before the general handler, which could otherwise take an exceeded work
        // bound as a reason to start the slower pairwise search.
        throw;
    } catch (const std::exception&) {
        return FirstAlikePairByPairs(terms);
    }
    std::optional<TFractionPair> best;
    // The map has no fixed order, so the group with the earliest first term is found by comparing
    // indexes. This keeps the result the same as that of the pairwise search.
    std::size_t bestIndex = terms.size();
    for (const auto& entry : groups) {
        const std::vector<TCandidate>& group = entry.second;
        // From the back: the position of the next member whose denominator
        // differs from this one's.
        std::size_t next = group.size();
        // A run of equal denominators shares one partner. With denominators 3, 3, 4 the scan sets
        // next to 2 at position 1 and keeps it at position 0, so the first and third terms form
        // the pair. While next equals the group size, no partner exists.
        for (std::size_t p = group.size(); p-- > 0;) {
            if (p + 1 < group.size() && group[p + 1].Denominator != group[p].Denominator)
                next = p + 1;
            if (next < group.size() && group[p].Index < bestIndex) {
                bestIndex = group[p].Index;
                best = TFractionPair{group[p].Fraction, group[next].Fraction};
            }
        }
    }
    return best;
}

std::optional<TFractionPair> FindAlikeFractionPair(const TAvaldis& node)
{
    // The node's own terms are tried before its children, so a pair in an outer sum wins over one
    // nested deeper.
    if (node.Is<TSumVah>()) {
        if (auto pair = FirstAlikePair(node.GetChildren()))
            return pair;
    } else if (node.Is<TVorrand>()) {
        if (auto pair = AlikePair(node.GetLeftSide(), node.GetRightSide()))
            return pair;
    }
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child == nullptr)
                continue;
            if (auto pair = FindAlikeFractionPair(*child))
                return pair;
        }
    }
    return std::nullopt;
}

TSelection SpanOf(const TAvaldis& node)
{
    return {node.StartPos(), node.EndPos()};
}

TSelections FindInRowToCompare(const TAvaldis& expression)
{
    if (!expression.Is<TAritms>() || expression.ChildCount() == 0)
        return {};
    const TAvaldisRefs elements = expression.GetChildren();
    // The running multiple starts at the first denominator, so differs stays false exactly while
    // the denominators seen are all equal.
    std::optional<int64_t> common = FractionDenominatorValue(elements[0]);
    if (!common)
        return {};
    bool differs = false;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const std::optional<int64_t> d = FractionDenominatorValue(elements[i]);
        if (!d)
            return {};
        differs = differs || *d != *common;
        common = TSmartArv::Lcm(*common, *d);
    }
    if (!differs)
        return {};
    // Picks the first element that still needs expanding: in 1/2, 1/3, 1/6 the common denominator
    // is 6 and 1/2 is chosen; in 1/6, 1/2 it is the second. Of a mixed number, the fraction part
    // alone is selected.
    for (const TAvaldis* element : elements) {
        if (FractionDenominatorValue(element) == common)
            continue;
        return {SpanOf(TRule::IsSega(element) ? *element->GetFractionPart() : *element)};
    }
    return {};
}

// The fraction of the single-fraction mode.
TAvaldis* SingleFraction(const TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    // With two marked parts the first is the sign that CheckMarks demands there. A single marked
    // part may itself be a signed group, which is opened on the next lines.
    TAvaldis* fraction = parts.size() == 2 ? parts[1] : parts[0];
    if (fraction->Is<TKorJag>() && fraction->ChildCount() >= 2)
        fraction = fraction->GetChild(1);
    if (!TRule::IsMurd(fraction))
        throw ERuleException(ErrNotFraction);
    return fraction;
}

const TRuleLaiendaObject* CommonObject(const TRuleObject* object)
{
    // The cast gives null for a missing object as well as for one of another type, and callers
    // take null to mean the single-fraction way.
    return dynamic_cast<const TRuleLaiendaObject*>(object);
}

// Whether the typed text is a plain whole number; its value through value.
bool ReadWhole(const std::string& text, int64_t& value)
{
    // When the text is no whole number, value is left untouched, so callers must look at the
    // result before using it.
    std::unique_ptr<TAvaldis> parsed = ParseTyped(text);
    if (!TRule::IsTaisarv(parsed.get()))
        return false;
    value = IntegerValue(*parsed);
    return true;
}

}  // namespace

bool TRuleLaienda::CommonDenominatorMode(const TAvaldis& expression) const
{
    // The elements of a marked row are counted, not the row itself, so marking a whole row of
    // three fractions counts as three.
    return IsRowTask(Problem) && ExpandMarkedRow(expression).size() > 1;
}

TSelections TRuleLaienda::FindSelections(TAvaldis& expression)
{
    if (Problem != nullptr && Problem->IsA(TProblemClass::Laienda))
        return IsMurd(&expression) ? TSelections{SpanOf(expression)} : TSelections{};
    if (Problem != nullptr && Problem->IsA(TProblemClass::Yhenimelisteks))
        return {SpanOf(expression)};
    if (Problem != nullptr && Problem->IsA(TProblemClass::Vordle))
        return FindInRowToCompare(expression);
    const std::optional<TFractionPair> pair = FindAlikeFractionPair(expression);
    if (!pair)
        return {};
    const int64_t a = DenominatorOf(*pair->first);
    const int64_t common = TSmartArv::Lcm(a, DenominatorOf(*pair->second));
    // Chooses the member that does not yet have the common denominator. For 1/4 and 1/6 the
    // multiple is 12 and the first is taken; for 1/6 and 1/3 it is 6, which the first already has,
    // so the second is taken.
    return {SpanOf(a == common ? *pair->second : *pair->first)};
}

void TRuleLaienda::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    if (IsRowTask(Problem)) {
        if (parts.size() == 1 && parts[0]->Is<TAritms>()) {
            // The whole row: every element must be a common fraction (a mixed
            // number has no place in the common-denominator computations).
            for (const TAvaldis* element : parts[0]->GetChildren()) {
                if (!IsMurdWithModes(element, 1, 1))
                    throw ERuleException(ErrNotFraction);
            }
            return;
        }
        // Both kinds of row task apply the same test to separately marked parts and differ just in
        // the message.
        const int32_t code = Problem->IsA(TProblemClass::Yhenimelisteks) ? ErrChooseFractions : ErrNotFraction;
        for (const TAvaldis* part : parts) {
            if (!IsMurdWithModes(part, 1, 1))
                throw ERuleException(code);
        }
        return;
    }
    const TAvaldis* fraction = nullptr;
    if (parts.size() == 2 && parts[0]->Is<TMark>())
        fraction = parts[1];
    else if (parts.size() == 1)
        fraction = parts[0];
    if (!IsMurdWithModes(fraction, 2, 1))
        throw ERuleException(ErrNotFraction);
}

void TRuleLaienda::Prepare(TAvaldis& expression, int32_t /*inputMode*/, bool inputHelpEnabled)
{
    // The old window is dropped before the mode is looked at, so one from an earlier marking can't
    // remain when a single fraction is marked.
    ParamWindow.reset();
    if (CommonDenominatorMode(expression))
        OpenCommonDenominatorWindow(*this, inputHelpEnabled);
}

bool TRuleLaienda::MakeDefaultParam(TAvaldis& expression, int32_t /*inputMode*/,
                                    std::unique_ptr<TRuleObject>& object)
{
    // Emptied before the mode test, so a false result comes with no object and Apply then takes
    // the single-fraction way.
    object.reset();
    if (!CommonDenominatorMode(expression))
        return false;
    const int64_t common = LeastCommonDenominatorOf(MarkedFractions(expression));
    object = TRuleObject::CreateFromText<TRuleLaiendaObject>(std::to_string(common));
    return true;
}

bool TRuleLaienda::CheckParamInput(TAvaldis& expression, int32_t /*inputMode*/,
                                   std::unique_ptr<TRuleObject>& object)
{
    // A single fraction has no parameter to check, so the input counts as accepted and object is
    // left as it was.
    if (!CommonDenominatorMode(expression))
        return true;
    // The codes are passed in a fixed order: not typed, unreadable, not positive, not a multiple.
    // The number that comes back, not the least common denominator, is stored, and the later
    // factors are computed from it.
    const int64_t common =
        TypedCommonDenominator(*this, LeastCommonDenominatorOf(MarkedFractions(expression)),
                               {ErrCommonNotTyped, ErrCommonUnreadable, ErrCommonNotPositive, ErrCommonNotMultiple});
    object = TRuleObject::CreateFromText<TRuleLaiendaObject>(std::to_string(common));
    return true;
}

void TRuleLaienda::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    auto expansion = [](const TAvaldis& fraction, std::unique_ptr<TArv> factor) {
        auto node = std::make_unique<TLaiendamine>();
        node->AddChild(fraction.Clone());
        node->AddChild(std::move(factor));
        return node;
    };
    if (const TRuleLaiendaObject* common = CommonObject(object)) {
        // The list is collected once, before the tree changes. Each fraction is cloned into its
        // expansion before ReplaceNode takes it out, so the clone must stay ahead of the
        // replacement. With 12 as the common denominator, 1/4 gets the factor 3 and 5/6 the factor
        // 2.
        for (TAvaldis* fraction : MarkedFractions(*expression)) {
            auto factor = NumberNode(WholeQuotient(common->Value, DenominatorOf(*fraction)), CodeDigits);
            ReplaceNode(expression, fraction, expansion(*fraction, std::move(factor)));
        }
        return;
    }

    TAvaldis* fraction = SingleFraction(*expression);
    const int64_t d = DenominatorOf(*fraction);
    // The factor that leads to the goal, 0 when none is known.
    int64_t goal = 0;
    if (Problem != nullptr && Problem->IsA(TProblemClass::Laienda)) {
        // With a target of 12, a fraction with denominator 4 gets the factor 3; CheckTypedResult
        // tests the same product the other way round.
        goal = WholeQuotient(Problem->ExpandTarget, d);
    } else if (IsRowTask(Problem)) {
        const TAvaldis* row = Problem->TaskExpression();
        // The row of the task is preferred because the common denominator depends on all its
        // elements; the current expression stands in when the problem has none.
        if (row == nullptr) {
            row = expression.get();
        }
        if (const std::optional<int64_t> common = RowCommonDenominator(row))
            goal = WholeQuotient(*common, d);
    } else if (const std::optional<TFractionPair> pair = FindAlikeFractionPair(*expression)) {
        const int64_t first = DenominatorOf(*pair->first);
        const int64_t second = DenominatorOf(*pair->second);
        const int64_t common = TSmartArv::Lcm(first, second);
        // Follows the same choice as FindSelections: for 1/4 and 1/6 the factor is 12 / 4 = 3, for
        // 1/6 and 1/3 it is 6 / 3 = 2.
        goal = WholeQuotient(common, first == common ? second : first);
    }
    auto factor = NumberNode(goal, CodeDigits);
    // An unknown factor is shown as an empty box, since 0 would itself be refused as a factor.
    if (goal == 0)
        factor->SetNumberText("");
    // The fraction part of a mixed number is written expanded with its whole
    // part, as the notation has it ("{1{1/5}@2}").
    TAvaldis* expanded = fraction->Parent() != nullptr && fraction->Parent()->Is<TSegaarv>() ? fraction->Parent()
                                                                                             : fraction;
    ReplaceNode(expression, expanded, expansion(*expanded, std::move(factor)));
}

void TRuleLaienda::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                    int32_t inputMode)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const std::size_t count = copy->GetConstrained().size();
    const TStrings texts = WithoutEmptyTemplates(typed);
    // Each kind of error is looked for in all boxes before the next kind, so an empty second box
    // is reported ahead of an unreadable first one.
    for (std::size_t i = 0; i < count; ++i) {
        if (TypedBox(texts, i).empty())
            RefuseTyped(ErrFactorEmpty, static_cast<int32_t>(i));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (ParseTyped(TypedBox(texts, i)) == nullptr)
            RefuseTyped(ErrFactorUnreadable, static_cast<int32_t>(i));
    }
    std::vector<int64_t> factors(count);
    for (std::size_t i = 0; i < count; ++i) {
        // ReadWhole runs first and fills factors[i], which the test for zero then reads.
        if (!ReadWhole(TypedBox(texts, i), factors[i]) || factors[i] == 0)
            RefuseTyped(ErrFactorNotPositive, static_cast<int32_t>(i));
    }

    const TRuleLaiendaObject* common = CommonObject(object);
    // In this problem class the factor must reach the set denominator: target 12 and denominator 4
    // accept 3 and nothing else. For other single fractions a factor that got this far is
    // accepted, even when it differs from the one Apply wrote.
    if (common == nullptr && Problem != nullptr && Problem->IsA(TProblemClass::Laienda) && count > 0) {
        const int64_t d = DenominatorOf(*SingleFraction(expression));
        if (TSmartArv::CheckedMul(factors[0], d) != Problem->ExpandTarget)
            RefuseTyped(ErrTarget, 0);
    }
    if (common != nullptr) {
        // The common denominator is a multiple of every denominator, so the
        // right factor is a whole quotient.
        const std::vector<TAvaldis*> fractions = MarkedFractions(expression);
        for (std::size_t i = 0; i < count && i < fractions.size(); ++i) {
            const int64_t d = DenominatorOf(*fractions[i]);
            // The zero test must stay in front, as it guards both the remainder and the division
            // after it.
            if (d == 0 || common->Value % d != 0 || factors[i] != common->Value / d)
                RefuseTyped(ErrCalculation, static_cast<int32_t>(i));
        }
    }
}

void TRuleLaienda::ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage,
                               const TRuleObject* object, int32_t /*inputMode*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    if (const TRuleLaiendaObject* common = CommonObject(object)) {
        for (TAvaldis* fraction : MarkedFractions(*expression)) {
            const int64_t factor = WholeQuotient(common->Value, DenominatorOf(*fraction));
            auto expanded = std::make_unique<TMurd>();
            // 3/4 over 12 has the factor 3 and becomes 9/12. The numerator alone is a box; the
            // denominator carries no constraint code because it has already been settled.
            expanded->AddChild(
                NumberNode(TSmartArv::CheckedMul(factor, IntegerValue(*fraction->GetNumerator())), CodeDigits));
            expanded->AddChild(NumberNode(common->Value));
            ReplaceNode(expression, fraction, std::move(expanded));
        }
        return;
    }

    TAvaldis* fraction = SingleFraction(*expression);
    // The factor is read again from the first stage's text, so this method repeats the readability
    // and sign checks and points its errors at box 0 of that stage.
    const std::string text = WithoutEmptyTemplates({TypedBox(firstStage, 0)})[0];
    if (ParseTyped(text) == nullptr)
        throw ERuleException(ErrFactorUnreadable, 0);
    int64_t factor = 0;
    if (!ReadWhole(text, factor) || factor <= 0)
        throw ERuleException(ErrFactorNotPositive, 0);
    auto expandedPart = [factor](const TAvaldis& part) {
        std::unique_ptr<TAvaldis> copy = part.Clone();
        TSmartArv value = copy->GetValue();
        value.MulInt64(factor);
        copy->SetValue(value);
        // The text is renewed after the value is set, so that the node shows the product and not
        // the number it was cloned from.
        copy->UpdateNumberText();
        copy->ConstraintCode = CodeDigits;
        return copy;
    };
    auto expanded = std::make_unique<TMurd>();
    expanded->AddChild(expandedPart(*fraction->GetNumerator()));
    expanded->AddChild(expandedPart(*fraction->GetDenominator()));
    // Just the fraction is replaced, so a mixed number keeps its whole part: {1{1/5}@2} goes on to
    // 1{2/10}, with 2 and 10 as boxes.
    ReplaceNode(expression, fraction, std::move(expanded));
}

void TRuleLaienda::CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                     int32_t inputMode, const TStrings& firstStage)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    ApplyStage2(copy, firstStage, object, inputMode);
    const TAvaldisRefs expected = copy->GetConstrained();
    const TStrings texts = WithoutEmptyTemplates(typed);
    auto box = [&](std::size_t i) { return static_cast<int32_t>(i); };

    // Here the boxes are numerators, one for each fraction, and the checks go from empty to
    // unreadable to not whole to wrong, each over all boxes before the next.
    if (CommonObject(object) != nullptr) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (TypedBox(texts, i).empty())
                RefuseTyped(ErrNumeratorEmpty, box(i));
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (ParseTyped(TypedBox(texts, i)) == nullptr)
                RefuseTyped(ErrNumeratorUnreadable, box(i));
        }
        std::vector<int64_t> values(expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!ReadWhole(TypedBox(texts, i), values[i]))
                RefuseTyped(ErrNumeratorNotInteger, box(i));
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (values[i] != IntegerValue(*expected[i]))
                RefuseTyped(ErrCalculation, box(i));
        }
        return;
    }

    // Numerator and denominator are read as boxes 0 and 1 below, so a row with fewer boxes has to
    // stop here.
    if (expected.size() < 2)
        throw EInternalError("the expanded fraction has no boxes");
    const std::string& numerator = TypedBox(texts, 0);
    const std::string& denominator = TypedBox(texts, 1);
    if (numerator.empty())
        RefuseTyped(ErrNumeratorEmpty, 0);
    if (denominator.empty())
        RefuseTyped(ErrDenominatorEmpty, 1);
    if (ParseTyped(numerator) == nullptr)
        RefuseTyped(ErrNumeratorUnreadable, 0);
    if (ParseTyped(denominator) == nullptr)
        RefuseTyped(ErrDenominatorUnreadable, 1);
    int64_t n = 0;
    int64_t d = 0;
    if (!ReadWhole(numerator, n))
        throw ERuleException(ErrNumeratorNotInteger);
    if (!ReadWhole(denominator, d))
        throw ERuleException(ErrDenominatorNotInteger);
    // Tested before the comparison, so that a zero denominator gets its own message instead of the
    // general one for a wrong calculation.
    if (d == 0)
        throw ERuleException(ErrDenominatorZero);
    // Both numbers must match exactly. For 2/5 expanded by 3 the answer is 6 and 15; the equal
    // fraction 4/10 is refused, because it does not use the factor chosen in the first stage.
    if (n != IntegerValue(*expected[0]) || d != IntegerValue(*expected[1]))
        throw ERuleException(ErrCalculation);
}

int32_t TRuleLaienda::StageCount(int32_t /*inputMode*/, const TRuleObject* /*object*/)
{
    // Both ways through the rule take a stage for the factors and a stage for the products, so
    // neither the mode nor the object changes the count.
    return 2;
}

}  // namespace kolvik
