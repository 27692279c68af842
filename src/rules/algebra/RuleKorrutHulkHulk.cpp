/*
 * Expands a product of two bracketed sums by multiplying each term of the first bracket by each
 * term of the second. Marks come either from FindSelections, which searches the tree, or from the
 * learner, whose choice CheckMarks accepts or refuses. CheckParamInput works out how many result
 * terms there can be, Apply builds those terms and puts the result in place of the marked factors,
 * and CheckTypedResult passes the learner's answer to the shared formula check. Apply relies on a
 * marking that satisfies CheckMarks and treats anything else as an internal error.
 */
#include "rules/algebra/RuleKorrutHulkHulk.h"

#include <limits>

#include "model/Arithmetic.h"
#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/MonomialRoutines.h"
#include "rules/algebra/PolynomialTimesMonomial.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

// Codes of KORRUT_HULK_HULK_ERRORS.
enum : int32_t {
    ErrNotOneProduct = 0,
    ErrNothingMarked = 1,
    ErrOtherParent = 2,
    ErrNotPolynomial = 3,
    ErrNotTwo = 4,
    ErrDivisor = 5,
    ErrLoneSign = 22,
    ErrSumWithoutBrackets = 23,
};

// These numbers index the same error table as the enum above, and no number occurs in both, so a
// new code must avoid both sets.
constexpr TFormulaCheckCodes TypedCodes = {
    .Unreadable = 7,
    .BracketsNeeded = 19,
    .SignMissing = 21,
    .NotEqual = 20,
    .BadSign = 18,
    .EmptySign = 17,
    .NotMonomial = 6,
    .SignInTermBox = 24,
    .NotNumber = 8,
    .BadExponent = 9,
    .MoreTerms = 15,
    .FewerTerms = 16,
    .WrongSign = 10,
    .WrongCoefficient = 11,
    .WrongVariables = 12,
    .StrayTerm = 13,
    .NothingTyped = 14,
};

bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// Looks at the node itself before its children, so an outer product wins over one nested inside
// it. A product with fewer than two usable brackets does not end the search, which goes on into
// its children.
TSelections FindTwoBrackets(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    if (node.Is<TKorJag>()) {
        TSelections found;
        // The flag holds until the next sign. In (a+b):(c+d)*(e+f) the first bracket is taken, ":"
        // rules out (c+d), and "*" lets (e+f) in as the second.
        bool multiply = true;
        for (const auto& child : container->Children()) {
            if (IsSign(child.get(), "*"))
                multiply = true;
            else if (IsSign(child.get(), ":"))
                multiply = false;
            else if (multiply && found.size() < 2 && IsBracketOfMonomials(child.get()))
                found.push_back({child->StartPos(), child->EndPos()});
        }
        if (found.size() == 2)
            return found;
    }
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        TSelections found = FindTwoBrackets(*child);
        if (!found.empty())
            return found;
    }
    return {};
}

}  // namespace

TSelections TRuleKorrutHulkHulk::FindSelections(TAvaldis& expression)
{
    return FindTwoBrackets(expression);
}

void TRuleKorrutHulkHulk::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs m = MarkedPartsToCheck(expression, ErrNothingMarked, ErrNotOneProduct);
    const TAvaldis* parent = m[0]->Parent();
    int brackets = 0;
    for (const TAvaldis* x : m) {
        if (x == nullptr)
            continue;
        // A marked sign is acceptable only if the node right after it is marked too; it does not
        // count as a bracket.
        if (x->Is<TMark>()) {
            if (!Contains(m, NextSibling(*x)))
                RefuseMarkAt(ErrLoneSign, *x);
            continue;
        }
        // Tested before the general bracket test, which would otherwise refuse the same part with
        // the less specific ErrNotPolynomial.
        if (IsSumOfMonomialsInBrackets(x, BaseVariant()))
            RefuseMarkAt(ErrSumWithoutBrackets, *x);
        if (!IsBracketOfMonomials(x))
            RefuseMarkAt(ErrNotPolynomial, *x);
        // The index is looked up in the parent of the first marked part, so the divisor test
        // covers parts found there; a bracket under another parent is refused by the comparison
        // below.
        const int at = parent != nullptr ? parent->IndexOfChild(x) : -1;
        if (at >= 0 && DividedAt(*parent, at))
            throw ERuleMarkException(ErrDivisor);
        ++brackets;
        if (x->Parent() != parent)
            RefuseMarkAt(ErrOtherParent, *x);
    }
    if (brackets != 2)
        throw ERuleMarkException(ErrNotTwo);
}

bool TRuleKorrutHulkHulk::CheckParamInput(TAvaldis& expression, int32_t inputMode,
                                          std::unique_ptr<TRuleObject>& object)
{
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline) {
        object = std::make_unique<TRuleKorrutHulkHulkObject>(-1, -1);
    } else if (inputMode == InputModeStruktuurne) {
        // Counts multiply because each term meets each term: (a+b)(c+d+e) gives 1*2*3 = 6 and the
        // parameter (1, 6). Factors that are not brackets leave the count alone.
        int64_t b = 1;
        for (const TAvaldis* part : MarkedFactorList(expression.GetSelected())) {
            if (IsBracketOfMonomials(part))
                b = TSmartArv::CheckedMul(b, BracketTermCount(part));
        }
        // The product is kept in 64 bits, so it has to be compared with the 32-bit limit before
        // the narrowing cast below.
        if (b > std::numeric_limits<int32_t>::max())
            throw EArithmException(EArithmException::Overflow, ArithmMessageText(67));
        object = std::make_unique<TRuleKorrutHulkHulkObject>(1, static_cast<int32_t>(b));
    }
    return true;
}

void TRuleKorrutHulkHulk::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs marked = expression->GetSelected();
    if (marked.empty() || marked[0] == nullptr)
        throw EInternalError("nothing is marked");
    bool whole = IsWholeProduct(marked);
    TAvaldisRefs list = MarkedFactorList(marked);
    if (list.empty())
        throw EInternalError("an empty product is marked");
    KeepLeadingSignOutside(inputMode, whole, list, marked);

    TSmartArv c = MarkedCoefficient(list, BaseVariant());
    const TAvaldis* first = nullptr;
    const TAvaldis* second = nullptr;
    // Takes the first two brackets in list order; this fixes the order of the result terms.
    for (const TAvaldis* x : list) {
        if (!IsBracketOfMonomials(x))
            continue;
        if (first == nullptr) {
            first = x;
        } else {
            second = x;
            break;
        }
    }
    if (second == nullptr)
        throw EInternalError("two brackets of monomials are not marked");

    TFormulaPlacement placement = FormulaPlacement(marked, whole, inputMode, FormulaCounts(object).A);
    // Has to come before the loops, because they multiply c into each term and a later change to
    // it would be lost.
    TakeLeadingSign(list, c, placement);

    TFormulaTerms terms;
    // Like terms are not collected here. With c = 2, (x+3)(x-4) yields 2x^{2}, -8x, 6x and -24, in
    // that order.
    for (const TAvaldis* t1 : first->GetChild(0)->GetChildren()) {
        if (t1 == nullptr)
            continue;
        const TSmartArv v1 = t1->Evaluate();
        const TVarPows p1 = TermVarPows(*t1, BaseVariant());
        for (const TAvaldis* t2 : second->GetChild(0)->GetChildren()) {
            if (t2 == nullptr)
                continue;
            TFormulaTerm term{t2->Evaluate(), TermVarPows(*t2, BaseVariant())};
            term.Value.Mul(v1);
            term.Value.Mul(c);
            // Multiplying powers adds their exponents: x^{2} from the first bracket and x^{3} from
            // the second give exponent 5.
            for (int i = 0; i < p1.Count(); ++i)
                term.Vars.AddExponent(p1.GetName(i), p1.GetExponent(i));
            terms.push_back(std::move(term));
        }
    }

    PlaceFormulaResult(expression, terms, placement);
}

void TRuleKorrutHulkHulk::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                           int32_t inputMode)
{
    const TFormulaCheck check{TypedCodes, &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
