#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 13, "Harilik murd jagatiseks": a fraction holding letters is written
// as a quotient, {a/b} becoming a:b, with brackets where the order of
// operations needs them. In a product the operation before the fraction
// carries over: x:{a/b} becomes x:a*b. The operation signs the rule writes
// are the boxes, the same in every input mode. Errors index MURDTOJAG_ERRORS.
// The equality test uses the rule to bring fractions with letters into its
// normal form.
class TRuleMurdToJag : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // The first fraction, depth first, that is not a number.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
