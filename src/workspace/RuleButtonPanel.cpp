/*
 * Builds and runs the panel beside a task: an instruction, a scrolling column of rule buttons, the
 * input-mode choice and four action buttons. A click asks ActiveTask for the current task, calls
 * one method on it and then runs AfterAction through Done. UpdateTegevused is the refresh: it
 * picks the problem's rules, sets the buttons from the current step's state and writes the
 * instruction. Rows and action buttons are positioned by hand in PlaceRuleButtons and PlaceBottom,
 * which run again on resizes. Captions come from ApplyLanguage, which also refits the width, since
 * longer texts need a wider panel.
 */
#include "workspace/RuleButtonPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/ActionLog.h"
#include "files/ErrorsLog.h"
#include "problems/Problem.h"
#include "rules/RuleFactory.h"
#include "session/TaskSession.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/TaskFrame.h"

namespace kolvik {

namespace {

const std::string& At(const std::vector<std::string>& table, size_t index)
{
    // Static, because the function returns a reference that must stay valid after it ends. An
    // index past the table gives an empty caption or hint instead of reading out of range.
    static const std::string empty;
    return index < table.size() ? table[index] : empty;
}

QToolButton* NewButton(QWidget* parent, const QString& name, int height)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFixedHeight(height);
    // Reached with Tab, so the panel works from the keyboard; a mouse click
    // leaves the keyboard where it was (in the formula being worked on).
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    return button;
}

void SetCaptionAndHint(QWidget* widget, const std::string& caption, const std::string& hint)
{
    // The caption goes where each kind of widget keeps it: a button's or label's text, or a
    // group's title. A widget of another kind gets the hint alone.
    if (auto* button = qobject_cast<QToolButton*>(widget))
        button->setText(ToQString(caption));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(ToQString(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(ToQString(caption));
    widget->setToolTip(ToQString(hint));  // an empty hint shows none
}

// The task's current step: its stage and rule.
const TSolutionStep* CurrentStepOf(const TTaskSession& session)
{
    // A negative TopStep means the task has no step yet, and callers must expect the null.
    return session.TopStep() >= 0 ? &session.Step(session.TopStep()) : nullptr;
}

}  // namespace

std::string JuhisText(bool anyTasks, const TTaskSession* active)
{
    // The order of the tests matters: each one relies on those before it. A solved task is told
    // apart before its step is looked at, so a finished last step does not ask for another one.
    if (!anyTasks)
        return Msg(90);
    if (active == nullptr)
        return Msg(91);
    if (active->Solved())
        return Msg(94);
    const TSolutionStep* step = CurrentStepOf(*active);
    // A finished step waits for the next rule: at TopStep 0 the text is Msg(92), at TopStep 2 it
    // is Msg(93).
    if (step != nullptr && step->StepState == StepStateFinished)
        return Msg(active->TopStep() == 0 ? 92 : 93);
    // With no step or no rule chosen (-1) the instruction stays empty; otherwise the session words
    // it for the step in work.
    if (step == nullptr || step->RuleCode == -1)
        return {};
    return active->InstructionText();
}

TFrameTegevused::TFrameTegevused(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameTegevused"));
    setMinimumWidth(MinPanelWidth);
    resize(MinPanelWidth, 444);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    labelJuhis_ = new QLabel(this);
    labelJuhis_->setObjectName(QStringLiteral("LabelJuhis"));
    labelJuhis_->setWordWrap(true);
    labelJuhis_->setMargin(3);
    QFont juhisFont = labelJuhis_->font();
    juhisFont.setBold(true);
    labelJuhis_->setFont(juhisFont);
    labelJuhis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelJuhis_->setMinimumHeight(3 * QFontMetrics(juhisFont).lineSpacing() + 6);
    layout->addWidget(labelJuhis_);

    scrollBox_ = new TMyScrollBox(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBoxTegevused"));
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scrollBox_, 1);
    // The viewport can change size without the panel doing so, for example when the scroll bar
    // appears, so its own resizes are watched.
    scrollBox_->viewport()->installEventFilter(this);
    // The buttons are made once and stored under their rule code. Changing the problem only hides,
    // places and shows them; none is created or deleted later.
    for (int code = MinRuleCode; code <= MaxRuleCode; ++code) {
        QToolButton* button = NewButton(scrollBox_->ContentWidget(), QStringLiteral("Button%1").arg(code),
                                        RuleButtonHeight);
        button->hide();
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, code] { ApplyRuleButton(code); });
        ruleButtons_[static_cast<size_t>(code)] = button;
    }

    panelBottom_ = new QFrame(this);
    panelBottom_->setObjectName(QStringLiteral("PanelBottom"));
    panelBottom_->setFrameShape(QFrame::Panel);
    panelBottom_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(panelBottom_);
    panelBottom_->installEventFilter(this);

    radioGroup_ = new QGroupBox(panelBottom_);
    radioGroup_->setObjectName(QStringLiteral("RadioGroup1"));
    for (int mode = 0; mode < 3; ++mode) {
        auto* radio = new QRadioButton(radioGroup_);
        radio->setObjectName(QStringLiteral("RadioButtonReziim%1").arg(mode + 1));
        // Rows are 18 pixels apart below the group's title: mode 2 sits at 18 + 36 = 54. The
        // group's fixed height below, 18 + 54 + 4 = 76, holds three such rows.
        radio->setGeometry(8, 18 + 18 * mode, 17, 17);
        auto* label = new QLabel(radioGroup_);
        label->setObjectName(QStringLiteral("LabelReziim%1").arg(mode + 1));
        label->setGeometry(28, 18 + 18 * mode, 130, 17);
        label->setBuddy(radio);
        // The radio is a bare 17 pixel circle with its text in a separate label, so clicks on the
        // label are caught in eventFilter and passed on to the radio.
        label->installEventFilter(this);
        radios_[static_cast<size_t>(mode)] = radio;
        modeLabels_[static_cast<size_t>(mode)] = label;
    }
    // Checked before the signals are connected, so building the panel does not count as choosing a
    // mode.
    radios_[0]->setChecked(true);
    for (QRadioButton* radio : radios_)
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of mode toggles two radios, one off and one on; acting only on the one
            // turned on reports the choice once.
            if (checked)
                ModeChosen();
        });
    radioGroup_->setFixedHeight(18 + 3 * 18 + 4);

    buttonLahendus_ = NewButton(panelBottom_, QStringLiteral("ButtonLahendus"), BottomButtonHeight);
    buttonAbi_ = NewButton(panelBottom_, QStringLiteral("ButtonAbi"), BottomButtonHeight);
    // Help does not stay pressed, unlike the buttons made checkable in NewButton.
    buttonAbi_->setCheckable(false);
    buttonST_ = NewButton(panelBottom_, QStringLiteral("ButtonST"), BottomButtonHeight);
    buttonLah_ = NewButton(panelBottom_, QStringLiteral("ButtonLah"), BottomButtonHeight);
    for (QToolButton* button : {buttonLahendus_, buttonAbi_, buttonST_, buttonLah_})
        button->installEventFilter(this);
    connect(buttonLahendus_, &QToolButton::clicked, this, [this] { ButtonLahendusClick(); });
    connect(buttonAbi_, &QToolButton::clicked, this, [this] { ButtonAbiClick(); });
    connect(buttonST_, &QToolButton::clicked, this, [this] { ButtonSTClick(); });
    connect(buttonLah_, &QToolButton::clicked, this, [this] { ButtonLahClick(); });

    // These calls need every widget above to exist: they place the action buttons, measure the
    // captions and walk through the rule buttons. The panel starts without a task, with its
    // buttons disabled.
    HideModeRadio();
    ApplyLanguage();
    UpdateTegevused(nullptr, false);
}

TFrameTegevused::~TFrameTegevused() = default;

// ---- Actions ----

void TFrameTegevused::WriteLog(const std::string& text)
{
    // The Log hook, when set, takes the place of the errors log; the text is not written to both.
    try {
        if (Log)
            Log(text);
        else
            WriteErrorsLog(text);
    } catch (...) {
        // A log failure never reaches the learner.
    }
}

void TFrameTegevused::Done()
{
    if (AfterAction)
        AfterAction();
}

int32_t TFrameTegevused::InputMode() const
{
    // A visible choice decides the mode. When it is hidden the mode comes from the active task's
    // record, or from 0 when there is no task.
    if (ModeRadioShown())
        return ChosenMode();
    TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr;
    return ActionInputMode(false, -1, task != nullptr ? task->Record().TaskInputMode : 0);
}

int32_t TFrameTegevused::ChosenMode() const
{
    // -1 tells the caller that the person has no choice of mode at the moment.
    if (!ModeRadioShown())
        return -1;
    int32_t chosen = -1;
    for (int mode = 0; mode < 3; ++mode)
        if (radios_[static_cast<size_t>(mode)]->isChecked())
            chosen = mode;
    return ActionInputMode(true, chosen, 0);
}

void TFrameTegevused::ModeChosen()
{
    TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr;
    // A radio may also be toggled while the choice is hidden or no task is active; neither may
    // reach a task.
    if (task == nullptr || !ModeRadioShown())
        return;
    task->InputModeChosen();
    Done();
}

void TFrameTegevused::ApplyRuleButton(int32_t ruleCode)
{
    // Logged before the task is looked up, so a press without an active task is logged too.
    WriteLog(ApplyRuleLogText(ruleCode));
    TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr;
    if (task == nullptr)
        return;
    task->ChooseRule(ruleCode, InputMode());
    Done();
}

void TFrameTegevused::ButtonSTClick()
{
    TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr;
    if (task != nullptr)
        task->StepBackAsked();
    // The button is checkable, so the click left it down. It is released with or without a task,
    // and before Done, so that whatever AfterAction sets comes last.
    buttonST_->setChecked(false);
    if (task != nullptr)
        Done();
}

void TFrameTegevused::ButtonLahClick()
{
    if (TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr) {
        task->GiveAnswer();
        Done();
    }
}

void TFrameTegevused::ButtonAbiClick()
{
    if (TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr) {
        task->RuleSelectHelp();
        Done();
    }
}

void TFrameTegevused::ButtonLahendusClick()
{
    if (TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr) {
        // Reads the mode at the moment of the click, from the radios or from the task's record.
        task->SolveToEnd(InputMode());
        Done();
    }
}

// ---- Showing ----

void TFrameTegevused::ShowAllowedRules(int32_t problemType)
{
    // Captions come first because the final fit measures them. The fit made inside ApplyLanguage
    // still counts the previous problem's rules, so the width is fitted again at the end.
    ApplyLanguage();
    // A negative problem type means no problem, which leaves the list empty and the rule buttons
    // hidden.
    shownRules_ = problemType >= 0 ? VisibleRuleButtons(problemType) : TIntegers();
    for (QToolButton* button : ruleButtons_)
        if (button != nullptr)
            button->hide();
    PlaceRuleButtons();
    FitPanelWidth();
}

void TFrameTegevused::ShowRulesFromTop()
{
    scrollBox_->verticalScrollBar()->setValue(0);
}

void TFrameTegevused::PlaceRuleButtons()
{
    const int width = scrollBox_->viewport()->width();
    for (size_t p = 0; p < shownRules_.size(); ++p) {
        const int32_t code = shownRules_[p];
        // A code outside the range has no button. Its row stays empty, because positions follow
        // the place in the list: the entry at p = 3 is always 3 * RuleButtonHeight from the top.
        if (code < MinRuleCode || code > MaxRuleCode)
            continue;
        QToolButton* button = ruleButtons_[static_cast<size_t>(code)];
        button->setGeometry(0, RuleButtonHeight * static_cast<int>(p), width, RuleButtonHeight);
        button->show();
    }
    // The content is exactly as tall as the list, which gives the scroll box its range.
    scrollBox_->ContentWidget()->resize(width, RuleButtonHeight * static_cast<int>(shownRules_.size()));
    SetTabOrder();
}

void TFrameTegevused::SetTabOrder()
{
    // As the work goes: the active task's formulas that take the keyboard,
    // each followed by its panel's buttons, then top to bottom as the panel
    // shows them: the rule buttons in the problem's order, the input-mode
    // choice, then the four action buttons.
    // A task solved to the end by a work is the work's until it has ended
    // (the panel is laid out meanwhile, as the window is resized): its
    // formulas come into the order with the refresh after the work.
    std::vector<QWidget*> order;
    TFrameUlesanneListis* task = ActiveTask ? ActiveTask() : nullptr;
    if (task != nullptr && !task->Session().HeldByWork()) {
        for (int32_t i = 0; i <= task->Session().TopStep(); ++i) {
            TFrameAvaldis* editor = task->MadeStepEditor(i);
            // A step may have no editor made for it, and one that does not take the keyboard has
            // no place in the order.
            if (editor == nullptr || editor->focusPolicy() == Qt::NoFocus)
                continue;
            order.push_back(editor);
            if (const TFrameNupud* buttons = editor->Nupud()) {
                const std::vector<QToolButton*> panel = buttons->TabOrder();
                order.insert(order.end(), panel.begin(), panel.end());
            }
        }
    }
    for (int32_t code : shownRules_)
        if (QToolButton* button = RuleButton(code))
            order.push_back(button);
    order.insert(order.end(), radios_.begin(), radios_.end());
    order.insert(order.end(), {buttonLahendus_, buttonAbi_, buttonST_, buttonLah_});
    // Links neighbours from first to last: for A, B, C it sets A before B, then B before C. Each
    // call builds on the one before, so the direction of the loop matters.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TFrameTegevused::UpdateTegevused(const TTaskSession* active, bool anyTasks)
{
    // Slot 0 is left out, and the other slots are used below without a null check, so each of them
    // must hold a button.
    std::vector<QToolButton*> all(ruleButtons_.begin() + 1, ruleButtons_.end());
    const std::array<QToolButton*, 4> bottom{buttonLahendus_, buttonAbi_, buttonST_, buttonLah_};
    all.insert(all.end(), bottom.begin(), bottom.end());
    const TSolutionStep* step = active != nullptr ? CurrentStepOf(*active) : nullptr;
    if (active == nullptr || step == nullptr) {
        ShowAllowedRules(-1);
        for (QToolButton* button : all) {
            button->setEnabled(false);
            button->setChecked(false);
        }
    } else {
        const bool open = !active->Solved();
        const TTaskRecord& record = active->Record();
        ShowAllowedRules(record.ProblemType);
        if (step->StepState == StepStateFinished) {
            // Between steps everything is open while the task is unsolved; the exceptions are
            // taken away after this loop, so they must stay below it.
            for (QToolButton* button : all) {
                button->setEnabled(open);
                button->setChecked(false);
            }
            // The task's record can forbid solving to the end and rule help, each with a non-zero
            // flag.
            buttonLahendus_->setEnabled(open && record.SolveToEndOff == 0);
            buttonAbi_->setEnabled(open && record.RuleHelpOff == 0);
            // At step 0 there is no earlier step to go back to.
            if (active->TopStep() == 0)
                buttonST_->setEnabled(false);
        } else {
            // With a step in work, rule buttons can be used only while it is being marked, so that
            // another rule can still be picked. In its other states they are disabled.
            const bool marking = step->StepState == StepStateMarking;
            for (QToolButton* button : all) {
                button->setEnabled(marking && open);
                button->setChecked(false);
            }
            // The action buttons are disabled during a step. Help is passed over while marking and
            // gets its own condition below.
            for (QToolButton* button : bottom)
                if (button != buttonAbi_ || !marking)
                    button->setEnabled(false);
            // Shows the step's rule as pressed, after the loop has released every button. A step
            // without a rule has code -1, for which RuleButton gives null.
            if (QToolButton* pressed = RuleButton(step->RuleCode))
                pressed->setChecked(true);
            if (marking)
                buttonAbi_->setEnabled(open && record.RuleHelpOff == 0);
        }
        buttonLah_->setEnabled(buttonLah_->isEnabled() && open);
    }
    labelJuhis_->setText(ToQString(JuhisText(anyTasks, active)));
    SetTabOrder();
}

void TFrameTegevused::FitPanelWidth()
{
    // The widest caption with its padding decides: a rule caption of 150 pixels asks for 162, an
    // action caption of 160 for 166, so the panel takes 166 unless MinPanelWidth is larger.
    int width = MinPanelWidth;
    for (int32_t code : shownRules_) {
        if (QToolButton* button = RuleButton(code))
            width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 12);
    }
    for (QToolButton* button : {buttonLahendus_, buttonAbi_, buttonST_, buttonLah_})
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 6);
    // The box shows its bar a moment after the buttons are placed, so the
    // bar's range tells whether it is needed: the buttons keep their full
    // width beside it.
    const QScrollBar* bar = scrollBox_->verticalScrollBar();
    if (bar->isVisible() || bar->maximum() > bar->minimum())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    // Only the minimum is set, so the panel may still be made wider, and a later fit with shorter
    // captions can lower it again.
    setMinimumWidth(width);
}

void TFrameTegevused::ApplyLanguage()
{
    for (int32_t code = MinRuleCode; code <= MaxRuleCode; ++code)
        SetCaptionAndHint(ruleButtons_[static_cast<size_t>(code)], At(RULE_NAME_BUTTON, static_cast<size_t>(code)),
                          At(RULE_HINT_BUTTON, static_cast<size_t>(code)));
    SetCaptionAndHint(buttonAbi_, Msg(37), Msg(38));
    SetCaptionAndHint(buttonST_, Msg(39), Msg(40));
    SetCaptionAndHint(buttonLah_, Msg(41), Msg(42));
    SetCaptionAndHint(radioGroup_, Msg(43), Msg(44));
    for (int mode = 0; mode < 3; ++mode) {
        // The modes 0, 1 and 2 read Msg(45), Msg(46) and Msg(47). The radios get the group's hint
        // as well, since the pointer may rest on them rather than on the label.
        SetCaptionAndHint(modeLabels_[static_cast<size_t>(mode)], Msg(45 + static_cast<size_t>(mode)), Msg(44));
        radios_[static_cast<size_t>(mode)]->setToolTip(ToQString(Msg(44)));
    }
    SetCaptionAndHint(buttonLahendus_, Msg(115), Msg(116));
    FitPanelWidth();
}

void TFrameTegevused::HideModeRadio()
{
    radioGroup_->hide();
    panelBottom_->setFixedHeight(4 * BottomButtonHeight + 4);
    // The layout is applied at once, because PlaceBottom reads the frame's width and must not find
    // an outdated one.
    layout()->activate();
    PlaceBottom();
}

void TFrameTegevused::ShowModeRadio()
{
    // Matches the steps of PlaceBottom: with a group 76 high the buttons start at 2 + 76 + 3 = 81,
    // and 2 pixels remain below the last one.
    panelBottom_->setFixedHeight(4 * BottomButtonHeight + radioGroup_->height() + 3 + 4);
    radioGroup_->show();
    layout()->activate();
    PlaceBottom();
}

bool TFrameTegevused::ModeRadioShown() const
{
    // Asks whether the group itself was hidden. isVisible would also be false while the whole
    // panel is not on screen yet, and the mode choice would then be missed.
    return !radioGroup_->isHidden();
}

void TFrameTegevused::PlaceBottom()
{
    // Leaves 2 pixels on each side for the frame's sunken border.
    const int width = panelBottom_->width() - 4;
    int top = 2;
    if (ModeRadioShown()) {
        radioGroup_->setGeometry(2, top, width, radioGroup_->height());
        top += radioGroup_->height() + 3;
    }
    for (QToolButton* button : {buttonLahendus_, buttonAbi_, buttonST_, buttonLah_}) {
        button->setGeometry(2, top, width, BottomButtonHeight);
        top += BottomButtonHeight;
    }
}

QToolButton* TFrameTegevused::RuleButton(int32_t ruleCode) const
{
    // Null for a code outside the range, including the -1 of a step without a rule, so callers
    // test the result.
    return ruleCode >= MinRuleCode && ruleCode <= MaxRuleCode ? ruleButtons_[static_cast<size_t>(ruleCode)]
                                                              : nullptr;
}

void TFrameTegevused::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceRuleButtons();
    PlaceBottom();
}

bool TFrameTegevused::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == scrollBox_->viewport()) {
            PlaceRuleButtons();
            // A taller or shorter panel may need the bar, or no longer need it.
            FitPanelWidth();
        } else if (watched == panelBottom_)
            PlaceBottom();
    }
    if (auto* button = qobject_cast<QToolButton*>(watched)) {
        // Return and Enter press a focused button as Space and a click do; a
        // rule button reached with Tab comes into view.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
                // click() takes the same path as the mouse, including the button's toggling.
                // Returning true keeps the key from being handled a second time further on.
                button->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && button->parentWidget() == scrollBox_->ContentWidget()) {
            scrollBox_->ensureWidgetVisible(button, 0, 0);
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int mode = 0; mode < 3; ++mode) {
            // Setting the radio runs ModeChosen through its toggled signal, just as a click on the
            // circle does. A click on the label of the mode already chosen changes nothing and
            // reports nothing.
            if (watched == modeLabels_[static_cast<size_t>(mode)] && radios_[static_cast<size_t>(mode)]->isEnabled())
                radios_[static_cast<size_t>(mode)]->setChecked(true);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolvik
