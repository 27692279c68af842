#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 43, "Jagan ühega": the marked factors of a product without their divisions by 1, x:1 = x.
// Errors index XJAGATUDYKS_ERRORS.
class TRuleXJagatudYks : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place is a product with a number 1 right after ":".
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.OneDivisor; }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
