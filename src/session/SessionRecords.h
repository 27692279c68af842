#pragma once

#include <cstdint>
#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

// The learner's error and help records as the solving session reports them:
// every field the record classes take in their constructors, as plain values.
// The record's kind, its language character set and its time are set when the
// record itself is made, so they are not here.

// ---- Error records ----

struct TSessionErrorBase {
    int32_t RuleId = -1;
    int32_t Mode = -1;
    int32_t TaskIndex = -1;
    int32_t ProblemId = 0;
    int32_t ErrorCode = 0;
    std::string Message;  // exactly as the learner saw it
};

// Kind 1: a marking the formula editor refused by itself (no rule, no mode;
// ErrorCode indexes ERRORS_SELECTION). Positions are of the editor's text.
struct TEditorSelectErrorRecord : TSessionErrorBase {
    std::string Expression;
    TSelections Selections;
    TSelection ErrorPosition;  // (0, 0) nothing marked, (-1, -1) nothing to unmark
};

// Kind 2: marks refused by the rule.
struct TRuleSelectErrorRecord : TSessionErrorBase {
    std::string Expression;
    TSelections Selections;
    int32_t WrongSelectionIndex = -1;
    int32_t ErrorStart = -1;
    int32_t ErrorEnd = -1;
};

// Kind 3: a rule chosen while the expression already has the final form.
struct TIncorrectRuleErrorRecord : TSessionErrorBase {
    std::string Expression;
};

// Kind 4: an arithmetic failure while a typed result was checked.
struct TArithmErrorRecord : TSessionErrorBase {};

// Kind 5: a wrong typed result of the first (or only) stage.
struct TRuleFirstInputErrorRecord : TSessionErrorBase {
    std::string Expression;
    std::string InputText;
    TStrings EnteredParts;
    TSelections Selections;
    TConstraintCodes ConstraintCodes;
    int32_t WrongBoxIndex = -1;
    std::string RuleObjectText;
};

// Kind 6: a wrong typed result of the second stage.
struct TRuleSecondInputErrorRecord : TRuleFirstInputErrorRecord {
    std::string FirstStageText;
    TStrings FirstStageParts;
};

// Kind 7: a parameter-window input refused by the rule.
struct TRuleObjectErrorRecord : TSessionErrorBase {
    std::string Expression;
    TSelections Selections;
    int32_t WrongBoxIndex = -1;
    std::string WindowText;
    TConstraintCodes WindowCodes;
};

// Kind 8: an answer given before the final form.
struct TResultErrorRecord : TSessionErrorBase {
    std::string Expression;
};

// Kind 9: a wrong answer in the answer window.
struct TResultWindowErrorRecord : TSessionErrorBase {
    std::string Expression;
    std::string AnswerText;
};

// ---- Help records ----

struct TSessionHelpBase {
    int32_t RuleId = -1;
    int32_t Mode = -1;
    int32_t TaskIndex = -1;
    int32_t ProblemId = 0;
    std::string HelpText;
    std::string Expression;
    TSelections Selections;
    int32_t StepIndex = 0;
};

// Kind 1: the program named the next rule.
struct TRuleSelectHelpRecord : TSessionHelpBase {
    int32_t SuggestedRuleId = -1;
};

// Kind 2: the program marked the parts for the chosen rule.
struct TObjectSelectHelpRecord : TSessionHelpBase {
    TSelections ProgramSelections;
};

// Kind 3: the program filled in the first input stage.
struct TFirstInputHelpRecord : TSessionHelpBase {
    std::string InputText;
    std::string FilledText;
    TConstraintCodes ConstraintCodes;
    std::string RuleObjectText;
    std::string FinalFlag;  // "1": one stage, "0": a second stage follows
};

// Kind 4: the program filled in the second input stage.
struct TSecondInputHelpRecord : TSessionHelpBase {
    std::string InputText;
    std::string FilledText;
    TConstraintCodes ConstraintCodes;
    std::string RuleObjectText;
    std::string FirstStageText;
    TConstraintCodes FirstStageCodes;
};

// Kind 5: the program filled in a rule's parameter window.
struct TWindowInputHelpRecord : TSessionHelpBase {
    std::string WindowText;
    std::string FilledWindowText;
    TConstraintCodes ConstraintCodes;
};

// Kind 6: the program solved the task to the end.
struct TAutoSolveHelpRecord : TSessionHelpBase {
    std::string FinalExpression;
};

// Kind 7: the program extended the structure of a structured result.
struct TStructureExtendHelpRecord : TSessionHelpBase {
    std::string InputText;
    std::string ExtendedText;
    TConstraintCodes ConstraintCodes;
    TConstraintCodes ExtendedCodes;
};

// Where the session hands its records: the student main window appends them
// to its error and help lists. A failure while recording is the sink's own
// business; the session ignores it and goes on.
class TSessionRecordSink {
public:
    virtual ~TSessionRecordSink() = default;

    virtual void AddEditorSelectError(const TEditorSelectErrorRecord& record) = 0;
    virtual void AddRuleSelectError(const TRuleSelectErrorRecord& record) = 0;
    virtual void AddIncorrectRuleError(const TIncorrectRuleErrorRecord& record) = 0;
    virtual void AddArithmError(const TArithmErrorRecord& record) = 0;
    virtual void AddRuleFirstInputError(const TRuleFirstInputErrorRecord& record) = 0;
    virtual void AddRuleSecondInputError(const TRuleSecondInputErrorRecord& record) = 0;
    virtual void AddRuleObjectError(const TRuleObjectErrorRecord& record) = 0;
    virtual void AddResultError(const TResultErrorRecord& record) = 0;
    virtual void AddResultWindowError(const TResultWindowErrorRecord& record) = 0;

    virtual void AddRuleSelectHelp(const TRuleSelectHelpRecord& record) = 0;
    virtual void AddObjectSelectHelp(const TObjectSelectHelpRecord& record) = 0;
    virtual void AddFirstInputHelp(const TFirstInputHelpRecord& record) = 0;
    virtual void AddSecondInputHelp(const TSecondInputHelpRecord& record) = 0;
    virtual void AddWindowInputHelp(const TWindowInputHelpRecord& record) = 0;
    virtual void AddAutoSolveHelp(const TAutoSolveHelpRecord& record) = 0;
    // A press of "Lahenda lõpuni" that goes on from where the task's last
    // press stopped short of the answer: one solving, one record. The task's
    // last record of kind 6 takes the record's FinalExpression.
    virtual void ContinueAutoSolveHelp(const TAutoSolveHelpRecord& record) = 0;
    virtual void AddStructureExtendHelp(const TStructureExtendHelpRecord& record) = 0;
};

}  // namespace kolvik
