#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 21, "Kaotan liigsed plussmärgid": deletes the marked plus signs that
// are not needed. A "+" is needed exactly when the product it signs is a term
// of a sum other than the sum's first. Nothing is typed: the result has no
// input box. Errors index KAOTA_UP_ERRORS.
class TRuleKaotaUP : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    // Nothing to check.
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The sign is a "+" that the term it stands in needs.
    static bool IsNeededPlus(const TAvaldis& sign);

    // Every place is a "+" mark that no later term of a sum begins with.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.LoosePlus; }

protected:
    // All superfluous plus signs of the expression, in text order.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
