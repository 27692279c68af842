#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 5, "Korrutan/jagan arve": multiplies or divides two or more numbers
// (integers, decimals, fractions, mixed numbers, each perhaps signed or in
// brackets) that are factors of one product or quotient, and puts the result
// in their place. Integers and decimals give one number; with fractions or
// mixed numbers the result is one fraction of the operands' factors. The
// result's sign goes into a sign box in front of the product. Errors index
// KJMURD_ERRORS.
class TRuleKJMurd : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    // Applies the rule to the expression; in modes 1 and 2 the factor boxes
    // left empty go (a factor 1 need not be written).
    bool CompleteResult(std::unique_ptr<TAvaldis>& expression, const TStrings& typed, const TRuleObject* object,
                        int32_t inputMode) override;
    // In modes 1 and 2.
    bool MayCompleteResult(int32_t inputMode) const override;

protected:
    // The first product, depth first, with two or more integers, fractions
    // or mixed numbers, else two or more integers or decimals: their spans.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
