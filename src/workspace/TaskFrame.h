#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ReportingScrollBox.h"
#include "files/TaskRecord.h"
#include "session/SessionPorts.h"
#include "session/TaskSession.h"
#include "workspace/LanguageAware.h"

class QLabel;

namespace kolvik {

class TFrameAvaldis;
class TProblem;
class TSessionRecordSink;
class TSolutionStepView;

// One task of the open task list: a small frame with the task's number, its
// text and its initial expression, which owns the task's solving session
// (problem, steps, clock) and shows the steps of the active task in the
// solution box, one formula editor per step with its caption and signs.
// The frame is the session's step views, message forms and host: the
// editors' buttons go to the session's actions, the session's rejections go
// to the installed message service, and every change is passed on to the
// owner's host (unsaved work, refresh of the rule panel, solution panel).
//
// The learner's actions of the rule panel are the frame's own operations
// (ChooseRule, GiveAnswer, ...): each first sets the session's clock.
class TFrameUlesanneListis : public QWidget, public TLanguageAware, private TStepViewPort,
                             private TMessagePort, private TSessionHost {
    Q_OBJECT

public:
    // The records go to `records` and the owner's refreshes to `host` (may be
    // null); both outlive the frame. The solution box is where the steps are
    // shown; it is not owned. `log` receives the action-log blocks (empty:
    // the program's errors.log).
    TFrameUlesanneListis(TTaskRecord record, std::unique_ptr<TProblem> problem, int32_t number,
                         TMyScrollBox* solutionBox, TSessionRecordSink& records, TSessionHost* host,
                         QWidget* parent = nullptr, std::function<void(const std::string&)> log = {});
    ~TFrameUlesanneListis() override;

    TTaskSession& Session() { return *session_; }
    const TTaskSession& Session() const { return *session_; }
    const TTaskRecord& Record() const { return session_->Record(); }
    const TProblem* Problem() const { return session_->Problem(); }

    // The clock in whole seconds (default: the system clock); tests set their own.
    std::function<int64_t()> Clock;
    // A step's editor's note of a key its box did not take, kept while the
    // caret stays in the box; an empty text once it leaves the box or the
    // input is confirmed or cancelled (TFrameAvaldis::OnKeyNote).
    std::function<void(const std::string& refusal)> OnStepKey;

    // ---- The frame ----
    void SetTaskText(const std::string& text);
    // The widest the task's text may be where it is shown: a list narrower
    // than the text's usual width wraps it within the list's width.
    void SetTextWidthLimit(int width);
    static constexpr int TextIndent = 30;  // the text's left edge, after the number
    void SetNumber(int32_t number);
    int32_t TaskNumber() const { return number_; }
    const std::string& GetTaskText() const { return Record().TaskText; }
    const std::string& GetInitialExpression() const { return Record().InitialExpression; }
    TFrameAvaldis* ExpressionFrame() const { return expressionFrame_; }
    QLabel* LabelTekst() const { return labelTekst_; }
    QLabel* LabelNumber() const { return labelNumber_; }
    TMyScrollBox* SolutionBox() const { return solutionBox_; }

    // ---- Activation and layout ----
    // The task becomes the one being worked on: its clock runs, step 0 is made
    // the first time, its steps are shown in the solution box.
    void ActivateTask();
    // The clock stops and the steps' controls are removed.
    void DeactivateTask();
    bool Active() const { return active_; }
    // The active task's formula that last had the keyboard (else its newest
    // step's) takes it again.
    void FocusFormula();
    // The solved flag of the session with its colour.
    void SetSolved(bool flag);
    bool Solved() const { return session_->Solved(); }
    // Places the shown steps one under another in the solution box and
    // brings the newest step into view. A task may have hundreds of steps,
    // each a formula of thousands of characters: the controls of a step are
    // made when it comes into view (or next to it), or when asked for
    // (StepView); until then it takes the height of the last step made.
    void LayoutSteps();
    // The captions of the shown steps in the current language.
    void ApplyLanguageToSteps();
    void RakendaKeel() override;

    // ---- The learner's actions of the rule panel ----
    void ChooseRule(int32_t ruleCode, int32_t inputMode);
    void StepBackAsked();
    void GiveAnswer();
    void RuleSelectHelp();
    void SolveToEnd(int32_t inputMode);
    // The learner chose another input mode (the host's ChosenInputMode).
    void InputModeChosen();

    // The controls of shown step `index`, made now when they were not yet
    // (null when the step is not shown).
    TSolutionStepView* StepView(int32_t index);
    TFrameAvaldis* StepEditor(int32_t index);
    // The editor of a shown step whose controls are made, else null. A step
    // still to make is only shown: its editor would take no keys.
    TFrameAvaldis* MadeStepEditor(int32_t index) const;
    // The shown steps whose controls are made.
    int32_t MadeStepViews() const;

    // Label colours while solved and unsolved.
    static constexpr unsigned SolvedColor = 0x8BE497;  // RGB of the solved task's text
    QColor UnsolvedColor() const;

private:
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
    // The steps held from their layout are laid out first.
    void LayOutBeforeMessage();
    // TSessionHost
    void MarkUnsaved() override;
    void StepsChanged() override;
    void ShowSolutionPanel() override;
    bool InputModeChoice() const override;
    int32_t ChosenInputMode() const override;
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override;

    void Tick();
    // The controls of a step if made, else null; never makes them.
    TSolutionStepView* MadeView(int32_t index) const;
    // Makes the controls of a shown step from the session's step.
    TSolutionStepView* MakeView(int32_t index);
    // Places the shown steps; a step without controls takes its last
    // known height. Returns the bottom of the last.
    int PlaceSteps();
    // Makes the controls of the steps in the box's view and next to it;
    // true when any were made.
    bool MakeVisibleViews();
    // LayoutSteps without following the newest step: the steps that came
    // into view are made, the view kept on the step at its top.
    void LayOutVisible();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void WireEditor(int32_t index, TFrameAvaldis& editor);
    // The learner's text of a shown step's editor into the session.
    void SyncText(int32_t index);
    void ShowSolvedColour();
    void PlaceExpressionFrame();
    // The solution box scrolls to its end, also once its bars have settled.
    void ShowNewestStep();

    QPointer<TMyScrollBox> solutionBox_;  // may go before the frame
    TSessionHost* host_;
    std::unique_ptr<TTaskSession> session_;
    // Per step: its controls (null while not made), whether it is shown
    // with its controls still to make, its top and height in the box.
    std::vector<std::unique_ptr<TSolutionStepView>> views_;
    std::vector<char> waiting_;
    std::vector<int> tops_;
    std::vector<int> heights_;
    int estimate_ = 0;  // the height of a step whose controls are not made
    QPointer<QWidget> bottomMark_;  // keeps the box's content as tall as every step
    // While set, many steps come at once (the task activated or
    // deactivated, or solved to the end): a step that takes no keys gets its
    // controls when it comes into view, and the steps are laid out once, at
    // the end. Not a work's hold: while a work holds the session, the layout
    // asks the session itself (HeldByWork) and leaves the steps alone.
    bool batchingSteps_ = false;
    bool layingOut_ = false;
    QLabel* labelNumber_ = nullptr;
    QLabel* labelTekst_ = nullptr;
    int textWidthLimit_ = 1 << 20;
    TFrameAvaldis* expressionFrame_ = nullptr;
    int32_t number_ = -1;
    int TextWidth() const;
    int32_t focusedStep_ = -1;  // the step last given the keyboard
    bool active_ = false;
    bool followNewest_ = false;
    bool followConnected_ = false;
};

}  // namespace kolvik
