#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// Rule 36, "Asendan muutuja": replaces every occurrence of one variable by a
// value: in an equation or inequality with one letter the value the task
// asks to check, in a system the expression another equation gives the
// letter (letter = expression), in an expression the value the task gives
// the letter. In modes 1 and 2 the learner types the value into the
// parameter window; in mode 0 the task's value is used. One input stage.
// Errors index ASENDA_MUUTUJA_ERRORS.
//
// The parameter is a TRuleAsendaMuutujaObject. A value the rule has no way
// to obtain (no object, no task value) refuses the step with code 4, "number
// or expression not entered"; an unreadable one with code 5.
class TRuleAsendaMuutuja : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Modes 1 and 2: the window shows the letter, "=" and one box (code 17).
    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override;
    // The value for the letter by problem class; false when none is known.
    bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Modes 1 and 2: checks the typed value and makes the object of it.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Each occurrence becomes a replacement [sign, bracket(value)]: in mode 0
    // one box; in modes 1 and 2 the sign (code 11) and both brackets (code 23).
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // Replaces every variable of node with the letter of variable by the
    // value (node itself when it is such a variable). A value that is a
    // number but no integer does not go into the numerator of a fraction: a
    // fraction whose numerator is the letter, or a product with the letter
    // as one factor, becomes the fraction without the letter times the value
    // ({3x/4} with x = {4/7} gives {3/4}*{4/7}), so that the number rules
    // can finish it.
    static void ReplaceVariable(std::unique_ptr<TAvaldis>& node, int32_t inputMode, const std::string& letter,
                                const TAvaldis& value);

protected:
    // A system: the first occurrence of an expressed letter in another
    // equation. A relation of one letter: its first variable. A value task:
    // the first variable.
    TSelections FindSelections(TAvaldis& expression) override;

    // The tasks that ask whether a value solves a relation (types 12, 34),
    // and those that give each letter a value (types 36, 49, 50).
    static bool IsCheckTask(const TProblemContext* problem);
    static bool IsValueTask(const TProblemContext* problem);

private:
    // The value to substitute for the letter of the substitution variable;
    // refuses with code 4 when there is none, 5 when it does not parse.
    std::unique_ptr<TAvaldis> ValueFor(TAvaldis& expression, const TAvaldis& variable, const TRuleObject* object) const;
    void CheckBoxesWithWindow(const TAvaldisRefs& boxes, const TStrings& typed) const;
};

// The nearest relation at or above the node; the topmost node when there is
// no relation above it.
TAvaldis* RelationOrRoot(TAvaldis* node);
// The span of the first variable in depth-first order, of the letter when
// one is given (non-empty); empty when there is none.
TSelections FindVariableOccurrence(const TAvaldis& expression, const std::string& letter);
// In a system: the first equation "letter = expression" other than the
// relation `other` (compared by text); nullptr when there is none.
const TAvaldis* FindExpressingEquation(const TAvaldis& system, const std::string& letter, const TAvaldis* other);

}  // namespace kolvik
