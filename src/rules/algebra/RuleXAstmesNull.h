#pragma once

#include "rules/algebra/RulePowerIdentity.h"

namespace kolvik {

// Rule 47, "Astendan astmesse null": x^0 = 1, with separating marks where the 1
// stands beside another factor. Errors index XASTMESNULL_ERRORS.
class TRuleXAstmesNull : public TRulePowerIdentity {
public:
    explicit TRuleXAstmesNull(const TProblemContext* problem) : TRulePowerIdentity(problem, true, 0, TResult::One) {}
    static bool MayHavePlaceIn(const TTreeCensus& census) { return HasPowerAndNumber(census, 0); }
};

}  // namespace kolvik
