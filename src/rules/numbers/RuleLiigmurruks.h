#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 20, "Segaarv liigmurruks": a mixed number (or an integer) becomes an
// improper fraction; the numerator and the denominator are boxes in every
// input mode. Errors index LIIGMURRUKS_ERRORS.
class TRuleLiigmurruks : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a mixed number.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Has(TNodeKind::Segaarv); }

protected:
    // The first mixed number, depth first.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
