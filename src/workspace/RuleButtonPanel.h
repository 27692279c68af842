#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/CommonTypes.h"
#include "workspace/LanguageAware.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace kolvik {

class TFrameUlesanneListis;
class TMyScrollBox;
class TTaskSession;

// The instruction line of the student's work: what to do next for the active
// task (MSG[90..94] or the current rule's instruction). anyTasks: a task list
// is open; active: the active task's session, null for none.
std::string JuhisText(bool anyTasks, const TTaskSession* active);

// The panel of actions beside the solution: one button per rule (only the
// active task's rules are shown, in its order), the instruction line above
// them, and below them the choice of the input mode and the solve-to-end,
// rule-help, step-back and answer buttons. The buttons act on the task that
// ActiveTask names and then run AfterAction (the owner's refresh, usually
// UpdateTegevused with the active session); without an active task they do
// nothing (a rule button still writes its log block).
class TFrameTegevused : public QWidget, public TLanguageAware {
    Q_OBJECT

public:
    static constexpr int RuleButtonHeight = 17;
    static constexpr int BottomButtonHeight = 20;
    static constexpr int MinPanelWidth = 175;

    explicit TFrameTegevused(QWidget* parent = nullptr);
    ~TFrameTegevused() override;

    // The active task (null: none) and the refresh after an action.
    std::function<TFrameUlesanneListis*()> ActiveTask;
    std::function<void()> AfterAction;
    // Receives the action-log blocks; by default WriteErrorsLog.
    std::function<void(const std::string&)> Log;

    // ---- Actions ----
    void ApplyRuleButton(int32_t ruleCode);
    void ButtonSTClick();
    void ButtonLahClick();
    void ButtonAbiClick();
    void ButtonLahendusClick();
    // A mode's radio button became checked: the active task hears of the
    // learner's choice (a step at its marking goes on in it).
    void ModeChosen();
    // The input mode of an action: the chosen radio button while the choice
    // is shown, else the active task's own mode.
    int32_t InputMode() const;
    // The mode the choice shows while it is shown; -1 while it is hidden.
    int32_t ChosenMode() const;

    // ---- Showing ----
    // Shows only the rule buttons of the problem type (negative: none), top
    // down in its order; a code without a button leaves its place empty.
    void ShowAllowedRules(int32_t problemType);
    // The rules are shown from the first one (a task activated).
    void ShowRulesFromTop();
    // Enabling and pressing of every button for the active session (null:
    // none; anyTasks: a task list is open) and the instruction line.
    void UpdateTegevused(const TTaskSession* active, bool anyTasks);
    // The panel grows to its widest visible caption, never below MinPanelWidth.
    void FitPanelWidth();
    void ApplyLanguage();
    void RakendaKeel() override { ApplyLanguage(); }
    void HideModeRadio();
    void ShowModeRadio();
    bool ModeRadioShown() const;

    // ---- Controls ----
    QToolButton* RuleButton(int32_t ruleCode) const;
    QToolButton* ButtonST() const { return buttonST_; }
    QToolButton* ButtonLah() const { return buttonLah_; }
    QToolButton* ButtonAbi() const { return buttonAbi_; }
    QToolButton* ButtonLahendus() const { return buttonLahendus_; }
    QRadioButton* ModeRadio(int mode) const { return radios_.at(static_cast<size_t>(mode)); }
    QLabel* ModeLabel(int mode) const { return modeLabels_.at(static_cast<size_t>(mode)); }
    QLabel* LabelJuhis() const { return labelJuhis_; }
    TMyScrollBox* ScrollBoxTegevused() const { return scrollBox_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteLog(const std::string& text);
    void Done();
    void PlaceRuleButtons();
    void PlaceBottom();
    // Tab goes through the shown rule buttons, the input-mode choice and the
    // action buttons, top to bottom.
    void SetTabOrder();

    QLabel* labelJuhis_ = nullptr;
    TMyScrollBox* scrollBox_ = nullptr;
    std::array<QToolButton*, 54> ruleButtons_{};  // index = rule code, 0 unused
    TIntegers shownRules_;
    QFrame* panelBottom_ = nullptr;
    QGroupBox* radioGroup_ = nullptr;
    std::array<QRadioButton*, 3> radios_{};
    std::array<QLabel*, 3> modeLabels_{};
    QToolButton* buttonLahendus_ = nullptr;
    QToolButton* buttonAbi_ = nullptr;
    QToolButton* buttonST_ = nullptr;
    QToolButton* buttonLah_ = nullptr;
};

}  // namespace kolvik
