#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// Rule 6, "Liidan/lahutan arve": two or more numbers that are terms of one sum
// (integers, decimals, common fractions, mixed numbers) become one signed
// number: a sign, a whole part and a fraction whose numerator is still the
// sum of the expanded numerators over the common denominator. In input modes
// 1 and 2, when two or more marked numbers carry fractions of different
// denominators, the common denominator is asked first (TRuleLLMurdObject) and
// the rule works in two stages: the fractions written as expansions with a
// box for each factor, then the sum over the chosen denominator. Errors index
// LLMURD_ERRORS.
class TRuleLLMurd : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override;
    bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // With a common denominator object the expansion row, else the sum row.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    // The sum row over the object's common denominator, which is shown.
    void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage, const TRuleObject* object,
                     int32_t inputMode) override;
    void CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object, int32_t inputMode,
                           const TStrings& firstStage) override;
    // 2 in modes 1 and 2 with a common denominator object, else 1.
    int32_t StageCount(int32_t inputMode, const TRuleObject* object) override;
    // State 1 shows group 1 while the expansions are on screen, else group 3.
    int32_t JuhisState(int32_t stepState, const std::string& templateText) override;

    // Whether the rule asks for a common denominator on this marking: mode
    // other than 0, two or more marked fractions or mixed numbers, and their
    // denominators not all equal.
    static bool AsksCommonDenominator(const TAvaldis& expression, int32_t inputMode);
    // The least common multiple of the denominators of the marked fractions
    // and mixed numbers (1 when there are none).
    static int64_t LeastCommonDenominator(const TAvaldis& expression);

protected:
    // The first sum (parent before children) with two terms that are
    // integers, fractions or mixed numbers, else with two integers or decimals.
    TSelections FindSelections(TAvaldis& expression) override;

private:
    // Whether a result with a whole part writes its numerators as one
    // total (the problem type has no later rule that borrows for it).
    bool OneNumerator() const;
};

}  // namespace kolvik
