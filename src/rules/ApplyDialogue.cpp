/*
 * Carries one application of a rule from the learner's marks to a new expression. The marks are
 * checked first, then the rule is prepared, its parameter is asked for until it is accepted or
 * cancelled, and the rule is applied. The work is done on a clone, while errors are shown on the
 * untouched marked expression. The rule holds a plain pointer to that clone during the run, so
 * each way out after it is set clears it again.
 */
#include "rules/ApplyDialogue.h"

#include "rules/RuleGuard.h"

namespace kolvik {

namespace {

// The rule found no place in the whole expression: the refusal becomes the
// general "the rule does not apply" message, without an error span.
void LowerWhenNowhere(TRule& rule, TAvaldis& expression, ERuleException& e)
{
    TSelections places;
    try {
        places = FindRuleSelections(rule, expression);
    } catch (const Exception&) {
        // The search itself failed (an undefined operation in the expression):
        // the rule's own refusal is shown as it is.
        return;
    }
    if (!places.empty())
        return;
    // The exception is changed in place, so this must run before the host shows it.
    e.Code -= RuleNotApplicableOffset;
    if (auto* mark = dynamic_cast<ERuleMarkException*>(&e)) {
        mark->MarkStart = -1;
        mark->MarkEnd = -1;
    }
}

// The step's parameter object exists and carries the task's first parameter.
void MakeSureOfObject(std::unique_ptr<TRuleObject>& object, const std::string& firstParameter)
{
    // An existing object is kept with whatever else it holds; only its Text is overwritten.
    if (!object)
        object = std::make_unique<TRuleObject>();
    object->Text = firstParameter;
}

// True when the rule has its parameter; false when the learner cancelled.
bool ParameterLoop(TRule& rule, TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object,
                   TApplyDialogueHost& host)
{
    // Ends when the input is accepted, when the learner cancels, or by an exception; a refusal
    // with a window goes round again.
    for (;;) {
        if (!rule.ShowParamWindow(true)) {
            rule.FreeParamWindow();
            return false;
        }
        try {
            if (rule.CheckParamInput(expression, inputMode, object))
                return true;
            // Without a window nothing could change between two rounds, so the loop would never
            // end.
            if (!rule.ParamWindow)
                throw EInternalError("the parameter check refused without a window");
        } catch (ERuleException& e) {
            if (!rule.ParamWindow)
                throw;  // nothing to show again: the dialogue reports it and ends
            // The input is read before the window is shown again and closed, as the host needs it
            // for the error record.
            const std::string text = rule.ParamWindow->GetEditorText();
            const TConstraintCodes codes = rule.ParamWindow->GetConstraintCodes();
            const std::string dropped = rule.ParamWindow->DroppedKeysText();
            rule.ShowParamWindow(false);
            if (dropped.empty())
                host.ParamInputError(e, text, codes);
            else
                host.ParamKeysDropped(dropped);
            rule.CloseParamWindow();
        }
    }
}

TApplyDialogueResult Run(TRule& rule, const TAvaldis& marked, int32_t inputMode, bool inputHelpEnabled,
                         std::unique_ptr<TRuleObject>& stepObject, const std::string& firstParameter,
                         TApplyDialogueHost& host)
{
    TApplyDialogueResult result;
    std::unique_ptr<TAvaldis> expression = marked.Clone();

    try {
        rule.CheckMarks(*expression);
    } catch (ERuleException& e) {
        LowerWhenNowhere(rule, *expression, e);
        const bool goOn = host.MarkError(e, marked);
        // A refusal ends here whatever the host answered; an accepted warning alone continues. The
        // result still holds its default, Refused.
        if (!IsRuleWarning(e) || !goOn)
            return result;
    }

    try {
        rule.Prepare(*expression, inputMode, inputHelpEnabled);
        rule.Avaldis = expression.get();
        rule.InputMode = inputMode;
        if (rule.ParamWindow)
            rule.ParamWindow->Rule = &rule;

        MakeSureOfObject(stepObject, firstParameter);
        if (!ParameterLoop(rule, *expression, inputMode, stepObject, host)) {
            rule.Avaldis = nullptr;
            result.Outcome = TApplyOutcome::Cancelled;
            return result;
        }

        rule.FreeParamWindow();
        // The check had access to the owning pointer, so the object and its Text are ensured once
        // more before Apply receives the object.
        MakeSureOfObject(stepObject, firstParameter);
        // Apply gets the owning pointer and may replace the expression. The rule's plain pointer
        // is therefore dropped right after, and the result is tested for null.
        rule.Apply(expression, inputMode, stepObject.get());
        rule.Avaldis = nullptr;
        if (!expression)
            throw EInternalError("the rule left no expression");
    } catch (ERuleException& e) {
        rule.FreeParamWindow();
        rule.Avaldis = nullptr;
        host.MarkError(e, marked);
        return result;
    } catch (...) {
        // The same cleanup for other failures, which then pass on to the caller.
        rule.FreeParamWindow();
        rule.Avaldis = nullptr;
        throw;
    }

    result.Outcome = TApplyOutcome::Applied;
    result.Expression = std::move(expression);
    return result;
}

}  // namespace

TApplyDialogueResult RunApplyDialogue(TRule& rule, const TAvaldis& marked, int32_t inputMode, bool inputHelpEnabled,
                                      std::unique_ptr<TRuleObject>& stepObject, const std::string& firstParameter,
                                      TApplyDialogueHost& host)
{
    // The guard encloses the host's calls as well, since Run makes them.
    return GuardRuleCall(
        [&] { return Run(rule, marked, inputMode, inputHelpEnabled, stepObject, firstParameter, host); });
}

}  // namespace kolvik
