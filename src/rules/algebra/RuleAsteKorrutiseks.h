#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 35, "Esitan astendamise korrutisena": one factor is peeled off a
// power, a^{n} becomes a·a^{n-1}, for an integer exponent n other than 0, 1
// and -1 (x^{5} becomes xx^{4}, 2^{3} becomes 2*2^{2}, x^{-2} becomes
// xx^{-3}). The step parameter is a TRuleAsteKorrutiseksObject (mode 1
// factor slots); errors index ASTE_KORRUTISEKS_ERRORS.
//
// The template is a product of factor slots, each an operator box (11, the
// "*" in front of the factor or nothing), the factor's base (21 for the first
// slot, 17 for the later ones) and its exponent (13) in mode 1; mode 2 asks
// only for the two exponents (13); mode 0 has one box (17) for the product.
class TRuleAsteKorrutiseks : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, two factors.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    // Mode 0 compares the typed product with the right one; modes 1 and 2
    // compare each factor's operator, base and exponent boxes with the right
    // template, at the box in error.
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A power to an integer exponent other than 0, 1 and -1 (any base), or a
    // product of ":" and such a power.
    static bool IsExpandablePower(const TAvaldis* node);
    // The node itself when it is a power, its second child when it is a
    // product, else nullptr.
    static const TAvaldis* PowerOf(const TAvaldis* node);
    // One step of the search: the node itself when it is an expandable power
    // not standing as a divisor (with a bracket as base when
    // bracketedBaseOnly), else the first such node below it.
    static TSelections FindPowerSelection(const TAvaldis& node, bool bracketedBaseOnly, bool inDivisor);

protected:
    // The first expandable power whose base is a bracket, else the first
    // expandable power; never one that is a divisor.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
