#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 50, "Korrutan arvu ja muutujaga murru": in a product of exactly a
// number and a fraction whose numerator holds letters, the number is
// multiplied into every term of the numerator: c*{t1+t2/d} becomes
// ±{c·t1+c·t2/d}. Mode 0 types the whole result, mode 1 each new term and the
// denominator, mode 2 each new coefficient. Errors index
// ARV_KORDA_MURD_ERRORS.
class TRuleArvKordaMurd : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A fraction with an integer denominator over a monomial with letters or
    // a sum of monomials (no term in brackets), perhaps signed or in
    // brackets.
    static bool IsVariableFraction(const TAvaldis* node);

protected:
    // The first product of exactly a number and a variable fraction, both
    // multiplied: their spans in the product's order.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
