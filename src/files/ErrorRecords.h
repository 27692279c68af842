#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "files/DateTimeText.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Every error the learner makes becomes one error record, stored in the
// solution file after the tasks. Records are made complete and not changed
// afterwards; the main window's list owns them.

// The fields every error record has, in stored order (Charset and Time are
// not passed: they are taken when the record is made).
struct TUserErrorFields {
    int32_t RuleId = -1;     // rule code 1..53 of the step; -1 none (kinds 1, 8, 9)
    int32_t Mode = -1;       // input mode 0..2; -1 none (kinds 1, 8, 9)
    int32_t TaskIndex = -1;  // 0-based task index, -1 when no task is active
    int32_t ProblemId = -1;  // problem type 0..60 of that task, -1 when none is active
    int32_t ErrorCode = 0;   // index into the message table of the kind
    std::string Message;     // the message exactly as the learner saw it
};

// Kind 0: never made by the program, accepted when read. Base of the nine
// kinds below.
class TUserError : public TUserErrorFields {
public:
    // Charset := LanguageCharset, Time := now.
    explicit TUserError(TUserErrorFields fields) : TUserError(0, std::move(fields)) {}
    virtual ~TUserError() = default;

    // Sets text to the record's lines, each ended by CR LF.
    void WriteToString(std::string& text) const;
    std::string ToString() const;
    // Consumes one record from the front of the text and returns it, of the
    // kind its first line names. Any missing or bad line raises
    // EIncorrectLahFail with code 3 and returns nothing.
    static std::unique_ptr<TUserError> ReadFromString(std::string_view& text);

    // The error category 0..19: fixed by kind (0: 0, 1: 3, 3: 16, 4: 12,
    // 8: 17, 9: 18); kinds 2, 5, 6 and 7 look it up in ErrorCategoryTable.
    virtual int32_t ErrorCategory() const { return 0; }

    int32_t GetKind() const { return kind_; }
    int32_t GetRuleId() const { return RuleId; }
    int32_t GetMode() const { return Mode; }
    int32_t GetTaskIndex() const { return TaskIndex; }
    int32_t GetCharset() const { return Charset; }
    const std::string& GetMessage() const { return Message; }
    const TDateTime& GetTime() const { return Time; }

    int32_t Charset;  // font character set of the language the message was shown in
    TDateTime Time;   // when the error was made

protected:
    TUserError(int32_t kind, TUserErrorFields fields);
    // Appends the lines after the nine common ones.
    virtual void WriteKindLines(std::string& /*text*/) const {}

private:
    int32_t kind_;
};

// Kind 1: the formula editor refused a marking. ErrorCode indexes
// ERRORS_SELECTION.
class TUserEditorSelectError : public TUserError {
public:
    TUserEditorSelectError(TUserErrorFields fields, std::string expression, TSelections selections,
                           TSelection errorPosition);
    int32_t ErrorCategory() const override { return 3; }

    std::string Expression;
    TSelections Selections;
    // The range tried: (0, 0) nothing marked, (-1, -1) nothing to unmark.
    TSelection ErrorPosition;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 2: the chosen rule rejected the marked parts (a code below 0: the
// rule applies nowhere).
class TUserRuleSelectError : public TUserError {
public:
    TUserRuleSelectError(TUserErrorFields fields, std::string expression, TSelections selections,
                         int32_t wrongSelectionIndex, int32_t errorStart, int32_t errorEnd);
    int32_t ErrorCategory() const override;

    std::string Expression;
    TSelections Selections;
    int32_t WrongSelectionIndex;  // the rejected marked part, -1 none
    int32_t ErrorStart;           // the offending range, -1 none
    int32_t ErrorEnd;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 3: a rule was chosen although the expression is already the answer.
class TUserIncorrectRuleError : public TUserError {
public:
    TUserIncorrectRuleError(TUserErrorFields fields, std::string expression);
    int32_t ErrorCategory() const override { return 16; }

    std::string Expression;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 4: an arithmetic exception while a typed result was checked.
class TUserArithmExceptionError : public TUserError {
public:
    explicit TUserArithmExceptionError(TUserErrorFields fields);
    int32_t ErrorCategory() const override { return 12; }
};

// Kind 5: the typed result of a rule's first input stage was rejected.
class TUserRuleFirstInputError : public TUserError {
public:
    TUserRuleFirstInputError(TUserErrorFields fields, std::string expression, std::string inputText,
                             TStrings enteredParts, TSelections selections, TConstraintCodes constraintCodes,
                             int32_t wrongBoxIndex, std::string ruleObjectText);
    int32_t ErrorCategory() const override;

    std::string Expression;
    std::string InputText;
    TStrings EnteredParts;
    TSelections Selections;
    TConstraintCodes ConstraintCodes;
    int32_t WrongBoxIndex;  // -1 none
    std::string RuleObjectText;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 6: the typed result of a two-stage rule's second stage was rejected.
// The constructor takes FirstStageText and FirstStageParts last.
class TUserRuleSecondInputError : public TUserError {
public:
    TUserRuleSecondInputError(TUserErrorFields fields, std::string expression, std::string inputText,
                              TStrings enteredParts, TSelections selections, TConstraintCodes constraintCodes,
                              int32_t wrongBoxIndex, std::string ruleObjectText, std::string firstStageText,
                              TStrings firstStageParts);
    int32_t ErrorCategory() const override;

    std::string Expression;
    std::string InputText;
    std::string FirstStageText;
    TStrings EnteredParts;
    TStrings FirstStageParts;
    TSelections Selections;
    TConstraintCodes ConstraintCodes;
    int32_t WrongBoxIndex;
    std::string RuleObjectText;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 7: the input in a rule's parameter window was rejected.
class TUserRuleObjectError : public TUserError {
public:
    TUserRuleObjectError(TUserErrorFields fields, std::string expression, TSelections selections,
                         int32_t wrongBoxIndex, std::string windowText, TConstraintCodes windowCodes);
    int32_t ErrorCategory() const override;

    std::string Expression;
    TSelections Selections;
    int32_t WrongBoxIndex;
    std::string WindowText;
    TConstraintCodes WindowCodes;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 8: the answer was given on an unfinished solution.
class TUserResultError : public TUserError {
public:
    TUserResultError(TUserErrorFields fields, std::string expression);
    int32_t ErrorCategory() const override { return 17; }

    std::string Expression;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 9: the answer typed in the answer window was wrong.
class TUserResultWindowError : public TUserError {
public:
    TUserResultWindowError(TUserErrorFields fields, std::string expression, std::string answerText);
    int32_t ErrorCategory() const override { return 18; }

    std::string Expression;
    std::string AnswerText;

protected:
    void WriteKindLines(std::string& text) const override;
};

}  // namespace kolvik
