#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 25, "Kaotan murrust jagamised": a divisor in the numerator or
// denominator of a fraction moves across the fraction bar as a factor
// ({x:2/y} becomes {x/y*2}), and a fraction standing as the numerator or
// denominator of another is resolved ({x/{2/3}} becomes {x*3/2}). A
// negative divisor puts a minus in front of the fraction. The rule never
// applies automatically. Errors index KAOTAJAGAMISED_ERRORS.
class TRuleKaotaJagamised : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // Nowhere: the learner decides where the rule helps.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
