/*
 * Finds, checks and prepares two brackets of monomials in one product for formulas that replace
 * them with a short sum. The search takes the formula's own test as a callback, while the marking
 * check is common and leaves it to the caller to decide whether the pair fits. Preparation then
 * splits the marked factors into the two brackets and a numeric coefficient, from which a formula
 * can build its result terms. The brackets are handed around as plain pointers into the
 * expression, so they must be used before the tree is changed.
 */
#include "rules/algebra/BracketPairFormula.h"

#include "rules/MonomialRoutines.h"
#include "rules/algebra/PolynomialTimesMonomial.h"
#include "rules/Rule.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

TSelections FindBracketPair(const TAvaldis& node, const TBracketPairTest& test)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    if (node.Is<TKorJag>()) {
        const TAvaldisRefs children = node.GetChildren();
        // Writing i + 1 < size keeps an empty list from wrapping around, as size() - 1 would.
        for (std::size_t i = 0; i + 1 < children.size(); ++i) {
            if (!IsBracketOfMonomials(children[i]))
                continue;
            for (std::size_t c = i + 1; c < children.size(); ++c) {
                // The test gets the brackets in written order only, so a formula that accepts
                // either order must try both itself.
                if (IsBracketOfMonomials(children[c]) && test(*children[i], *children[c]))
                    return {TSelection{children[i]->StartPos(), children[i]->EndPos()},
                            TSelection{children[c]->StartPos(), children[c]->EndPos()}};
            }
        }
    }
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        TSelections found = FindBracketPair(*child, test);
        if (!found.empty())
            return found;
    }
    return {};
}

TBracketPair CheckBracketPairMarks(TAvaldis& expression, const TBracketPairMarkCodes& codes)
{
    TAvaldisRefs m = expression.GetSelected();
    if (m.empty())
        throw ERuleMarkException(codes.NothingMarked);
    // Marking the whole product counts as marking each of its factors.
    if (m.size() == 1 && m[0]->Is<TKorJag>())
        m = m[0]->GetChildren();
    if (m.size() < 2)
        throw ERuleMarkException(codes.TooFew);
    const TAvaldis* product = m[0]->Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        RefuseMarkAt(codes.NotInProduct, *m[0]);

    TBracketPair pair;
    int count = 0;
    // The order of the checks decides which error is seen: a part that is both unsuitable and from
    // another product is reported as unsuitable, because the parent is compared last.
    for (const TAvaldis* part : m) {
        if (part == nullptr)
            continue;
        if (part->Is<TMark>() && !Contains(m, NextSibling(*part)))
            RefuseMarkAt(codes.LoneSign, *part);
        // A third bracket is counted but not stored, so the loop can still report a more exact
        // error before the total is refused below.
        if (IsBracketOfMonomials(part)) {
            ++count;
            if (count == 1)
                pair.First = part;
            else if (count == 2)
                pair.Second = part;
        } else if (IsSumOfMonomialsInBrackets(part, BaseVariant())) {
            RefuseMarkAt(codes.SumWithoutBrackets, *part);
        } else if (!part->Is<TMark>()) {
            RefuseMarkAt(codes.Unsuitable, *part);
        }
        if (part->Parent() != product)
            RefuseMarkAt(codes.OtherProduct, *part);
    }
    if (count != 2)
        throw ERuleMarkException(codes.NotTwoBrackets);
    return pair;
}

bool IsDivisorBracket(const TAvaldis& bracket)
{
    const TAvaldis* parent = bracket.Parent();
    return parent != nullptr && parent->Is<TKorJag>() && DividedAt(*parent, parent->IndexOfChild(&bracket));
}

TAvaldisRefs BracketTerms(const TAvaldis& bracket)
{
    // A bracket around a single monomial holds no sum and gives an empty list, which
    // PrepareBracketPair treats as a failure.
    const TAvaldis* inner = bracket.Is<TSulgavaldis>() && bracket.ChildCount() == 1 ? bracket.GetChild(0) : nullptr;
    if (inner == nullptr || !inner->Is<TSumVah>())
        return {};
    return inner->GetChildren();
}

TBracketPairResult PrepareBracketPair(TAvaldis& expression, int32_t inputMode, const TRuleObject* object)
{
    TAvaldisRefs marked = expression.GetSelected();
    if (marked.empty() || marked[0] == nullptr)
        throw EInternalError("nothing is marked");
    // Taken from the marks as the learner made them, before KeepLeadingSignOutside is handed the
    // lists.
    bool whole = IsWholeProduct(marked);
    TAvaldisRefs list = MarkedFactorList(marked);
    if (list.empty())
        throw EInternalError("an empty product is marked");
    KeepLeadingSignOutside(inputMode, whole, list, marked);

    TBracketPairResult result;
    result.Coefficient = MarkedCoefficient(list, BaseVariant());
    for (const TAvaldis* x : list) {
        if (!IsBracketOfMonomials(x))
            continue;
        if (result.P == nullptr) {
            result.P = x;
        } else {
            result.Q = x;
            break;
        }
    }
    // Q is filled only after P, so a null Q also covers a missing P and stops the test before
    // either is dereferenced.
    if (result.Q == nullptr || BracketTerms(*result.P).empty() || BracketTerms(*result.Q).empty())
        throw EInternalError("two brackets of monomials are not marked");
    result.Placement = FormulaPlacement(marked, whole, inputMode, FormulaCounts(object).A);
    // Comes last because it works on both the coefficient and the placement, which must exist by
    // then.
    TakeLeadingSign(list, result.Coefficient, result.Placement);
    return result;
}

TFormulaTerm BracketPairTerm(const TSmartArv& coefficient, const TAvaldis& base, const TAvaldis& partner,
                             int64_t power)
{
    TFormulaTerm term{coefficient, TVarPows()};
    term.Value.Mul(base.Evaluate());
    term.Value.Mul(partner.Evaluate());
    // Only the base's variables are used, so power must account for the partner's too. With
    // coefficient 1, base 2x, partner 4x^{2} and power 3 the value is 2 * 4 = 8 and the term
    // 8x^{3}.
    AddScaledPowers(TermVarPows(base, BaseVariant()), power, term.Vars);
    return term;
}

}  // namespace kolvik
