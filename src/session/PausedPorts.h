#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/SessionPorts.h"
#include "session/SessionRecords.h"

namespace kolvik {

class TWorkBound;

// The ports of a task session as its actions call them. Every call runs
// paused (TWorkPause): the windows' work (drawing the steps, a message box
// and its event loop, the records' lists, the log) is neither counted in an
// action's work bound nor interrupted by it.
//
// While an action runs (BeginAction .. EndAction) what it records, the
// learner's records and the log's blocks, is held until it ends: handed on
// when it ends in its own outcome, dropped when it ends as too long. Once
// the action's bound has run out its messages are not shown and its
// questions and warnings are answered no: the action ends as too long, and
// the session tells the learner that once it has ended.
class TPausedPorts final : public TStepViewPort, public TMessagePort, public TSessionRecordSink, public TSessionHost {
public:
    // The ports the calls go on to (the host may be null).
    struct TInner {
        TStepViewPort* Views = nullptr;
        TMessagePort* Messages = nullptr;
        TSessionRecordSink* Records = nullptr;
        TSessionHost* Host = nullptr;
        std::function<void(const std::string&)> Log;
    };
    explicit TPausedPorts(TInner inner);

    // The host leading here, when there is one.
    TSessionHost* Host() { return inner_.Host != nullptr ? this : nullptr; }

    void BeginAction(const TWorkBound& bound);
    // keep: the action ended in its own outcome.
    void EndAction(bool keep);

    // TStepViewPort
    void ShowStep(int32_t index, const TSolutionStep& step) override;
    void UpdateStep(int32_t index, const TSolutionStep& step) override;
    void HideStep(int32_t index) override;
    void ShowErrorPlace(int32_t index, const TErrorPlace& place) override;
    void FocusStep(int32_t index, int32_t caret) override;

    // TMessagePort
    void ShowErrorMessage(const std::string& text, int32_t waitSeconds) override;
    bool ShowWarningMessage(const std::string& text) override;
    void ShowHelpMessage(const std::string& text) override;
    bool AskQuestion(const std::string& text) override;

    // TSessionRecordSink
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

    // TSessionHost
    void MarkUnsaved() override;
    void StepsChanged() override;
    void ShowSolutionPanel() override;
    bool InputModeChoice() const override;
    int32_t ChosenInputMode() const override;
    bool TeachersView() const override;
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override;

    // The log's port.
    void Log(const std::string& text);

private:
    // The action's bound has run out: its messages are not shown.
    bool Silenced() const;
    // Hands a record or a log block on, or holds it while an action runs.
    void Record(std::function<void()> hand);

    TInner inner_;
    const TWorkBound* action_ = nullptr;
    std::vector<std::function<void()>> held_;
};

}  // namespace kolvik
