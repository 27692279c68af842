#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 51, "Liidan võrrandeid": in a system of two linear equations in
// normal form (letter terms on the left, a number on the right) whose left
// sides cancel one letter when added, the marked equation is replaced by the
// sum of the two: one monomial on the left, a number on the right. No
// parameter, one input stage. Errors index LIIDA_VORRANDID_ERRORS.
class TRuleLiidaVorrandid : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Mode 0: the new left side and the new right side; modes 1 and 2: both
    // signs (code 10) and the right number (code 6), and in mode 1 the left
    // monomial (code 22), in mode 2 its coefficient (code 6).
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Whether the system is ready for adding; raises ERuleMarkException.
    void CheckSystem(TAvaldis& expression);
    // How many of the equation's children are a fraction or mixed number,
    // alone or behind a sign.
    static int32_t CountFractionSides(const TAvaldis& equation);
    // One of those fraction sides is a number.
    static bool HasNumericFractionSide(const TAvaldis& equation);

protected:
    // A system ready for adding: the span of its first equation.
    TSelections FindSelections(TAvaldis& expression) override;
};

// A sum whose every term is a monomial (no bracket unwrapping).
bool IsSumOfMonomials(const TAvaldis* expression);

}  // namespace kolvik
