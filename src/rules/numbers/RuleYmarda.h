#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 19, "Ümardan": in a decimal-approximation task one marked decimal is
// rounded (half up) to the task's precision, typed into one box with all
// its places. Without a task precision the rule applies nowhere. Errors
// index YMARDA_ERRORS.
class TRuleYmarda : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A decimal, or an integer written with a decimal separator (3,000).
    static bool IsDecimalNumber(const TAvaldis* node);

protected:
    // The whole expression when it is a decimal number with more places
    // than the precision.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
