#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 12, "Leian pöördarvu": the whole expression, a number, becomes its
// reciprocal, typed as a mixed number (whole part, numerator, denominator);
// every equal form is accepted. A sign stays in front. Errors index
// POORDARV_ERRORS.
class TRulePoordarv : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // In a reciprocal task: the whole expression when it is an unsigned
    // integer or fraction (other forms are converted first).
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
