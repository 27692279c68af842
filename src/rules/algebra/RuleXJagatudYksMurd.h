#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 41, "Kaotan ühe murru nimetajast": a fraction with denominator 1 becomes its numerator,
// {x/1} = x, with the marks and brackets that keep the product's value. Errors index
// XJAGATUDYKSMURD_ERRORS.
class TRuleXJagatudYksMurd : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place is a fraction with the denominator 1.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.OneDenominator; }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
