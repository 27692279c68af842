#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "files/DateTimeText.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Every help the program gives the learner becomes one help record, stored in
// the solution file after the error records. Records are made complete and
// not changed afterwards; the main window's list owns them.

// The fields every help record has, in stored order (Charset and Time are
// not passed: they are taken when the record is made).
struct TUserHelpFields {
    int32_t RuleId = -1;     // rule code 1..53 of the step; -1 none
    int32_t Mode = -1;       // input mode 0..2; -1 none
    int32_t TaskIndex = -1;  // 0-based task index, -1 when no task is active
    int32_t ProblemId = -1;  // problem type 0..60 of that task, -1 when none is active
    std::string HelpText;    // the help text shown (kinds 1 and 2), else empty
    std::string Expression;  // linear text of the expression the help concerns
    TSelections Selections;  // the learner's marked parts of Expression
    int32_t StepIndex = 0;   // index of the solution step the help belongs to
};

// Kind 0: never made by the program, accepted when read. Base of the seven
// kinds below.
class TUserHelp : public TUserHelpFields {
public:
    // Charset := LanguageCharset, Time := now.
    explicit TUserHelp(TUserHelpFields fields) : TUserHelp(0, std::move(fields)) {}
    virtual ~TUserHelp() = default;

    // Sets text to the record's lines, each ended by CR LF.
    void WriteToString(std::string& text) const;
    std::string ToString() const;
    // Consumes one record from the front of the text and returns it, of the
    // kind its first line names. Any missing or bad line raises
    // EIncorrectLahFail with code 3 and returns nothing.
    static std::unique_ptr<TUserHelp> ReadFromString(std::string_view& text);

    int32_t GetKind() const { return kind_; }
    int32_t GetRuleId() const { return RuleId; }
    int32_t GetMode() const { return Mode; }
    int32_t GetTaskIndex() const { return TaskIndex; }
    int32_t GetCharset() const { return Charset; }
    const std::string& GetHelpText() const { return HelpText; }
    const TDateTime& GetTime() const { return Time; }

    int32_t Charset;  // font character set of the language the help was shown in
    TDateTime Time;   // when the help was given

protected:
    TUserHelp(int32_t kind, TUserHelpFields fields);
    // Appends the lines after the eleven common ones.
    virtual void WriteKindLines(std::string& /*text*/) const {}

private:
    int32_t kind_;
};

// Kind 1: the program named the rule to apply (SuggestedRuleId = RuleId, -1
// when no rule was left).
class TUserRuleSelectHelp : public TUserHelp {
public:
    TUserRuleSelectHelp(TUserHelpFields fields, int32_t suggestedRuleId);
    int32_t SuggestedRuleId;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 2: the program marked the parts for the chosen rule.
class TUserObjectSelectHelp : public TUserHelp {
public:
    TUserObjectSelectHelp(TUserHelpFields fields, TSelections programSelections);
    TSelections ProgramSelections;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 3: the program filled in the result of a rule's first input stage.
class TUserFirstInputHelp : public TUserHelp {
public:
    TUserFirstInputHelp(TUserHelpFields fields, std::string inputText, std::string filledText,
                        TConstraintCodes constraintCodes, std::string ruleObjectText, std::string finalFlag);
    // The filled result is final (the rule has one input stage): FinalFlag "1".
    bool IsFinalResult() const { return FinalFlag == "1"; }

    std::string InputText;
    std::string FilledText;
    TConstraintCodes ConstraintCodes;
    std::string RuleObjectText;
    std::string FinalFlag;  // "1" or "0"

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 4: the program filled in the second stage of a two-stage rule.
class TUserSecondInputHelp : public TUserHelp {
public:
    TUserSecondInputHelp(TUserHelpFields fields, std::string inputText, std::string filledText,
                         TConstraintCodes constraintCodes, std::string ruleObjectText, std::string firstStageText,
                         TConstraintCodes firstStageCodes);

    std::string InputText;
    std::string FilledText;
    TConstraintCodes ConstraintCodes;
    std::string RuleObjectText;
    std::string FirstStageText;
    TConstraintCodes FirstStageCodes;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 5: the program filled in a rule's parameter window.
class TUserWindowInputHelp : public TUserHelp {
public:
    TUserWindowInputHelp(TUserHelpFields fields, std::string windowText, std::string filledWindowText,
                         TConstraintCodes constraintCodes);

    std::string WindowText;
    std::string FilledWindowText;
    TConstraintCodes ConstraintCodes;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 6: the program solved the task to the end.
class TUserAutoSolveHelp : public TUserHelp {
public:
    TUserAutoSolveHelp(TUserHelpFields fields, std::string finalExpression);
    std::string FinalExpression;

protected:
    void WriteKindLines(std::string& text) const override;
};

// Kind 7: in structured input the program extended the result's structure.
class TUserStructureExtendHelp : public TUserHelp {
public:
    TUserStructureExtendHelp(TUserHelpFields fields, std::string inputText, std::string extendedText,
                             TConstraintCodes constraintCodes, TConstraintCodes extendedCodes);

    std::string InputText;
    std::string ExtendedText;
    TConstraintCodes ConstraintCodes;
    TConstraintCodes ExtendedCodes;

protected:
    void WriteKindLines(std::string& text) const override;
};

}  // namespace kolvik
