/*
 * Multiplies a marked power of a two-term bracket out into its binomial expansion, for whatever
 * exponent the rule object holds. One recognizer, IsBinomialPower, serves the search for a
 * suggestion, the check of the marks and the rewriting, so the three agree on what counts as a
 * suitable power. Apply separates the marked power from the other marked factors, gathers those
 * into a coefficient, builds the terms in order and hands them to the shared formula placement. It
 * raises internal errors where CheckMarks raises errors for the learner, so the marks should have
 * been checked before it runs. Typed answers go to the shared formula checker with this rule's
 * codes.
 */
#include "rules/algebra/BinomialPowerRule.h"

#include "model/Arithmetic.h"
#include "model/VarPows.h"
#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

// Codes of SUMMA_RUUT_ERRORS and SUMMA_KUUP_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotBinomialPower = 1,
    ErrMoreThanOne = 2,
    ErrLoneSign = 19,
};

// Together with the enum above these use each number from 0 to 20 once, so a new code must not
// reuse one. The initializers follow the order of the struct's fields, not of the numbers, as
// designated initializers require.
constexpr TFormulaCheckCodes TypedCodes = {
    .Unreadable = 3,
    .BracketsNeeded = 4,
    .SignMissing = 5,
    .NotEqual = 6,
    .BadSign = 8,
    .EmptySign = 7,
    .NotMonomial = 9,
    .SignInTermBox = 20,
    .NotNumber = 10,
    .BadExponent = 11,
    .MoreTerms = 17,
    .FewerTerms = 18,
    .WrongSign = 12,
    .WrongCoefficient = 13,
    .WrongVariables = 14,
    .StrayTerm = 15,
    .NothingTyped = 16,
};

// The power itself of a binomial power written with its sign.
const TAvaldis* PowerOf(const TAvaldis* node)
{
    // Each pass steps over one sign; a product without exactly two children gives null.
    while (node != nullptr && node->Is<TKorJag>())
        node = node->ChildCount() == 2 ? node->GetChild(1) : nullptr;
    return node;
}

TSelections FindBinomialPower(const TAvaldis& node, int32_t n)
{
    // The node is tested before its children, so a power written with its sign is found as the
    // whole product and the span includes the sign.
    if (TBinomialPowerRule::IsBinomialPower(&node, n))
        return {TSelection{node.StartPos(), node.EndPos()}};
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        TSelections found = FindBinomialPower(*child, n);
        if (!found.empty())
            return found;
    }
    return {};
}

int64_t Binomial(int32_t n, int32_t k)
{
    int64_t c = 1;
    // After step i, c equals the binomial coefficient of n - k + i over i, so each division is
    // exact. For n = 3, k = 2 it goes 1, then 1 * 2 / 1 = 2, then 2 * 3 / 2 = 3. The
    // multiplication must come before the division.
    for (int32_t i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

}  // namespace

bool TBinomialPowerRule::IsBinomialPower(const TAvaldis* node, int32_t n)
{
    if (node == nullptr)
        return false;
    if (node->Is<TAste>()) {
        if (node->ChildCount() != 2)
            return false;
        const TAvaldis* exponent = node->GetExponent();
        const TAvaldis* base = node->GetBase();
        // The integer test comes first, so Evaluate runs only on an exponent that passed it.
        if (!IsTaisarv(exponent) || exponent->Evaluate().CompareInt64(n) != 0)
            return false;
        return IsBracketOfMonomials(base) && BracketTermCount(base) == 2;
    }
    // The recursion also accepts a signed power inside another signed product; PowerOf unwraps the
    // same nesting.
    return node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0) != nullptr
        && node->GetChild(0)->Is<TMark>() && IsBinomialPower(node->GetChild(1), n);
}

TSelections TBinomialPowerRule::FindSelections(TAvaldis& expression)
{
    return FindBinomialPower(expression, n_);
}

void TBinomialPowerRule::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs m = expression.GetSelected();
    if (m.empty())
        throw ERuleMarkException(ErrNothingMarked);
    // Two marks are acceptable only as a sign directly followed by its power; a sign whose next
    // sibling is not the second mark is refused at the sign itself.
    if (m.size() == 2 && m[0]->Is<TMark>()) {
        if (NextSibling(*m[0]) != m[1])
            RefuseMarkAt(ErrLoneSign, *m[0]);
        if (IsBinomialPower(m[1], n_))
            return;
        RefuseMarkAt(ErrNotBinomialPower, *m[1]);
    }
    // With three or more parts the third is pointed at, since the first two could still be a sign
    // and its power; with two it is the second.
    if (m.size() > 1)
        RefuseMarkAt(ErrMoreThanOne, *m[m.size() > 2 ? 2 : 1]);
    if (!IsBinomialPower(m[0], n_))
        RefuseMarkAt(ErrNotBinomialPower, *m[0]);
}

bool TBinomialPowerRule::CheckParamInput(TAvaldis&, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    // Any other mode leaves the object as it was. For the square, mode 1 gives (1, 3).
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline)
        object = MakeCounts(-1, -1);
    else if (inputMode == InputModeStruktuurne)
        object = MakeCounts(1, n_ + 1);
    return true;
}

void TBinomialPowerRule::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs marked = expression->GetSelected();
    if (marked.empty() || marked[0] == nullptr)
        throw EInternalError("nothing is marked");
    TAvaldis* parent = marked[0]->Parent();
    bool whole = false;
    // From here list holds the factors to compute with and marked the parts to be replaced. They
    // differ when one whole product is marked, as list then holds its children.
    TAvaldisRefs list = marked;
    if (marked.size() == 1 && marked[0]->Is<TKorJag>()) {
        list = marked[0]->GetChildren();
        whole = true;
    } else if (marked.size() == 1 && marked[0]->Is<TAste>()) {
        whole = parent == nullptr || !parent->Is<TKorJag>();
    }
    if (list.empty())
        throw EInternalError("an empty product is marked");
    if (list.size() > 1 && !whole && list[0]->Is<TMark>()
        && (list[0]->GetSign() == "*" || list[0]->GetSign() == ":")) {
        // The operator marked with the power stays in front of the result:
        // a:(x+1)^{2} becomes a:(x^{2}+2x+1).
        list.erase(list.begin());
        marked = list;
    }
    KeepLeadingSignOutside(inputMode, whole, list, marked);

    TMonomialVariant variant = BaseMonomialVariant();
    const int32_t n = n_;
    // Identifies the power among the factors, so that k is gathered from the others. The lambda
    // copies n and does not depend on this.
    variant.SkipFactor = [n](const TAvaldis& factor) { return IsBinomialPower(&factor, n); };
    TSmartArv k = MarkedCoefficient(list, variant);

    const TAvaldis* power = nullptr;
    for (const TAvaldis* x : list) {
        if (IsBinomialPower(x, n_)) {
            power = PowerOf(x);
            break;
        }
    }
    if (power == nullptr)
        throw EInternalError("no power of a binomial is marked");

    TFormulaPlacement placement = FormulaPlacement(marked, whole, inputMode, FormulaCounts(object).A);
    // This must precede the loop below, because every term is multiplied by k and would otherwise
    // use the value from before the sign was handled.
    TakeLeadingSign(list, k, placement);

    // IsBinomialPower has established that the base is a bracket with two terms, which is why the
    // children are read without checks.
    const TAvaldis* sum = power->GetBase()->GetChild(0);
    const TAvaldis* a = sum->GetChild(0);
    const TAvaldis* b = sum->GetChild(1);
    const TSmartArv valueA = a->Evaluate();
    const TSmartArv valueB = b->Evaluate();
    const TVarPows varsA = TermVarPows(*a, BaseVariant());
    const TVarPows varsB = TermVarPows(*b, BaseVariant());

    TFormulaTerms terms;
    // The power of a falls from n to 0 while that of b rises. For (2x+3)^{2} with k = 1 the values
    // are 1 * 2 * 2 = 4, 2 * 2 * 3 = 12 and 1 * 3 * 3 = 9, giving 4x^{2}, 12x and 9. The loop adds
    // no alternating sign, so a difference depends on valueB being negative.
    for (int32_t i = 0; i <= n_; ++i) {
        const int32_t p = n_ - i;
        const int32_t q = i;
        TFormulaTerm term{TSmartArv::CreateFromInt64(Binomial(n_, i)), TVarPows()};
        term.Value.Mul(k);
        for (int32_t j = 0; j < p; ++j)
            term.Value.Mul(valueA);
        for (int32_t j = 0; j < q; ++j)
            term.Value.Mul(valueB);
        AddScaledPowers(varsA, p, term.Vars);
        AddScaledPowers(varsB, q, term.Vars);
        terms.push_back(std::move(term));
    }

    PlaceFormulaResult(expression, terms, placement);
}

void TBinomialPowerRule::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                          int32_t inputMode)
{
    const TFormulaCheck check{TypedCodes, &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
