#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// Rule 9, "Laiendan harilikku murdu": the numerator and the denominator of a
// common fraction are multiplied by the same positive whole number, in two
// stages in every input mode: the fraction written as an expansion with a box
// for the factor, then the expanded fraction with boxes for its numerator and
// denominator. In the tasks that bring a row of fractions to a common
// denominator (types 20 and 21), marking two or more fractions (or the whole
// row) asks the common denominator first (TRuleLaiendaObject); then each
// fraction has its factor box and its numerator box over the given
// denominator. In a type-1 task the factor must lead to the task's target
// denominator. Errors index LAIENDA_ERRORS.
class TRuleLaienda : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override;
    bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage, const TRuleObject* object,
                     int32_t inputMode) override;
    void CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object, int32_t inputMode,
                           const TStrings& firstStage) override;
    int32_t StageCount(int32_t inputMode, const TRuleObject* object) override;

    // The task is of type 20 or 21 and more than one fraction is marked (a
    // marked row counts as its elements).
    bool CommonDenominatorMode(const TAvaldis& expression) const;

protected:
    // Type 1: the task's fraction; type 20: the whole row; type 21: the first
    // element whose denominator is not the row's common one (a mixed number's
    // fraction part); any other task: the fraction to expand of the first
    // pair of like terms whose coefficient fractions have different
    // denominators.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
