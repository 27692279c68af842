#pragma once

#include "rules/algebra/RulePowerIdentity.h"

namespace kolvik {

// Rule 46, "Astendan astmesse üks": x^1 = x; the box holds the base, a bracketed
// base with its brackets. Errors index XASTMESYKS_ERRORS.
class TRuleXAstmesYks : public TRulePowerIdentity {
public:
    explicit TRuleXAstmesYks(const TProblemContext* problem) : TRulePowerIdentity(problem, true, 1, TResult::Base) {}
    static bool MayHavePlaceIn(const TTreeCensus& census) { return HasPowerAndNumber(census, 1); }
};

}  // namespace kolvik
