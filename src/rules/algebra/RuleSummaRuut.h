#pragma once

#include <memory>

#include "rules/algebra/BinomialPowerRule.h"

namespace kolvik {

// Rule 28, "(a±b)² -->": (a ± b)^{2} = a^{2} ± 2ab + b^{2}. The step
// parameter is a TRuleSummaRuutObject; errors index SUMMA_RUUT_ERRORS.
class TRuleSummaRuut : public TBinomialPowerRule {
public:
    explicit TRuleSummaRuut(const TProblemContext* problem) : TBinomialPowerRule(problem, 2) {}

protected:
    std::unique_ptr<TRuleObject> MakeCounts(int32_t a, int32_t b) const override
    {
        return std::make_unique<TRuleSummaRuutObject>(a, b);
    }
};

}  // namespace kolvik
