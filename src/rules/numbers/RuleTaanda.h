#pragma once

#include <cstdint>
#include <memory>

#include "model/TreeFactsPass.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 7, "Taandan": whole-number factors marked in the numerator and in the
// denominator of one common fraction (or the whole fraction) are cancelled
// by their common factors. Stage 1 writes each marked factor as a reduction
// ("{" factor "#" rest "}" above the bar, "{" factor "_" rest "}" below it)
// and the learner types what remains; stage 2 puts the typed remainders in
// place, dropping the factors that cancelled completely. Errors index
// TAANDA_ERRORS.
class TRuleTaanda : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 1 and 2: a box for the rest of each marked factor; mode 0: one box
    // for the rest of the numerator's factors and one for the denominator's.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    // The reduced fraction built from the typed remainders; nothing to type.
    void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage, const TRuleObject* object,
                     int32_t inputMode) override;
    int32_t StageCount(int32_t inputMode, const TRuleObject* object) override;

    // Every place holds a fraction.
    static bool MayHavePlaceIn(const TTreeCensus& census) { return census.Has(TNodeKind::Murd); }

protected:
    // The first fraction (parent before children) whose whole-number factors
    // above and below the bar share a factor: the factors that would change.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
