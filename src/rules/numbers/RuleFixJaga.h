#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 18, "Jagan piisava täpsuseni": in a decimal-approximation task the
// whole expression, a fraction or mixed number, is divided out to one place
// more than the task's precision (cut, not rounded), typed into one box;
// more places are accepted. Without a task precision the rule applies
// nowhere. Errors index FIXJAGA_ERRORS.
class TRuleFixJaga : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // The whole expression when it is an unsigned fraction or mixed number.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
