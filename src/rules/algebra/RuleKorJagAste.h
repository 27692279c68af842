#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 39, "Astendan korrutise/jagatise/astme": a bracket raised to a numeric
// integer exponent has every part of its content raised to that power,
// (ab)^n = a^n b^n, (a:b)^n = a^n:b^n, {a/b}^n = {a^n/b^n}, (a^m)^n = a^(mn);
// numbers are computed at once, a "-" disappears under an even exponent, and
// the brackets go where the result can stand without them. Errors index
// KORJAG_ASTE_ERRORS.
class TRuleKorJagAste : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Boxes: mode 0 the whole raised content (code 17); mode 1 every new
    // exponent and computed number (16), every raised base (17) and every
    // sign of a product (3); mode 2 the exponents and numbers only.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Whether the node (a bracket's content or a part of it) can be raised
    // part by part. quotientOnly admits only quotients and fractions without
    // powers; powerOnly only contents that hold a power; insideProduct: the
    // node is a factor of a product being judged.
    static bool IsDistributable(const TAvaldis* node, bool quotientOnly, bool insideProduct, bool powerOnly);
    // A power of a bracket with a numeric integer exponent whose content is
    // distributable under the flags.
    static bool IsDistributablePower(const TAvaldis* node, bool quotientOnly, bool powerOnly);

    // The first power of a quotient or fraction (the quotient-power task
    // type needs one, the product-power type none).
    static TSelections FindQuotientPowerSelections(TRule& rule, TAvaldis& expression);
    // The first power whose content holds a power.
    static TSelections FindPowerPowerSelections(TRule& rule, TAvaldis& expression);

protected:
    // The first distributable power (in pre-order) that is not zero to the
    // power 0 or below.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
