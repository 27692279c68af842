#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 31, "(a+b)(a-b) -->": (a + b)(a - b) = a^{2} - b^{2}. In one product
// the learner marks two brackets of two monomials each, one term of the first
// equal to a term of the second and the other opposite to the remaining one;
// they are replaced by the two products of paired terms, in the order of the
// first bracket. The step parameter is a TRuleSummaVaheKorrutObject; errors
// index SUMMA_VAHE_KORRUT_ERRORS.
class TRuleSummaVaheKorrut : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, two terms.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // p and q are multiplied brackets of a sum and a difference of the same
    // two terms (equal and opposite under the task's equality test).
    bool IsSumAndDifference(const TAvaldis& p, const TAvaldis& q) const;

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
