#pragma once

#include <memory>

#include "rules/algebra/BinomialPowerRule.h"

namespace kolvik {

// Rule 29, "(a±b)³ -->": (a ± b)^{3} = a^{3} ± 3a^{2}b + 3ab^{2} ± b^{3}. The
// step parameter is a TRuleSummaKuupObject; errors index SUMMA_KUUP_ERRORS.
class TRuleSummaKuup : public TBinomialPowerRule {
public:
    explicit TRuleSummaKuup(const TProblemContext* problem) : TBinomialPowerRule(problem, 3) {}

protected:
    std::unique_ptr<TRuleObject> MakeCounts(int32_t a, int32_t b) const override
    {
        return std::make_unique<TRuleSummaKuupObject>(a, b);
    }
};

}  // namespace kolvik
