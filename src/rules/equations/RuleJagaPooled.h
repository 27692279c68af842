#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/Arithmetic.h"
#include "rules/Rule.h"

namespace kolvik {

class TRuleJagaPooledObject;

// Rule 33, "Korrutan/jagan pooli": multiplies or divides both sides of an
// equation or inequality (or of the marked equation of a system) by a number
// the learner types into the parameter window ("*" or ":" and the operand).
// Two input stages: the first row is the relation with the pending action
// (and, when fractions are cleared, the expansion factor of every term as a
// box); the second row is the relation after the operation, an inequality
// sign reversed for a negative operand. Errors index JAGA_POOLED_ERRORS.
//
// A parameter object that is missing, of another class or unreadable (a
// damaged saved step) is refused with code 4, "sign and/or number missing",
// so the step is taken again from the parameter request.
class TRuleJagaPooled : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Opens the parameter window: two boxes, the operation (code 11) and the
    // operand (code 1).
    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override;
    // The multiplier or divisor the rule expects for the relation, by problem
    // class; false when it has none. Worked out once per relation while a
    // facts pass covers the expression and the tree the relation is in
    // keeps its stamp (the pass's memo keeps it; the marks check and the
    // search both ask), so the rule object itself keeps nothing.
    bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // The text of that default ("*" or ":" and the operand); none when the
    // rule has none.
    std::optional<std::string> DefaultValueText(TAvaldis& expression);
    // Checks the window's text and makes the parameter object of it.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // The first row.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    // The expansion factors of the first row.
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    // The second row, built from the relation before the rule.
    void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage, const TRuleObject* object,
                     int32_t inputMode) override;
    // A second row whose sides are the rule's sides exchanged (for an
    // inequality, its relation reversed with them) is refused with
    // SidesExchangedError (texts/RuleErrorTexts.h) whatever box the check
    // met first.
    void CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                           int32_t inputMode, const TStrings& firstStage) override;
    int32_t StageCount(int32_t inputMode, const TRuleObject* object) override;
    bool NeedsMarks(int32_t inputMode, TAvaldis& expression) override;

    // The greatest common divisor of the numerators of the terms' values; a
    // single term keeps its sign; 0 for no term.
    static int64_t CoefficientGcd(const TAvaldisRefs& terms);

protected:
    // The relation (or first system equation) whose sides the rule can
    // multiply or divide by its own factor; in a system solved by the
    // addition method, else the equation to multiply.
    TSelections FindSelections(TAvaldis& expression) override;

private:
    // The second row's check, box by box.
    void CheckStage2Boxes(TAvaldis& expression, const TStrings& typed, const TRuleObject* object, int32_t inputMode,
                          const TStrings& firstStage);
    // Whether the typed second row is the rule's with its sides exchanged.
    bool SidesExchanged(TAvaldis& expression, const TStrings& typed, const TRuleObject* object, int32_t inputMode,
                        const TStrings& firstStage);
};

// The operation and operand of a parameter object: the object must be a
// TRuleJagaPooledObject whose Value is "*" or ":" followed by an operand that
// parses to a number; anything else raises ERuleException 4.
struct TBothSidesOperation {
    char Sign = '*';
    std::string OperandText;  // as typed, brackets kept
    TSmartArv Value;
};
TBothSidesOperation ReadBothSidesOperation(const TRuleObject* object);

// In a system of two equations solved by the addition method: the span of
// the equation to multiply so that adding the equations removes a variable;
// empty when none is found or the expression is no system.
TSelections FindSystemEquationToMultiply(TAvaldis& expression);

}  // namespace kolvik
