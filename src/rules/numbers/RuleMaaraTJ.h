#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 17, "Määran tehete järjekorra": on an arithmetic expression of
// numbers the learner numbers every operation 1, 2, 3, ... in an order in
// which it can be computed: brackets first, then multiplications and
// divisions, then additions and subtractions. Each operation sign gets a
// number box; the value is not changed. In modes 1 and 2 the operations of
// one level must also be numbered from left to right. Errors index
// MAARATJ_ERRORS.
class TRuleMaaraTJ : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The number of operations: the signs between the terms of sums and
    // between the factors of products. Raises ERuleException 0 on anything
    // but numbers, sums, products with signs and brackets.
    static int32_t CountOperations(const TAvaldis& expression);
    // CountOperations, and ERuleException 0 unless it is more than 1.
    static int32_t RequireSeveralOperations(const TAvaldis& expression);

protected:
    // In an order-of-operations task: the whole expression when its
    // operations can be counted.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
