#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 37, "Avan sulud": the distributive law. As rule 24 with monomials
// that may be written as fractions over an integer ({x/2}, {3a/4}), and
// without a parameter: mode 1 shows every result term, mode 2 prints the
// exponents and asks only for signs and coefficients. Errors index
// AVA_SULUD_ERRORS.
class TRuleAvaSulud : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
