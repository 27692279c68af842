#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 4, "Liigmurd segaarvuks": an improper fraction, or a mixed number
// whose fractional part is improper, becomes a mixed number; its whole part,
// numerator and denominator are boxes in every input mode. Errors index
// SEGAARVUKS_ERRORS.
class TRuleSegaarvuks : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a fraction or a mixed number.
    static bool MayHavePlaceIn(const TTreeCensus& census)
    {
        return census.Has(TNodeKind::Murd) || census.Has(TNodeKind::Segaarv);
    }

protected:
    // The first improper fraction or mixed number with an improper
    // fractional part, depth first.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
