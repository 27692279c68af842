#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 3, "Võtan täisosast": whole units of a mixed number (or of an
// integer) move into its fraction, so that a numerator written as a negative
// sum or difference becomes non-negative. Any amount may be borrowed as long
// as the whole part does not grow and the value stays. Errors index
// LAENA_ERRORS.
class TRuleLaena : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // The whole part and the numerator are boxes, and for an integer the
    // denominator 1; in mode 2 a numerator sum asks only the borrowed amount.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a mixed number.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Has(TNodeKind::Segaarv); }

protected:
    // The first mixed number whose numerator is a sum or difference of a
    // negative value (3{2-5/7}), depth first.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
