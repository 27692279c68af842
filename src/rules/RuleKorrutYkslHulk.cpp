/*
 * Multiplies a monomial by a bracket of monomials, leaving the work to the shared product and
 * formula routines. This class supplies the error codes and BaseVariant, which has to be the same
 * in search, mark check, application and result check for them to agree on the places.
 * CheckParamInput prepares the counts object from the marked parts, and Apply then takes A from
 * it.
 */
#include "rules/RuleKorrutYkslHulk.h"

#include "rules/FormulaResultCheck.h"
#include "rules/FormulaTemplate.h"
#include "rules/MonomialRoutines.h"
#include "rules/PolynomialTimesMonomial.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

// Codes of KORRUT_YKS_HULK_ERRORS.
constexpr TBracketMarkCodes MarkCodes = {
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
    .MonomialInBrackets = 27,
};

// The numbers are positions in the rule's error table, so they must move together with its
// entries. With MarkCodes they use each of 0 to 27 once.
constexpr TFormulaCheckCodes TypedCodes = {
    .Unreadable = 12,
    .BracketsNeeded = 21,
    .SignMissing = 23,
    .NotEqual = 22,
    .BadSign = 9,
    .EmptySign = 8,
    .NotMonomial = 11,
    .SignInTermBox = 26,
    .NotNumber = 17,
    .BadExponent = 18,
    .MoreTerms = 13,
    .FewerTerms = 14,
    .WrongSign = 10,
    .WrongCoefficient = 15,
    .WrongVariables = 16,
    .StrayTerm = 20,
    .NothingTyped = 19,
};

}  // namespace

TSelections TRuleKorrutYkslHulk::FindSelections(TAvaldis& expression)
{
    return FindMonomialTimesBracket(expression, BaseVariant(), false);
}

TSelections TRuleKorrutYkslHulk::FindMonomialBracketSelections(TAvaldis& expression)
{
    return FindMonomialTimesBracket(expression, BaseVariant(), true);
}

void TRuleKorrutYkslHulk::CheckMarks(TAvaldis& expression)
{
    CheckMonomialTimesBracketMarks(expression, BaseVariant(), MarkCodes);
}

bool TRuleKorrutYkslHulk::CheckParamInput(TAvaldis& expression, int32_t inputMode,
                                          std::unique_ptr<TRuleObject>& object)
{
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline) {
        object = std::make_unique<TRuleKorrutYkslHulkObject>(-1, -1);
    } else if (inputMode == InputModeStruktuurne) {
        // A stays 1, while B becomes the term count of the marked bracket: 2x(x+y+3) gives "1|3".
        // Without such a bracket B stays 1 too.
        auto counts = std::make_unique<TRuleKorrutYkslHulkObject>(1, 1);
        for (const TAvaldis* part : MarkedFactorList(expression.GetSelected())) {
            if (IsBracketOfMonomials(part))
                counts->B = BracketTermCount(part);
        }
        object = std::move(counts);
    }
    // An input mode not named above leaves object as the caller passed it and still succeeds.
    return true;
}

void TRuleKorrutYkslHulk::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    ApplyMonomialTimesBracket(expression, inputMode, FormulaCounts(object).A, true, BaseVariant());
}

void TRuleKorrutYkslHulk::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                           int32_t inputMode)
{
    const TFormulaCheck check{TypedCodes, &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
