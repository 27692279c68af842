#pragma once

#include "rules/algebra/RulePowerIdentity.h"

namespace kolvik {

// Rule 48, "Astendan ühe": 1^x = 1. Errors index YKSASTMESX_ERRORS.
class TRuleYksAstmesX : public TRulePowerIdentity {
public:
    explicit TRuleYksAstmesX(const TProblemContext* problem) : TRulePowerIdentity(problem, false, 1, TResult::One) {}
    static bool MayHavePlaceIn(const TTreeCensus& census) { return HasPowerAndNumber(census, 1); }
};

}  // namespace kolvik
