#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// What rules 46 to 49 share: a power whose base or exponent (the tested
// child) is the number 0 or 1 (the required value) becomes one box. Rules
// 47 and 49 refuse 0^0 and 0 to a negative power, which are undefined. The
// four error tables agree on codes 0 to 5; code 6 is the undefined power.
class TRulePowerIdentity : public TRule {
public:
    enum class TResult { Base, One, Zero };

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Whether a tree of the census holds a power and a number of the value
    // (0 or 1): every place of the rule whose required value it is needs
    // both (MayHavePlaceIn of the four rules).
    static bool HasPowerAndNumber(const TTreeCensus& census, int64_t value)
    {
        return census.Has(TNodeKind::Aste) && (value == 0 ? census.Zero : census.One);
    }

protected:
    TRulePowerIdentity(const TProblemContext* problem, bool testsExponent, int64_t requiredValue, TResult result)
        : TRule(problem), testsExponent_(testsExponent), requiredValue_(requiredValue), result_(result)
    {
    }

    TSelections FindSelections(TAvaldis& expression) override;

private:
    // The power qualifies: its tested child is a number node of the required
    // value (and, for a zero exponent or base, the power is defined).
    bool Fits(const TAvaldis& node) const;
    bool RefusesUndefined() const { return requiredValue_ == 0; }

    bool testsExponent_;
    int64_t requiredValue_;
    TResult result_;
};

}  // namespace kolvik
