#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 44, "Korrutan ühega": the marked factors of a product without their multiplications by 1,
// x*1 = x and 1x = x. Errors index XKORDAYKS_ERRORS.
class TRuleXKordaYks : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place is a product with a factor 1 and another factor.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.OneFactor; }
    // Where it finds none, it tests the 1 of each product of one factor 1
    // for an integer.
    static uint64_t SkippedSearchUnits(const TTreeCensus& census) { return census.LoneOneUnits; }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
