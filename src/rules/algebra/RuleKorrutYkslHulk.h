#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 24, "Korrutan/jagan hulkl. üksliikmega": in a product or quotient the
// learner marks one bracketed polynomial (a bracket around a sum of
// monomials) and monomial factors; every term of the polynomial is
// multiplied by the marked monomials, or divided by those after ":". The step
// parameter is a TRuleKorrutYkslHulkObject (mode 1 term slots). Errors index
// KORRUT_YKS_HULK_ERRORS.
class TRuleKorrutYkslHulk : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, B the number of terms
    // of the marked polynomial.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Boxes: mode 0 the whole result; mode 1 per term slot a sign and the
    // term; mode 2 per term a sign, the coefficient and each exponent.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The search of FindSelections restricted to products that divide by a
    // monomial (the monomial-division task type accepts only these).
    static TSelections FindMonomialBracketSelections(TAvaldis& expression);

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
