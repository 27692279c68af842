/*
 * Multiplies or divides a bracketed sum by marked monomials, term by term. Searching, mark
 * checking and applying are done by shared monomial-times-bracket functions, which receive this
 * rule's flags and codes, while the typed answer goes to the shared formula check. Only the term
 * count for the structured input mode is worked out here.
 */
#include "rules/algebra/RuleKorrutYkslHulk.h"

#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/MonomialRoutines.h"
#include "rules/algebra/PolynomialTimesMonomial.h"
#include "rules/RuleObject.h"

namespace kolvik {

TSelections TRuleKorrutYkslHulk::FindSelections(TAvaldis& expression)
{
    return FindMonomialTimesBracket(expression, BaseVariant(), false);
}

TSelections TRuleKorrutYkslHulk::FindMonomialBracketSelections(TAvaldis& expression)
{
    // The last argument is what separates this search from FindSelections: true admits only
    // products that divide by a monomial.
    return FindMonomialTimesBracket(expression, BaseVariant(), true);
}

void TRuleKorrutYkslHulk::CheckMarks(TAvaldis& expression)
{
    CheckMonomialTimesBracketMarks(expression, BaseVariant(), MonomialBracketMarkCodes(true));
}

bool TRuleKorrutYkslHulk::CheckParamInput(TAvaldis& expression, int32_t inputMode,
                                          std::unique_ptr<TRuleObject>& object)
{
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline) {
        object = std::make_unique<TRuleKorrutYkslHulkObject>(-1, -1);
    } else if (inputMode == InputModeStruktuurne) {
        // B starts at 1 and is overwritten by the bracket's term count, since monomial factors do
        // not change the number of result terms. For 3x(a+b+c) the parameter becomes (1, 3).
        auto counts = std::make_unique<TRuleKorrutYkslHulkObject>(1, 1);
        for (const TAvaldis* part : MarkedFactorList(expression.GetSelected())) {
            if (IsBracketOfMonomials(part))
                counts->B = BracketTermCount(part);
        }
        object = std::move(counts);
    }
    return true;
}

void TRuleKorrutYkslHulk::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    ApplyMonomialTimesBracket(expression, inputMode, FormulaCounts(object).A, true, BaseVariant());
}

void TRuleKorrutYkslHulk::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                           int32_t inputMode)
{
    const TFormulaCheck check{MonomialBracketTypedCodes(true), &BaseVariant(), true, true};
    CheckFormulaTypedResult(*this, expression, typed, object, inputMode, check);
}

}  // namespace kolvik
