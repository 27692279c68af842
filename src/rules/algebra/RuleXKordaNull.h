#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 42, "Korrutan/jagan nulli": a whole product with a zero factor becomes 0, x*0 = 0 and 0:x =
// 0. A zero divisor is no zero factor: the division by zero is refused, never hidden. Errors index
// XKORDANULL_ERRORS.
class TRuleXKordaNull : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a number 0.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Zero; }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
