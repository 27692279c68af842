#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 38, "Korrutan/jagan sama alusega astmeid": marked factors of one
// product or quotient with the same base become one power of that base whose
// exponent adds the exponents of the multiplied factors and subtracts those of
// the divided ones (a factor that is no power has exponent 1). Errors index
// ASTE_KORJAG_ERRORS.
class TRuleAsteKorJag : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Boxes: mode 0 the whole result (code 17); mode 1 its operation sign
    // (3), base (17) and exponent (16); mode 2 the exponent.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The search of FindSelections restricted to pairs of which at least one
    // factor is divided; the arithmetic check is not run on the children.
    static TSelections FindSameBaseSelections(TRule& rule, TAvaldis& expression);

protected:
    // The first product (in pre-order) with two defined factors of equal
    // bases: the spans of all its defined factors with that base.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
