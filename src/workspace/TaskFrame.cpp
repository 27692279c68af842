#include "workspace/TaskFrame.h"

#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/ErrorsLog.h"
#include "problems/Problem.h"
#include "session/SolutionStep.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/SolutionStepView.h"

namespace kolvik {

namespace {

constexpr int MinTextWidth = 300;
constexpr int StepMargin = 10;

QFont LabelFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

// The problem types whose steps show a "?" over their relation sign.
bool QuestionOverSign(int32_t problemType)
{
    return problemType == 12 || problemType == 34 || problemType == 35;
}

}  // namespace

TFrameUlesanneListis::TFrameUlesanneListis(TTaskRecord record, std::unique_ptr<TProblem> problem, int32_t number,
                                           TMyScrollBox* solutionBox, TSessionRecordSink& records,
                                           TSessionHost* host, QWidget* parent,
                                           std::function<void(const std::string&)> log)
    : QWidget(parent), solutionBox_(solutionBox), host_(host)
{
    setObjectName(QStringLiteral("FrameUlesanneListis"));
    Clock = [] { return static_cast<int64_t>(QDateTime::currentSecsSinceEpoch()); };

    labelNumber_ = new QLabel(this);
    labelNumber_->setObjectName(QStringLiteral("LabelNumber"));
    labelNumber_->setFont(LabelFont(true));
    labelNumber_->setGeometry(0, 0, 28, 16);
    labelNumber_->setText(QStringLiteral("NR"));

    labelTekst_ = new QLabel(this);
    labelTekst_->setObjectName(QStringLiteral("LabelTekst"));
    labelTekst_->setFont(LabelFont(false));
    labelTekst_->setWordWrap(true);
    labelTekst_->setAutoFillBackground(true);
    labelTekst_->move(30, 0);

    const std::string initial = record.InitialExpression;
    expressionFrame_ = new TFrameAvaldis(this);
    expressionFrame_->setObjectName(QStringLiteral("ExpressionFrame"));
    expressionFrame_->SetText(initial);
    expressionFrame_->SetCursorShown(false);
    // The task's formula in the list is only shown: it never takes the
    // keyboard, so it shows no caret and no focus frame.
    expressionFrame_->setFocusPolicy(Qt::NoFocus);
    expressionFrame_->RedrawFormula(false);
    expressionFrame_->OnResize = [this](TFrameAvaldis*) { PlaceExpressionFrame(); };

    TSessionPorts ports;
    ports.Views = this;
    ports.Messages = this;
    ports.Records = &records;
    ports.Host = this;
    ports.Log = log ? std::move(log) : [](const std::string& text) { WriteErrorsLog(text); };
    session_ = std::make_unique<TTaskSession>(std::move(record), std::move(problem), std::move(ports));

    SetTaskText(Record().TaskText);
    SetNumber(number);
    ShowSolvedColour();
}

TFrameUlesanneListis::~TFrameUlesanneListis()
{
    DeactivateTask();
}

// ---- The frame ----

void TFrameUlesanneListis::SetTaskText(const std::string& text)
{
    const int width = std::max(expressionFrame_->width(), MinTextWidth);
    labelTekst_->setFixedWidth(width);
    labelTekst_->setText(ToQString(text));
    labelTekst_->adjustSize();
    PlaceExpressionFrame();
}

void TFrameUlesanneListis::PlaceExpressionFrame()
{
    const int width = std::max(expressionFrame_->width(), MinTextWidth);
    if (labelTekst_->width() != width) {
        labelTekst_->setFixedWidth(width);
        labelTekst_->adjustSize();
    }
    const int top = labelTekst_->y() + labelTekst_->height();
    if (expressionFrame_->y() != top || expressionFrame_->x() != 0)
        expressionFrame_->move(0, top);
    const int right = std::max(labelTekst_->x() + labelTekst_->width(), expressionFrame_->width());
    resize(right, top + expressionFrame_->height());
    // A task list laid out by its layout keeps the frame whole.
    setMinimumSize(size());
}

void TFrameUlesanneListis::SetNumber(int32_t number)
{
    if (number == number_)
        return;
    number_ = number;
    labelNumber_->setText(QString::number(number) + QStringLiteral("."));
}

QColor TFrameUlesanneListis::UnsolvedColor() const
{
    if (const TMyScrollBox* box = TMyScrollBox::Enclosing(this))
        return box->viewport()->palette().color(QPalette::Window);
    return Qt::white;
}

void TFrameUlesanneListis::ShowSolvedColour()
{
    QPalette palette = labelTekst_->palette();
    palette.setColor(QPalette::Window, session_->Solved() ? QColor::fromRgb(SolvedColor) : UnsolvedColor());
    labelTekst_->setPalette(palette);
}

// ---- Activation and layout ----

void TFrameUlesanneListis::Tick()
{
    if (Clock)
        session_->SetNow(Clock());
}

void TFrameUlesanneListis::ActivateTask()
{
    Tick();
    active_ = true;
    session_->ActivateTask();
    LayoutSteps();
}

void TFrameUlesanneListis::DeactivateTask()
{
    if (!session_)
        return;
    Tick();
    for (int32_t i = 0; i < static_cast<int32_t>(views_.size()) && i <= session_->TopStep(); ++i)
        SyncText(i);
    session_->DeactivateTask();
    views_.clear();
    focusedStep_ = -1;
    active_ = false;
    followNewest_ = false;
    if (solutionBox_ != nullptr)
        solutionBox_->FitContent();
}

void TFrameUlesanneListis::SetSolved(bool flag)
{
    Tick();
    session_->SetSolved(flag);
    ShowSolvedColour();
}

void TFrameUlesanneListis::LayoutSteps()
{
    if (solutionBox_ == nullptr || session_->TopStep() < 0)
        return;
    int top = StepMargin;
    for (int32_t i = 0; i <= session_->TopStep() && i < static_cast<int32_t>(views_.size()); ++i) {
        TSolutionStepView* view = views_[static_cast<size_t>(i)].get();
        if (view == nullptr)
            continue;
        top = view->Place(StepMargin, top) + StepMargin;
    }
    solutionBox_->FitContent(StepMargin);
    ShowNewestStep();
}

void TFrameUlesanneListis::ShowNewestStep()
{
    if (solutionBox_ == nullptr)
        return;
    QScrollBar* bar = solutionBox_->verticalScrollBar();
    if (!followConnected_) {
        // The box shows or hides its bars and settles their ranges only after
        // the steps are placed: while the newest step is followed, every new
        // range scrolls to its end again. Moving the bar stops following
        // until the next layout.
        followConnected_ = true;
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
            if (active_ && followNewest_)
                bar->setValue(maximum);
        });
        connect(bar, &QScrollBar::actionTriggered, this, [this](int) { followNewest_ = false; });
    }
    followNewest_ = true;
    bar->setValue(bar->maximum());
}

void TFrameUlesanneListis::ApplyLanguageToSteps()
{
    for (int32_t i = 0; i <= session_->TopStep() && i < static_cast<int32_t>(views_.size()); ++i) {
        if (views_[static_cast<size_t>(i)])
            views_[static_cast<size_t>(i)]->ApplyLanguage(session_->Step(i));
    }
    expressionFrame_->ApplyLanguageHints();
    LayoutSteps();
}

void TFrameUlesanneListis::RakendaKeel()
{
    ApplyLanguageToSteps();
}

TSolutionStepView* TFrameUlesanneListis::StepView(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(views_.size()) ? views_[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

TFrameAvaldis* TFrameUlesanneListis::StepEditor(int32_t index) const
{
    TSolutionStepView* view = StepView(index);
    return view != nullptr ? view->Editor() : nullptr;
}

// ---- The learner's actions ----

void TFrameUlesanneListis::ChooseRule(int32_t ruleCode, int32_t inputMode)
{
    Tick();
    session_->ChooseRule(ruleCode, inputMode);
    ShowSolvedColour();
}

void TFrameUlesanneListis::StepBackAsked()
{
    Tick();
    session_->StepBackAsked();
    ShowSolvedColour();
}

void TFrameUlesanneListis::GiveAnswer()
{
    Tick();
    session_->GiveAnswer();
    ShowSolvedColour();
}

void TFrameUlesanneListis::RuleSelectHelp()
{
    Tick();
    session_->RuleSelectHelp();
}

void TFrameUlesanneListis::SolveToEnd(int32_t inputMode)
{
    Tick();
    session_->SolveToEnd(inputMode);
    ShowSolvedColour();
}

// ---- The step views ----

void TFrameUlesanneListis::SyncText(int32_t index)
{
    TSolutionStepView* view = StepView(index);
    if (view == nullptr || view->Loading() || view->Editor() == nullptr || index > session_->TopStep())
        return;
    if (session_->Step(index).ExpressionText != view->Editor()->Text())
        session_->SetStepText(index, view->Editor()->Text());
}

void TFrameUlesanneListis::WireEditor(int32_t index, TFrameAvaldis& editor)
{
    editor.AfterConstraintEditConfirmAction = [this, index] {
        SyncText(index);
        Tick();
        return session_->ConfirmInput();
    };
    editor.AfterConstraintEditHelpAction = [this, index] {
        SyncText(index);
        Tick();
        session_->InputHelp();
    };
    editor.AfterConstraintEditCancelAction = [this] {
        Tick();
        session_->CancelInput();
    };
    editor.AfterMarkConfirmAction = [this, index](std::unique_ptr<TAvaldis>) {
        if (TFrameAvaldis* shown = StepEditor(index))
            session_->SetStepMarks(index, shown->GetSelections());
        Tick();
        session_->ConfirmMark();
    };
    editor.AfterMarkHelpAction = [this] {
        Tick();
        session_->MarkHelp();
    };
    editor.AfterMarkCancelAction = [this] {
        Tick();
        session_->CancelMark();
    };
    editor.AfterConstructPlus = [this, index] {
        SyncText(index);
        session_->AddResultTerm();
    };
    editor.AfterConstructMinus = [this, index] {
        SyncText(index);
        session_->RemoveResultTerm();
    };
    editor.AfterConstructHelp = [this, index](bool log) {
        SyncText(index);
        session_->ResultStructureHelp(log);
    };
    // A marking the editor refused itself: the learner's error record and
    // the log block (the learner's message is shown by the editor).
    editor.OnMarkRefused = [this](const TMarkRefusal& refusal) {
        Tick();
        session_->MarkRefused(static_cast<int32_t>(refusal.Error), refusal.Message, refusal.Text, refusal.Marks,
                              refusal.Range, refusal.LogBlock);
    };
    editor.OnResize = [this](TFrameAvaldis*) { LayoutSteps(); };
    editor.OnChange = [this, index](TFrameAvaldis*) {
        SyncText(index);
        MarkUnsaved();
    };
}

void TFrameUlesanneListis::ShowStep(int32_t index, const TSolutionStep& step)
{
    if (solutionBox_ == nullptr || index < 0)
        return;
    if (views_.size() <= static_cast<size_t>(index))
        views_.resize(static_cast<size_t>(index) + 1);
    auto view = std::make_unique<TSolutionStepView>(solutionBox_->ContentWidget(), step.StepNumber,
                                                    QuestionOverSign(Record().ProblemType));
    view->Load(step);
    WireEditor(index, *view->Editor());
    views_[static_cast<size_t>(index)] = std::move(view);
    LayoutSteps();
    views_[static_cast<size_t>(index)]->Show();
    LayoutSteps();
}

void TFrameUlesanneListis::UpdateStep(int32_t index, const TSolutionStep& step)
{
    if (TSolutionStepView* view = StepView(index)) {
        view->Load(step);
        LayoutSteps();
    }
}

void TFrameUlesanneListis::HideStep(int32_t index)
{
    if (index >= 0 && index < static_cast<int32_t>(views_.size()))
        views_[static_cast<size_t>(index)].reset();
    LayoutSteps();
}

void TFrameUlesanneListis::ShowErrorPlace(int32_t index, const TErrorPlace& place)
{
    TFrameAvaldis* editor = StepEditor(index);
    if (editor == nullptr)
        return;
    if (place.BoxIndex >= 0) {
        editor->SelectBox(place.BoxIndex, true, true);
    } else if (place.Start >= 0 && place.End >= 0) {
        editor->SetEditSelection({place.Start, place.End, place.Start});
        editor->SetShowError(true);
    }
}

void TFrameUlesanneListis::FocusStep(int32_t index, int32_t caret)
{
    TFrameAvaldis* editor = StepEditor(index);
    if (editor == nullptr)
        return;
    focusedStep_ = index;
    editor->FocusEditor();
    if (caret >= 0)
        editor->SetEditSelection(EditSelection::At(caret));
}

void TFrameUlesanneListis::FocusFormula()
{
    if (!active_)
        return;
    const int32_t index = StepEditor(focusedStep_) != nullptr ? focusedStep_ : session_->TopStep();
    if (TFrameAvaldis* editor = StepEditor(index))
        editor->FocusEditor();
}

// ---- Messages and the host ----

void TFrameUlesanneListis::ShowErrorMessage(const std::string& text, int32_t waitSeconds)
{
    kolvik::ShowErrorMessage(text, waitSeconds);
}

bool TFrameUlesanneListis::ShowWarningMessage(const std::string& text)
{
    return kolvik::ShowWarningMessage(text);
}

void TFrameUlesanneListis::ShowHelpMessage(const std::string& text)
{
    kolvik::ShowHelpMessage(text);
}

bool TFrameUlesanneListis::AskQuestion(const std::string& text)
{
    return MessageDlg(text, TMsgDlgType::Confirmation, mbYes | mbNo) == TModalResult::Yes;
}

void TFrameUlesanneListis::MarkUnsaved()
{
    if (host_ != nullptr)
        host_->MarkUnsaved();
}

void TFrameUlesanneListis::StepsChanged()
{
    ShowSolvedColour();
    if (host_ != nullptr)
        host_->StepsChanged();
}

void TFrameUlesanneListis::ShowSolutionPanel()
{
    if (host_ != nullptr)
        host_->ShowSolutionPanel();
}

}  // namespace kolvik
