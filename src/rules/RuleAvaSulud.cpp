/*
 * Opens brackets multiplied by a monomial by passing each step to shared routines. Search, mark
 * check, application and typed-result check all take the same FractionMonomialVariant, so they
 * agree on which monomials count. What this rule adds is two tables that turn the shared checks'
 * findings into its own error codes.
 */
#include "rules/RuleAvaSulud.h"

#include "rules/FormulaResultCheck.h"
#include "rules/MonomialRoutines.h"
#include "rules/PolynomialTimesMonomial.h"

namespace kolvik {

namespace {

// Codes of AVA_SULUD_ERRORS.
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
    .MonomialInBrackets = -1,
};

// BadExponent and FewerTerms are -1, which is no index into the error table. Designators must keep
// the struct's member order to compile.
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
    .BadExponent = -1,
    .MoreTerms = 13,
    .FewerTerms = -1,
    .WrongSign = 10,
    .WrongCoefficient = 15,
    .WrongVariables = 16,
    .StrayTerm = 20,
    .NothingTyped = 19,
};

}  // namespace

TSelections TRuleAvaSulud::FindSelections(TAvaldis& expression)
{
    return FindMonomialTimesBracket(expression, FractionMonomialVariant(), false);
}

void TRuleAvaSulud::CheckMarks(TAvaldis& expression)
{
    CheckMonomialTimesBracketMarks(expression, FractionMonomialVariant(), MarkCodes);
}

// The parameter object is ignored, so it cannot change the result.
void TRuleAvaSulud::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    ApplyMonomialTimesBracket(expression, inputMode, -1, false, FractionMonomialVariant());
}

void TRuleAvaSulud::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                     int32_t inputMode)
{
    // The variant is held by address, so FractionMonomialVariant must keep returning a reference,
    // not a temporary.
    const TFormulaCheck check{TypedCodes, &FractionMonomialVariant(), false, false};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
