#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// What the apply dialogue needs of the workspace that runs it: showing the
// error places, the learner's records and the messages.
class TApplyDialogueHost {
public:
    virtual ~TApplyDialogueHost() = default;

    // The rule refused the marking, or a later stage of the dialogue failed
    // with a rule exception. Show the error place on `marked` (the expression
    // as the learner marked it: Value >= 0 names the marked part with that
    // index in the order GetSelected lists them, else the span
    // MarkStart..MarkEnd of an ERuleMarkException), write a marking error
    // record and show RuleErrorMessage(rule code, e.Code): for a warning
    // (IsRuleWarning) with ShowWarningMessage, returning the learner's answer
    // (true = go on), else with ShowErrorMessage (the result is ignored).
    virtual bool MarkError(const ERuleException& e, const TAvaldis& marked) = 0;

    // The rule refused the parameter window's input: write a parameter-window
    // error record with the editor's text and codes and show the message with
    // ShowErrorMessage. The window is shown non-modally meanwhile and closed
    // afterwards; then the window is shown again.
    virtual void ParamInputError(const ERuleException& e, const std::string& editorText,
                                 const TConstraintCodes& codes) = 0;
    // The rule refused the window's input after its boxes dropped keys
    // (TParamWindowPort::DroppedKeysText): what it holds is not what the
    // learner typed. Show `text` with ShowErrorMessage, no error record;
    // the window is shown as for ParamInputError.
    virtual void ParamKeysDropped(const std::string& text) = 0;
};

enum class TApplyOutcome {
    Applied,    // the rule built its result; the step goes on to input
    Refused,    // a rule error ended the dialogue; the step stays in marking
    Cancelled,  // the learner cancelled the parameter window; the step stays in marking with its marks
};

struct TApplyDialogueResult {
    TApplyOutcome Outcome = TApplyOutcome::Refused;
    // When applied: the result template (its TextWithEmptyBoxes and
    // GetConstraintCodes become the new step's template and codes).
    std::unique_ptr<TAvaldis> Expression;
};

// The rule's side of the apply dialogue, run when the learner confirms the
// marked parts of `marked` (the previous step's expression with the parts
// selected; not changed):
//  1. CheckMarks. On a rule exception, when FindRuleSelections finds no place,
//     Code is lowered by 1000 and an ERuleMarkException loses its span; the
//     host shows it; a warning the learner accepts goes on, anything else ends.
//  2. Prepare; Avaldis and InputMode are set; the window learns its rule.
//  3. The step's parameter object is made sure of (a plain TRuleObject when
//     there is none) and its Text := firstParameter.
//  4. Parameter loop: ShowParamWindow(true); cancelled -> FreeParamWindow and
//     Cancelled. CheckParamInput: true leaves the loop, false shows the window
//     again; a rule exception is reported through the host (window shown
//     non-modally, then CloseParamWindow) and the window is shown again:
//     as the keys the boxes dropped where there are any, else as the error.
//  5. FreeParamWindow; the object is made sure of once more (Text as in 3);
//     Apply with the step's mode and object.
// A rule exception in 2 to 5 is reported through host.MarkError and gives
// Refused. Other failures pass to the caller (a fault other than the core's
// own exception classes as EInternalError), and so does a rule whose
// parameter check refuses without a window (it could never be answered).
TApplyDialogueResult RunApplyDialogue(TRule& rule, const TAvaldis& marked, int32_t inputMode, bool inputHelpEnabled,
                                      std::unique_ptr<TRuleObject>& stepObject, const std::string& firstParameter,
                                      TApplyDialogueHost& host);

}  // namespace kolvik
