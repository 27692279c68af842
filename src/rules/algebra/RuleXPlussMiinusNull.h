#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 40, "Liidan/lahutan nulli": drops the zero terms of the marked terms of one sum, x+0 = x and
// x-0 = x. In input mode 0 the kept terms are one box; in modes 1 and 2 the step is complete as
// built. Errors index XPLUSSMIINUSNULL_ERRORS.
class TRuleXPlussMiinusNull : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a number 0.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Zero; }

protected:
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
