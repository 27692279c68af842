#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 11, "Kümnendmurd harilikuks murruks": a decimal (or an integer) is
// written as a mixed number whose fraction has a power of ten as its
// denominator (0,25 is 25/100); the whole part, numerator and denominator
// are three boxes, and any equal fraction is accepted. Errors index
// KYMTOHAR_ERRORS.
class TRuleKymToHar : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a decimal.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Fractional; }

protected:
    // The task's decimal in a conversion or reciprocal task; else a decimal
    // beside an alike term, or in a product with a factor, written with a
    // fraction.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
