#include "workspace/TaskFrame.h"

#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "editor/EditorModel.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/ErrorsLog.h"
#include "problems/Problem.h"
#include "session/SolutionStep.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/ScrollHandleStyle.h"
#include "workspace/SolutionStepView.h"

namespace kolvik {

namespace {

constexpr int MinTextWidth = 300;
constexpr int NarrowestTextWidth = 60;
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

// A step whose editor takes the keys (it is marked in or typed into): its
// controls are made at once, wherever it is.
bool TakesKeys(const TSolutionStep& step)
{
    return step.EditMode != EditModes::View && step.EditMode != EditModes::ViewKeepingState;
}

// The height a step takes before any step's controls were made.
constexpr int FirstEstimate = 40;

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
    labelTekst_->move(TextIndent, 0);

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

    if (solutionBox_ != nullptr) {
        // A solution a little taller than the box leaves a short rest of the
        // bar's groove, which must not read as its handle.
        TScrollHandleStyle::UseFor(*solutionBox_);
        // The steps that come into view get their controls.
        solutionBox_->viewport()->installEventFilter(this);
        connect(solutionBox_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { LayOutVisible(); });
    }
}

TFrameUlesanneListis::~TFrameUlesanneListis()
{
    DeactivateTask();
    delete bottomMark_.data();
}

// ---- The frame ----

int TFrameUlesanneListis::TextWidth() const
{
    const int wanted = std::max(expressionFrame_->width(), MinTextWidth);
    return std::max(std::min(wanted, textWidthLimit_), NarrowestTextWidth);
}

void TFrameUlesanneListis::SetTextWidthLimit(int width)
{
    if (width == textWidthLimit_)
        return;
    textWidthLimit_ = width;
    PlaceExpressionFrame();
}

void TFrameUlesanneListis::SetTaskText(const std::string& text)
{
    labelTekst_->setText(ToQString(text));
    PlaceExpressionFrame();
}

void TFrameUlesanneListis::PlaceExpressionFrame()
{
    // The text's height is the one its lines take at its width.
    const int width = TextWidth();
    labelTekst_->setFixedWidth(width);
    labelTekst_->resize(width, labelTekst_->heightForWidth(width));
    const int top = labelTekst_->y() + labelTekst_->height();
    if (expressionFrame_->y() != top || expressionFrame_->x() != 0)
        expressionFrame_->move(0, top);
    const int right = std::max(labelTekst_->x() + labelTekst_->width(), expressionFrame_->width());
    // A task list laid out by its layout keeps the frame whole; the least
    // size comes first, so that a frame can also narrow.
    setMinimumSize(right, top + expressionFrame_->height());
    resize(minimumSize());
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
    {
        const QScopedValueRollback<bool> batching(batchingSteps_, true);
        session_->ActivateTask();
    }
    LayoutSteps();
}

void TFrameUlesanneListis::DeactivateTask()
{
    if (!session_)
        return;
    Tick();
    for (int32_t i = 0; i < static_cast<int32_t>(views_.size()) && i <= session_->TopStep(); ++i)
        SyncText(i);
    {
        const QScopedValueRollback<bool> batching(batchingSteps_, true);
        session_->DeactivateTask();
    }
    views_.clear();
    waiting_.clear();
    tops_.clear();
    heights_.clear();
    if (bottomMark_ != nullptr)
        bottomMark_->hide();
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
    // Placing the steps reads them: not while a work holds the session
    // (session/WorkHold.h); they are laid out when it has ended.
    if (batchingSteps_ || layingOut_ || solutionBox_ == nullptr || session_->HeldByWork() ||
        session_->TopStep() < 0)
        return;
    const QScopedValueRollback<bool> laying(layingOut_, true);
    // Making the controls of the steps that came into view changes their
    // heights and so what is in view: the steps are placed again.
    for (int round = 0; round < 16; ++round) {
        PlaceSteps();
        solutionBox_->FitContent(StepMargin);
        ShowNewestStep();
        if (!MakeVisibleViews())
            break;
    }
}

void TFrameUlesanneListis::LayOutVisible()
{
    if (!active_ || batchingSteps_ || layingOut_ || solutionBox_ == nullptr || session_->HeldByWork() ||
        session_->TopStep() < 0 || std::find(waiting_.begin(), waiting_.end(), char(1)) == waiting_.end())
        return;
    const QScopedValueRollback<bool> laying(layingOut_, true);
    QScrollBar* bar = solutionBox_->verticalScrollBar();
    for (int round = 0; round < 16; ++round) {
        // The step at the view's top stays where it is in the view while
        // the steps above it get their heights (unless the newest step is
        // followed).
        int anchor = -1;
        for (size_t i = 0; i < tops_.size() && anchor < 0; ++i) {
            if ((views_[i] || waiting_[i]) && tops_[i] + heights_[i] > bar->value())
                anchor = static_cast<int>(i);
        }
        const int offset = anchor >= 0 ? bar->value() - tops_[static_cast<size_t>(anchor)] : 0;
        if (!MakeVisibleViews())
            break;
        PlaceSteps();
        solutionBox_->FitContent(StepMargin);
        if (!followNewest_ && anchor >= 0)
            bar->setValue(tops_[static_cast<size_t>(anchor)] + offset);
    }
}

int TFrameUlesanneListis::PlaceSteps()
{
    int top = StepMargin;
    const size_t count = std::min(views_.size(), static_cast<size_t>(session_->TopStep() + 1));
    for (size_t i = 0; i < count; ++i) {
        tops_[i] = top;
        if (TSolutionStepView* view = views_[i].get()) {
            const int bottom = view->Place(StepMargin, top) + StepMargin;
            heights_[i] = bottom - top;
            estimate_ = heights_[i];
            top = bottom;
        } else if (waiting_[i]) {
            if (heights_[i] <= 0)
                heights_[i] = estimate_ > 0 ? estimate_ : FirstEstimate;
            top += heights_[i];
        } else {
            heights_[i] = 0;
        }
    }
    // The box's content reaches to the last step, made or not; the mark
    // adds nothing below a step that is made.
    if (bottomMark_ == nullptr) {
        bottomMark_ = new QWidget(solutionBox_->ContentWidget());
        bottomMark_->setObjectName(QStringLiteral("StepsBottom"));
        bottomMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        bottomMark_->setFocusPolicy(Qt::NoFocus);
        bottomMark_->resize(1, 1);
    }
    bottomMark_->move(0, std::max(0, top - StepMargin - 1));
    bottomMark_->show();
    return top;
}

bool TFrameUlesanneListis::MakeVisibleViews()
{
    const QScrollBar* bar = solutionBox_->verticalScrollBar();
    const int viewTop = bar->value();
    const int viewBottom = viewTop + solutionBox_->viewport()->height();
    int first = -1;
    int last = -1;
    const size_t count = std::min(tops_.size(), static_cast<size_t>(session_->TopStep() + 1));
    for (size_t i = 0; i < count; ++i) {
        if ((views_[i] || waiting_[i]) && tops_[i] + heights_[i] > viewTop && tops_[i] < viewBottom) {
            if (first < 0)
                first = static_cast<int>(i);
            last = static_cast<int>(i);
        }
    }
    if (first < 0)
        return false;
    // One step more above and below the view.
    first = std::max(0, first - 1);
    last = std::min(static_cast<int>(count) - 1, last + 1);
    bool made = false;
    for (int i = first; i <= last; ++i) {
        if (waiting_[static_cast<size_t>(i)]) {
            MakeView(i);
            made = true;
        }
    }
    return made;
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
    // The steps whose controls are still to make take the language then.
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

TSolutionStepView* TFrameUlesanneListis::MadeView(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(views_.size()) ? views_[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

TSolutionStepView* TFrameUlesanneListis::StepView(int32_t index)
{
    if (TSolutionStepView* view = MadeView(index))
        return view;
    if (index < 0 || index >= static_cast<int32_t>(waiting_.size()) || !waiting_[static_cast<size_t>(index)])
        return nullptr;
    TSolutionStepView* view = MakeView(index);
    if (!batchingSteps_ && !layingOut_ && !session_->HeldByWork()) {
        const QScopedValueRollback<bool> laying(layingOut_, true);
        PlaceSteps();
        solutionBox_->FitContent(StepMargin);
    }
    return view;
}

int32_t TFrameUlesanneListis::MadeStepViews() const
{
    return static_cast<int32_t>(
        std::count_if(views_.begin(), views_.end(), [](const auto& view) { return view != nullptr; }));
}

TSolutionStepView* TFrameUlesanneListis::MakeView(int32_t index)
{
    const size_t at = static_cast<size_t>(index);
    auto view = std::make_unique<TSolutionStepView>(solutionBox_->ContentWidget(), session_->Step(index).StepNumber,
                                                    QuestionOverSign(Record().ProblemType));
    view->Load(session_->Step(index));
    WireEditor(index, *view->Editor());
    view->Place(StepMargin, tops_[at]);
    view->Show();
    views_[at] = std::move(view);
    waiting_[at] = 0;
    return views_[at].get();
}

TFrameAvaldis* TFrameUlesanneListis::MadeStepEditor(int32_t index) const
{
    TSolutionStepView* view = MadeView(index);
    return view != nullptr ? view->Editor() : nullptr;
}

TFrameAvaldis* TFrameUlesanneListis::StepEditor(int32_t index)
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
    {
        // Hundreds of steps may come: they are laid out once, at the end.
        const QScopedValueRollback<bool> batching(batchingSteps_, true);
        session_->SolveToEnd(inputMode);
    }
    LayoutSteps();
    ShowSolvedColour();
}

void TFrameUlesanneListis::InputModeChosen()
{
    if (session_->HeldByWork())
        return;  // the choice waits for the next rule chosen
    Tick();
    session_->InputModeChosen();
}

// ---- The step views ----

void TFrameUlesanneListis::SyncText(int32_t index)
{
    TSolutionStepView* view = MadeView(index);
    if (view == nullptr || view->Loading() || view->Editor() == nullptr || index > session_->TopStep())
        return;
    if (session_->Step(index).ExpressionText != view->Editor()->Text())
        session_->SetStepText(index, view->Editor()->Text());
}

void TFrameUlesanneListis::WireEditor(int32_t index, TFrameAvaldis& editor)
{
    editor.AfterConstraintEditConfirmAction = [this, index, &editor] {
        SyncText(index);
        Tick();
        // The keys the step's boxes dropped since the last confirmation.
        TDroppedKeys dropped;
        for (const TFrameAvaldis::TDroppedKey& key : editor.DroppedKeys())
            dropped.push_back({key.Box, key.Code, key.Key});
        return session_->ConfirmInput(dropped, editor.Model().EndPassedReading());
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
    editor.OnKeyNote = [this](TFrameAvaldis*, const std::string& note) {
        if (OnStepKey)
            OnStepKey(note);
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
    const size_t at = static_cast<size_t>(index);
    if (views_.size() <= at) {
        views_.resize(at + 1);
        waiting_.resize(at + 1, 0);
        tops_.resize(at + 1, StepMargin);
        heights_.resize(at + 1, 0);
    }
    views_[at].reset();
    waiting_[at] = 1;
    if (batchingSteps_ && !TakesKeys(step))
        return;  // made when it comes into view, or when asked for
    MakeView(index);
    LayoutSteps();
}

void TFrameUlesanneListis::UpdateStep(int32_t index, const TSolutionStep& step)
{
    if (TSolutionStepView* view = MadeView(index)) {
        view->Load(step);
        LayoutSteps();
    } else if (index < static_cast<int32_t>(waiting_.size()) && waiting_[static_cast<size_t>(index)] &&
               TakesKeys(step)) {
        MakeView(index);
        LayoutSteps();
    }
}

void TFrameUlesanneListis::HideStep(int32_t index)
{
    if (index >= 0 && index < static_cast<int32_t>(views_.size())) {
        views_[static_cast<size_t>(index)].reset();
        waiting_[static_cast<size_t>(index)] = 0;
    }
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

void TFrameUlesanneListis::LayOutBeforeMessage()
{
    // A message shows over the steps as they are now.
    if (batchingSteps_) {
        batchingSteps_ = false;
        LayoutSteps();
    }
}

void TFrameUlesanneListis::ShowErrorMessage(const std::string& text, int32_t waitSeconds)
{
    LayOutBeforeMessage();
    kolvik::ShowErrorMessage(text, waitSeconds);
}

bool TFrameUlesanneListis::ShowWarningMessage(const std::string& text)
{
    LayOutBeforeMessage();
    return kolvik::ShowWarningMessage(text);
}

void TFrameUlesanneListis::ShowHelpMessage(const std::string& text)
{
    LayOutBeforeMessage();
    kolvik::ShowHelpMessage(text);
}

bool TFrameUlesanneListis::AskQuestion(const std::string& text)
{
    LayOutBeforeMessage();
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

bool TFrameUlesanneListis::InputModeChoice() const
{
    return host_ != nullptr && host_->InputModeChoice();
}

int32_t TFrameUlesanneListis::ChosenInputMode() const
{
    return host_ != nullptr ? host_->ChosenInputMode() : -1;
}

void TFrameUlesanneListis::RunSessionWork(const std::function<void(const TWorkReport& report)>& work)
{
    // The session is the work's while it runs (session/WorkHold.h): the
    // layout asks the session's hold and leaves the steps alone until the
    // work has ended.
    if (host_ != nullptr)
        host_->RunSessionWork(work);
    else
        work({});
}

bool TFrameUlesanneListis::eventFilter(QObject* watched, QEvent* event)
{
    if (solutionBox_ != nullptr && watched == solutionBox_->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        LayOutVisible();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolvik
