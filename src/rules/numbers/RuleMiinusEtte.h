#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 22, "Viin miinuse murru ette": the marked minus signs that lead the
// numerator or denominator of a fraction go in front of the fraction, where
// they change the product's sign; the learner types that sign into one box.
// Errors index MIINUS_ETTE_ERRORS.
class TRuleMiinusEtte : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a fraction.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Has(TNodeKind::Murd); }

protected:
    // The first leading minus of a numerator, or else of a denominator, of
    // a fraction that is not part of a mixed number, depth first.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
