#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 15, "Võrdlen murde": two numbers written side by side (a space
// between them) become the relation between them, "<", "=" or ">", typed
// into one box. Errors index VORDLEMURDE_ERRORS.
class TRuleVordleMurde : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

protected:
    // Always the whole expression; the marking check decides.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
