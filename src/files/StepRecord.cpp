/*
 * Writes one solution step as twelve lines and reads it back. The lines carry no field names, so
 * SaveStepRecord and LoadStepRecord must keep the same field order, and a change to one needs the
 * same change in the other. Loading ends by building the rule object inside ReadRecordLines, so a
 * failure there also leaves the text unconsumed.
 */
#include "files/StepRecord.h"

#include "files/FileLines.h"
#include "files/SolutionLines.h"
#include "model/RecordLines.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

std::unique_ptr<TRuleObject> TStepRecord::CreateRuleObject() const
{
    return CreateStepRuleObject(RuleCode, ParamText);
}

void SaveStepRecord(const TStepRecord& step, std::string& text)
{
    AppendLine(text, step.RuleCode);
    AppendLine(text, step.StepState);
    AppendLine(text, step.StepInputMode);
    // A line break left inside a text would shift every later field by a line.
    AppendTextLine(text, step.EndSign);
    AppendTextLine(text, step.StartSign);
    AppendTextLine(text, step.InfoText);
    AppendLine(text, step.CaptionIndex);
    AppendTextLine(text, step.ExpressionText);
    WriteSelections(step.StepMarks, text);
    WriteConstraintCodes(step.StepBoxCodes, text);
    AppendLine(text, step.StepNumber);
    AppendTextLine(text, step.ParamText);
}

void LoadStepRecord(std::string_view& text, TStepRecord& step)
{
    ReadRecordLines(text, [&step](TLahLineReader& in) {
        step.RuleCode = in.IntOrNone(0, 53);
        // Unlike the rule code and the input mode, the state does not accept -1 here.
        step.StepState = in.Int(0, 3);
        step.StepInputMode = in.IntOrNone(0, 2);
        step.EndSign = in.Text();
        step.StartSign = in.Text();
        step.InfoText = in.Text();
        step.CaptionIndex = in.Int(0, 61);
        step.ExpressionText = in.Text();
        step.StepMarks = in.Selections();
        step.StepBoxCodes = in.Codes();
        step.StepNumber = in.Int();
        step.ParamText = in.Text();
        // A parameter line that its class cannot read refuses the file now,
        // not when the step is shown.
        (void)step.CreateRuleObject();
    });
}

}  // namespace kolvik
