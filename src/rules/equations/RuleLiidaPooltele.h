#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 27, "Liidan/lahutan pooltele/st": adds the same expression to both
// sides of an equation or inequality (or of the marked equation of a system),
// or subtracts it. The learner types what is added on each side; in the
// add-the-number and subtract-the-number tasks it is the task's number, once.
// No parameter, one input stage. Errors index LIIDA_POOLTELE_ERRORS.
class TRuleLiidaPooltele : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Each side gets a sum of what is added after its terms: one box per
    // side in mode 0, a sign box and a body box per side in modes 1 and 2.
    // The contents are the rule's own proposal (the numbers of the left side
    // and the letter terms of the right side moved across), or the task's
    // number.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    bool NeedsMarks(int32_t inputMode, TAvaldis& expression) override;

protected:
    // At most one place, a whole relation.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
