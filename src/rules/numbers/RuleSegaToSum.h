#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 14, "Segaarv summaks": a mixed number becomes the sum of its whole
// part and its fraction (a negative mixed number their difference); the sign
// between them is the only box, in every input mode. Errors index
// SEGATOSUM_ERRORS.
class TRuleSegaToSum : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // The first mixed number whose numerator is 0, depth first.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
