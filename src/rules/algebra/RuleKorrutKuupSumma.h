#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 32, "(a±b)(a²±ab+b²) -->": (a + b)(a^{2} - ab + b^{2}) = a^{3} + b^{3}
// and (a - b)(a^{2} + ab + b^{2}) = a^{3} - b^{3}. In one product the learner
// marks a bracket of two monomials x and y and a bracket of three that are,
// in any order, x^{2}, y^{2} and the opposite of xy; they are replaced by
// x^{3} and y^{3} in the order of the two-term bracket. The step parameter is
// a TRuleKorrutKuupSummaObject; errors index KORRUT_KUUP_SUMMA_ERRORS.
class TRuleKorrutKuupSumma : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, two terms.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // p and q (in either order) are multiplied brackets of a binomial x + y
    // and of the trinomial of x^{2}, y^{2} and -xy.
    bool IsCubeFormulaProduct(const TAvaldis& p, const TAvaldis& q) const;

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
