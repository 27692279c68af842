#pragma once

#include <cstdint>
#include <memory>

#include "model/VarPows.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 8, "Astendan üksliikme": a number or a monomial in brackets raised to
// an integer power becomes one monomial, (c x^a y^b)^n = c^n x^(an) y^(bn);
// the overall sign moves into the sign of the enclosing product. Errors index
// YKSL_ASTEND_ERRORS.
class TRuleYkslAstend : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Boxes: the sign (code 3, every mode); mode 0 the whole monomial (code
    // 0); modes 1 and 2 the coefficient (6) and each exponent (24), mode 1
    // also each variable (2).
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A power with an integer exponent whose base is a monomial other than a
    // lone variable, or a bracket around a monomial; also a sign followed by
    // such a power. Unless allowZeroBase, a base that simplifies to zero under
    // an exponent of 0 or below does not count.
    bool IsMonomialPower(const TAvaldis* node, bool allowZeroBase);

    // The variable part of a simple monomial: a variable, a variable to an
    // integer power, or the variables and variable powers among a product's
    // children.
    static TVarPows BaseVarPows(const TAvaldis& node);
    // Adds a variable (exponent 1) or a power of a variable (its exponent)
    // to pows; a variable without a name adds nothing.
    static void AddVariablePower(const TAvaldis& node, TVarPows& pows);

protected:
    // The first power of a monomial in pre-order (a signed one as the whole
    // signed product).
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
