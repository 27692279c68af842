/*
 * Runs the student's window: it opens task lists and saved solutions, keeps a frame and a session
 * for each task, and shows the active task with its rules, instruction and counters. The opening
 * methods read and check a file before they append tasks, and saving gathers the sessions back
 * into one solution record. TaskFrames is the shared core; which task is active is not stored but
 * asked of the sessions. Errors and helps reported through records_ mark the work unsaved, and
 * AskToSave looks at that mark before work is dropped.
 */
#include "workspace/StudentMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>

#include "files/ErrorCategories.h"
#include "files/ErrorsLog.h"
#include "files/PlainTaskList.h"
#include "files/ReadFaultText.h"
#include "files/TaskFileOpening.h"
#include "model/FileExceptions.h"
#include "problems/ProblemMessages.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"
#include "files/StoredTimes.h"
#include "files/WholeFileText.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "workspace/FileDialog.h"
#include "workspace/FormRestorer.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/ParamWindow.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace fs = std::filesystem;

namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

// Stored times count days, the sessions' clocks whole seconds: 1.5 days is 129600 seconds.
// Rounding to the nearest second removes the small error left by the division in
// DayNumberOfSeconds, so a time comes back unchanged after saving and opening.
int64_t SecondsOfDayNumber(double day) { return day == 0 ? 0 : std::llround(day * kSecondsPerDay); }
double DayNumberOfSeconds(int64_t seconds) { return seconds == 0 ? 0.0 : static_cast<double>(seconds) / kSecondsPerDay; }


// "work.lah" gives ".LAH", so callers compare without regard to case; a name without an extension
// gives an empty string. The unsigned char parameter matters: toupper is undefined for negative
// values, which bytes above 127 can be as plain char.
std::string UpperExtension(const std::string& fileName)
{
    std::string ext = fs::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext;
}

// The saved form of a live step. FillStep is the way back, so a field added to one of them must be
// added to the other, or it is lost between saving and opening.
TStepRecord StepRecordOf(const TSolutionStep& step)
{
    TStepRecord record;
    record.RuleCode = step.RuleCode;
    record.StepState = step.StepState;
    record.StepInputMode = step.StepInputMode;
    record.EndSign = step.EndSign;
    record.StartSign = step.StartSign;
    record.InfoText = step.InfoText();
    record.CaptionIndex = step.CaptionIndex;
    record.ExpressionText = step.ExpressionText;
    record.StepMarks = step.StepMarks;
    record.StepBoxCodes = step.StepBoxCodes;
    record.StepNumber = step.StepNumber;
    // While a rule object exists, its parameters are the current ones and its text is saved; the
    // step's stored text serves only when there is no object.
    record.ParamText = step.RuleObject ? step.RuleObject->ToText() : step.ParamText;
    return record;
}

// InfoText is the one field not copied back: a step supplies it through its own InfoText().
void FillStep(TSolutionStep& step, const TStepRecord& record)
{
    step.RuleCode = record.RuleCode;
    step.StepState = record.StepState;
    step.StepInputMode = record.StepInputMode;
    step.EndSign = record.EndSign;
    step.StartSign = record.StartSign;
    step.CaptionIndex = record.CaptionIndex;
    step.ExpressionText = record.ExpressionText;
    step.StepMarks = record.StepMarks;
    step.StepBoxCodes = record.StepBoxCodes;
    step.StepNumber = record.StepNumber;
    step.ParamText = record.ParamText;
    step.RuleObject = record.CreateRuleObject();
}

// The check's reason a task is refused, as the learner reads it: a task too
// long to check is the teacher's to shorten or split, which the learner is
// told to ask for.
std::string LearnersRefusalReason(const std::string& reason)
{
    return reason == TaskTooLongText() ? AddedMsg(TAddedMsg::TaskTooLongToOpen) : reason;
}

}  // namespace

// ---- TFormMain ----

TFormMain::TFormMain(const TAppPaths& paths, QWidget* parent)
    : TFormTemplate(paths, parent),
      records_([this](std::unique_ptr<TUserError> r) { AddUserError(std::move(r)); },
               [this](std::unique_ptr<TUserHelp> r) { AddUserHelp(std::move(r)); },
               [this](int32_t task, const std::string& final) { ContinueAutoSolveHelp(task, final); })
{
    Build();
}

TFormMain::TFormMain(QWidget* parent)
    : TFormTemplate(parent),
      records_([this](std::unique_ptr<TUserError> r) { AddUserError(std::move(r)); },
               [this](std::unique_ptr<TUserHelp> r) { AddUserHelp(std::move(r)); },
               [this](int32_t task, const std::string& final) { ContinueAutoSolveHelp(task, final); })
{
    Build();
}

// The recorder set in Build captures this window, so the former one is put back before the window
// goes. The frames are deleted here in the body, while records_ and the other members that their
// callbacks reach still exist.
TFormMain::~TFormMain()
{
    SetParamWindowHelpRecorder(std::move(formerParamWindowHelpRecorder_));
    DeleteFrames();
}

void TFormMain::DeleteFrames()
{
    // The list is emptied first: deactivating a frame refreshes the window,
    // which must not reach a frame already gone.
    std::vector<std::unique_ptr<TStudentTask>> tasks = std::move(TaskFrames);
    TaskFrames.clear();
    for (auto& task : tasks) {
        if (task->Frame)
            task->Frame->DeactivateTask();
        // The frame is held by a plain pointer and deleted here. The session lives inside the
        // frame, so task->Session must not be used after this.
        delete task->Frame;
    }
}

// The order matters near the end: RakendaKeel and NewFile write to labels, menus, status panels
// and the rule panel, so they run only when those have been made.
void TFormMain::Build()
{
    setObjectName("FormMain");
    // The input help a learner asks for in a rule's parameter window is a
    // help of the task whose step opened the window.
    formerParamWindowHelpRecorder_ =
        SetParamWindowHelpRecorder([this](const TParamWindowPort&, const TParamWindowHelp& help) {
            if (TTaskSession* session = ActiveSession())
                session->RecordParamWindowHelp(help);
        });
    setMinimumHeight(578);
    // Room for the five status panels until a stored placement says
    // otherwise, within the screen.
    QSize size(1200, 760);
    // A screen with 1024 x 700 free shrinks the size to 1024 x 700; without a screen the default
    // stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    // The stored place is asked for before the window exists: then the
    // window manager puts the frame's corner there itself.
    RestoreFormPlacement(*this, ActiveSettingsFile());
    PanelRight->setMinimumWidth(250);
    InitErrorCategoryTable();
    // The one source of time for the window and its sessions, in whole seconds. It is a
    // replaceable function, and its callers take 0 when it is empty.
    Now = [] { return SecondsOfDayNumber(NowDayNumber()); };

    // Task list.
    TaskListWidget = new QWidget();
    TaskListWidget->setObjectName("TaskList");
    TaskListLayout = new QVBoxLayout(TaskListWidget);
    TaskListLayout->setContentsMargins(10, 10, 10, 10);
    TaskListLayout->setSpacing(10);
    // The stretch must stay the last item: AppendTask inserts each entry just before it, which
    // keeps the entries packed at the top.
    TaskListLayout->addStretch(1);
    // The list was made without a parent; from here the scroll area owns it.
    ScrollBoxYlesanded->setWidget(TaskListWidget);
    // The list shows when it has the keyboard (Page Down, the arrows scroll
    // it): a frame in the selection colour, else in the list's own white.
    ScrollBoxYlesanded->setFrameShape(QFrame::Box);
    ScrollBoxYlesanded->setFrameShadow(QFrame::Plain);
    ScrollBoxYlesanded->setLineWidth(2);
    ScrollBoxYlesanded->setForegroundRole(QPalette::Window);
    // eventFilter uses this box's resizes to wrap the task texts anew and its focus changes to
    // recolour the frame.
    ScrollBoxYlesanded->installEventFilter(this);

    SpeedButtonSisse = new QToolButton(PanelUlemBut);
    SpeedButtonSisse->setObjectName("SpeedButtonSisse");
    SpeedButtonSisse->setText("i");
    // The stretch pushes the button to the far end of the strip. If the panel has another kind of
    // layout, the button is left outside it.
    if (auto* strip = qobject_cast<QBoxLayout*>(PanelUlemBut->layout())) {
        strip->addStretch(1);
        strip->addWidget(SpeedButtonSisse);
    }

    // Work area: the task's text, the solution area with the rule panel at
    // its right edge, the instruction line.
    LabelYlTekst = new QLabel(PanelRightIlmaBut);
    LabelYlTekst->setObjectName("LabelYlTekst");
    LabelYlTekst->setWordWrap(true);
    LabelYlTekst->setMinimumHeight(26);
    QFont bold = LabelYlTekst->font();
    bold.setBold(true);
    LabelYlTekst->setFont(bold);

    ScrollBoxLahendus = new TMyScrollBox(PanelRightIlmaBut);
    ScrollBoxLahendus->setObjectName("ScrollBoxLahendus");
    MemoTekstOpilasele = new QPlainTextEdit();
    MemoTekstOpilasele->setObjectName("MemoTekstOpilasele");
    MemoTekstOpilasele->setReadOnly(true);
    MemoTekstOpilasele->hide();
    auto* solution = new QWidget(PanelRightIlmaBut);
    auto* solutionLayout = new QHBoxLayout(solution);
    solutionLayout->setContentsMargins(0, 0, 0, 0);
    auto* middle = new QWidget(solution);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    // The text for the learner and the solution box share this place, and one of them is shown at
    // a time: SpeedButtonSisseClick brings up the text, while UlesanneActivate and NewFile bring
    // back the solution.
    middleLayout->addWidget(MemoTekstOpilasele, 1);
    middleLayout->addWidget(ScrollBoxLahendus, 1);
    PanelTegevused = new QFrame(solution);
    PanelTegevused->setObjectName("PanelTegevused");
    auto* panelLayout = new QVBoxLayout(PanelTegevused);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FrameTegevused = new TFrameTegevused(PanelTegevused);
    FrameTegevused->setObjectName("FrameTegevused");
    panelLayout->addWidget(FrameTegevused);
    // The panel asks for the active frame at each action instead of keeping a pointer, so it
    // cannot hold on to a frame that DeleteFrames has removed.
    FrameTegevused->ActiveTask = [this] { return ActiveFrame(); };
    FrameTegevused->AfterAction = [this] { UpdateTegevused(); };
    // The instruction is shown once, in LabelJuhis under the solution.
    FrameTegevused->LabelJuhis()->hide();
    solutionLayout->addWidget(middle, 1);
    solutionLayout->addWidget(PanelTegevused);

    LabelJuhis = new QLabel(PanelRightIlmaBut);
    LabelJuhis->setObjectName("LabelJuhis");
    LabelJuhis->setWordWrap(true);
    LabelJuhis->setMinimumHeight(55);
    QFont large = LabelJuhis->font();
    large.setPointSize(large.pointSize() + 4);
    LabelJuhis->setFont(large);

    auto* right = new QVBoxLayout(PanelRightIlmaBut);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(LabelYlTekst);
    right->addWidget(solution, 1);
    right->addWidget(LabelJuhis);

    // The counter panels are wider than the others so that their captions fit.
    SetStatusPanels({200, 200, 300, 300, 200});

    // Menus.
    MnSalvesta1->setVisible(true);
    MnSalvestakui1->setVisible(true);
    MnVaated1 = new QMenu(this);
    MnVaated1->setObjectName("MnVaated1");
    menuBar()->insertMenu(MnKeel1->menuAction(), MnVaated1);
    for (const char* name : {"MnVigadeloendajad1", "Vigadenimekiri1", "Abikasutamiseloendajad1",
                             "Abikasutamisenimekiri1", "Lahendustestatistika1"}) {
        QAction* action = MnVaated1->addAction(QString());
        action->setObjectName(name);
        // The item's position in the name list is the number ShowRecordView receives, so
        // reordering the names changes which view opens.
        const int32_t item = static_cast<int32_t>(VaatedItems.size());
        connect(action, &QAction::triggered, this, [this, item] {
            // Item 4 is the last name, the statistics: the active task's running seconds are added
            // first, so that the view counts them.
            if (item == 4)
                BringActiveClockUpToDate();
            if (ShowRecordView)
                ShowRecordView(*this, item);
        });
        VaatedItems.push_back(action);
    }
    connect(MnUus1, &QAction::triggered, this, &TFormMain::MnUus1Click);
    connect(MnAva1, &QAction::triggered, this, &TFormMain::MnAva1Click);
    connect(MnSalvesta1, &QAction::triggered, this, &TFormMain::MnSalvesta1Click);
    connect(MnSalvestakui1, &QAction::triggered, this, &TFormMain::MnSalvestakui1Click);
    connect(MnEelmine1, &QAction::triggered, this, &TFormMain::MnEelmine1Click);
    connect(MnJargmine1, &QAction::triggered, this, &TFormMain::MnJargmine1Click);
    connect(MnUlesanded1, &QMenu::aboutToShow, this, &TFormMain::MnUlesanded1Show);
    connect(SpeedButtonSisse, &QToolButton::clicked, this, &TFormMain::SpeedButtonSisseClick);

    FormParool = new TFormParoolMain(this);
    // This and the two file choosers are replaceable functions. Where they are used, an empty one
    // counts as a cancelled dialog.
    AskPassword = [this](TPasswordVerifier verifier) { return FormParool->AskPassword(std::move(verifier)); };
    ChooseOpenFile = [this](const std::string& folder, const std::string& filter) {
        return ChooseFile(this, TFileDialogMode::Open, folder, filter, "yls");
    };
    ChooseSaveFile = [this](const std::string& folder, const std::string& filter) {
        return ChooseFile(this, TFileDialogMode::Save, folder, filter, "lah");
    };

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &TFormMain::TickClocks);
    clock_->start();

    RakendaKeel();
    // Comes last: it brings the finished window to the same empty state as the menu's new file.
    NewFile();
}

void TFormMain::RakendaKeel()
{
    TFormTemplate::RakendaKeel();
    // Until Build has made this menu there is nothing of this class to translate, and the lines
    // below would use null pointers.
    if (!MnVaated1)
        return;
    setWindowTitle(ToQString(Msg(2)));
    MnVaated1->setTitle(ToQString(Msg(27)));
    // Message numbers in the order in which Build adds the menu items: item i takes text i. A new
    // item needs its number here too, or the loop reads past the array.
    const size_t texts[] = {28, 312, 348, 349, 365};
    for (size_t i = 0; i < VaatedItems.size(); ++i)
        VaatedItems[i]->setText(ToQString(Msg(texts[i])));
    SpeedButtonUus->setToolTip(ToQString(Msg(128)));
    SpeedButtonAva->setToolTip(ToQString(Msg(129)));
    SpeedButtonSave->setToolTip(ToQString(Msg(130)));
    SpeedButtonSisse->setToolTip(ToQString(Msg(386)));
    // The label holds finished text, not a message number, so the instruction has to be worked out
    // again in the new language.
    UpdateJuhis();
}

void TFormMain::FormShow()
{
    TFormTemplate::FormShow();
    RakendaKeel();
}

// ---- Records ----

void TFormMain::AddUserError(std::unique_ptr<TUserError> record)
{
    if (!record)
        return;
    // The record is stored before the counters are refreshed, since they count the list. It also
    // marks the work unsaved, even while a file is being opened; OpenLahendus therefore names the
    // file only after its records are in.
    UserErrorList.push_back(std::move(record));
    UpdateErrorAndHelpCounters();
    SetFileSaved(false);
}

void TFormMain::AddUserHelp(std::unique_ptr<TUserHelp> record)
{
    if (!record)
        return;
    UserHelpList.push_back(std::move(record));
    UpdateErrorAndHelpCounters();
    SetFileSaved(false);
}

void TFormMain::ContinueAutoSolveHelp(int32_t taskIndex, const std::string& finalExpression)
{
    // Searched from the newest record back, so that when a task was solved to the end several
    // times, only its latest help gets the expression. Without a match nothing changes, and the
    // work keeps its saved mark.
    for (auto record = UserHelpList.rbegin(); record != UserHelpList.rend(); ++record) {
        auto* solving = dynamic_cast<TUserAutoSolveHelp*>(record->get());
        if (solving == nullptr || solving->GetTaskIndex() != taskIndex)
            continue;
        solving->FinalExpression = finalExpression;
        SetFileSaved(false);
        return;
    }
}

// ---- The active task ----

int32_t TFormMain::FindActivatedUlesanne() const
{
    // UlesanneActivate stops the other sessions before it starts one, so the first active session
    // found is the one wanted; -1 stands for none.
    for (size_t i = 0; i < TaskFrames.size(); ++i)
        if (TaskFrames[i]->Session && TaskFrames[i]->Session->IsActive())
            return static_cast<int32_t>(i);
    return -1;
}

TTaskSession* TFormMain::ActiveSession() const
{
    const int32_t index = FindActivatedUlesanne();
    return index < 0 ? nullptr : TaskFrames[static_cast<size_t>(index)]->Session;
}

void TFormMain::TickClocks()
{
    const int64_t now = Now ? Now() : 0;
    // A session solved to the end by a work is the work's until it has
    // ended: its clock is set at its next tick.
    for (auto& task : TaskFrames)
        if (!task->Session->HeldByWork())
            task->Session->SetNow(now);
}

// Makes the task at index the active one. An index outside the list, such as -1, leaves no task
// active. Choosing the task that is already active only brings its solution back into view and
// refreshes the marks and the instruction.
void TFormMain::UlesanneActivate(int32_t index)
{
    if (TaskFrames.empty())
        return;
    // The timer ticks once a second, so the clocks may lag; they are set to the present first, and
    // the task being left and the one being entered are then timed from the same moment.
    TickClocks();
    const bool found = index >= 0 && index < static_cast<int32_t>(TaskFrames.size());
    for (size_t i = 0; i < TaskFrames.size(); ++i)
        if (static_cast<int32_t>(i) != index && TaskFrames[i]->Session->IsActive())
            TaskFrames[i]->Frame->DeactivateTask();
    // The text for the learner may be covering the solution, also when the chosen task is already
    // active, so this is done before that is asked.
    MemoTekstOpilasele->hide();
    ScrollBoxLahendus->show();
    if (!found) {
        MarkActiveFrame();
        return;
    }
    TStudentTask& task = *TaskFrames[static_cast<size_t>(index)];
    if (!task.Session->IsActive()) {
        UlesanneOnFocus(task.Frame);
        task.Frame->ActivateTask();
        LabelYlTekst->setText(ToQString(task.Session->Record().TaskText));
        UpdateTegevused();
        // The task's rules are shown from the first, however far the last
        // task's rules were scrolled.
        if (FrameTegevused)
            FrameTegevused->ShowRulesFromTop();
    }
    MarkActiveFrame();
    UpdateJuhis();
}

void TFormMain::DeactivateAll()
{
    // As in UlesanneActivate, the clocks are set before a session stops, so that the time since
    // the last tick is not lost to it.
    TickClocks();
    for (auto& task : TaskFrames)
        if (task->Session->IsActive())
            task->Frame->DeactivateTask();
    MarkActiveFrame();
}

void TFormMain::BringActiveClockUpToDate()
{
    TickClocks();
    TTaskSession* session = ActiveSession();
    TFrameUlesanneListis* frame = ActiveFrame();
    // A solved task or one whose clock stands still has no running seconds to add, and is left
    // untouched.
    if (session && frame && !session->Solved() && session->RunningSince() != 0) {
        // The seconds so far are added and the clock runs on from now.
        frame->DeactivateTask();
        frame->ActivateTask();
        MarkActiveFrame();
    }
}

TFrameUlesanneListis* TFormMain::ActiveFrame() const
{
    const int32_t index = FindActivatedUlesanne();
    return index < 0 ? nullptr : TaskFrames[static_cast<size_t>(index)]->Frame;
}

void TFormMain::MarkActiveFrame()
{
    // Each frame is set anew, not only the two that changed, so no old underline can stay behind
    // whatever was active before.
    for (auto& task : TaskFrames) {
        const bool active = task->Session->IsActive();
        QFont font = task->Frame->LabelNumber()->font();
        font.setUnderline(active);
        task->Frame->LabelNumber()->setFont(font);
        task->Frame->ExpressionFrame()->SetActivated(active);
    }
}

int32_t TFormMain::IndexOfFrame(const TFrameUlesanneListis* frame) const
{
    for (size_t i = 0; i < TaskFrames.size(); ++i)
        if (TaskFrames[i]->Frame == frame)
            return static_cast<int32_t>(i);
    return -1;
}

void TFormMain::UlesanneOnFocus(TFrameUlesanneListis* frame)
{
    if (frame == nullptr || IndexOfFrame(frame) < 0)
        return;
    // Only up and down: a frame wider than the list keeps its left edge in view.
    const int left = ScrollBoxYlesanded->horizontalScrollBar()->value();
    ScrollBoxYlesanded->ensureWidgetVisible(frame, 0, 10);
    ScrollBoxYlesanded->horizontalScrollBar()->setValue(left);
}

// Watches the list's scroll box and the task entries with their child widgets. Nothing is
// swallowed here: the event goes on to the base class, so a press that picks a task still does its
// usual work in the pressed widget.
bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBoxYlesanded && event->type() == QEvent::Resize)
        FitTaskTextsToList();
    if (watched == ScrollBoxYlesanded && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        ScrollBoxYlesanded->setForegroundRole(event->type() == QEvent::FocusIn ? QPalette::Highlight
                                                                               : QPalette::Window);
        ScrollBoxYlesanded->update();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The press may land on any widget inside an entry, so the entry is found by ancestry. A
        // widget that belongs to no entry ends the loop without a change.
        for (size_t i = 0; widget != nullptr && i < TaskFrames.size(); ++i) {
            TFrameUlesanneListis* frame = TaskFrames[i]->Frame;
            if (frame && (widget == frame || frame->isAncestorOf(widget))) {
                UlesanneActivate(static_cast<int32_t>(i));
                break;
            }
        }
    }
    return TFormTemplate::eventFilter(watched, event);
}

void TFormMain::MnEelmine1Click()
{
    // Does nothing at the first task (0) or with no task active (-1).
    const int32_t active = FindActivatedUlesanne();
    if (active > 0)
        UlesanneActivate(active - 1);
}

void TFormMain::MnJargmine1Click()
{
    if (TaskFrames.empty())
        return;
    // With no task active the first one is taken; at the last task nothing happens, as the list
    // does not wrap round.
    const int32_t active = FindActivatedUlesanne();
    if (active < 0)
        UlesanneActivate(0);
    else if (active + 1 < static_cast<int32_t>(TaskFrames.size()))
        UlesanneActivate(active + 1);
}

void TFormMain::MnUlesanded1Show()
{
    const int32_t active = FindActivatedUlesanne();
    const int32_t count = static_cast<int32_t>(TaskFrames.size());
    MnEelmine1->setEnabled(count > 0 && active > 0);
    MnJargmine1->setEnabled(count > 0 && !(active == count - 1 && active > 0));
}

void TFormMain::SpeedButtonSisseClick()
{
    MemoTekstOpilasele->clear();
    std::string text = Block.TextForLearner;
    QStringList lines;
    // Each "||" closes one line: "a||b||" gives the lines "a" and "b". The piece just read is
    // erased together with its two-character mark, so the next search starts at the front again.
    for (size_t cut = text.find("||"); cut != std::string::npos; cut = text.find("||")) {
        lines << ToQString(text.substr(0, cut));
        text.erase(0, cut + 2);
    }
    MemoTekstOpilasele->setPlainText(lines.join("\n"));
    // The text belongs to the whole file, not to one task, so no task stays active beside it. The
    // rule buttons and the instruction are then refreshed for that state.
    DeactivateAll();
    LabelYlTekst->clear();
    UpdateTegevused();
    UpdateJuhis();
    ScrollBoxLahendus->hide();
    MemoTekstOpilasele->show();
}

int32_t TFormMain::ChosenInputMode() const
{
    // -1 tells the caller that no choice is offered, either here or by the panel itself.
    return ModeChoiceVisible && FrameTegevused ? FrameTegevused->ChosenMode() : -1;
}

void TFormMain::UpdateTegevused()
{
    if (FrameTegevused) {
        // The flag is set by the opening methods, true only after a plain text list; here it
        // reaches the panel, so a change of the flag shows at the next refresh.
        if (ModeChoiceVisible)
            FrameTegevused->ShowModeRadio();
        else
            FrameTegevused->HideModeRadio();
        FrameTegevused->UpdateTegevused(ActiveSession(), !TaskFrames.empty());
    }
    UpdateJuhis();
}

// The first case that fits decides: no tasks, no active task, solved, no step yet (an empty line),
// top step finished, and last a step still in work, for which the session words the instruction.
void TFormMain::UpdateJuhis()
{
    if (!LabelJuhis)
        return;
    // The text set below replaces any refusal on the label, so the flag must fall with it.
    keyRefusalShown_ = false;
    // Refreshed along with the instruction, because the first number of each counter depends on
    // which task is active.
    UpdateErrorAndHelpCounters();
    if (TaskFrames.empty()) {
        SetJuhis(Msg(90));
        return;
    }
    TTaskSession* session = ActiveSession();
    if (!session) {
        SetJuhis(Msg(91));
        return;
    }
    if (session->Solved()) {
        SetJuhis(Msg(94));
        return;
    }
    if (session->TopStep() < 0) {
        SetJuhis(std::string());
        return;
    }
    const TSolutionStep& step = session->Step(session->TopStep());
    if (step.StepState == StepStateFinished) {
        // TopStep counts from 0: a finished step 0 is the starting expression alone and gives
        // message 92, while a finished step 3 gives 93.
        SetJuhis(Msg(session->TopStep() == 0 ? 92 : 93));
        return;
    }
    SetJuhis(session->InstructionText());
}

void TFormMain::SetJuhis(const std::string& text) { LabelJuhis->setText(ToQString(text)); }

// An empty refusal means that the key was taken. The instruction is then rebuilt only if a refusal
// is still on the label, so ordinary typing leaves the label alone.
void TFormMain::ShowKeyRefusal(const std::string& refusal)
{
    if (!refusal.empty()) {
        SetJuhis(refusal);
        keyRefusalShown_ = true;
    } else if (keyRefusalShown_) {
        UpdateJuhis();
    }
}

void TFormMain::SetRuleJuhis(int32_t ruleCode, int32_t group, int32_t inputMode)
{
    // The three numbers index a fixed table, so each is checked first: group 0 to 3, input mode 0
    // to 2, and the rule within the table's length. Any other value empties the line.
    const bool inside = ruleCode >= 0 && static_cast<size_t>(ruleCode) < JUHIS_RULE.size() && group >= 0 &&
                        group < 4 && inputMode >= 0 && inputMode < 3;
    SetJuhis(inside ? JUHIS_RULE[static_cast<size_t>(ruleCode)][static_cast<size_t>(group)]
                                [static_cast<size_t>(inputMode)]
                    : std::string());
}

void TFormMain::UpdateErrorAndHelpCounters()
{
    if (StatusPanels.size() < 5)
        return;
    const int32_t active = FindActivatedUlesanne();
    // With 7 records in the list, 3 of them from the active task, this gives "3/7"; with no active
    // task it gives "-/7".
    auto counts = [active](const auto& list) {
        const auto total = std::to_string(list.size());
        if (active < 0)
            return "-/" + total;
        const auto n = std::count_if(list.begin(), list.end(),
                                     [active](const auto& r) { return r->GetTaskIndex() == active; });
        return std::to_string(n) + "/" + total;
    };
    // In a narrow window the captions are shortened, never the counts.
    SetStatusTextKeepingEnd(2, Msg(300), counts(UserErrorList));
    SetStatusTextKeepingEnd(3, Msg(339), counts(UserHelpList));
}

void TFormMain::SetFileSaved(bool flag)
{
    // Callers report every change they make; the panels are rewritten only when the flag really
    // turns.
    if (flag == FileSaved)
        return;
    FileSaved = flag;
    ShowFileNames();
}

void TFormMain::SetFileName(const std::string& name)
{
    // Naming the solution file also marks the work saved. The same name is let through while the
    // work is unsaved, as when saving again to the same file, since the mark must still be
    // cleared.
    if (FileSaved && name == LahFileName)
        return;
    LahFileName = name;
    FileSaved = true;
    ShowFileNames();
}

void TFormMain::SetYlsName(const std::string& name)
{
    if (name == YlsFileName)
        return;
    YlsFileName = name;
    ShowFileNames();
}

void TFormMain::SetSolverName(const std::string& name)
{
    SolverName = name;
    if (StatusPanels.size() >= 5)
        StatusPanels[4]->setText(ToQString(name));
}

void TFormMain::ShowFileNames()
{
    if (StatusPanels.size() < 2)
        return;
    // Only the file name is shown, without its folder, and unsaved work gets a star: "work.lah *".
    std::string lah = fs::path(LahFileName).filename().string();
    if (!FileSaved)
        lah += " *";
    StatusPanels[0]->setText(ToQString(lah));
    StatusPanels[1]->setText(ToQString(fs::path(YlsFileName).filename().string()));
}

// Empties the window of tasks, records and names. The frames go first, so that the refresh already
// sees an empty list, and SetFileName leaves the work marked saved. Block and ModeChoiceVisible
// keep their values.
void TFormMain::FreeUlesanded()
{
    DeleteFrames();
    UserErrorList.clear();
    UserHelpList.clear();
    UpdateTegevused();
    LabelYlTekst->clear();
    SetYlsName(std::string());
    SetFileName(std::string());
    SetSolverName(std::string());
}

void TFormMain::NewFile()
{
    FreeUlesanded();
    ModeChoiceVisible = false;
    UpdateJuhis();
    MemoTekstOpilasele->hide();
    ScrollBoxLahendus->show();
}

// ---- Opening ----

TStudentTask& TFormMain::AppendTask(TTaskRecord record, std::unique_ptr<TProblem> problem)
{
    // The position in TaskFrames serves as the task's number throughout: the session's TaskIndex
    // and the counters use it from 0, the learner sees it from 1. Tasks are therefore only ever
    // added at the end.
    const int32_t index = static_cast<int32_t>(TaskFrames.size());
    auto* frame = new TFrameUlesanneListis(std::move(record), std::move(problem), index + 1, ScrollBoxLahendus,
                                           records_, this, TaskListWidget);
    // Asks for the window's Now at each call, so a clock exchanged later reaches this frame as
    // well.
    frame->Clock = [this] { return Now ? Now() : 0; };
    frame->setObjectName("FrameUlesanneListis" + QString::number(index));
    auto task = std::make_unique<TStudentTask>();
    task->Frame = frame;
    task->Session = &frame->Session();
    task->Session->TaskIndex = index;
    // Gives the session the present time at once instead of leaving it without one until the next
    // tick.
    task->Session->SetNow(Now ? Now() : 0);
    TaskFrames.push_back(std::move(task));
    // A press anywhere on the task's entry picks it: its number, its text and
    // its formula, whose picture takes the mouse itself; a double click on
    // the formula is the formula frame's own activation.
    frame->installEventFilter(this);
    // findChildren lists the widgets that exist now. One added to the entry later would need the
    // filter installed separately for a press on it to pick the task.
    for (QWidget* child : frame->findChildren<QWidget*>())
        child->installEventFilter(this);
    // The double click took the keyboard to the list (the press gave it the
    // focus): the activated task's formula takes it.
    frame->ExpressionFrame()->OnActivated = [this, frame](TFrameAvaldis*) {
        // The position is looked up when the click comes, and a frame no longer in the list gives
        // -1 and is ignored.
        if (const int32_t at = IndexOfFrame(frame); at >= 0) {
            UlesanneActivate(at);
            frame->FocusFormula();
        }
    };
    frame->ExpressionFrame()->OnFocused = [this, frame](TFrameAvaldis*) { UlesanneOnFocus(frame); };
    frame->OnStepKey = [this](const std::string& refusal) { ShowKeyRefusal(refusal); };
    frame->SetTextWidthLimit(TaskTextWidthLimit());
    // The last item is the stretch from Build; inserting before it puts the new entry below the
    // earlier ones.
    TaskListLayout->insertWidget(TaskListLayout->count() - 1, frame);
    frame->show();
    return *TaskFrames.back();
}

int TFormMain::TaskTextWidthLimit() const
{
    // The list's width less its margins, the room for the vertical bar
    // (kept whether it shows or not, so that a bar coming or going does not
    // wrap the texts anew) and the text's indent after the number.
    const int bar = ScrollBoxYlesanded->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBoxYlesanded);
    const QMargins margins = TaskListLayout->contentsMargins();
    // A 400 wide area with a 15 wide bar and margins of 10 on each side leaves 365, less
    // TextIndent. maximumViewportSize is the size without scroll bars, which is why the bar is
    // subtracted here.
    return ScrollBoxYlesanded->maximumViewportSize().width() - bar - margins.left() - margins.right() -
           TFrameUlesanneListis::TextIndent;
}

void TFormMain::FitTaskTextsToList()
{
    const int limit = TaskTextWidthLimit();
    for (auto& task : TaskFrames)
        if (task->Frame)
            task->Frame->SetTextWidthLimit(limit);
}

void TFormMain::LogOpenFile(const std::string& fileName)
{
    WriteErrorsLog("******************************\r\nOpen File: " + fileName + "\r\n" +
                   "******************************" + "\r\n");
}

void TFormMain::RunSessionWork(const std::function<void(const TWorkReport& report)>& work)
{
    // The progress window goes with the work, also when the work threw.
    struct TCloseAfter {
        // A destructor closes the window, so it happens on a normal return and on an exception
        // alike, while the exception itself goes on to the caller.
        TFormProgress* Window;
        ~TCloseAfter()
        {
            if (Window->isVisible())
                Window->close();
        }
    } closeAfter{FormProgress};
    // The bar shows what the work reports.
    FormProgress->RunWork([&work](const TFormProgress::TReport& report) { work(report); },
                          std::chrono::milliseconds(500), TFormProgress::TWorkTitle::SolvingTask);
}

void TFormMain::FinishOpening(const std::string& /*fileName*/)
{
    // With no progress window open there are no keys to hand back, and the event loop is not run
    // from here.
    if (FormProgress->isVisible()) {
        FormProgress->close();
        // The window takes the keys back from the progress window now, not
        // at the next turn of the event loop.
        QApplication::processEvents();
    }
    UpdateJuhis();
}

// Opens a .yls file in four stages: reading, password, check, and only then the tasks, so a
// refused file never shows half a list. Tasks already open are not removed at the start; the
// caller empties the window first, as MnAva1Click does with NewFile.
bool TFormMain::OpenUlesanded2(const std::string& fileName)
{
    SetSolverName(std::string());
    TTaskFile file;
    try {
        file = ReadTaskFile(fileName);
        Block = file.Block;
    } catch (const std::exception& fault) {
        ShowErrorMessage(ReadFaultText(Msg(34), fault), 0);
        FreeUlesanded();
        FinishOpening(fileName);
        return false;
    }
    if (file.Block.HasPassword()) {
        // The verifier carries its own copy of the block, so it does not depend on the local file
        // record.
        const TFileBlock block = file.Block;
        const auto answer =
            AskPassword ? AskPassword([block](const std::string& typed) { return block.PasswordAccepted(typed); })
                        : std::nullopt;
        if (!answer)
            return false;  // cancelled: nothing more is said or done
        // The name given with the password goes into the status panel, and from there CurrentWork
        // puts it into the saved solution.
        SetSolverName(answer->SolverName);
    }
    // Each task is checked once, on the opening thread; the file is refused
    // at the first task that fails, with its place and the check's reason.
    std::vector<TTaskOutcome> outcomes;
    try {
        // The work fills outcomes by reference and they are read right after the call, so RunWork
        // must return only when the work has ended.
        FormProgress->RunWork([&file, &outcomes, opening = Opening](const TFormProgress::TReport& report) {
            outcomes = CheckTasks(file, TTaskCheckMode::StopAtFirstRefusal, opening, report);
        });
    } catch (const std::exception& fault) {
        ShowErrorMessage(ReadFaultText(Msg(34), fault), 0);
        FreeUlesanded();
        FinishOpening(fileName);
        return false;
    }
    // FirstRefused counts from 0 and is negative when nothing was refused; the message counts from
    // 1, so index 2 is reported as task 3.
    if (const int i = FirstRefused(outcomes); i >= 0) {
        FinishOpening(fileName);
        ShowErrorMessage(RefusedTaskText(Msg(34), i + 1, file.Tasks[i].TaskText, LearnersRefusalReason(outcomes[i].Reason)), 0);
        FreeUlesanded();
        return false;
    }
    // The checked record and problem are moved into the frame, so nothing is built twice, and
    // outcomes must not be used for them afterwards.
    for (TTaskOutcome& outcome : outcomes)
        AppendTask(std::move(outcome.Task.Record), std::move(outcome.Task.Problem));
    SetYlsName(fileName);
    // There is no solution file yet. The empty name makes the first MnSalvesta1Click ask where to
    // save.
    SetFileName(std::string());
    LogOpenFile(fileName);
    ModeChoiceVisible = false;
    FinishOpening(fileName);
    // The work begins with the file's text for the learner on show and no task active.
    SpeedButtonSisseClick();
    return true;
}

// Opens a plain text list. It differs from OpenUlesanded2 in having no password stage, in emptying
// the window itself, and in leaving the input mode to the learner.
bool TFormMain::OpenUlesanded(const std::string& fileName)
{
    FreeUlesanded();
    // Handles waiting events, such as the repaint of the emptied window, before the check starts.
    QApplication::processEvents();
    // The list is read and each task checked once, on the opening thread; it
    // is refused at the first task that fails, with its place and the
    // check's reason.
    TTaskFile list;
    std::vector<TTaskOutcome> outcomes;
    try {
        FormProgress->RunWork([&fileName, &list, &outcomes, opening = Opening](const TFormProgress::TReport& report) {
            list = ReadPlainTaskList(fileName);
            outcomes = CheckTasks(list, TTaskCheckMode::StopAtFirstRefusal, opening, report);
        });
    } catch (const std::exception& fault) {
        FinishOpening(fileName);
        MessageDlg(ReadFaultText(Msg(34), fault), TMsgDlgType::Error, mbOK);
        FreeUlesanded();
        return false;
    }
    if (const int i = FirstRefused(outcomes); i >= 0) {
        FinishOpening(fileName);
        MessageDlg(RefusedTaskText(Msg(34), i + 1, list.Tasks[i].TaskText, LearnersRefusalReason(outcomes[i].Reason)), TMsgDlgType::Error,
                   mbOK);
        FreeUlesanded();
        return false;
    }
    for (TTaskOutcome& outcome : outcomes)
        AppendTask(std::move(outcome.Task.Record), std::move(outcome.Task.Problem));
    SetYlsName(fileName);
    SetFileName(std::string());
    SetSolverName(std::string());
    ModeChoiceVisible = true;
    LogOpenFile(fileName);
    FinishOpening(fileName);
    return true;
}

// Opens a saved solution. The tasks are checked as a whole first; then each one gets its steps,
// solved state and clock back, followed by the records and the names.
bool TFormMain::OpenLahendus(const std::string& fileName)
{
    NewFile();
    // The work is read and each task built once, on the opening thread; the
    // steps and records are then put in the windows here.
    TSolutionFile work;
    std::vector<TTaskOutcome> outcomes;
    try {
        FormProgress->RunWork([&fileName, &work, &outcomes, opening = Opening](const TFormProgress::TReport& report) {
            work = ReadSolutionFile(fileName);
            outcomes = CheckSolutionTasks(work, TTaskCheckMode::StopAtFirstRefusal, opening, report);
        });
    } catch (const std::exception&) {
        // The progress window is closed before the message is shown, here and at the other
        // failures of this method.
        FinishOpening(fileName);
        ShowErrorMessage(Msg(304), 0);
        NewFile();
        return false;
    }
    Block = work.Block;
    if (const int i = FirstRefused(outcomes); i >= 0) {
        FinishOpening(fileName);
        ShowErrorMessage(RefusedTaskText(Msg(304), i + 1, work.Tasks[i].Record.TaskText, LearnersRefusalReason(outcomes[i].Reason)), 0);
        NewFile();
        return false;
    }
    try {
        // Outcome i belongs to stored task i, so the two lists are walked with one index.
        for (size_t i = 0; i < outcomes.size(); ++i) {
            const TSolutionTask& stored = work.Tasks[i];
            TStudentTask& task = AppendTask(std::move(outcomes[i].Task.Record), std::move(outcomes[i].Task.Problem));
            for (const TStepRecord& step : stored.Steps)
                FillStep(task.Session->PushStep(), step);
            // The frame shows the solved state with its colour, as after solving.
            task.Frame->SetSolved(stored.Solved);
            // Set after the steps and the solved state, so that the stored times have the last
            // word on the clock.
            task.Session->RestoreClock(SecondsOfDayNumber(stored.StartTime), SecondsOfDayNumber(stored.SolvedTime),
                                       stored.SecondsSpent);
        }
        for (auto& error : work.Errors)
            AddUserError(std::move(error));
        for (auto& help : work.Helps)
            AddUserHelp(std::move(help));
        SetYlsName(work.YlsFileName);
        SetSolverName(work.SolverName);
        // Must follow the records: each one added marks the work unsaved, and this call clears the
        // mark, so a freshly opened solution counts as saved.
        SetFileName(fileName);
        LogOpenFile(fileName);
    } catch (const std::exception&) {
        FinishOpening(fileName);
        ShowErrorMessage(Msg(304), 0);
        // A fault may come when some tasks are already in the list; NewFile removes them, so no
        // partly opened work stays.
        NewFile();
        return false;
    }
    ModeChoiceVisible = false;
    FinishOpening(fileName);
    return true;
}

// The extension alone picks the reader, in any letter case. False means that nothing was opened;
// the learner has then been told why, except after a cancelled password.
bool TFormMain::OpenFile(const std::string& fileName)
{
    const std::string ext = UpperExtension(fileName);
    if (ext == ".TXT")
        return OpenUlesanded(fileName);
    if (ext == ".YLS")
        return OpenUlesanded2(fileName);
    if (ext == ".LAH")
        return OpenLahendus(fileName);
    MessageDlg(Msg(32), TMsgDlgType::Error, mbOK);
    return false;
}

std::string TFormMain::Folder(const char* key) const
{
    // The program's own folder is the answer until one has been stored under the key.
    return IniFile().ReadString(SectionDirectories, key, Paths().ProgramDirText());
}

void TFormMain::StoreFolder(const char* key, const std::string& fileName)
{
    // "/work/a.lah" is stored as "/work/": the closing slash is added only where it is missing.
    std::string folder = fs::path(fileName).parent_path().string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    IniFile().WriteString(SectionDirectories, key, folder);  // a failed write is ignored
}

void TFormMain::MnAva1Click()
{
    if (!AskToSave())
        return;
    std::vector<std::string> entries;
    // Builds one choice of the file filter, such as "Text (*.yls)|*.yls"; the choices are joined
    // with "|" below. A type whose caption is empty in the current language is not offered.
    auto entry = [&entries](const std::string& text, const char* ext) {
        if (!text.empty())
            entries.push_back(text + " (*." + ext + ")|*." + ext);
    };
    entry(Msg(271), "yls");
    entry(Msg(270), "txt");
    entry(Msg(301), "lah");
    std::string filter;
    for (const std::string& e : entries)
        filter += (filter.empty() ? "" : "|") + e;
    const std::string chosen = ChooseOpenFile ? ChooseOpenFile(Folder(KeyOpenDir), filter) : std::string();
    if (chosen.empty())
        return;
    // The old work is dropped only now that a file has been chosen, so cancelling the dialog
    // leaves it in place.
    NewFile();
    StoreFolder(KeyOpenDir, chosen);
    OpenFile(chosen);
}

void TFormMain::MnUus1Click()
{
    if (AskToSave())
        NewFile();
}

// ---- Saving ----

TSolutionFile TFormMain::CurrentWork()
{
    // Must come before the sessions are read: it adds the active task's running seconds, which the
    // saved time would otherwise lack.
    BringActiveClockUpToDate();
    TSolutionFile work;
    work.Block = Block;
    work.YlsFileName = YlsFileName;
    work.SolverName = SolverName;
    for (auto& task : TaskFrames) {
        TTaskSession& session = *task->Session;
        TSolutionTask stored;
        stored.StartTime = DayNumberOfSeconds(session.StartTime());
        stored.SolvedTime = DayNumberOfSeconds(session.SolvedTime());
        stored.SecondsSpent = static_cast<int32_t>(session.SecondsSpent());
        stored.Record = session.Record();
        stored.Solved = session.Solved();
        // TopStep is the index of the last step, so it is included; a task without steps has a
        // negative one and stores none.
        for (int32_t i = 0; i <= session.TopStep(); ++i)
            stored.Steps.push_back(StepRecordOf(session.Step(i)));
        work.Tasks.push_back(std::move(stored));
    }
    for (const auto& error : UserErrorList) {
        std::string_view text;
        // The lists own their records, so copies are made by writing each record as text and
        // reading it back. ReadFromString works on a view, so the string behind it has to live
        // until the call is over.
        const std::string lines = error->ToString();
        text = lines;
        work.Errors.push_back(TUserError::ReadFromString(text));
    }
    for (const auto& help : UserHelpList) {
        const std::string lines = help->ToString();
        std::string_view text = lines;
        work.Helps.push_back(TUserHelp::ReadFromString(text));
    }
    return work;
}

bool TFormMain::SalvestaLahendus(const std::string& fileName)
{
    try {
        // Gathering the work stands inside the try as well, so a fault there is reported like a
        // failed write.
        WriteSolutionFile(fileName, CurrentWork());
    } catch (const std::exception&) {
        ShowErrorMessage(Msg(303), 3);
        return false;
    }
    // Reached only after a successful write: a failed one leaves the old name and the unsaved
    // mark, on which AskToSave relies.
    SetFileName(fileName);
    return true;
}

void TFormMain::MnSalvesta1Click()
{
    // Work that has no file yet, because it is new or comes from a task file, goes on to the
    // dialog that asks for a name.
    if (!LahFileName.empty())
        SalvestaLahendus(LahFileName);
    else
        MnSalvestakui1Click();
}

void TFormMain::MnSalvestakui1Click()
{
    const std::string caption = Msg(301);
    const std::string filter = caption.empty() ? std::string() : caption + " (*.lah)|*.lah";
    const std::string chosen = ChooseSaveFile ? ChooseSaveFile(Folder(KeySaveDir), filter) : std::string();
    if (chosen.empty())
        return;
    StoreFolder(KeySaveDir, chosen);
    // A name with another extension is refused, because OpenFile picks the reader by it. Nothing
    // is written and the work stays unsaved.
    if (UpperExtension(chosen) != ".LAH") {
        MessageDlg(Msg(32), TMsgDlgType::Error, mbOK);
        return;
    }
    SalvestaLahendus(chosen);
}

// True means that the caller may drop the work. "No" allows it with the changes lost; Cancel, or
// any answer but "Yes", forbids it.
bool TFormMain::AskToSave()
{
    while (!FileSaved) {
        const TModalResult answer = MessageDlg(Msg(310), TMsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
        if (answer == TModalResult::No)
            return true;
        if (answer != TModalResult::Yes)
            return false;
        MnSalvesta1Click();
        // Saving may have been cancelled or have failed, so the flag is asked instead of trusting
        // the answer; if the work is still unsaved, it is kept.
        if (!FileSaved)
            return false;
    }
    return true;
}

// The base class is asked only after the learner has let the work go; a false from either keeps
// the window open.
bool TFormMain::FormCloseQuery() { return AskToSave() && TFormTemplate::FormCloseQuery(); }

// ---- Messages of the sessions ----

void TFormMain::ShowErrorMessage(const std::string& text, int32_t waitSeconds)
{
    // The qualified name reaches the free function of the same name; without it the method would
    // call itself without end.
    kolvik::ShowErrorMessage(text, waitSeconds);
}
bool TFormMain::ShowWarningMessage(const std::string& text) { return kolvik::ShowWarningMessage(text); }
void TFormMain::ShowHelpMessage(const std::string& text) { kolvik::ShowHelpMessage(text); }
bool TFormMain::AskQuestion(const std::string& text)
{
    // Only "Yes" counts as agreement; a box closed in another way is a no.
    return MessageDlg(text, TMsgDlgType::Confirmation, mbYes | mbNo) == TModalResult::Yes;
}

}  // namespace kolvik
