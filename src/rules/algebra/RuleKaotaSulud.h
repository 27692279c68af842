#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 16, "Kaotan sulud": removes brackets that are not needed around a monomial, a fraction or a
// sum that is no factor of a larger product; every sign the removal may change becomes a sign box
// (code 10) holding the right sign. Errors index KAOTASULUD_ERRORS.
class TRuleKaotaSulud : public TRule {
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
