/*
 * Finds, checks and multiplies out one bracket of monomials with the monomial factors beside it in
 * the same product. The search, the mark check and the result share one reading of operators: the
 * nearest "*" or ":" to the left of a factor decides, and with neither the factor multiplies. The
 * variant passed in decides what counts as a monomial. The result step raises internal errors for
 * marks it cannot use, while the mark check gives each wrong marking its own code, so the check
 * belongs before it.
 */
#include "rules/algebra/PolynomialTimesMonomial.h"

#include <string>

#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/Rule.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// Marks are ruled out first, so an operator between factors is not tested as a monomial; a null
// child simply fails.
bool IsFactorMonomial(const TAvaldis* node, const TMonomialVariant& variant)
{
    return node != nullptr && !node->Is<TMark>() && IsVariantMonomial(node, variant);
}

}  // namespace

// Walks left from the child before at, passing over "+", "-" and other factors until an operator
// decides. With the children a, ":", b and a bracket, the bracket is divided, because no "*"
// stands between it and the ":". With no operator in front, or at 0, the result is false.
bool DividedAt(const TAvaldis& parent, int at)
{
    for (int i = at - 1; i >= 0; --i) {
        const TAvaldis* child = parent.GetChild(i);
        if (IsSign(child, "*"))
            return false;
        if (IsSign(child, ":"))
            return true;
    }
    return false;
}

// Only the code for a monomial inside its own brackets depends on the caller;
// CheckMonomialTimesBracketMarks tests that it is not negative before refusing with it.
TBracketMarkCodes MonomialBracketMarkCodes(bool ownBrackets)
{
    return {
        .NotOneProduct = 0,
        .NothingMarked = 1,
        .OtherParent = 2,
        .NeitherKind = 3,
        .SecondBracket = 4,
        .BracketMissing = 5,
        .MonomialMissing = 6,
        .BracketDivisor = 7,
        .LoneSign = 24,
        .SumWithoutBrackets = 25,
        .MonomialInBrackets = ownBrackets ? 27 : -1,
    };
}

TFormulaCheckCodes MonomialBracketTypedCodes(bool counts)
{
    return {
        .Unreadable = 12,
        .BracketsNeeded = 21,
        .SignMissing = 23,
        .NotEqual = 22,
        .BadSign = 9,
        .EmptySign = 8,
        .NotMonomial = 11,
        .SignInTermBox = 26,
        .NotNumber = 17,
        .BadExponent = counts ? 18 : -1,
        .MoreTerms = 13,
        .FewerTerms = counts ? 14 : -1,
        .WrongSign = 10,
        .WrongCoefficient = 15,
        .WrongVariables = 16,
        .StrayTerm = 20,
        .NothingTyped = 19,
    };
}

TAvaldisRefs MarkedPartsToCheck(TAvaldis& expression, int32_t nothingMarked, int32_t notOneProduct)
{
    TAvaldisRefs m = expression.GetSelected();
    if (m.empty())
        throw ERuleMarkException(nothingMarked);
    // Tested before the product is unfolded: once its children replace the list, the extra marked
    // node would be lost from sight.
    if (m.size() > 1 && m[0]->Is<TKorJag>())
        RefuseMarkAt(notOneProduct, *m[1]);
    if (m[0]->Is<TKorJag>()) {
        m = m[0]->GetChildren();
        if (m.empty())
            throw ERuleMarkException(nothingMarked);
    }
    return m;
}

TAvaldisRefs MarkedFactorList(const TAvaldisRefs& marked)
{
    return IsWholeProduct(marked) ? marked[0]->GetChildren() : marked;
}

// Goes over a product's children twice: first to learn whether the needed kinds are present, then
// to gather the spans. A product that fails does not end the search, since one nested inside it
// may still qualify.
TSelections FindMonomialTimesBracket(const TAvaldis& node, const TMonomialVariant& variant, bool divisorRequired)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    if (node.Is<TKorJag>()) {
        bool multiply = true;
        bool monomial = false;
        bool divisor = false;
        bool bracket = false;
        for (const auto& child : container->Children()) {
            if (IsSign(child.get(), "*"))
                multiply = true;
            else if (IsSign(child.get(), ":"))
                multiply = false;
            if (IsFactorMonomial(child.get(), variant)) {
                monomial = true;
                // Set only by a monomial after ":", so with divisorRequired this flag alone also
                // proves that a monomial is there. In 6(x+y):3 the 6 leaves it false and the 3
                // sets it.
                divisor = divisor || !multiply;
            } else if (multiply && IsBracketOfMonomials(child.get(), variant)) {
                bracket = true;
            }
        }
        if (bracket && (divisorRequired ? divisor : monomial)) {
            TSelections found;
            // The first pass leaves multiply as the last operator set it; without this reset a
            // product ending in ":3" would start the second pass as divided.
            multiply = true;
            bool bracketTaken = false;
            for (const auto& child : container->Children()) {
                if (IsSign(child.get(), "*"))
                    multiply = true;
                else if (IsSign(child.get(), ":"))
                    multiply = false;
                // Monomials are taken on either side of the bracket and after either operator, but
                // just the first multiplying bracket: a(x+1)(x+2) gives the spans of a and (x+1).
                const bool takeBracket = !bracketTaken && multiply && IsBracketOfMonomials(child.get(), variant);
                if (IsFactorMonomial(child.get(), variant) || takeBracket)
                    found.push_back({child->StartPos(), child->EndPos()});
                bracketTaken = bracketTaken || takeBracket;
            }
            return found;
        }
    }
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        TSelections found = FindMonomialTimesBracket(*child, variant, divisorRequired);
        if (!found.empty())
            return found;
    }
    return {};
}

void CheckMonomialTimesBracketMarks(TAvaldis& expression, const TMonomialVariant& variant,
                                    const TBracketMarkCodes& codes)
{
    const TAvaldisRefs m = MarkedPartsToCheck(expression, codes.NothingMarked, codes.NotOneProduct);
    const TAvaldis* parent = m[0]->Parent();
    const TAvaldis* bracket = nullptr;
    int bracketAt = -1;
    bool monomial = false;
    for (const TAvaldis* x : m) {
        if (x == nullptr)
            continue;
        if (x->Is<TMark>()) {
            // A marked sign or operator needs its right neighbour marked too; it then skips the
            // kind and parent tests.
            if (!Contains(m, NextSibling(*x)))
                RefuseMarkAt(codes.LoneSign, *x);
            continue;
        }
        // Comes ahead of the kind tests so that a bare sum is refused with its own code.
        if (IsSumOfMonomialsInBrackets(x, variant))
            RefuseMarkAt(codes.SumWithoutBrackets, *x);
        const bool isBracket = IsBracketOfMonomials(x, variant);
        // A node that passes both tests counts as the bracket, so one node cannot serve as bracket
        // and monomial at once.
        const bool isMonomial = !isBracket && IsVariantMonomial(x, variant);
        if (!isBracket && !isMonomial)
            RefuseMarkAt(codes.NeitherKind, *x);
        if (isBracket) {
            if (bracket != nullptr)
                RefuseMarkAt(codes.SecondBracket, *x);
            bracket = x;
            bracketAt = x->Parent() != nullptr ? x->Parent()->IndexOfChild(x) : -1;
        }
        if (isMonomial) {
            if (codes.MonomialInBrackets >= 0 && x->Parent() != nullptr && x->Parent()->Is<TSulgavaldis>())
                RefuseMarkAt(codes.MonomialInBrackets, *x);
            monomial = true;
        }
        // Parts that get past this share the first one's parent, which is why bracketAt can be
        // used as an index into parent after the loop.
        if (x->Parent() != parent)
            RefuseMarkAt(codes.OtherParent, *x);
    }
    // Stands before the test for a missing monomial, so a bracket marked alone after ":" is
    // reported as a divisor.
    if (bracket != nullptr && parent != nullptr && bracketAt >= 0 && DividedAt(*parent, bracketAt))
        throw ERuleMarkException(codes.BracketDivisor);
    if (bracket == nullptr)
        throw ERuleMarkException(codes.BracketMissing);
    if (!monomial)
        throw ERuleMarkException(codes.MonomialMissing);
}

void ApplyMonomialTimesBracket(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, int32_t slots,
                               bool exponentBoxes, const TMonomialVariant& variant)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs marked = expression->GetSelected();
    if (marked.empty() || marked[0] == nullptr)
        throw EInternalError("nothing is marked");
    const bool whole = IsWholeProduct(marked);
    const TAvaldisRefs list = MarkedFactorList(marked);
    if (list.empty())
        throw EInternalError("an empty product is marked");

    TSmartArv c = MarkedCoefficient(list, variant);
    const TVarPows v = MarkedVarPows(list, variant);

    const TAvaldis* polynomial = nullptr;
    bool multiply = true;
    for (const TAvaldis* x : list) {
        if (IsSign(x, "*"))
            multiply = true;
        else if (IsSign(x, ":"))
            multiply = false;
        else if (IsBracketOfMonomials(x, variant)) {
            // Stopping here keeps multiply as it applies to the bracket; a later ":" in the list
            // must not change it.
            polynomial = x;
            break;
        }
    }
    if (polynomial == nullptr)
        throw EInternalError("no bracket of monomials is marked");

    TFormulaPlacement placement = FormulaPlacement(marked, whole, inputMode, slots);
    placement.ExponentBoxes = exponentBoxes;
    // Runs before the terms are built, so that any change it makes to c reaches each of them.
    TakeLeadingSign(list, c, placement);

    TFormulaTerms terms;
    // Child 0 of the bracket is the sum inside it. Marking 2x and (3x+4) gives c = 2 and x with
    // exponent 1, so 3x becomes 6 with x squared, and 4 becomes 8 with x.
    for (const TAvaldis* t : polynomial->GetChild(0)->GetChildren()) {
        if (t == nullptr)
            continue;
        TFormulaTerm term{t->Evaluate(), TermVarPows(*t, variant)};
        if (multiply)
            term.Value.Mul(c);
        else
            term.Value.Divide(c);
        for (int i = 0; i < v.Count(); ++i) {
            if (multiply)
                term.Vars.AddExponent(v.GetName(i), v.GetExponent(i));
            else
                term.Vars.SubtractExponent(v.GetName(i), v.GetExponent(i));
        }
        terms.push_back(std::move(term));
    }

    // Comes last because list and polynomial point into the tree whose marked parts are replaced
    // here, while the terms hold values of their own.
    PlaceFormulaResult(expression, terms, placement);
}

}  // namespace kolvik
