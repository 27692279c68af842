#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 52, "Astendan arvu": a power of a number (integer, decimal, fraction or
// mixed number, perhaps signed and in brackets) to an integer exponent is
// computed and replaced by its value; the sign of the value joins the sign of
// the product the power stands in (5-(-2)^{3} gives 5+8). Errors index
// ARV_ASTEND_ERRORS.
class TRuleArvAstend : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Boxes: the product's leading sign (code 10) and the unsigned number
    // (code 6); in mode 0 a product of only the sign and the number is one
    // box (code 0).
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A power whose base is a number (optional sign and brackets) and whose
    // exponent is an integer (optional sign), or a sign followed by one. Zero
    // to the power 0 or below answers allowUndefined.
    static bool IsNumberPower(const TAvaldis* node, bool allowUndefined);

protected:
    // The first power of a number in pre-order (a signed one as the whole
    // signed product).
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
