#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 34, "Avaldan muutuja": from an equation whose left side is a product
// with a variable factor (3x=b+1) makes the equation x={b+1/3}: the variable
// alone on the left, the old right side over the remaining factors. Works on
// an equation or on the marked equation of a system. For the express-a-letter
// tasks (types 40 and 57) the variable is the task's letter, else the first
// variable factor. No parameter, one input stage. Errors index
// AVALDA_MUUTUJA_ERRORS.
class TRuleAvaldaMuutuja : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Mode 0: the left side and the whole fraction; mode 1: the left side,
    // the numerator and the denominator; mode 2: numerator and denominator
    // (every box code 17).
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // The first equation (of a system, in order) that passes the mark
    // check: its span.
    TSelections FindSelections(TAvaldis& expression) override;

private:
    // The factor of the left side to express: the first variable factor, or
    // for the express-a-letter tasks the first factor with the task's letter;
    // nullptr when there is none.
    const TAvaldis* ExpressedFactor(const TAvaldis& left) const;
};

}  // namespace kolvik
