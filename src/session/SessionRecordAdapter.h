#pragma once

#include <functional>
#include <memory>
#include <string>

#include "files/ErrorRecords.h"
#include "files/HelpRecords.h"
#include "session/SessionRecords.h"

namespace kolvik {

// Turns the records a task session reports into the error and help record
// classes of the solution file and hands each one, made complete, to the
// owner of the lists (the student main window's AddUserError / AddUserHelp).
class TSessionRecordAdapter : public TSessionRecordSink {
public:
    using TErrorTarget = std::function<void(std::unique_ptr<TUserError>)>;
    using THelpTarget = std::function<void(std::unique_ptr<TUserHelp>)>;
    // A solving to the end gone on by another press: the task (its index)
    // and where the solving has now reached (ContinueAutoSolveHelp).
    using TSolvingTarget = std::function<void(int32_t taskIndex, const std::string& finalExpression)>;

    // An empty target drops the records of its family.
    TSessionRecordAdapter(TErrorTarget errors, THelpTarget helps, TSolvingTarget solvings = {});

    void AddEditorSelectError(const TEditorSelectErrorRecord& record) override;
    void AddRuleSelectError(const TRuleSelectErrorRecord& record) override;
    void AddIncorrectRuleError(const TIncorrectRuleErrorRecord& record) override;
    void AddArithmError(const TArithmErrorRecord& record) override;
    void AddRuleFirstInputError(const TRuleFirstInputErrorRecord& record) override;
    void AddRuleSecondInputError(const TRuleSecondInputErrorRecord& record) override;
    void AddRuleObjectError(const TRuleObjectErrorRecord& record) override;
    void AddResultError(const TResultErrorRecord& record) override;
    void AddResultWindowError(const TResultWindowErrorRecord& record) override;
    void AddRuleSelectHelp(const TRuleSelectHelpRecord& record) override;
    void AddObjectSelectHelp(const TObjectSelectHelpRecord& record) override;
    void AddFirstInputHelp(const TFirstInputHelpRecord& record) override;
    void AddSecondInputHelp(const TSecondInputHelpRecord& record) override;
    void AddWindowInputHelp(const TWindowInputHelpRecord& record) override;
    void AddAutoSolveHelp(const TAutoSolveHelpRecord& record) override;
    void ContinueAutoSolveHelp(const TAutoSolveHelpRecord& record) override;
    void AddStructureExtendHelp(const TStructureExtendHelpRecord& record) override;

private:
    void Error(std::unique_ptr<TUserError> record);
    void Help(std::unique_ptr<TUserHelp> record);

    TErrorTarget errors_;
    THelpTarget helps_;
    TSolvingTarget solvings_;
};

}  // namespace kolvik
