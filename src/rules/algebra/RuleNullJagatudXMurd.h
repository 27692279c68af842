#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 45, "Kaotan murru lugejaga null": a fraction with numerator 0 becomes 0, a mixed number with
// the fraction part {0/x} its whole part (with its sign). Errors index NULLJAGATUDXMURD_ERRORS.
class TRuleNullJagatudXMurd : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a number 0 and a fraction or a mixed number.
    static bool MayHavePlaceIn(const TTreeCensus& census)
    {
        return census.Zero && (census.Has(TNodeKind::Murd) || census.Has(TNodeKind::Segaarv));
    }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
