#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 30, "Vahetan pooli": exchanges the two sides of an equation or
// inequality (or of the marked equation of a system); an inequality sign is
// reversed. No parameter, one input stage. Errors index VAHETA_POOLED_ERRORS.
class TRuleVahetaPooled : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Mode 0: the whole relation is one box; mode 1: the new left side, the
    // relation and the new right side; mode 2: the relation of an inequality.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    bool NeedsMarks(int32_t inputMode, TAvaldis& expression) override;

protected:
    // A relation: its span. A system: the first equation "number = variable".
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
