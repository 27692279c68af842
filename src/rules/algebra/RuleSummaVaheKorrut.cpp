/*
 * Rewrites a marked product of two two-term brackets, where one pair of terms is equal and the
 * other opposite, as the two products of the paired terms. IsSumAndDifference holds the pairing
 * test; the search and CheckMarks both use it, so what is offered and what is accepted agree.
 * Apply works on the brackets that PrepareBracketPair returns and pairs the terms again before
 * multiplying. The typed answer goes to the shared formula check with this rule's own codes.
 */
#include "rules/algebra/RuleSummaVaheKorrut.h"

#include <utility>

#include "rules/algebra/BracketPairFormula.h"
#include "rules/Equality.h"
#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

// Codes of SUMMA_VAHE_KORRUT_ERRORS.
constexpr TBracketPairMarkCodes MarkCodes = {
    .NothingMarked = 0,
    .TooFew = 1,
    .NotInProduct = 2,
    .OtherProduct = 3,
    .LoneSign = 4,
    .Unsuitable = 5,
    .NotTwoBrackets = 6,
    .SumWithoutBrackets = 25,
};
enum : int32_t {
    ErrNotBinomial = 7,
    ErrNotSumAndDifference = 8,
};

// Designated initializers must follow the order of the fields, so the codes do not run in sequence
// here: 14 stands before 13, and 26 before 16.
constexpr TFormulaCheckCodes TypedCodes = {
    .Unreadable = 9,
    .BracketsNeeded = 10,
    .SignMissing = 11,
    .NotEqual = 12,
    .BadSign = 14,
    .EmptySign = 13,
    .NotMonomial = 15,
    .SignInTermBox = 26,
    .NotNumber = 16,
    .BadExponent = 17,
    .MoreTerms = 23,
    .FewerTerms = 24,
    .WrongSign = 18,
    .WrongCoefficient = 19,
    .WrongVariables = 20,
    .StrayTerm = 21,
    .NothingTyped = 22,
};

}  // namespace

bool TRuleSummaVaheKorrut::IsSumAndDifference(const TAvaldis& p, const TAvaldis& q) const
{
    const TAvaldisRefs ps = BracketTerms(p);
    const TAvaldisRefs qs = BracketTerms(q);
    // The size tests also protect the indexing of ps and qs below, which reads exactly two terms
    // of each.
    if (ps.size() != 2 || qs.size() != 2 || IsDivisorBracket(p) || IsDivisorBracket(q))
        return false;
    auto equal = [&](const TAvaldis* a, const TAvaldis* b) { return ExpressionsEqual(*a, *b, Problem); };
    auto opposite = [&](const TAvaldis* a, const TAvaldis* b) { return ExpressionsOpposite(*a, *b, Problem); };
    // Each case picks the equal pair and requires the two remaining terms to be opposite. For
    // (a+b)(a-b) the first case holds; for (a+b)(b-a) the third does, since b equals b and a is
    // opposite to -a.
    return (equal(ps[0], qs[0]) && opposite(ps[1], qs[1])) || (equal(ps[0], qs[1]) && opposite(ps[1], qs[0]))
        || (equal(ps[1], qs[0]) && opposite(ps[0], qs[1])) || (equal(ps[1], qs[1]) && opposite(ps[0], qs[0]));
}

TSelections TRuleSummaVaheKorrut::FindSelections(TAvaldis& expression)
{
    return FindBracketPair(expression,
                           [this](const TAvaldis& p, const TAvaldis& q) { return IsSumAndDifference(p, q); });
}

void TRuleSummaVaheKorrut::CheckMarks(TAvaldis& expression)
{
    const TBracketPair pair = CheckBracketPairMarks(expression, MarkCodes);
    // IsSumAndDifference would also fail on a wrong term count, but testing the counts first lets
    // the refusal point at the bracket concerned.
    if (BracketTermCount(pair.First) != 2)
        RefuseMarkAt(ErrNotBinomial, *pair.First);
    if (BracketTermCount(pair.Second) != 2)
        RefuseMarkAt(ErrNotBinomial, *pair.Second);
    if (!IsSumAndDifference(*pair.First, *pair.Second))
        throw ERuleMarkException(ErrNotSumAndDifference);
}

bool TRuleSummaVaheKorrut::CheckParamInput(TAvaldis&, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    MakeBracketPairParameter<TRuleSummaVaheKorrutObject>(inputMode, object);
    return true;
}

void TRuleSummaVaheKorrut::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TBracketPairResult marked = PrepareBracketPair(*expression, inputMode, object);
    const TAvaldisRefs p = BracketTerms(*marked.P);
    TAvaldisRefs q = BracketTerms(*marked.Q);
    if (p.size() != 2 || q.size() != 2)
        throw EInternalError("the brackets do not hold two terms each");
    // q[0] becomes the partner of p[0], q[1] that of p[1].
    if ((ExpressionsEqual(*p[0], *q[1], Problem) && ExpressionsOpposite(*p[1], *q[0], Problem))
        || (ExpressionsEqual(*p[1], *q[0], Problem) && ExpressionsOpposite(*p[0], *q[1], Problem)))
        std::swap(q[0], q[1]);

    // With q aligned, each result term is p[k] times q[k]. For (a+b)(b-a) the swap turns q into
    // -a, b, so the products are those of a with -a and of b with b. The marked coefficient goes
    // into both terms.
    TFormulaTerms terms;
    for (std::size_t k = 0; k < 2; ++k)
        terms.push_back(BracketPairTerm(marked.Coefficient, *p[k], *q[k], 2));
    PlaceFormulaResult(expression, terms, marked.Placement);
}

void TRuleSummaVaheKorrut::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                            int32_t inputMode)
{
    const TFormulaCheck check{TypedCodes, &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
