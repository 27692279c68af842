#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 10, "Harilik murd kümnendmurruks": a fraction or mixed number with a
// finite decimal value is written as that decimal, typed into one box.
// Errors index HARTOKYM_ERRORS.
class TRuleHarToKym : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Every place holds a fraction or a mixed number.
    static bool MayHavePlaceIn(const TTreeCensus& census)
    {
        return census.Has(TNodeKind::Murd) || census.Has(TNodeKind::Segaarv);
    }

protected:
    // The task's fraction in a conversion task; the first fraction or mixed
    // number of a finite decimal value in an integer or decimal expression's
    // value (types 47 and 48); else a fraction beside an alike term written
    // with a decimal.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
