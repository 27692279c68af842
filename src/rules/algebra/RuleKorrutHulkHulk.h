#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 26, "Korrutan hulkliikmed": in a product the learner marks two
// bracketed polynomials; every term of the first is multiplied by every
// term of the second. The step parameter is a TRuleKorrutHulkHulkObject
// (mode 1 term slots). Errors index KORRUT_HULK_HULK_ERRORS.
class TRuleKorrutHulkHulk : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, B the product of the
    // two polynomials' term counts.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // The first product (depth first) with two brackets of monomials in
    // multiplying position: the spans of the first two.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
