// The teacher window end to end on the offscreen platform: composing tasks
// on the task page (with every refusal), ordering and deleting them, saving,
// reopening, and the student side reading the saved file.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include "common/LongEquation.h"
#include "common/QtTestMain.h"
#include "DocxParts.h"
#include "TeacherWindowFixture.h"
#include "workspace/TabStops.h"
#include "workspace/CloseDuringWork.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/ErrorsLog.h"
#include "files/TaskFile.h"
#include "model/Arithmetic.h"
#include "model/WorkBound.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "teacher/PreviewSteps.h"
#include "teacher/TaskPageText.h"
#include "teacher/TeacherTaskFrame.h"
#include "teacher/TopicTypeTable.h"
#include "teacher/WordExport.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/FileDialog.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"
#include "workspace/WorkspaceTestSupport.h"

using namespace kolvik;

namespace {

namespace fs = std::filesystem;

// Whether a picture has any dark pixel: something is drawn in it.
bool HasInk(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
    return false;
}

// A double click as a desktop delivers it: press, release, the double
// click in place of the second press, and the second release.
void DoubleClick(QWidget* widget, QPoint at = QPoint(5, 5))
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

using TBuilder = std::function<std::unique_ptr<TProblem>(int32_t, std::unique_ptr<TAvaldis>, TTStrings)>;

// Every task is built as a task of the test type, which accepts any
// expression: the window's own path (parse, exponents, build, free) runs
// unchanged whatever types this build can solve.
std::unique_ptr<TProblem> BuildAsTestType(int32_t, std::unique_ptr<TAvaldis> expression, TTStrings parameters)
{
    return CreateProblemByType(0, std::move(expression), std::move(parameters));
}

TTaskOpening AcceptingOpening() { return TTaskOpening{{}, BuildAsTestType}; }

// Counts the times a window is shown.
struct ShowCounter : QObject {
    int Shown = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++Shown;
        return false;
    }
};

// Watches a window and the progress window while a work runs: samples the
// bar every 20 ms (the samples run in the work's own event loop) and asks
// the window to repaint, counting the paints it gets; and samples the bar
// when the work asks for it at a step of its own (AtStep), the work waiting
// meanwhile, so that the bar is seen at the work's steps however the
// machine shares its time between the threads.
struct ProgressWatch : QObject {
    ProgressWatch(QWidget& window, TFormProgress& progress) : Window(window), Progress(progress)
    {
        Window.installEventFilter(this);
        Sampler.setInterval(20);
        QObject::connect(&Sampler, &QTimer::timeout, this, [this] {
            if (Progress.isVisible()) {
                Sample();
                if (Values.size() == 1) {
                    // Escape and the close button leave it while the work runs.
                    QTest::keyClick(&Progress, Qt::Key_Escape);
                    Progress.close();
                }
            }
            if (PausesAsked.load() > PausesSeen.load() && !Pause.isActive())
                Pause.start();
            Window.update();
        });
        // The bar follows the work's reports at its own poll, at most 40 ms
        // apart: a sample taken 60 ms after the work paused reads it after
        // that poll (timers due earlier fire first), and so does one taken
        // as the bar moves meanwhile.
        Pause.setSingleShot(true);
        Pause.setTimerType(Qt::PreciseTimer);
        Pause.setInterval(60);
        const auto endPause = [this] {
            if (Progress.isVisible())
                Sample();
            Window.update();
            PausesSeen = PausesAsked.load();
        };
        QObject::connect(&Pause, &QTimer::timeout, this, endPause);
        QObject::connect(Progress.ProgressBar1, &QProgressBar::valueChanged, this, [this, endPause] {
            if (Pause.isActive()) {
                Pause.stop();
                endPause();
            }
        });
        Sampler.start();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && Sampler.isActive())
            ++Paints;
        return false;
    }
    void Sample()
    {
        Values.push_back(Progress.ProgressBar1->value());
        LastValue = Values.back();
    }
    // Shown during the work (and kept), its bar at three or more places on
    // its way up, and the window painted meanwhile.
    void Verify() const
    {
        QVERIFY2(Values.size() >= 3, std::to_string(Values.size()).c_str());
        QVERIFY(std::is_sorted(Values.begin(), Values.end()));
        QVERIFY(std::set<int>(Values.begin(), Values.end()).size() >= 3);
        QVERIFY(Paints >= 3);
        QVERIFY(!GaveUp.load());
    }

    // Called on a work's thread after it reported more done: waits until the
    // sampler has seen the bar above `value`, the bar's reading before that
    // report (-1 before any: until the window has shown), and returns the
    // reading it saw; so a work that reports in steps is seen at each of
    // them however slow the windows' thread is. A bar that stops moving ends
    // the waits, five seconds once.
    int WaitForBarAbove(int value) const
    {
        for (int waited = 0; waited < 5000 && !GaveUp.load() && LastValue.load() <= value; waited += 5)
            QThread::msleep(5);
        if (LastValue.load() <= value)
            GaveUp = true;
        return LastValue.load();
    }

    // Called on a work's thread at each step of its work: once `PauseUnits`
    // more have been spent on the thread (TWorkBound) since the last pause,
    // the work pauses until the bar has been sampled after it followed the
    // work's reports so far. A windows' thread that never samples ends the
    // waits, five seconds once.
    void AtStep() const
    {
        const uint64_t spent = TWorkBound::SpentOnThread();
        if (spent < NextPause)
            return;
        NextPause = spent + PauseUnits;
        const int asked = ++PausesAsked;
        for (int waited = 0; waited < 5000 && !GaveUp.load() && PausesSeen.load() < asked; waited += 5)
            QThread::msleep(5);
        if (PausesSeen.load() < asked)
            GaveUp = true;
    }

    QWidget& Window;
    TFormProgress& Progress;
    QTimer Sampler;
    QTimer Pause;
    std::vector<int> Values;
    int Paints = 0;
    std::atomic<int> LastValue{-1};  // the last reading, for a work's thread
    mutable std::atomic<bool> GaveUp{false};
    uint64_t PauseUnits = TWorkBound::ShareUnits;  // set before the work
    mutable uint64_t NextPause = 0;                // the work's thread's own
    mutable std::atomic<int> PausesAsked{0};
    std::atomic<int> PausesSeen{0};
};

// The watch of the work that runs now, for the builder and the problems of
// WatchedOpening; set while the test waits for the work.
std::atomic<const ProgressWatch*> gWatch{nullptr};

// Sets gWatch while it lives.
struct WatchedWork {
    explicit WatchedWork(const ProgressWatch& watch) { gWatch = &watch; }
    ~WatchedWork() { gWatch = nullptr; }
    WatchedWork(const WatchedWork&) = delete;
    WatchedWork& operator=(const WatchedWork&) = delete;
};

// The type's strategy, with the watch's step first.
int32_t WatchedStrategy(const TProblem& problem, TAvaldis& expression)
{
    if (const ProgressWatch* watch = gWatch.load())
        watch->AtStep();
    return FindProblemDescriptor(problem.ProblemType())->Strategy(problem, expression);
}

// The program's own building of the task, once the progress window has
// shown (the check's shows after half a second), so that the watch sees the
// whole check; the problem it builds is its type's, whose strategy, asked
// at each step of a solution, gives the watch its steps (AtStep).
TTaskOpening WatchedOpening()
{
    return TTaskOpening{{}, [](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
                            if (const ProgressWatch* watch = gWatch.load())
                                watch->WaitForBarAbove(-1);
                            const TProblemDescriptor* own = FindProblemDescriptor(type);
                            if (own == nullptr || own->Strategy == nullptr)
                                return CreateProblemByType(type, std::move(expression), std::move(parameters));
                            // One row of each type, kept while the program runs: a problem keeps its row.
                            static std::map<int32_t, std::unique_ptr<TProblemDescriptor>> watched;
                            static std::mutex guard;
                            const TProblemDescriptor* row = nullptr;
                            {
                                const std::lock_guard lock(guard);
                                std::unique_ptr<TProblemDescriptor>& made = watched[type];
                                if (made == nullptr) {
                                    made = std::make_unique<TProblemDescriptor>(*own);
                                    made->Strategy = &WatchedStrategy;
                                }
                                row = made.get();
                            }
                            return CreateProblem(*row, std::move(expression), std::move(parameters));
                        }};
}

using test::LongEquation;

struct TeacherFixture : test::TeacherWindowFixture {
    explicit TeacherFixture(const std::string& name) : TeacherWindowFixture(name)
    {
        Window.Opening = AcceptingOpening();
        Window.show();
    }

    // Opens the task page for a new task and fills it.
    void Compose(int topic, int position, const std::string& text, const std::string& expression,
                 const std::string& parameters = {})
    {
        Window.SpeedButtonLisaClick();
        Window.ComboBoxTeema->setCurrentIndex(topic);
        Window.ComboBoxTuup->setCurrentIndex(position);
        Window.EditTekst->setText(ToQString(text));
        Window.FrameAvaldisUlesanne->SetText(expression);
        Window.FrameAvaldisParameetrid2->SetText(parameters);
    }

    // Opens the task page for a linear equation (type 11, in the first topic
    // that holds it).
    void ComposeLinearEquation(const std::string& equation)
    {
        int topic = 0;
        while (topic < TopicCount && TopicTypePosition(topic, 11) < 0)
            ++topic;
        QVERIFY(topic < TopicCount);
        Compose(topic, TopicTypePosition(topic, 11), "Lahenda võrrand", equation);
    }

    void Focus(int index) { Window.UlesanneOnFocus(Window.TaskFrames[static_cast<std::size_t>(index)]->Formula()); }

    // A generated task of the type at the topic's position, at a level,
    // chosen with the mouse on the task page and the generated-task page.
    void ComposeGenerated(int topic, int position, const std::string& text, int level)
    {
        Compose(topic, position, text, "");
        QTest::mouseClick(Window.RadioButtonGen, Qt::LeftButton);
        QListWidget* levels = Window.ListBoxJuhuslikLiikValik;
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(level)).center());
        QTest::mouseClick(Window.SpeedButtonJuhNous, Qt::LeftButton);
        Window.EditTekst->setText(ToQString(text));  // a level click brings the type's own text
    }

    // The window in front, so that clicks and keys reach its widgets.
    void Activate()
    {
        QApplication::setActiveWindow(&Window);
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }

    // Whether the task is wholly inside the visible part of the list.
    bool InView(int index) const
    {
        const QWidget* viewport = Window.ScrollBoxYlesanded->viewport();
        const QWidget* frame = Window.TaskFrames[static_cast<std::size_t>(index)];
        return viewport->rect().contains(QRect(frame->mapTo(viewport, QPoint(0, 0)), frame->size()));
    }
    bool HasFocus(int index) const
    {
        return Window.FindFocusedUlesanne() == index &&
               Window.TaskFrames[static_cast<std::size_t>(index)]->Formula()->hasFocus();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const TTaskRecord& record : Window.TaskRecords())
            texts.push_back(record.TaskText);
        return texts;
    }
};

}  // namespace

class TeacherMainQtTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDefaultTexts(); }

    void everyRefusalShowsItsOneMessageAndKeepsThePage()
    {
        struct Case {
            const char* name;
            int topic;
            int position;
            std::string text;
            std::string expression;
            std::string parameters;
            TBuilder builder;
            std::string expected;
        };
        const std::string typeOneText = PROBLEM_TYPE_TEKST[1];
        const std::vector<Case> cases = {
            {"no topic", -1, -1, "x", "1", "", BuildAsTestType, MSG[243]},
            {"no type", 1, -1, "x", "1", "", BuildAsTestType, MSG[244]},
            {"empty text", 1, 0, "", "1", "", BuildAsTestType, MSG[245]},
            {"empty expression", 1, 0, "x", "", "", BuildAsTestType, MSG[246]},
            {"empty templates only", 1, 0, "x", "{/}^{}", "", BuildAsTestType, MSG[246]},
            {"does not parse", 1, 0, "x", "2+*", "", BuildAsTestType, MSG[247]},
            {"decimal exponent", 1, 0, "x", "x^{1.5}", "", BuildAsTestType, MSG[373]},
            {"type refuses", 1, 0, "x", "{6/8}", "",
             [](int32_t, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
                 throw EProblemException(0);
             },
             MSG[248] + " " + GetProblemMessage(1, 0)},
            {"arithmetic", 1, 0, "x", "{6/8}", "",
             [](int32_t, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
                 throw EArithmException(0, "Arv on liiga suur");
             },
             "Arv on liiga suur"},
            {"work bound spent", 1, 0, "x", "{6/8}", "",
             [](int32_t type, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
                 throw ETaskTooLongException(type, TaskTooLongText());
             },
             TaskTooLongText()},
            {"type not in this build", 1, 0, "x", "{6/8}", "",
             [](int32_t type, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
                 throw EProblemTypeUnavailable(type, "Seda tüüpi ülesandeid ei saa lahendada");
             },
             "Seda tüüpi ülesandeid ei saa lahendada"},
            {"anything else", 1, 0, "x", "{6/8}", "",
             [](int32_t, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
                 throw std::runtime_error("?");
             },
             MSG[249]},
            // Type 36 (topic 6, position 7): c has a value but is not in a+b.
            {"surplus letter", 6, 7, "x", "a+b", "a=?2? c=?3?", BuildAsTestType, MSG[401]},
        };
        TeacherFixture f("refusals");
        for (const Case& c : cases) {
            f.Window.Opening.CreateProblem = c.builder;
            f.Compose(c.topic, c.position, c.text, c.expression, c.parameters);
            if (c.text.empty())
                f.Window.EditTekst->clear();  // the type's default text came with the type
            f.Messages->Shown.clear();
            f.Window.SpeedButtonUlNous->click();
            QVERIFY2(f.Errors() == std::vector<std::string>{c.expected}, c.name);
            QVERIFY2(f.Messages->Shown.front().WaitSeconds == 0, c.name);
            QVERIFY2(f.Window.PageControl1->currentWidget() == f.Window.TabSheetUlesanne, c.name);
            QVERIFY2(f.Window.TaskFrames.empty(), c.name);
            QVERIFY2(!f.Window.Salvestamata(), c.name);
            f.Window.SpeedButtonUlTuhista->click();
        }
        QCOMPARE(typeOneText, PROBLEM_TYPE_TEKST[1]);
    }

    void aDecimalExponentIsMarkedInTheFormula()
    {
        TeacherFixture f("power");
        f.Compose(1, 0, "x", "2+x^{1.5}");
        f.Window.SpeedButtonUlNous->click();
        const EditSelection selection = f.Window.FrameAvaldisUlesanne->GetEditSelection();
        QCOMPARE(selection.SelStart, 5);
        QCOMPARE(selection.SelEnd, 8);
        QCOMPARE(selection.Caret, 8);
        QVERIFY(f.Window.FrameAvaldisUlesanne->ShowError());
    }

    void chosenTopicListsItsTypes()
    {
        TeacherFixture f("topics");
        f.Window.SpeedButtonLisaClick();
        f.Window.ComboBoxTeema->setCurrentIndex(3);
        QCOMPARE(f.Window.ComboBoxTuup->count(), 9);
        QCOMPARE(f.Window.ComboBoxTuup->itemText(0), ToQString(PROBLEM_TYPE[35]));
        QCOMPARE(f.Window.ComboBoxTuup->itemText(8), ToQString(PROBLEM_TYPE[32]));
        f.Window.ComboBoxTuup->setCurrentIndex(8);
        QCOMPARE(f.Window.PageProblemType(), 32);
        QCOMPARE(f.Window.EditTekst->text(), ToQString(PROBLEM_TYPE_TEKST[32]));
        f.Window.ComboBoxTeema->setCurrentIndex(0);
        QCOMPARE(f.Window.ComboBoxTuup->count(), 4);
        QCOMPARE(f.Window.ComboBoxTuup->currentIndex(), -1);
        QCOMPARE(f.Window.EditTekst->text(), QString());
    }

    void composeOrderSaveReopenAndRead()
    {
        TeacherFixture f("endtoend");
        const std::string path = (f.Folder.Home() / "tasks.yls").string();
        f.Window.resize(1000, 701);

        // Three tasks; the second fills "..." with its parameter.
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        f.Window.SpeedButtonUlNous->click();
        f.Compose(2, 2, "Kontrolli, kas arv ... on võrrandi lahend", "2x=6", "x=?3?");
        f.Window.SpeedButtonUlNous->click();
        f.Compose(6, 0, "Koonda", "2a+3a  -{}a");
        QVERIFY(!f.Window.RadioGroupUlReziim->isEnabled());  // the file's settings apply to every task
        f.Window.SpeedButtonUlNous->click();
        f.Compose(1, 1, "Neljas", "{1/2}+{1/3}");
        f.Window.SpeedButtonUlNous->click();
        QVERIFY(f.Errors().empty());
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(4));
        QCOMPARE(f.Texts(), (std::vector<std::string>{"Taanda murd", "Kontrolli, kas arv 3 on võrrandi lahend",
                                                      "Koonda", "Neljas"}));
        const std::vector<TTaskRecord> added = f.Window.TaskRecords();
        QCOMPARE(added[0].ProblemType, 1);
        QCOMPARE(added[1].ProblemType, 12);
        QCOMPARE(added[1].FirstParameter, std::string("3"));
        QCOMPARE(added[2].ProblemType, 6);
        QCOMPARE(added[2].InitialExpression, std::string("2a+3a -a"));
        QCOMPARE(added[2].TaskInputMode, 0);
        QVERIFY(f.Window.Salvestamata());
        QVERIFY(f.Window.StatusPanels[0]->text().endsWith(" (*)"));

        // The list as the teacher sees it.
        f.Focus(1);
        f.Screenshot("teacher_task_list.png");

        // Editing shows "..." again; Lisa uuena appends and leaves the task.
        f.Window.UlesanneActivate(f.Window.TaskFrames[1]->Formula());
        QCOMPARE(f.Window.EditTekst->text(), QString("Kontrolli, kas arv ... on võrrandi lahend"));
        QVERIFY(f.Window.SpeedButtonLisaUuena->isVisible());
        for (QToolButton* button : {f.Window.SpeedButtonLisa, f.Window.SpeedButtonParanda, f.Window.SpeedButtonKustuta,
                                    f.Window.SpeedButtonSave, f.Window.SpeedButtonAlla})
            QVERIFY(!button->isEnabled());  // the list waits while a page is open
        QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("x=?3?"));
        f.Screenshot("teacher_task_editor.png");
        f.Window.SpeedButtonLisaUuena->click();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(5));
        QCOMPARE(f.Window.TaskRecords()[1], added[1]);
        QCOMPARE(f.Window.TaskRecords()[4].TaskText, added[1].TaskText);
        QCOMPARE(f.Window.FindActivatedUlesanne(), -1);

        // Order: the third first, then down, then last; names and numbers follow.
        f.Focus(2);
        f.Window.SpeedButtonEsimeseks->click();
        QCOMPARE(f.Texts()[0], std::string("Koonda"));
        for (std::size_t i = 0; i < f.Window.TaskFrames.size(); ++i) {
            QCOMPARE(f.Window.TaskFrames[i]->objectName(), QString("FrameUlesanneListis%1").arg(i));
            QCOMPARE(f.Window.TaskFrames[i]->Number(), static_cast<int>(i) + 1);
            QVERIFY(f.Window.TaskFrames[i]->TextLabel()->text().startsWith(QString("%1. ").arg(i + 1)));
        }
        QCOMPARE(f.Window.FindFocusedUlesanne(), 0);
        QVERIFY(!f.Window.SpeedButtonUlesse->isEnabled());
        f.Window.SpeedButtonAlla->click();
        f.Window.SpeedButtonViimaseks->click();
        QCOMPARE(f.Texts(), (std::vector<std::string>{"Taanda murd", "Kontrolli, kas arv 3 on võrrandi lahend",
                                                      "Neljas", "Kontrolli, kas arv 3 on võrrandi lahend",
                                                      "Koonda"}));
        QVERIFY(!f.Window.SpeedButtonAlla->isEnabled());
        QVERIFY(!f.Window.MnJargmine1->isEnabled());
        f.Window.SpeedButtonUlesse->click();
        QCOMPARE(f.Texts()[3], std::string("Koonda"));
        QCOMPARE(f.Window.FindFocusedUlesanne(), 3);

        // Delete: No keeps the task, Yes removes it.
        f.Focus(2);
        f.Messages->DialogAnswers = {TModalResult::No};
        f.Window.SpeedButtonKustuta->click();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(5));
        f.Messages->DialogAnswers = {TModalResult::Yes};
        f.Window.SpeedButtonKustuta->click();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(4));
        QCOMPARE(f.Window.FindFocusedUlesanne(), 2);  // the task that took its place
        QCOMPARE(f.Window.TaskFrames[2]->objectName(), QString("FrameUlesanneListis2"));
        QCOMPARE(f.Window.TaskFrames[3]->Number(), 4);
        QCOMPARE(f.Messages->Shown.back().Text, MSG[287]);

        // Save (first time: the save dialog).
        f.NextFile = ToQString(path);
        f.Window.SpeedButtonSave->click();
        QVERIFY(!f.Window.Salvestamata());
        QCOMPARE(f.Window.StatusPanels[0]->text(), QString("tasks.yls"));
        const std::vector<TTaskRecord> saved = f.Window.TaskRecords();

        // The student program's reader gets the same tasks and can open each.
        const TTaskFile file = ReadTaskFile(path);
        QCOMPARE(file.Tasks, saved);
        QCOMPARE(file.Block, f.Window.FileBlock);
        QVERIFY(!file.Block.HasPassword());
        const std::vector<TOpenedTask> opened = OpenTasks(file, AcceptingOpening());
        QCOMPARE(opened.size(), saved.size());
        for (std::size_t i = 0; i < opened.size(); ++i) {
            QVERIFY(opened[i].Problem != nullptr);
            QCOMPARE(opened[i].Record.TaskText, saved[i].TaskText);
            QCOMPARE(opened[i].Record.InitialExpression, saved[i].InitialExpression);
        }

        // Reopen in a new window.
        TeacherFixture g("reopen");
        g.NextFile = ToQString(path);
        g.Window.MnAva1->trigger();
        QCOMPARE(g.Window.TaskRecords(), saved);
        QCOMPARE(g.Window.UlesanneFailName(), path);
        QVERIFY(!g.Window.Salvestamata());
        QCOMPARE(g.Window.TaskFrames[3]->objectName(), QString("FrameUlesanneListis3"));
    }

    void unsavedWorkIsAskedAbout()
    {
        TeacherFixture f("unsaved");
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        f.Window.SpeedButtonUlNous->click();
        QVERIFY(f.Window.Salvestamata());

        // Cancel keeps the window and the task; Yes with a cancelled save too.
        f.Messages->DialogAnswers = {TModalResult::Cancel};
        QVERIFY(!f.Window.close());
        f.NextFile.reset();
        f.Messages->DialogAnswers = {TModalResult::Yes};
        f.Window.MnUus1->trigger();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        QVERIFY(f.Window.isVisible());

        // No starts the new file without writing.
        f.Messages->DialogAnswers = {TModalResult::No};
        f.Window.MnUus1->trigger();
        QVERIFY(f.Window.TaskFrames.empty());
        QVERIFY(!f.Window.Salvestamata());
        QVERIFY(f.Window.close());  // nothing left to ask about
        QCOMPARE(f.Messages->DialogAnswers.size(), std::size_t(0));
    }

    // Closing the window while a task is edited and not yet accepted asks
    // the unsaved-changes question: Cancel keeps the window and the edit, No
    // closes with nothing stored, Yes stores the task as "Nõus" does and
    // saves the file. A page opened and left as it was asks nothing.
    void closingWhileATaskIsEditedAsks()
    {
        // A saved file's task 1 opened from the list; `edit` changes its text.
        const auto openSavedTask = [](TeacherFixture& f, const fs::path& path) {
            f.Activate();
            f.Compose(1, 0, "Taanda murd", "{6/8}");
            QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
            f.NextFile = ToQString(path.string());
            QTest::mouseClick(f.Window.SpeedButtonSave, Qt::LeftButton);
            QVERIFY(!f.Window.Salvestamata());
            QTest::mouseClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(f.Window.SpeedButtonParanda, Qt::LeftButton);
            QVERIFY(f.Window.AnyYlsTabVisible());
        };
        {
            TeacherFixture f("close_looked_at");
            openSavedTask(f, f.Folder.Home() / "tund.yls");
            QVERIFY(f.Window.close());
            QVERIFY(f.Messages->Shown.empty());
        }
        for (const TModalResult answer : {TModalResult::Cancel, TModalResult::No, TModalResult::Yes}) {
            TeacherFixture f("close_editing");
            const fs::path path = f.Folder.Home() / "tund.yls";
            openSavedTask(f, path);
            f.Window.EditTekst->selectAll();
            QTest::keyClicks(f.Window.EditTekst, "Taanda");
            f.Messages->DialogAnswers = {answer};
            const bool closed = f.Window.close();
            QCOMPARE(f.Messages->Shown.size(), std::size_t(1));
            QCOMPARE(f.Messages->Shown[0].Text, MSG[288]);
            QCOMPARE(f.Messages->Shown[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
            QCOMPARE(closed, answer != TModalResult::Cancel);
            const std::string stored = ReadTaskFile(path).Tasks[0].TaskText;
            if (answer == TModalResult::Cancel) {
                QVERIFY(f.Window.isVisible());
                QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
                QCOMPARE(f.Window.EditTekst->text(), QString("Taanda"));
                QCOMPARE(stored, std::string("Taanda murd"));
                f.Screenshot("teacher-close-editing-cancelled.png");
            } else {
                QCOMPARE(stored, std::string(answer == TModalResult::Yes ? "Taanda" : "Taanda murd"));
            }
        }
    }

    // "Salvesta" with a file open that is no task file (a plain list) asks
    // for a name rather than write a task file over it.
    void savingNeverWritesATaskFileOverAList()
    {
        TeacherFixture f("notoverlist");
        f.Activate();
        const fs::path list = f.Folder.Home() / "tund.txt";
        std::ofstream(list) << "list";
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        f.Window.SpeedButtonUlNous->click();
        f.Window.SetUlesanneFailName(list.string());
        const fs::path saved = f.Folder.Home() / "tund.yls";
        f.NextFile = ToQString(saved.string());
        QTest::mouseClick(f.Window.SpeedButtonSave, Qt::LeftButton);
        QCOMPARE(test::ReadFile(list), std::string("list"));
        QCOMPARE(ReadTaskFile(saved).Tasks.size(), std::size_t(1));
        QCOMPARE(f.Window.UlesanneFailName(), saved.string());
        QVERIFY(!f.Window.Salvestamata());
    }

    void aBrokenFileOpensAsANewOne()
    {
        TeacherFixture f("broken");
        const auto path = f.Folder.Home() / "broken.yls";
        {
            std::ofstream out(path, std::ios::binary);
            out << "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n\r\n1\r\n1\r\nTekst\r\n";  // record cut short
        }
        f.NextFile = ToQString(path.string());
        f.Window.MnAva1->trigger();
        // The message names the task and the first missing line.
        QCOMPARE(f.Errors(), std::vector<std::string>{MSG[34] + "\n" + MSG[139] + " 1, rida 14"});
        QVERIFY(f.Window.TaskFrames.empty());
        QCOMPARE(f.Window.UlesanneFailName(), std::string());
        QCOMPARE(f.Window.StatusPanels[0]->text(), QString());
    }

    // A file that fails to open leaves the open one as it was: its tasks,
    // its name in the status bar and its unsaved changes. A file that ends
    // with an empty line is told with that line, not as a task.
    void aFileThatFailsToOpenLeavesTheOpenOne()
    {
        TeacherFixture f("failed_open");
        const std::string sample =
            (fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string();
        f.NextFile = ToQString(sample);
        f.Window.MnAva1->trigger();
        QVERIFY(f.Errors().empty());
        const std::size_t tasks = f.Window.TaskFrames.size();
        QCOMPARE(tasks, std::size_t(5));
        f.Activate();
        QTest::mouseClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        f.Messages->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);  // an unsaved change
        QCOMPARE(f.Window.StatusPanels[0]->text(), QString("naidis.yls (*)"));

        const fs::path broken = f.Folder.Home() / "tyhi_rida.yls";
        std::ofstream(broken, std::ios::binary) << test::ReadFile(sample) + "\r\n";
        f.NextFile = ToQString(broken.string());
        f.Messages->DialogAnswers = {TModalResult::No};  // the changes not saved
        QTest::mouseClick(f.Window.SpeedButtonAva, Qt::LeftButton);
        const std::string line = std::to_string(10 + 12 * tasks + 1);
        QCOMPARE(f.Errors(), std::vector<std::string>{MSG[34] + "\nRida " + line + "\n" +
                                                      AddedMsg(TAddedMsg::TaskFileEmptyLinesAtEnd)});
        QCOMPARE(f.Window.TaskFrames.size(), tasks - 1);
        QCOMPARE(f.Window.UlesanneFailName(), sample);
        QVERIFY(f.Window.Salvestamata());
        QCOMPARE(f.Window.StatusPanels[0]->text(), QString("naidis.yls (*)"));
        f.Screenshot("teacher-failed-open.png");
    }

    // Tasks that the student program cannot build are named when the file
    // opens, marked in the list until mended, and saving asks first.
    void unbuildableTasksAreNamedMarkedAndAskedAbout()
    {
        TeacherFixture f("unbuildable");
        f.Window.Opening = {};  // the student program's own building
        f.Activate();
        const auto task = [](const std::string& text, const std::string& expression) {
            return "2\r\n11\r\n" + text + "\r\n0\r\n" + expression + "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
        };
        const std::string content = "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n\r\n" + task("Lahenda", "2x+3=5") +
                                    task("Kaks", "2x+3") + task("Kolm", "3x+*2=5");
        const fs::path path = f.Folder.Home() / "tasks.yls";
        std::ofstream(path, std::ios::binary) << content;
        f.NextFile = ToQString(path.string());
        ShowCounter progress;
        f.Window.FormProgress->installEventFilter(&progress);
        f.Window.MnAva1->trigger();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(3));
        // Reading and checking the tasks showed the progress window, closed when done.
        QVERIFY(progress.Shown > 0);
        QVERIFY(!f.Window.FormProgress->isVisible());
        const std::vector<std::string> errors = f.Errors();
        QCOMPARE(errors.size(), std::size_t(1));
        QVERIFY(errors[0].starts_with(AddedMsg(TAddedMsg::UnbuildableTasks)));
        QVERIFY(errors[0].find("\n2. Kaks: " + MSG[248]) != std::string::npos);
        QVERIFY(errors[0].find("\n3. Kolm: " + MSG[247]) != std::string::npos);
        QVERIFY(errors[0].find("1. Lahenda") == std::string::npos);
        QVERIFY(f.Window.TaskFrames[0]->Fault().empty());
        QVERIFY(!f.Window.TaskFrames[1]->Fault().empty());
        QCOMPARE(f.Window.TaskFrames[1]->toolTip(), ToQString(f.Window.TaskFrames[1]->Fault()));
        QVERIFY(!f.Window.TaskFrames[2]->Fault().empty());
        f.Screenshot("teacher-unbuildable-marked.png");

        // Saving asks; No writes nothing.
        f.Window.TaskFrames[0]->SetTaskText("Lahenda võrrand");
        f.Window.SetSalvestamata(true);
        f.Messages->DialogAnswers = {TModalResult::No};
        f.Window.MnSalvesta1->trigger();
        QCOMPARE(f.Messages->Shown.back().DialogType, TMsgDlgType::Confirmation);
        QCOMPARE(f.Messages->Shown.back().Text, AddedMsg(TAddedMsg::SaveUnbuildable) + " 2, 3");
        QVERIFY(f.Window.Salvestamata());
        std::ifstream unchanged(path, std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(unchanged), {}), content);

        // Task 2 mended on its page: no longer marked.
        QTest::mouseDClick(f.Window.TaskFrames[1]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window.FindActivatedUlesanne(), 1);
        f.Window.FrameAvaldisUlesanne->SetText("2x+3=7");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(f.Window.TaskFrames[1]->Fault().empty());
        QVERIFY(!f.Window.TaskFrames[2]->Fault().empty());

        // Yes saves all the same; the student program then names task 3.
        f.Messages->DialogAnswers = {TModalResult::Yes};
        f.Window.MnSalvesta1->trigger();
        QVERIFY(!f.Window.Salvestamata());
        QCOMPARE(f.Messages->Shown.back().Text, AddedMsg(TAddedMsg::SaveUnbuildable) + " 3");
        const TTaskFile saved = ReadTaskFile(path);
        QCOMPARE(saved.Tasks[1].InitialExpression, std::string("2x+3=7"));
        try {
            (void)OpenTasks(saved);
            QFAIL("opened");
        } catch (const EIncorrectYlsFail& e) {
            QCOMPARE(e.TaskNumber, 3);
        }
    }

    // Each refused task is listed by its place and then the check's own
    // reason, the editor's own text for it; the frames keep the same.
    void refusedTasksNameTheirReasons()
    {
        TeacherFixture f("reasons");
        f.Window.Opening = {};  // the student program's own building
        const auto task = [](const std::string& text, const std::string& expression) {
            return "2\r\n11\r\n" + text + "\r\n0\r\n" + expression + "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
        };
        std::string tooLong = "3(x+2)-5(2x-1)+{x/4}";
        while (tooLong.size() < 12000)
            tooLong += "+3(x+2)-5(2x-1)+{x/4}";
        tooLong += "=7";
        const std::vector<std::pair<std::string, std::string>> tasks = {
            {"Aste", "x^{1,5}=2"}, {"Null", "{x/0}=2"}, {"Kaks", "2x+3"}, {"Pikk", tooLong}, {"Hea", "2x=4"}};
        std::string content = "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n\r\n";
        for (const auto& [text, expression] : tasks)
            content += task(text, expression);
        const fs::path path = f.Folder.Home() / "reasons.yls";
        std::ofstream(path, std::ios::binary) << content;
        f.NextFile = ToQString(path.string());
        f.Window.MnAva1->trigger();
        QCOMPARE(f.Window.TaskFrames.size(), tasks.size());
        const std::string typeMessage = CheckTask(11, "2x+3", "").Reason;
        QVERIFY(typeMessage.starts_with(MSG[248] + " ") && typeMessage.size() > MSG[248].size() + 1);
        const std::vector<std::string> reasons = {MSG[373], MSG[70], typeMessage, TaskTooLongText(), ""};
        std::string expected = AddedMsg(TAddedMsg::UnbuildableTasks);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            QCOMPARE(f.Window.TaskFrames[i]->Fault(), reasons[i]);
            if (!reasons[i].empty())
                expected += "\n" + std::to_string(i + 1) + ". " + tasks[i].first + ": " + reasons[i];
        }
        QCOMPARE(f.Errors(), std::vector<std::string>{expected});
    }

    // While a long file opens the window keeps repainting, and the progress
    // window is shown with its bar moving; it is gone when the file is open.
    void aLongOpenShowsItsProgressMoving()
    {
        TeacherFixture f("progress");
        const ProgressWatch watch(f.Window, *f.Window.FormProgress);
        // A check that spends its work bound in twenty steps, each taken once
        // the bar's last move has been seen.
        f.Window.Opening = TTaskOpening{{}, [&watch](int32_t, std::unique_ptr<TAvaldis> expression,
                                                     TTStrings parameters) {
            {
                const TWorkBound bound(21 * TWorkBound::ShareUnits);
                int seen = -1;
                for (int i = 0; i < 20; ++i) {
                    TWorkBound::Charge(TWorkBound::ShareUnits);
                    seen = watch.WaitForBarAbove(seen);
                }
            }
            return CreateProblemByType(0, std::move(expression), std::move(parameters));
        }};
        const fs::path path = f.Folder.Home() / "slow.yls";
        std::ofstream(path, std::ios::binary)
            << "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n\r\n"
            << "2\r\n5\r\nKoonda\r\n0\r\n2x+3x\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
        f.NextFile = ToQString(path.string());
        f.Window.MnAva1->trigger();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        QVERIFY(f.Window.TaskFrames[0]->Fault().empty());
        watch.Verify();
        QVERIFY(!watch.GaveUp.load());
        QVERIFY(!f.Window.FormProgress->isVisible());
    }

    // Nõus on a long task checks it as a file's tasks are checked: the page
    // keeps repainting and the progress window shows the check going on; then
    // the task is stored or refused as ever, the progress window gone. The
    // bar is read at the check's steps, every five million units of its
    // work, which wait for it.
    void aLongTaskIsCheckedWhileThePageRepaints()
    {
        TeacherFixture f("longcheck");
        f.Window.Opening = WatchedOpening();
        f.Activate();
        const std::string equation = LongEquation(10000);
        f.ComposeLinearEquation(equation);
        f.Messages->Shown.clear();
        ProgressWatch watch(*f.Window.TabSheetUlesanne, *f.Window.FormProgress);
        watch.PauseUnits = 5 * TWorkBound::ShareUnits;
        const WatchedWork watched(watch);
        // Before the progress window shows, a click on Tühista and Escape
        // reach nothing.
        bool clicked = false;
        bool shownAtClick = true;
        QTimer whileChecking;
        QObject::connect(&whileChecking, &QTimer::timeout, [&] {
            if (clicked || !TFormProgress::WorkRunning())
                return;
            clicked = true;
            shownAtClick = f.Window.FormProgress->isVisible();
            QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton);
            QTest::keyClick(f.Window.FrameAvaldisUlesanne, Qt::Key_Escape);
        });
        whileChecking.start(10);
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(clicked);
        QVERIFY(!shownAtClick);
        watch.Verify();
        QVERIFY(!f.Window.FormProgress->isVisible());
        // Past the bound of its length: refused as too long to check.
        QVERIFY(f.Window.TaskFrames.empty());
        QCOMPARE(f.Errors(), std::vector<std::string>{TaskTooLongText()});
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        // The progress window was titled for the check; an opening's work
        // titles it for the opening again.
        QCOMPARE(f.Window.FormProgress->windowTitle(), ToQString(AddedMsg(TAddedMsg::TaskCheckTitle)));
        f.Window.FormProgress->RunWork([](const TFormProgress::TReport&) {});
        QCOMPARE(f.Window.FormProgress->windowTitle(), ToQString(MSG[35]));
        f.Window.FormProgress->close();
    }

    // "Näita vastust" and "Näita lahenduskäiku" on a long task are one work
    // on the opening thread each, the check and what follows it: the page
    // repaints meanwhile and the bar moves on to the end. The answer is the
    // solution's last step; the steps page holds every step and lays out
    // only those in view, the last one when scrolled to. The bar is read at
    // the steps of the check, which wait for it. The equation, of about
    // 3,000 characters and 300 steps, takes about 12 million units of work
    // a check, a sixth of one of 7,500 characters (the thread checker's
    // build runs the case on a loaded machine too), and the page still lays
    // out a few of its steps only.
    void aLongTaskShowsItsAnswerAndStepsWhileThePageRepaints()
    {
        TeacherFixture f("longanswer");
        f.Window.Opening = WatchedOpening();
        f.Activate();
        const std::string equation = LongEquation(3000);
        f.ComposeLinearEquation(equation);
        f.Messages->Shown.clear();
        QProgressBar* bar = f.Window.FormProgress->ProgressBar1;
        {
            const ProgressWatch watch(*f.Window.TabSheetUlesanne, *f.Window.FormProgress);
            const WatchedWork watched(watch);
            QTest::mouseClick(f.Window.SpeedButtonNaitaVastus, Qt::LeftButton);
            watch.Verify();
        }
        QVERIFY(!f.Window.FormProgress->isVisible());
        QCOMPARE(bar->value(), bar->maximum() - 1);  // the work's end, as the bar shows it
        QVERIFY(f.Errors().empty());
        const std::string answer = f.Window.FrameAvaldisLahendus->Text();
        QCOMPARE(answer, std::string("x=1{1193/1917}"));
        {
            const ProgressWatch watch(*f.Window.TabSheetUlesanne, *f.Window.FormProgress);
            const WatchedWork watched(watch);
            QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
            watch.Verify();
        }
        QVERIFY(!f.Window.FormProgress->isVisible());
        QCOMPARE(bar->value(), bar->maximum() - 1);
        QVERIFY(f.Errors().empty());
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
        const std::vector<std::string> steps = f.Window.SolutionStepTexts();
        QVERIFY(steps.size() > 250);
        QCOMPARE(steps.front(), equation);
        QCOMPARE(steps.back(), answer);
        TPreviewSteps& shown = *f.Window.PreviewSteps;
        QCOMPARE(shown.Count(), static_cast<int>(steps.size()));
        QVERIFY(shown.Frame(0) != nullptr && shown.Frame(0)->isVisible());
        QCOMPARE(shown.Frame(0)->Text(), equation);
        QVERIFY2(shown.LaidOutCount() < 20, std::to_string(shown.LaidOutCount()).c_str());
        QScrollBar* scroll = f.Window.ScrollBoxLahendus->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        QApplication::processEvents();
        scroll->setValue(scroll->maximum());  // the content may have grown meanwhile
        QApplication::processEvents();
        const TFrameAvaldis* last = shown.Frame(shown.Count() - 1);
        QVERIFY(last != nullptr && last->isVisible());
        QCOMPARE(last->Text(), answer);
        const QWidget* viewport = f.Window.ScrollBoxLahendus->viewport();
        QVERIFY(viewport->rect().intersects(QRect(last->mapTo(viewport, QPoint(0, 0)), last->size())));
        QVERIFY2(shown.LaidOutCount() < 40, std::to_string(shown.LaidOutCount()).c_str());
        // Back on the task page the steps are gone.
        QTest::mouseClick(f.Window.SpeedButtonLahTagasi, Qt::LeftButton);
        QCOMPARE(shown.Count(), 0);
        QVERIFY(f.Window.SolutionStepTexts().empty());
    }

    // A level chosen with the keys in the level list is the page's level as
    // a clicked one is: the explanation under the list and the task's mark
    // follow it, and the examples are made at it.
    void theLevelChosenWithTheKeysIsExplainedAndGenerated()
    {
        TeacherFixture f("levelkeys");
        std::vector<int32_t> generatedAt;
        f.Window.Opening.Generate = [&](int32_t, int32_t level) {
            generatedAt.push_back(level);
            return std::string("x=1");
        };
        f.Activate();
        f.ComposeLinearEquation("");
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhuslik);
        QListWidget* levels = f.Window.ListBoxJuhuslikLiikValik;
        const QList<QListWidgetItem*> named = levels->findItems("Liige a(bx+c)/d ja segaarv", Qt::MatchExactly);
        QCOMPARE(named.size(), 1);
        const int clicked = levels->row(named.front());
        QVERIFY(clicked >= 1 && clicked + 1 < levels->count());
        const auto explanation = [&](int row) {
            return ToQString(opetaja::TextAt(PROBLEM_TYPE_GENER_SELETUS[11], row));
        };
        QVERIFY(explanation(clicked) != explanation(clicked + 1));
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(named.front()).center());
        QCOMPARE(f.Window.LabelLiikJuhis->text(), explanation(clicked));

        const int last = levels->count() - 1;
        const struct {
            Qt::Key key;
            int row;
        } presses[] = {{Qt::Key_Down, clicked + 1}, {Qt::Key_End, last}, {Qt::Key_Home, 0}, {Qt::Key_End, last}};
        for (const auto& press : presses) {
            QTest::keyClick(levels, press.key);
            QCOMPARE(levels->currentRow(), press.row);
            QCOMPARE(f.Window.LabelLiikJuhis->text(), explanation(press.row));
            QCOMPARE(f.Window.FrameAvaldisUlesanne->Text(), "§" + std::to_string(press.row + 1));
        }
        QTest::mouseClick(f.Window.SpeedButtonJuhGenereeri, Qt::LeftButton);
        QTRY_COMPARE(f.Window.ExampleFrames.size(), std::size_t(10));
        QCOMPARE(generatedAt, std::vector<int32_t>(10, last));
        QCOMPARE(f.Window.LabelLiikJuhis->text(), explanation(last));
    }

    // The generated-task page's examples, each checked as it is generated,
    // are made on the opening thread too: the page repaints meanwhile.
    void slowExamplesAreMadeWhileThePageRepaints()
    {
        TeacherFixture f("slowexamples");
        f.Window.Opening.Generate = [](int32_t, int32_t) {
            QThread::msleep(100);
            return std::string("2x+3x");
        };
        f.Activate();
        f.Compose(1, 0, "x", "");
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
        QListWidget* levels = f.Window.ListBoxJuhuslikLiikValik;
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(0)).center());
        const ProgressWatch watch(*f.Window.TabSheetJuhuslik, *f.Window.FormProgress);
        QTest::mouseClick(f.Window.SpeedButtonJuhGenereeri, Qt::LeftButton);
        watch.Verify();
        QVERIFY(!f.Window.FormProgress->isVisible());
        QCOMPARE(f.Window.ExampleFrames.size(), std::size_t(10));
        for (const TFrameAvaldis* example : f.Window.ExampleFrames)
            QCOMPARE(example->Text(), std::string("2x+3x"));
    }

    // The window system's close while Nõus checks a task, before the
    // progress window shows and after, with and without unsaved tasks, the
    // task accepted or refused, sent once or twice, to the window or to the
    // progress window (the window manager gives that one the keys, so Alt+F4
    // goes there): the close waits for the check and for the refusal's
    // message; then the usual question is asked once, with the checked task
    // among the changes or the refused one still on its page, or the window
    // closes when nothing is unsaved. The
    // boxes open as real boxes answered by a click, so that a box under the
    // progress window would hang the test (the watchdog ends it). The check
    // waits for the closes to come in, so that they are sent during it on
    // any machine; each close is sent as soon as the check runs, before the
    // progress window shows (after half a second of the check) or once it
    // has shown, as the case says.
    void aCloseDuringTheCheckWaitsForIt()
    {
        if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
            QVERIFY(test::WindowManagerCloses());
        struct Close {
            bool overProgress;  // sent once the progress window shows
            bool toProgress;
        };
        struct Case {
            const char* name;
            std::vector<Close> closes;
            bool unsavedBefore;
            bool accepted;
            test::TCloseBy by;
        };
        const Close early{false, false}, shown{true, false}, progress{true, true};
        const Case cases[] = {
            {"early, unsaved, accepted", {early}, true, true, test::TCloseBy::WindowClose},
            {"early, unsaved, refused", {early}, true, false, test::TCloseBy::PostedEvent},
            {"early, saved, accepted", {early}, false, true, test::TCloseBy::PostedEvent},
            {"early, saved, refused", {early}, false, false, test::TCloseBy::WindowClose},
            {"shown, unsaved, accepted", {shown}, true, true, test::TCloseBy::PostedEvent},
            {"shown, unsaved, refused", {shown}, true, false, test::TCloseBy::WindowClose},
            {"shown, saved, accepted", {shown}, false, true, test::TCloseBy::WindowClose},
            {"shown, saved, refused", {shown}, false, false, test::TCloseBy::PostedEvent},
            {"progress window, unsaved, refused", {progress}, true, false, test::TCloseBy::PostedEvent},
            {"progress window, saved, accepted", {progress}, false, true, test::TCloseBy::PostedEvent},
            {"twice, unsaved, accepted", {early, shown}, true, true, test::TCloseBy::WindowClose},
            {"twice, window and progress window, saved, accepted", {early, progress}, false, true,
             test::TCloseBy::PostedEvent},
            {"twice, window and progress window, unsaved, refused", {early, progress}, true, false,
             test::TCloseBy::PostedEvent},
        };
        for (const Case& c : cases) {
            TeacherFixture f(std::string("closecheck") + std::to_string(&c - cases));
            auto service = std::make_unique<test::TClickingMessageService>();
            test::TClickingMessageService* messages = service.get();
            SetMessageService(std::move(service));
            f.Messages = messages;
            messages->State = [&f] { return static_cast<int>(f.Window.TaskFrames.size()); };
            f.Activate();
            if (c.unsavedBefore) {
                f.Compose(1, 0, "Koonda", "2x+3x");
                f.Window.SpeedButtonUlNous->click();
                QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
            }
            test::TCloseGate gate;
            const test::TEventWatch windowCloses(f.Window, QEvent::Close, [&gate] { ++gate.Seen; });
            const test::TEventWatch progressCloses(*f.Window.FormProgress, QEvent::Close, [&gate] { ++gate.Seen; });
            const bool accepted = c.accepted;
            const int closes = static_cast<int>(c.closes.size());
            f.Window.Opening.CreateProblem = [accepted, closes, &gate](int32_t type, std::unique_ptr<TAvaldis> expression,
                                                                       TTStrings parameters) {
                gate.WaitFor(closes);
                if (!accepted)
                    throw std::runtime_error("not this one");
                return BuildAsTestType(type, std::move(expression), std::move(parameters));
            };
            f.Compose(1, 0, "Koonda veel", "4a-a");
            messages->Answers = {TModalResult::Cancel};
            // Whether the progress window showed as each close was sent.
            std::vector<bool> sentOverProgress;
            const test::TCloseSender sender(
                closes,
                [&](int i) {
                    return TFormProgress::WorkRunning() &&
                           (!c.closes[static_cast<std::size_t>(i)].overProgress || f.Window.FormProgress->isVisible());
                },
                [&](int i) {
                    sentOverProgress.push_back(f.Window.FormProgress->isVisible());
                    QWidget& closed = c.closes[static_cast<std::size_t>(i)].toProgress
                                          ? static_cast<QWidget&>(*f.Window.FormProgress)
                                          : f.Window;
                    test::SendWindowSystemClose(closed, c.by);
                });
            bool closedDuringWork = false;
            int tasksWhenClosed = -1;
            int boxesOpenWhenClosed = -1;
            const int expected = (c.unsavedBefore ? 1 : 0) + (c.accepted ? 1 : 0);
            // A refused task stays on its page, an edit not yet stored.
            const bool asks = expected > 0 || !c.accepted;
            const test::TWatchdog watchdog(8000);
            {
                const test::TEventWatch hideWatch(f.Window, QEvent::Hide, [&] {
                    closedDuringWork = TFormProgress::WorkRunning();
                    tasksWhenClosed = static_cast<int>(f.Window.TaskFrames.size());
                    boxesOpenWhenClosed = messages->OpenBoxes;
                });
                QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
                test::RunLoopUntil(
                    [&] { return !messages->Questions.empty() || !f.Window.isVisible() || watchdog.Fired; }, 8000);
                // A second close held during the same work would ask again
                // as soon as the first question is answered.
                if (c.closes.size() > 1 && !messages->Questions.empty())
                    test::RunLoopUntil([&] { return messages->Questions.size() > 1; }, 500);
            }
            QVERIFY2(!watchdog.Fired, c.name);
            QCOMPARE(sentOverProgress.size(), c.closes.size());
            for (std::size_t i = 0; i < c.closes.size(); ++i)
                QCOMPARE(sentOverProgress[i], c.closes[i].overProgress);
            QVERIFY2(!f.Window.FormProgress->isVisible(), c.name);
            QCOMPARE(f.Errors().size(), std::size_t(c.accepted ? 0 : 1));
            QCOMPARE(messages->OpenBoxes, 0);
            if (asks) {
                // Asked once, after the check, the checked task stored; the
                // answer Cancel keeps the window and the tasks.
                QCOMPARE(messages->Questions.size(), std::size_t(1));
                QCOMPARE(messages->Questions[0].Text, MSG[288]);
                QVERIFY2(!messages->Questions[0].DuringWork, c.name);
                QCOMPARE(messages->Questions[0].State, expected);
                QVERIFY2(f.Window.isVisible(), c.name);
                QCOMPARE(f.Window.TaskFrames.size(), std::size_t(expected));
            } else {
                // Nothing unsaved: the window closes when the check and its
                // refusal's message have ended.
                QVERIFY2(messages->Questions.empty(), c.name);
                QVERIFY2(!f.Window.isVisible(), c.name);
                QVERIFY2(!closedDuringWork, c.name);
                QCOMPARE(tasksWhenClosed, 0);
                QCOMPARE(boxesOpenWhenClosed, 0);
            }
            SetMessageService(nullptr);
        }
    }

    // The window system's close while a file opens or the generated-task
    // page makes its examples, before the progress window shows and after,
    // to the window or to the progress window: the window closes when the
    // work has ended and its result is in (an opening leaves nothing
    // unsaved; the task composed for the examples is asked about then, and
    // No closes), never during it. The work waits for
    // the close to come in, and the close is sent once the work has come
    // there: at once, or once the progress window is on the screen as well.
    void aCloseDuringAnOpeningOrTheExamplesWaitsForIt()
    {
        if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
            QVERIFY(test::WindowManagerCloses());
        struct Case {
            const char* name;
            bool examples;
            bool onScreen;  // sent once the progress window is on the screen
            test::TCloseBy by;
            bool toProgress;
        };
        const Case cases[] = {
            {"opening, early", false, false, test::TCloseBy::WindowClose, false},
            {"opening, shown", false, true, test::TCloseBy::PostedEvent, false},
            {"opening, progress window", false, true, test::TCloseBy::PostedEvent, true},
            {"examples, early", true, false, test::TCloseBy::PostedEvent, false},
            {"examples, shown", true, true, test::TCloseBy::WindowClose, false},
            {"examples, progress window", true, true, test::TCloseBy::PostedEvent, true},
        };
        for (const Case& c : cases) {
            TeacherFixture f(std::string("closework") + std::to_string(&c - cases));
            auto service = std::make_unique<test::TClickingMessageService>();
            test::TClickingMessageService* messages = service.get();
            SetMessageService(std::move(service));
            f.Messages = messages;
            f.Activate();
            test::TCloseGate gate;
            QWidget& closed = c.toProgress ? static_cast<QWidget&>(*f.Window.FormProgress) : f.Window;
            const test::TEventWatch closes(closed, QEvent::Close, [&gate] { ++gate.Seen; });
            f.Window.Opening = TTaskOpening{[&gate](int32_t, int32_t) {
                                                gate.WaitFor(1);
                                                return std::string("2x+3x");
                                            },
                                            [&gate](int32_t type, std::unique_ptr<TAvaldis> expression,
                                                    TTStrings parameters) {
                                                gate.WaitFor(1);
                                                return BuildAsTestType(type, std::move(expression),
                                                                       std::move(parameters));
                                            }};
            const fs::path path = f.Folder.Home() / "slow.yls";
            std::ofstream(path, std::ios::binary)
                << "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n\r\n"
                << "2\r\n5\r\nKoonda\r\n0\r\n2x+3x\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
            f.NextFile = ToQString(path.string());
            if (c.examples) {
                // The task composed on the page is asked about, after the work.
                messages->Answers = {TModalResult::No};
                f.Compose(1, 0, "x", "");
                QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
                f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
                QListWidget* levels = f.Window.ListBoxJuhuslikLiikValik;
                QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(0)).center());
            }
            bool sentDuringWork = false;
            bool sentOverProgress = false;
            const test::TCloseSender sender(
                1, [&](int) { return gate.Reached.load() && (!c.onScreen || test::OnScreen(*f.Window.FormProgress)); },
                [&](int) {
                    sentDuringWork = TFormProgress::WorkRunning();
                    sentOverProgress = f.Window.FormProgress->isVisible();
                    test::SendWindowSystemClose(closed, c.by);
                });
            bool lastDuringWork = true;
            std::size_t resultAtClose = 0;
            const test::TWatchdog watchdog(8000);
            {
                // What the window holds at each close it is asked for.
                const test::TEventWatch closeWatch(f.Window, QEvent::Close, [&] {
                    lastDuringWork = TFormProgress::WorkRunning();
                    resultAtClose = c.examples ? f.Window.ExampleFrames.size() : f.Window.TaskFrames.size();
                });
                if (c.examples)
                    QTest::mouseClick(f.Window.SpeedButtonJuhGenereeri, Qt::LeftButton);
                else
                    f.Window.MnAva1->trigger();
                test::RunLoopUntil([&] { return !f.Window.isVisible() || watchdog.Fired; }, 8000);
            }
            QVERIFY2(!watchdog.Fired, c.name);
            QCOMPARE(sender.Sent, 1);
            QVERIFY2(sentDuringWork, c.name);
            // The opening's window shows at once, the examples' after half a second.
            QCOMPARE(sentOverProgress, !c.examples || c.onScreen);
            QVERIFY2(!f.Window.isVisible(), c.name);
            QVERIFY2(!f.Window.FormProgress->isVisible(), c.name);
            QCOMPARE(messages->Questions.size(), std::size_t(c.examples ? 1 : 0));
            for (const test::TClickingMessageService::Question& question : messages->Questions) {
                QCOMPARE(question.Text, MSG[288]);
                QVERIFY2(!question.DuringWork, c.name);
            }
            QVERIFY2(!lastDuringWork, c.name);
            QCOMPARE(resultAtClose, std::size_t(c.examples ? 10 : 1));
            SetMessageService(nullptr);
        }
    }

    // The window system's close of the progress window as it goes, when its
    // work has ended (the close reaches the hidden window), is the person's
    // close of the program: after an opening the window closes (nothing is
    // unsaved); after Nõus with tasks unsaved the usual question is asked
    // once, the checked task stored, and its Cancel keeps the window. The
    // work waits for the progress window to be on the screen.
    void aCloseOfTheProgressWindowAsItGoesClosesTheProgram()
    {
        if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
            QVERIFY(test::WindowManagerCloses());
        for (const bool check : {false, true}) {
            const char* name = check ? "check" : "opening";
            TeacherFixture f(std::string("closegoing_") + name);
            auto service = std::make_unique<test::TClickingMessageService>();
            test::TClickingMessageService* messages = service.get();
            SetMessageService(std::move(service));
            f.Messages = messages;
            messages->State = [&f] { return static_cast<int>(f.Window.TaskFrames.size()); };
            messages->Answers = {TModalResult::Cancel};
            f.Activate();
            if (check) {
                f.Compose(1, 0, "Koonda", "2x+3x");
                f.Window.SpeedButtonUlNous->click();
                QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
            }
            TFormProgress& progress = *f.Window.FormProgress;
            const test::TOnScreenGate onScreen(progress);
            f.Window.Opening.CreateProblem = [&onScreen](int32_t type, std::unique_ptr<TAvaldis> expression,
                                                         TTStrings parameters) {
                onScreen.Wait();
                return BuildAsTestType(type, std::move(expression), std::move(parameters));
            };
            bool sent = false;
            const test::TEventWatch going(progress, QEvent::Hide, [&] {
                if (!sent) {
                    sent = true;
                    test::SendWindowSystemClose(progress, test::TCloseBy::PostedEvent);
                }
            });
            std::size_t tasksWhenClosed = 0;
            const test::TEventWatch closing(f.Window, QEvent::Close,
                                            [&] { tasksWhenClosed = f.Window.TaskFrames.size(); });
            const test::TWatchdog watchdog(8000);
            if (check) {
                f.Compose(1, 0, "Koonda veel", "4a-a");
                QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
            } else {
                const fs::path path = f.Folder.Home() / "one.yls";
                std::ofstream(path, std::ios::binary)
                    << "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n\r\n"
                    << "2\r\n5\r\nKoonda\r\n0\r\n2x+3x\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
                f.NextFile = ToQString(path.string());
                f.Window.MnAva1->trigger();
            }
            QVERIFY2(sent, name);
            test::RunLoopUntil([&] { return !messages->Questions.empty() || !f.Window.isVisible() || watchdog.Fired; },
                               8000);
            QVERIFY2(!watchdog.Fired, name);
            QVERIFY2(!progress.isVisible(), name);
            QCOMPARE(messages->OpenBoxes, 0);
            if (check) {
                QCOMPARE(messages->Questions.size(), std::size_t(1));
                QCOMPARE(messages->Questions[0].Text, MSG[288]);
                QVERIFY2(!messages->Questions[0].DuringWork, name);
                QCOMPARE(messages->Questions[0].State, 2);
                QVERIFY2(f.Window.isVisible(), name);
            } else {
                QVERIFY2(messages->Questions.empty(), name);
                QVERIFY2(!f.Window.isVisible(), name);
                QCOMPARE(tasksWhenClosed, std::size_t(1));
            }
            SetMessageService(nullptr);
        }
    }

    // A generator given in place of the program's own may throw: the page
    // then shows empty examples, and the program goes on.
    void aThrowingGeneratorLeavesEmptyExamples()
    {
        TeacherFixture f("throwingexamples");
        f.Window.Opening.Generate = [](int32_t, int32_t) -> std::string { throw std::runtime_error("no task"); };
        f.Activate();
        f.Compose(1, 0, "x", "");
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
        QListWidget* levels = f.Window.ListBoxJuhuslikLiikValik;
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(0)).center());
        QTest::mouseClick(f.Window.SpeedButtonJuhGenereeri, Qt::LeftButton);
        QTRY_VERIFY(!f.Window.FormProgress->isVisible());
        QCOMPARE(f.Window.ExampleFrames.size(), std::size_t(10));
        for (const TFrameAvaldis* example : f.Window.ExampleFrames)
            QCOMPARE(example->Text(), std::string());
    }

    // File -> New opens the file parameters of the new file.
    void aNewFileOpensItsParameters()
    {
        TeacherFixture f("newfile");
        f.Activate();
        QTest::mouseClick(f.Window.SpeedButtonUus, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetFailiUldised);
        QVERIFY(!f.Window.SpeedButtonFailiPar->isEnabled());
        QVERIFY(!f.Window.SpeedButtonUus->isEnabled());
        QTest::mouseClick(f.Window.SpeedButtonFailTuhista, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        QVERIFY(f.Window.SpeedButtonFailiPar->isEnabled());
    }

    // Enter in a one-line field is the page's "Nõus", Escape anywhere its
    // "Tühista" ("Tagasi" on the solution page); Enter in a memo is a line.
    // The first check is slow enough for the progress window to show: the
    // window may then stay inactive (as it does offscreen), and the keys are
    // the pages' all the same.
    void enterAndEscapeAreThePagesButtons()
    {
        TeacherFixture f("pagekeys");
        f.Window.Opening.CreateProblem = [](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
            QThread::msleep(900);
            return BuildAsTestType(type, std::move(expression), std::move(parameters));
        };
        f.Activate();
        // Task page: Enter in the text field stores the task.
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        f.Window.EditTekst->setFocus();
        ShowCounter progressShown;
        f.Window.FormProgress->installEventFilter(&progressShown);
        QTest::keyClick(f.Window.EditTekst, Qt::Key_Return);
        f.Window.FormProgress->removeEventFilter(&progressShown);
        QCOMPARE(progressShown.Shown, 1);
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        f.Window.Opening = AcceptingOpening();
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        // Escape in the formula and in a combo box leaves the page unstored.
        f.Compose(1, 0, "Taanda murd", "{2/4}");
        f.Window.FrameAvaldisUlesanne->FocusEditor();
        QTest::keyClick(f.Window.FrameAvaldisUlesanne, Qt::Key_Escape);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        f.Compose(1, 0, "Taanda murd", "{2/4}");
        QTest::keyClick(f.Window.ComboBoxTuup, Qt::Key_Escape);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        // Enter on the focused "Tühista" is "Tühista".
        f.Compose(1, 0, "Taanda murd", "{2/4}");
        f.Window.SpeedButtonUlTuhista->setFocus();
        QTest::keyClick(f.Window.SpeedButtonUlTuhista, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);

        // Solution page: Escape goes back to the task page.
        f.Compose(1, 0, "Taanda murd", "{2/4}");
        QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
        QTest::keyClick(f.Window.SpeedButtonLahTagasi, Qt::Key_Escape);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);

        // Generated-task page: Enter in the level list is its "Nõus".
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhuslik);
        QListWidget* levels = f.Window.ListBoxJuhuslikLiikValik;
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(0)).center());
        QTest::keyClick(levels, Qt::Key_Return);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        QTest::keyClick(f.Window.EditTekst, Qt::Key_Escape);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);

        // File page: Enter in a memo makes a line; Escape drops the edits,
        // Enter on a radio button keeps them.
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QPlainTextEdit* memo = f.Window.MemoTekstOpilasele;
        memo->setFocus();
        QTest::keyClicks(memo, "a");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "b");
        QCOMPARE(memo->toPlainText(), QString("a\nb"));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetFailiUldised);
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        QCOMPARE(f.Window.FileBlock.TextForLearner, std::string());
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QTest::mouseClick(f.Window.RadioButtonYldEi, Qt::LeftButton);
        QTest::keyClick(f.Window.RadioButtonYldEi, Qt::Key_Return);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        QCOMPARE(f.Window.FileBlock.PerTaskSettings, 1);
    }

    // A task in the list is only shown: after its page closes, by
    // "Tühista", Escape, "Nõus" or "Lisa uuena", every listed formula is
    // painted as a view with no caret, whatever was typed on the page
    // meanwhile; only the task that holds the keyboard has the focused
    // frame, which is how the list shows the task its buttons act on.
    void aListTaskShowsNoCaretAfterItsPage()
    {
        TeacherFixture f("listcaret");
        f.Activate();
        f.Compose(6, 1, "Koonda", "1+2a");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        f.Compose(6, 1, "Koonda", "3b+b");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        // The picture a formula only shown has for a text.
        const auto viewOf = [](const std::string& text) {
            TFrameAvaldis view;
            view.SetEditMode(EditModes::View);
            view.SetText(text);
            view.RedrawDetached();
            return view.Picture();
        };
        enum class Close { Tuhista, Escape, Nous, LisaUuena };
        for (const Close close : {Close::Tuhista, Close::Escape, Close::Nous, Close::LisaUuena}) {
            TFrameUlesanneListisOpetaja* task = f.Window.TaskFrames[0];
            const std::string before = task->Formula()->Text();
            DoubleClick(task->Formula()->ImageAvaldis());
            QCOMPARE(f.Window.FindActivatedUlesanne(), 0);
            TFrameAvaldis* page = f.Window.FrameAvaldisUlesanne;
            QTest::mouseClick(page->ImageAvaldis(), Qt::LeftButton, {}, QPoint(page->ImageAvaldis()->width() - 2, 5));
            QVERIFY(page->hasFocus());
            QTest::keyClick(page, Qt::Key_Left);
            QTest::keyClicks(page, "+b");
            const std::string typed = page->Text();
            switch (close) {
            case Close::Tuhista: QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton); break;
            case Close::Escape: QTest::keyClick(page, Qt::Key_Escape); break;
            case Close::Nous: QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton); break;
            case Close::LisaUuena: QTest::mouseClick(f.Window.SpeedButtonLisaUuena, Qt::LeftButton); break;
            }
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
            // Long enough for a caret to blink on (every half second).
            QTest::qWait(600);
            for (TFrameUlesanneListisOpetaja* listed : f.Window.TaskFrames) {
                TFrameAvaldis* formula = listed->Formula();
                QCOMPARE(formula->EditMode(), EditModes::View);
                const QImage shown = formula->Picture();
                const QImage plain = viewOf(formula->Text());
                if (!formula->EditorFocused()) {
                    QCOMPARE(shown, plain);
                    continue;
                }
                // The task that holds the keyboard shows it by its frame's
                // colour alone: inside the frame no caret.
                QCOMPARE(shown.size(), plain.size());
                const QRect inside = shown.rect().adjusted(1, 1, -1, -1);
                QCOMPARE(shown.copy(inside), plain.copy(inside));
                QVERIFY(shown.pixelColor(0, shown.height() / 2) != plain.pixelColor(0, plain.height() / 2));
            }
            QCOMPARE(task->Formula()->Text(), close == Close::Nous ? typed : before);
            if (close == Close::LisaUuena)
                QCOMPARE(f.Window.TaskFrames.back()->Formula()->Text(), typed);
        }
        // A click chooses a task for the list's buttons; the chosen one is
        // told by its frame, the others keep the plain one.
        TFrameAvaldis* chosen = f.Window.TaskFrames[1]->Formula();
        QTest::mouseClick(chosen->ImageAvaldis(), Qt::LeftButton);
        QTest::qWait(600);
        QVERIFY(chosen->EditorFocused());
        const auto borderOf = [](TFrameAvaldis* formula) {
            const QImage picture = formula->Picture();
            return picture.pixelColor(0, picture.height() / 2);
        };
        QVERIFY(borderOf(chosen) != borderOf(f.Window.TaskFrames[0]->Formula()));
        QCOMPARE(borderOf(f.Window.TaskFrames[0]->Formula()), borderOf(f.Window.TaskFrames[2]->Formula()));
    }

    // A page that opens takes the keyboard: Escape pressed at once on the
    // widget with the focus closes it as its "Tühista" does and leaves the
    // list as it was, for the task page opened by a double click, the
    // generated-task page opened by its choice and the file parameters
    // opened from the toolbar; typing goes to the page too.
    void escapeRightAfterAPageOpensClosesIt()
    {
        TeacherFixture f("escapeatonce");
        f.Activate();
        f.Compose(6, 1, "Koonda", "1+2a");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        f.Compose(6, 1, "Koonda veel", "3b+b");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        const std::vector<TTaskRecord> before = f.Window.TaskRecords();
        const auto escape = [] {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, Qt::Key_Escape);
        };
        const auto unchanged = [&f, &before] {
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
            QCOMPARE(f.Window.FindActivatedUlesanne(), -1);
            QVERIFY(f.Window.TaskRecords() == before);
        };

        for (int task : {0, 1}) {
            DoubleClick(f.Window.TaskFrames[static_cast<std::size_t>(task)]->Formula()->ImageAvaldis());
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
            QVERIFY(f.Window.TabSheetUlesanne->isAncestorOf(QApplication::focusWidget()));
            escape();
            unchanged();
            QVERIFY(f.HasFocus(task));
        }

        // Typing right after the double click goes to the page's first input.
        DoubleClick(f.Window.TaskFrames[1]->Formula()->ImageAvaldis());
        QCOMPARE(QApplication::focusWidget(), f.Window.ComboBoxTeema);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(f.Window.ComboBoxTeema->currentIndex(), 5);
        escape();
        unchanged();

        // The generated-task page: Escape goes back to the task page, a
        // second one closes that.
        DoubleClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis());
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhuslik);
        QVERIFY(f.Window.TabSheetJuhuslik->isAncestorOf(QApplication::focusWidget()));
        escape();
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        QVERIFY(f.Window.RadioButtonSis->isChecked());
        escape();
        unchanged();

        // The file parameters from the toolbar.
        f.Focus(1);
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetFailiUldised);
        QVERIFY(f.Window.TabSheetFailiUldised->isAncestorOf(QApplication::focusWidget()));
        escape();
        unchanged();
    }

    // errors.log gets one activation block for opening a task by a double
    // click and one for each solution preview.
    void activationsAreLoggedOnce()
    {
        TeacherFixture f("activationlog");
        f.Activate();
        const auto blocks = [] {
            std::ifstream in(ErrorsLogPath(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::size_t count = 0;
            for (std::size_t at = text.find("Aktiveeritud"); at != std::string::npos;
                 at = text.find("Aktiveeritud", at + 1))
                ++count;
            return count;
        };
        QVERIFY(!ErrorsLogPath().empty());
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        const std::size_t before = blocks();
        QTest::mouseDClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window.FindActivatedUlesanne(), 0);
        QCOMPARE(blocks(), before + 1);
        QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
        QCOMPARE(blocks(), before + 2);
    }

    void exportWritesADocument()
    {
        TeacherFixture f("export");
        f.Compose(1, 0, "Taanda murd", "{6/8}");
        f.Window.SpeedButtonUlNous->click();
        QString opened;
        f.Window.WordExport =
            std::make_unique<TWordExport>(TaskListFormulaRenderer(), [&](const QString& path, const TOpenFailed&) {
                opened = path;
            });
        const QString path = ToQString((f.Folder.Home() / "tasks.docx").string());
        f.NextFile = path;
        f.Window.MnEkspordiWordi1->trigger();
        QCOMPARE(opened, path);
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // A generated task shows its level mark "§n" in the list, also after the
    // file is reopened, and the document gets that picture under its heading:
    // one heading and one picture with content per task.
    void generatedTasksAreSeenInTheListAndInTheDocument()
    {
        TeacherFixture f("generatedlist");
        f.Activate();
        f.Compose(1, 0, "Laienda murd", "{2/3}", "?6?");
        f.Window.SpeedButtonUlNous->click();
        f.ComposeGenerated(6, 1, "Koonda üksliikmed", 1);  // type 5, second level
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        f.Compose(2, 3, "Lahenda võrrand", "2x+3=7");
        f.Window.SpeedButtonUlNous->click();
        f.ComposeGenerated(2, 3, "Lahenda juhuslik võrrand", 0);  // type 3, first level
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(f.Errors().empty());
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(4));
        const std::vector<std::string> expected = {"{2/3}", "§2", "2x+3=7", "§1"};
        // The first task whose formula is not its text drawn; -1 when none.
        const auto wrongFormula = [&expected](const TFormOpetajaMain& window) {
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const TFrameAvaldis* formula = window.TaskFrames[i]->Formula();
                if (formula->Text() != expected[i] || !HasInk(formula->Picture()) || !formula->isVisible() ||
                    formula->height() <= 20)
                    return static_cast<int>(i);
            }
            return -1;
        };
        QCOMPARE(wrongFormula(f.Window), -1);
        f.Window.ScrollBoxYlesanded->verticalScrollBar()->setValue(0);
        f.Screenshot("teacher-list-generated.png");

        // Reopened from the file.
        const std::string path = (f.Folder.Home() / "generated.yls").string();
        f.Window.SaveYlsFile(path);
        TeacherFixture g("generatedreopen");
        g.NextFile = ToQString(path);
        g.Window.MnAva1->trigger();
        QCOMPARE(g.Window.TaskFrames.size(), expected.size());
        QCOMPARE(wrongFormula(g.Window), -1);

        // The document: heading, picture and two empty paragraphs per task.
        const fs::path document = fs::path(KOLVIK_TEST_OUTPUT) / "teacher-export.docx";
        fs::remove(document);
        g.Window.WordExport =
            std::make_unique<TWordExport>(TaskListFormulaRenderer(), [](const QString&, const TOpenFailed&) {});
        g.NextFile = ToQString(document.string());
        g.Window.MnEkspordiWordi1->trigger();
        QVERIFY(g.Errors().empty());
        auto parts = test::ReadZip(document);
        std::string error;
        const std::vector<test::TParagraph> paragraphs = test::Paragraphs(parts["word/document.xml"], error);
        QCOMPARE(error, std::string());
        const auto targets = test::Relationships(parts["word/_rels/document.xml.rels"]);
        QCOMPARE(paragraphs.size(), 4 * expected.size());
        const std::vector<TTaskRecord> records = g.Window.TaskRecords();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const test::TParagraph& heading = paragraphs[4 * i];
            QCOMPARE(heading.Style, std::string("Heading3"));
            QCOMPARE(heading.Text, std::to_string(i + 1) + ". " + records[i].TaskText);
            QVERIFY(heading.Pictures.empty());
            const test::TParagraph& picture = paragraphs[4 * i + 1];
            QCOMPARE(picture.Pictures.size(), std::size_t(1));
            const QImage image = QImage::fromData(
                QByteArray::fromStdString(parts["word/" + targets.at(picture.Pictures[0])]), "PNG");
            QVERIFY(!image.isNull());
            QVERIFY(image.width() > 8 && image.height() >= 19);
            QVERIFY(HasInk(image));
            for (std::size_t k : {4 * i + 2, 4 * i + 3})
                QVERIFY(paragraphs[k].Text.empty() && paragraphs[k].Pictures.empty());
        }
    }

    // The sample file shipped with the student program holds generated tasks
    // as the teacher program writes them: each under its type's topic, each
    // showing its level mark.
    void theSampleFileShowsItsLevelMarks()
    {
        TeacherFixture f("sample");
        f.NextFile = ToQString((fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string());
        f.Window.MnAva1->trigger();
        QVERIFY(f.Errors().empty());
        QVERIFY(!f.Window.TaskFrames.empty());
        for (const TFrameUlesanneListisOpetaja* frame : f.Window.TaskFrames) {
            QCOMPARE(frame->Record.Generated, 1);
            // stored under a topic that lists its type, as the program stores it
            QVERIFY(TopicTypePosition(frame->Record.TopicIndex, frame->Record.ProblemType) >= 0);
            QCOMPARE(frame->Formula()->Text(), "§" + std::to_string(std::stoi(frame->Record.GeneratorLevel) + 1));
            QVERIFY(HasInk(frame->Formula()->Picture()));
        }
    }

    // A file may store any topic with a task (0, the value before a topic is
    // chosen, above all): the task page shows the task's own type under a
    // topic that holds it, its levels and examples, and stores it again.
    void aTaskStoredUnderAnotherTopicShowsItsType()
    {
        TeacherFixture f("other_topic");
        TTaskFile file;
        file.Block.PasswordOff = 1;
        TTaskRecord entered;
        entered.TopicIndex = 0;
        entered.ProblemType = 2;
        entered.TaskText = "Taanda";
        entered.InitialExpression = "{6/8}";
        TTaskRecord generated = entered;
        generated.ProblemType = 51;
        generated.TaskText = "Korruta astmed";
        generated.Generated = 1;
        generated.InitialExpression = "§1";
        generated.GeneratorLevel = "0";
        file.Tasks = {entered, generated};
        const fs::path path = f.Folder.Home() / "teema0.yls";
        WriteTaskFile(path, file);
        f.NextFile = ToQString(path.string());
        f.Window.MnAva1->trigger();
        QVERIFY(f.Errors().empty());
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(2));
        f.Activate();

        // `task`'s page opened with the mouse shows its type under `topic`.
        const auto edit = [&f](int task, int topic, int32_t type) {
            QTest::mouseClick(f.Window.TaskFrames[static_cast<std::size_t>(task)]->Formula()->ImageAvaldis(),
                              Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(f.Window.SpeedButtonParanda, Qt::LeftButton);
            QCOMPARE(f.Window.ComboBoxTeema->currentIndex(), topic);
            QCOMPARE(f.Window.PageProblemType(), type);
            QCOMPARE(f.Window.ComboBoxTuup->currentText(), ToQString(PROBLEM_TYPE[static_cast<std::size_t>(type)]));
        };
        edit(0, 1, 2);
        QCOMPARE(f.Window.EditTekst->text(), QString("Taanda"));
        QTest::mouseClick(f.Window.SpeedButtonNaitaVastus, Qt::LeftButton);
        QVERIFY(f.Errors().empty());
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(f.Errors().empty());
        QVERIFY(!f.Window.AnyYlsTabVisible());

        edit(1, 5, 51);
        QVERIFY(f.Window.RadioButtonGen->isChecked());
        QVERIFY(f.Window.ListBoxJuhuslikLiikValik->count() > 0);
        QCOMPARE(f.Window.ListBoxJuhuslikLiikValik->currentRow(), 0);
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
        QTest::mouseClick(f.Window.SpeedButtonJuhGenereeri, Qt::LeftButton);
        QCOMPARE(f.Window.ExampleFrames.size(), std::size_t(10));
        f.Screenshot("teacher-stored-topic0-generated.png");
        QTest::mouseClick(f.Window.SpeedButtonJuhNous, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(f.Errors().empty());
        QVERIFY(!f.Window.AnyYlsTabVisible());

        const std::vector<TTaskRecord> stored = f.Window.TaskRecords();
        QCOMPARE(stored[0].TopicIndex, 1);
        QCOMPARE(stored[0].ProblemType, 2);
        QCOMPARE(stored[1].TopicIndex, 5);
        QCOMPARE(stored[1].ProblemType, 51);
        QCOMPARE(stored[1].GeneratorLevel, std::string("0"));
    }

    // Tab and Shift+Tab go round the teacher's window, over its task list
    // and a task's page, without stopping on a hide button or the splitter.
    void theKeysGoRoundWithoutHidingAPanel()
    {
        TeacherFixture f("tab_round");
        f.NextFile = ToQString((fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string());
        f.Window.MnAva1->trigger();
        QVERIFY(!f.Window.TaskFrames.empty());
        f.Activate();
        f.Window.TaskFrames.front()->Formula()->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.Window.TaskFrames.front()->Formula());
        for (const bool page : {false, true}) {
            if (page)
                QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
            for (const bool backward : {true, false}) {
                const QSet<QWidget*> stops = test::TabStops(f.Window, backward);
                QVERIFY(stops.size() > 3);
                for (QWidget* stop : stops)
                    QVERIFY2(stop != f.Window.ButtonHideLah && stop != f.Window.ButtonHideYl &&
                                 qobject_cast<QSplitterHandle*>(stop) == nullptr,
                             qPrintable(stop->objectName()));
            }
        }
        QVERIFY(!f.Window.PanelRight->isHidden() && !f.Window.PanelLeft->isHidden());
    }

    // A task added to a long list is shown and keeps the focus when the page
    // closes; so does an edited one, and the one whose editing is cancelled.
    void theStoredTaskStaysInViewAndFocused()
    {
        TeacherFixture f("longlist");
        f.Activate();
        for (int i = 0; i < 30; ++i) {
            f.Compose(1, 0, "Ülesanne " + std::to_string(i + 1), "{" + std::to_string(i + 1) + "/7}");
            f.Window.SpeedButtonUlNous->click();
        }
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(30));
        QScrollBar* bar = f.Window.ScrollBoxYlesanded->verticalScrollBar();

        // "Nõus" on a new task.
        QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
        f.Window.ComboBoxTeema->setCurrentIndex(1);
        f.Window.ComboBoxTuup->setCurrentIndex(0);
        f.Window.FrameAvaldisUlesanne->SetText("{5/9}");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(31));
        QVERIFY(f.InView(30));
        QVERIFY(f.HasFocus(30));
        QVERIFY(bar->value() > 0);
        f.Screenshot("teacher-list-added.png");

        // "Nõus" on task 3, opened by a double click after scrolling back.
        bar->setValue(0);
        QTest::mouseDClick(f.Window.TaskFrames[2]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window.FindActivatedUlesanne(), 2);
        f.Window.FrameAvaldisUlesanne->SetText("{3/8}");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.TaskRecords()[2].InitialExpression, std::string("{3/8}"));
        QVERIFY(f.InView(2));
        QVERIFY(f.HasFocus(2));

        // "Lisa uuena" on task 20: the new last task.
        f.Focus(19);
        QTest::mouseDClick(f.Window.TaskFrames[19]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window.FindActivatedUlesanne(), 19);
        QTest::mouseClick(f.Window.SpeedButtonLisaUuena, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(32));
        QVERIFY(f.InView(31));
        QVERIFY(f.HasFocus(31));

        // "Tühista" on task 10: it keeps the focus.
        f.Focus(9);
        QTest::mouseDClick(f.Window.TaskFrames[9]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.InView(9));
        QVERIFY(f.HasFocus(9));
        QCOMPARE(f.Window.FindActivatedUlesanne(), -1);

        // A page opened from the list gives the focus back when it closes.
        QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton);
        QVERIFY(f.HasFocus(9));
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonFailNous, Qt::LeftButton);
        QVERIFY(f.HasFocus(9));
        QVERIFY(f.InView(9));
    }

    // A generated task added is chosen (the move buttons on) and in view, as
    // an entered one is; after a delete the task that took the deleted one's
    // place is chosen, or the new last one, or none when the list is empty.
    void addingOrDeletingLeavesATaskChosen()
    {
        TeacherFixture f("chosen");
        f.Activate();
        for (int i = 0; i < 20; ++i) {
            f.Compose(1, 0, "Ülesanne " + std::to_string(i + 1), "{" + std::to_string(i + 1) + "/7}");
            f.Window.SpeedButtonUlNous->click();
        }
        QScrollBar* bar = f.Window.ScrollBoxYlesanded->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The task at `index` of `size` has the keyboard, is in view, and the
        // buttons that act on it are on.
        const auto chosen = [&f](int index, int size) {
            QCoreApplication::processEvents();
            return f.HasFocus(index) && f.InView(index) && f.Window.SpeedButtonUlesse->isEnabled() == (index > 0) &&
                   f.Window.SpeedButtonAlla->isEnabled() == (index + 1 < size) &&
                   f.Window.SpeedButtonKustuta->isEnabled() && f.Window.SpeedButtonParanda->isEnabled();
        };

        // A generated task, chosen with the mouse from a task at the top.
        bar->setValue(0);
        QTest::mouseClick(f.Window.TaskFrames[1]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
        f.ComposeGenerated(6, 1, "Koonda üksliikmed", 1);
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QVERIFY(f.Errors().empty());
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(21));
        QCOMPARE(f.Window.TaskRecords()[20].Generated, 1);
        QVERIFY(chosen(20, 21));
        f.Screenshot("teacher-list-generated-added.png");

        // Deleted from the middle: the next task takes its place and is chosen.
        bar->setValue(0);
        QTest::mouseClick(f.Window.TaskFrames[4]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        f.Messages->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(20));
        QCOMPARE(f.Texts()[4], std::string("Ülesanne 6"));
        QVERIFY(chosen(4, 20));
        // The first task: the move buttons up are off.
        bar->setValue(0);
        QTest::mouseClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        f.Messages->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);
        QVERIFY(chosen(0, 19));
        QCOMPARE(f.Texts()[0], std::string("Ülesanne 2"));
        // The last task, far down the list: the new last one, scrolled to.
        bar->setValue(bar->maximum());
        QTest::mouseClick(f.Window.TaskFrames[18]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        bar->setValue(0);
        f.Messages->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);
        QVERIFY(chosen(17, 18));
        QCOMPARE(f.Texts()[17], std::string("Ülesanne 20"));

        // The whole list deleted from the keyboard's chosen task on.
        for (int left = 18; left > 1; --left) {
            f.Messages->DialogAnswers = {TModalResult::Yes};
            QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);
            QCOMPARE(f.Window.TaskFrames.size(), static_cast<std::size_t>(left - 1));
        }
        QVERIFY(chosen(0, 1));
        f.Messages->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(f.Window.SpeedButtonKustuta, Qt::LeftButton);
        QVERIFY(f.Window.TaskFrames.empty());
        QCOMPARE(f.Window.FindFocusedUlesanne(), -1);
        QVERIFY(!f.Window.SpeedButtonKustuta->isEnabled());
        QVERIFY(!f.Window.SpeedButtonParanda->isEnabled());
    }

    // The list never scrolls sideways by itself: a task with a formula wider
    // than the list, opened by a double click, leaves every task's number
    // and text in view, also after its page closes; the teacher can still
    // scroll it sideways. The task worked on stays in view while its
    // solution is shown, and the list stays where it is when a task is added.
    void theListStaysInPlaceWhileTasksAreWorkedOn()
    {
        TeacherFixture f("listplace");
        f.Window.Opening = TTaskOpening{};  // the types' own problems: the solution has steps
        f.Window.resize(1024, 700);
        f.Activate();
        std::string wide = "1";
        for (int i = 2; i <= 60; ++i)
            wide += "+" + std::to_string(i) + "a";
        for (int i = 0; i < 25; ++i) {
            f.Compose(6, 1, "Ülesanne " + std::to_string(i + 1), i == 14 ? wide : std::to_string(i + 1) + "a+3a");
            f.Window.SpeedButtonUlNous->click();
        }
        QCoreApplication::processEvents();
        QScrollBar* side = f.Window.ScrollBoxYlesanded->horizontalScrollBar();
        QScrollBar* bar = f.Window.ScrollBoxYlesanded->verticalScrollBar();
        QVERIFY(side->maximum() > 0);  // the wide task is wider than the list
        QCOMPARE(side->value(), 0);
        // The task's height is in view and its number at the left is shown.
        const auto inView = [&f](int index) {
            const QWidget* viewport = f.Window.ScrollBoxYlesanded->viewport();
            const QWidget* frame = f.Window.TaskFrames[static_cast<std::size_t>(index)];
            const QPoint topLeft = frame->mapTo(viewport, QPoint(0, 0));
            return topLeft.x() >= 0 && topLeft.y() >= 0 && topLeft.y() + frame->height() <= viewport->height();
        };

        bar->setValue(f.Window.TaskFrames[14]->y() - 100);
        const int place = bar->value();
        QWidget* picture = f.Window.TaskFrames[14]->Formula()->ImageAvaldis();
        QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.FindActivatedUlesanne(), 14);
        QCOMPARE(side->value(), 0);
        QCOMPARE(bar->value(), place);
        QVERIFY(inView(14));
        f.Screenshot("teacher-list-wide-task.png");

        QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.Window.SolutionStepTexts().size() >= 2);
        QCOMPARE(side->value(), 0);
        QCOMPARE(bar->value(), place);
        QTest::mouseClick(f.Window.SpeedButtonLahTagasi, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(14));
        QCOMPARE(side->value(), 0);
        QCOMPARE(bar->value(), place);

        // The teacher scrolls sideways: the list stays there when a task is
        // clicked.
        QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(side->width() - 30, side->height() / 2));
        const int scrolled = side->value();
        QVERIFY(scrolled > 0);
        QTest::mouseClick(f.Window.TaskFrames[15]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(15));
        QCOMPARE(side->value(), scrolled);
        QTest::keyClick(f.Window.ScrollBoxYlesanded, Qt::Key_Left);  // back by the list's keys
        QVERIFY(side->value() < scrolled);
        side->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(side->value(), 0);

        // "+" and "Tühista": the list has not moved; "+" and "Nõus": the new
        // task is in view.
        QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonUlTuhista, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), place);
        QVERIFY(f.HasFocus(15));
        QTest::mouseClick(f.Window.SpeedButtonLisa, Qt::LeftButton);
        f.Window.ComboBoxTeema->setCurrentIndex(6);
        f.Window.ComboBoxTuup->setCurrentIndex(1);
        f.Window.FrameAvaldisUlesanne->SetText("2b+b");
        QTest::mouseClick(f.Window.SpeedButtonUlNous, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(26));
        QVERIFY(f.HasFocus(25));
        QVERIFY(inView(25));
        QCOMPARE(side->value(), 0);
    }

    // One task at a time is drawn selected; a task moved first stays in
    // view; a click on a task's text selects it as a click on its formula.
    void theListKeepsOneSelectionInView()
    {
        TeacherFixture f("selection");
        f.Activate();
        for (int i = 0; i < 20; ++i) {
            f.Compose(1, 0, "Ülesanne " + std::to_string(i + 1), "{" + std::to_string(i + 1) + "/7}");
            f.Window.SpeedButtonUlNous->click();
        }
        const auto selected = [&f] {
            int count = 0;
            for (const TFrameUlesanneListisOpetaja* frame : f.Window.TaskFrames)
                count += frame->Formula()->EditorFocused() || frame->Formula()->Activated() ? 1 : 0;
            return count;
        };
        QTest::mouseDClick(f.Window.TaskFrames[1]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f.Window.SpeedButtonLisaUuena, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(20));
        QCOMPARE(selected(), 1);
        QTest::mouseClick(f.Window.SpeedButtonEsimeseks, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(0));
        QVERIFY(f.InView(0));
        QCOMPARE(selected(), 1);
        QTest::mouseClick(f.Window.TaskFrames[3]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(3));
        QCOMPARE(selected(), 1);
        f.Screenshot("teacher-list-selection.png");

        // The task's text: that task is selected and can be moved.
        QTest::mouseClick(f.Window.TaskFrames[5]->TextLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(f.HasFocus(5));
        QCOMPARE(selected(), 1);
        QVERIFY(f.Window.SpeedButtonUlesse->isEnabled());
        QTest::mouseClick(f.Window.SpeedButtonUlesse, Qt::LeftButton);
        QCOMPARE(f.Window.TaskRecords()[4].TaskText, std::string("Ülesanne 5"));
        QVERIFY(f.HasFocus(4));
    }

    // The desktop's opener is xdg-open: when it ends with a failure (no
    // program for the document) or is not there, the teacher is told.
    void aDocumentNoProgramOpensIsReported()
    {
        struct Case {
            const char* name;
            const char* script;  // the fake xdg-open; null: none on the path
            bool reported;
        };
        const Case cases[] = {
            {"no handler", "#!/bin/sh\necho \"$1\" > \"$0.called\"\nexit 3\n", true},
            {"opened", "#!/bin/sh\necho \"$1\" > \"$0.called\"\nexit 0\n", false},
            {"no opener", nullptr, true},
        };
        struct PathRestorer {
            QByteArray Saved = qgetenv("PATH");
            ~PathRestorer() { qputenv("PATH", Saved); }
        } restorer;
        for (const Case& c : cases) {
            TeacherFixture f(std::string("opener-") + c.name);
            const fs::path bin = f.Folder.Home() / "bin";
            fs::create_directories(bin);
            const fs::path opener = bin / "xdg-open";
            if (c.script != nullptr) {
                std::ofstream(opener) << c.script;
                fs::permissions(opener, fs::perms::owner_all);
            }
            qputenv("PATH", QByteArray::fromStdString(bin.string()));
            f.Compose(1, 0, "Taanda murd", "{6/8}");
            f.Window.SpeedButtonUlNous->click();
            const QString document = ToQString((f.Folder.Home() / "tasks.docx").string());
            f.NextFile = document;
            f.Window.MnEkspordiWordi1->trigger();
            if (c.script != nullptr) {
                // The fake opener was given the document.
                const auto argument = [&opener] {
                    std::ifstream called(opener.string() + ".called");
                    std::string line;
                    std::getline(called, line);
                    return ToQString(line);
                };
                QTRY_COMPARE(argument(), document);
            }
            // Told as information: the document was written all the same.
            const auto told = [&f] {
                std::vector<std::string> texts;
                for (const auto& message : f.Messages->Shown)
                    if (message.MessageKind == TAnsweringMessageService::Kind::Dialog &&
                        message.DialogType == TMsgDlgType::Information)
                        texts.push_back(message.Text);
                return texts;
            };
            if (c.reported) {
                QTRY_VERIFY2(told() == std::vector<std::string>{AddedMsg(TAddedMsg::DocumentNotOpened) + " " +
                                                                FromQString(document)},
                             c.name);
            } else {
                QTest::qWait(300);  // time for xdg-open's end to be noticed
                QVERIFY2(told().empty(), c.name);
            }
            QVERIFY2(f.Errors().empty(), c.name);
            QVERIFY2(QFileInfo(document).size() > 0, c.name);  // written all the same
        }
    }

    void anEmptyListIsNotExported()
    {
        TeacherFixture f("exportempty");
        int asked = 0;
        f.Window.FileDialog = [&](TFormOpetajaMain::TFileDialogKind, const QString&) {
            ++asked;
            return f.NextFile;
        };
        const fs::path document = f.Folder.Home() / "empty.docx";
        f.NextFile = ToQString(document.string());
        f.Window.MnEkspordiWordi1->trigger();
        QCOMPARE(asked, 0);
        QVERIFY(!fs::exists(document));
        QCOMPARE(f.Messages->Shown.size(), std::size_t(1));
        QCOMPARE(f.Messages->Shown[0].Text, AddedMsg(TAddedMsg::NothingToExport));
        QCOMPARE(f.Messages->Shown[0].DialogType, TMsgDlgType::Information);
    }

    // The export's file dialog starts in the task file's folder and offers
    // its name with the document's ending, whichever folder task files were
    // last saved in; a task list not yet saved starts in that saving folder
    // and offers no name.
    void theExportDialogStartsBesideTheTaskFile()
    {
        QCOMPARE(ExportDocumentName("/kodu/tunnid/murrud 7b.yls"), std::string("murrud 7b.docx"));
        QCOMPARE(ExportDocumentName("tund"), std::string("tund.docx"));
        QCOMPARE(ExportDocumentName(""), std::string());
        for (const bool opened : {true, false}) {
            TeacherFixture f(opened ? "exportfolder" : "exportfolder-new");
            const fs::path saved = f.Folder.Home() / "tunnid";
            const fs::path other = f.Folder.Home() / "muu";
            fs::create_directories(saved);
            fs::create_directories(other);
            f.Compose(1, 0, "Taanda murd", "{6/8}");
            f.Window.SpeedButtonUlNous->click();
            // Saved in one folder, so that the saving folder is that one.
            f.NextFile = ToQString((saved / "tund.yls").string());
            f.Window.MnSalvestakui1->trigger();
            QVERIFY(fs::exists(saved / "tund.yls"));
            if (opened) {
                fs::copy_file(saved / "tund.yls", other / "teine.yls");
                f.NextFile = ToQString((other / "teine.yls").string());
                f.Window.MnAva1->trigger();
            } else {
                f.Window.UusFail();
                f.Compose(1, 0, "Taanda murd", "{6/8}");
                f.Window.SpeedButtonUlNous->click();
            }
            QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
            f.Window.FileDialog = [&f](TFormOpetajaMain::TFileDialogKind kind, const QString& folder) {
                if (kind != TFormOpetajaMain::TFileDialogKind::ExportDocument)
                    return f.NextFile;
                return f.Window.StandardFileDialog(kind, folder);
            };
            QString directory = "not shown";
            QString offered;
            // Looks for the dialog until it is shown, then reads its folder
            // and name field and cancels it.
            QTimer look;
            look.setInterval(50);
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr || !dialog->isVisible())
                    return;
                look.stop();
                directory = dialog->directory().absolutePath();
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                offered = edit != nullptr ? edit->text() : QString("no field");
                dialog->reject();
            });
            look.start();
            f.Window.MnEkspordiWordi1->trigger();
            QCOMPARE(directory, ToQString((opened ? other : saved).string()));
            QCOMPARE(offered, opened ? QString("teine.docx") : QString());
            QVERIFY(!fs::exists(other / "teine.docx") && !fs::exists(saved / "tund.docx"));
        }
    }
};

KOLVIK_QTEST_MAIN(TeacherMainQtTest)
#include "TeacherMainQtTest.moc"
