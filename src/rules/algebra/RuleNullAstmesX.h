#pragma once

#include "rules/algebra/RulePowerIdentity.h"

namespace kolvik {

// Rule 49, "Astendan nulli": 0^x = 0. Errors index NULLASTMESX_ERRORS.
class TRuleNullAstmesX : public TRulePowerIdentity {
public:
    explicit TRuleNullAstmesX(const TProblemContext* problem) : TRulePowerIdentity(problem, false, 0, TResult::Zero) {}
    static bool MayHavePlaceIn(const TTreeCensus& census) { return HasPowerAndNumber(census, 0); }
};

}  // namespace kolvik
