/*
 * Multiplies a monomial into a bracket by handing search, mark check, rewriting and typed-answer
 * check to shared routines. All four get the same fraction-monomial variant, so a change to it
 * reaches every stage at once.
 */
#include "rules/algebra/RuleAvaSulud.h"

#include "rules/algebra/FormulaResultCheck.h"
#include "rules/MonomialRoutines.h"
#include "rules/algebra/PolynomialTimesMonomial.h"

namespace kolvik {

TSelections TRuleAvaSulud::FindSelections(TAvaldis& expression)
{
    return FindMonomialTimesBracket(expression, FractionMonomialVariant(), false);
}

void TRuleAvaSulud::CheckMarks(TAvaldis& expression)
{
    CheckMonomialTimesBracketMarks(expression, FractionMonomialVariant(), MonomialBracketMarkCodes(false));
}

// The step object is ignored, so a null one is accepted here.
void TRuleAvaSulud::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    ApplyMonomialTimesBracket(expression, inputMode, -1, false, FractionMonomialVariant());
}

void TRuleAvaSulud::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                     int32_t inputMode)
{
    // The variant is held by address, so FractionMonomialVariant() must return an object that
    // outlives the call below.
    const TFormulaCheck check{MonomialBracketTypedCodes(false), &FractionMonomialVariant(), false, false};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
