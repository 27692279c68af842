/*
 * Replaces the product of a two-term bracket and a matching three-term bracket by a sum or
 * difference of two cubes. FindSelections and CheckMarks share IsCubeFormulaProduct, so a proposed
 * pair and a marked pair meet the same condition. Apply repeats the matching because it also needs
 * to know which trinomial terms are the squares, then pairs each binomial term with its square.
 * The result is placed, and typed answers are checked, by the shared formula routines.
 */
#include "rules/algebra/RuleKorrutKuupSumma.h"

#include <array>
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

// Codes of KORRUT_KUUP_SUMMA_ERRORS.
constexpr TBracketPairMarkCodes MarkCodes = {
    .NothingMarked = 0,
    .TooFew = 1,
    .NotInProduct = 2,
    .OtherProduct = 3,
    .LoneSign = 4,
    .Unsuitable = 5,
    .NotTwoBrackets = 6,
    .SumWithoutBrackets = 26,
};
// Together with the two code tables these values index one error table; the three sets do not
// overlap.
enum : int32_t {
    ErrNoBinomial = 7,
    ErrNoTrinomial = 8,
    ErrNotCubeFormula = 9,
};

constexpr TFormulaCheckCodes TypedCodes = {
    .Unreadable = 10,
    .BracketsNeeded = 11,
    .SignMissing = 12,
    .NotEqual = 13,
    .BadSign = 15,
    .EmptySign = 14,
    .NotMonomial = 16,
    .SignInTermBox = 27,
    .NotNumber = 17,
    .BadExponent = 18,
    .MoreTerms = 24,
    .FewerTerms = 25,
    .WrongSign = 19,
    .WrongCoefficient = 20,
    .WrongVariables = 21,
    .StrayTerm = 22,
    .NothingTyped = 23,
};

// Which terms of the trinomial are x^{2} (I), y^{2} (J) and -xy (K).
struct TTriple {
    std::size_t I, J, K;
};

}  // namespace

// Accepts the brackets in either order, but exactly one must have two terms and the other three.
// Signs belong to the terms: in (a-b)(b^{2}+ab+a^{2}), x is a and y is -b, so the opposite of xy
// is ab. The squares then sit at indices 2 and 0 and the triple {2, 0, 1} matches.
bool TRuleKorrutKuupSumma::IsCubeFormulaProduct(const TAvaldis& p, const TAvaldis& q) const
{
    const TAvaldisRefs ps = BracketTerms(p);
    const TAvaldisRefs qs = BracketTerms(q);
    const bool pBinomial = ps.size() == 2 && qs.size() == 3;
    if (!pBinomial && !(ps.size() == 3 && qs.size() == 2))
        return false;
    if (IsDivisorBracket(p) || IsDivisorBracket(q))
        return false;
    const TAvaldisRefs& xy = pBinomial ? ps : qs;
    const TAvaldisRefs& t = pBinomial ? qs : ps;
    // All six orders of three terms are listed, with the usual x^{2}, -xy, y^{2} first.
    static constexpr std::array<TTriple, 6> triples = {
        {{0, 2, 1}, {1, 2, 0}, {2, 0, 1}, {0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};
    for (const TTriple& c : triples) {
        if (ProductEquals(*xy[0], *xy[0], *t[c.I], Problem) && ProductEquals(*xy[1], *xy[1], *t[c.J], Problem)
            && ProductOpposite(*xy[0], *xy[1], *t[c.K], Problem))
            return true;
    }
    return false;
}

TSelections TRuleKorrutKuupSumma::FindSelections(TAvaldis& expression)
{
    return FindBracketPair(expression,
                           [this](const TAvaldis& p, const TAvaldis& q) { return IsCubeFormulaProduct(p, q); });
}

void TRuleKorrutKuupSumma::CheckMarks(TAvaldis& expression)
{
    const TBracketPair pair = CheckBracketPairMarks(expression, MarkCodes);
    const int32_t first = BracketTermCount(pair.First);
    const int32_t second = BracketTermCount(pair.Second);
    // With at least one count of 2 and at least one of 3 required, passing both tests means
    // exactly one bracket of each size. Two three-term brackets fail here; two two-term brackets
    // fail at the next test.
    if (first != 2 && second != 2)
        RefuseMarkAt(ErrNoBinomial, *pair.First);
    if (first != 3 && second != 3)
        RefuseMarkAt(ErrNoTrinomial, *pair.Second);
    if (!IsCubeFormulaProduct(*pair.First, *pair.Second))
        throw ERuleMarkException(ErrNotCubeFormula);
}

bool TRuleKorrutKuupSumma::CheckParamInput(TAvaldis&, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    MakeBracketPairParameter<TRuleKorrutKuupSummaObject>(inputMode, object);
    return true;
}

void TRuleKorrutKuupSumma::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TBracketPairResult marked = PrepareBracketPair(*expression, inputMode, object);
    const bool firstBinomial = BracketTerms(*marked.P).size() == 2;
    const TAvaldisRefs xy = BracketTerms(firstBinomial ? *marked.P : *marked.Q);
    const TAvaldisRefs t = BracketTerms(firstBinomial ? *marked.Q : *marked.P);
    // IsCubeFormulaProduct ensures these sizes for an accepted marking, and the index lookups
    // below depend on them.
    if (xy.size() != 2 || t.size() != 3)
        throw EInternalError("the brackets do not hold two and three terms");

    // The terms of the trinomial equal to x^{2} (p) and to y^{2} (q).
    auto fits = [&](std::size_t i, std::size_t j, std::size_t k) {
        // These are the same three tests as in IsCubeFormulaProduct. The two must stay in step, or
        // a marking accepted there could find no match here.
        return ProductEquals(*xy[0], *xy[0], *t[i], Problem) && ProductEquals(*xy[1], *xy[1], *t[j], Problem)
            && ProductOpposite(*xy[0], *xy[1], *t[k], Problem);
    };
    // The starting values stand for the order x^{2}, -xy, y^{2}, which is why the list below has
    // five triples instead of six. They also remain if nothing matches, so this step depends on
    // the formula having been verified beforehand.
    std::size_t p = 0;
    std::size_t q = 2;
    static constexpr std::array<TTriple, 5> triples = {{{1, 2, 0}, {2, 0, 1}, {0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};
    for (const TTriple& c : triples) {
        if (fits(c.I, c.J, c.K)) {
            p = c.I;
            q = c.J;
            break;
        }
    }

    TFormulaTerms terms;
    // Each binomial term is paired with its own square, and the binomial's order is kept. For
    // (a-b)(b^{2}+ab+a^{2}) the pairs are a with a^{2} and -b with b^{2}, giving a^{3} and -b^{3}.
    // The middle term is not used, since its products cancel.
    const std::pair<const TAvaldis*, const TAvaldis*> cubes[] = {{xy[0], t[p]}, {xy[1], t[q]}};
    for (const auto& [base, square] : cubes)
        terms.push_back(BracketPairTerm(marked.Coefficient, *base, *square, 3));
    PlaceFormulaResult(expression, terms, marked.Placement);
}

void TRuleKorrutKuupSumma::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                            int32_t inputMode)
{
    const TFormulaCheck check{TypedCodes, &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
