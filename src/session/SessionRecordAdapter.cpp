/*
 * Turns the session's flat error and help records into the model's TUserError and TUserHelp
 * objects and hands them to callbacks given at construction. Each Add method copies the fields
 * common to its family through ErrorFields or HelpFields, builds the concrete object with the
 * record's remaining fields, and passes it to Error or Help, which deliver it to the matching
 * target. Continuing an automatic solution takes another path: it builds no object and gives the
 * solving target a task index and an expression. The adapter holds nothing but the three targets,
 * so the calls depend on no earlier call, and a target left empty drops what is meant for it.
 */
#include "session/SessionRecordAdapter.h"

#include <utility>

namespace kolvik {

namespace {

// Takes the base, so any error record can be passed and its own fields are left to the caller. The
// copy goes field by field: a field added to both structs stays at its default until it gets a
// line here.
TUserErrorFields ErrorFields(const TSessionErrorBase& record)
{
    TUserErrorFields fields;
    fields.RuleId = record.RuleId;
    fields.Mode = record.Mode;
    fields.TaskIndex = record.TaskIndex;
    fields.ProblemId = record.ProblemId;
    fields.ErrorCode = record.ErrorCode;
    fields.Message = record.Message;
    return fields;
}

// Unlike the error fields, the common help fields already carry the expression, the selections and
// the step index, so the Add...Help methods don't pass these again.
TUserHelpFields HelpFields(const TSessionHelpBase& record)
{
    TUserHelpFields fields;
    fields.RuleId = record.RuleId;
    fields.Mode = record.Mode;
    fields.TaskIndex = record.TaskIndex;
    fields.ProblemId = record.ProblemId;
    fields.HelpText = record.HelpText;
    fields.Expression = record.Expression;
    fields.Selections = record.Selections;
    fields.StepIndex = record.StepIndex;
    return fields;
}

}  // namespace

// The targets are taken by value and moved in, so the adapter keeps its own callables; whatever
// they refer to must outlive it.
TSessionRecordAdapter::TSessionRecordAdapter(TErrorTarget errors, THelpTarget helps, TSolvingTarget solvings)
    : errors_(std::move(errors)), helps_(std::move(helps)), solvings_(std::move(solvings))
{
}

void TSessionRecordAdapter::Error(std::unique_ptr<TUserError> record)
{
    // The record is built before this test, so with no target it is simply destroyed on return.
    // With one, ownership is offered to the callback and the record must not be used here
    // afterwards.
    if (errors_)
        errors_(std::move(record));
}

void TSessionRecordAdapter::Help(std::unique_ptr<TUserHelp> record)
{
    if (helps_)
        helps_(std::move(record));
}

void TSessionRecordAdapter::AddEditorSelectError(const TEditorSelectErrorRecord& r)
{
    Error(std::make_unique<TUserEditorSelectError>(ErrorFields(r), r.Expression, r.Selections, r.ErrorPosition));
}

void TSessionRecordAdapter::AddRuleSelectError(const TRuleSelectErrorRecord& r)
{
    Error(std::make_unique<TUserRuleSelectError>(ErrorFields(r), r.Expression, r.Selections, r.WrongSelectionIndex,
                                                 r.ErrorStart, r.ErrorEnd));
}

void TSessionRecordAdapter::AddIncorrectRuleError(const TIncorrectRuleErrorRecord& r)
{
    Error(std::make_unique<TUserIncorrectRuleError>(ErrorFields(r), r.Expression));
}

// The one error that passes nothing beyond the common fields, so no expression goes with it.
void TSessionRecordAdapter::AddArithmError(const TArithmErrorRecord& r)
{
    Error(std::make_unique<TUserArithmExceptionError>(ErrorFields(r)));
}

void TSessionRecordAdapter::AddRuleFirstInputError(const TRuleFirstInputErrorRecord& r)
{
    Error(std::make_unique<TUserRuleFirstInputError>(ErrorFields(r), r.Expression, r.InputText, r.EnteredParts,
                                                     r.Selections, r.ConstraintCodes, r.WrongBoxIndex,
                                                     r.RuleObjectText));
}

// Takes the same arguments as the first input's error, in the same order, then the first stage's
// text and parts at the end.
void TSessionRecordAdapter::AddRuleSecondInputError(const TRuleSecondInputErrorRecord& r)
{
    Error(std::make_unique<TUserRuleSecondInputError>(ErrorFields(r), r.Expression, r.InputText, r.EnteredParts,
                                                      r.Selections, r.ConstraintCodes, r.WrongBoxIndex,
                                                      r.RuleObjectText, r.FirstStageText, r.FirstStageParts));
}

void TSessionRecordAdapter::AddRuleObjectError(const TRuleObjectErrorRecord& r)
{
    Error(std::make_unique<TUserRuleObjectError>(ErrorFields(r), r.Expression, r.Selections, r.WrongBoxIndex,
                                                 r.WindowText, r.WindowCodes));
}

void TSessionRecordAdapter::AddResultError(const TResultErrorRecord& r)
{
    Error(std::make_unique<TUserResultError>(ErrorFields(r), r.Expression));
}

void TSessionRecordAdapter::AddResultWindowError(const TResultWindowErrorRecord& r)
{
    Error(std::make_unique<TUserResultWindowError>(ErrorFields(r), r.Expression, r.AnswerText));
}

void TSessionRecordAdapter::AddRuleSelectHelp(const TRuleSelectHelpRecord& r)
{
    Help(std::make_unique<TUserRuleSelectHelp>(HelpFields(r), r.SuggestedRuleId));
}

void TSessionRecordAdapter::AddObjectSelectHelp(const TObjectSelectHelpRecord& r)
{
    Help(std::make_unique<TUserObjectSelectHelp>(HelpFields(r), r.ProgramSelections));
}

void TSessionRecordAdapter::AddFirstInputHelp(const TFirstInputHelpRecord& r)
{
    Help(std::make_unique<TUserFirstInputHelp>(HelpFields(r), r.InputText, r.FilledText, r.ConstraintCodes,
                                               r.RuleObjectText, r.FinalFlag));
}

void TSessionRecordAdapter::AddSecondInputHelp(const TSecondInputHelpRecord& r)
{
    Help(std::make_unique<TUserSecondInputHelp>(HelpFields(r), r.InputText, r.FilledText, r.ConstraintCodes,
                                                r.RuleObjectText, r.FirstStageText, r.FirstStageCodes));
}

void TSessionRecordAdapter::AddWindowInputHelp(const TWindowInputHelpRecord& r)
{
    Help(std::make_unique<TUserWindowInputHelp>(HelpFields(r), r.WindowText, r.FilledWindowText, r.ConstraintCodes));
}

void TSessionRecordAdapter::AddAutoSolveHelp(const TAutoSolveHelpRecord& r)
{
    Help(std::make_unique<TUserAutoSolveHelp>(HelpFields(r), r.FinalExpression));
}

// Takes the same record type as AddAutoSolveHelp but adds no second help: only the task index and
// the final expression go on, and the record's other fields are not read.
void TSessionRecordAdapter::ContinueAutoSolveHelp(const TAutoSolveHelpRecord& r)
{
    if (solvings_)
        solvings_(r.TaskIndex, r.FinalExpression);
}

void TSessionRecordAdapter::AddStructureExtendHelp(const TStructureExtendHelpRecord& r)
{
    Help(std::make_unique<TUserStructureExtendHelp>(HelpFields(r), r.InputText, r.ExtendedText, r.ConstraintCodes,
                                                    r.ExtendedCodes));
}

}  // namespace kolvik
