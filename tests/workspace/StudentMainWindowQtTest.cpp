// The student main window: opening a protected task file, saving the work,
// the unsaved-work question and reopening the solution file.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "CloseDuringWork.h"
#include "common/RepeatedTasks.h"
#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "files/PasswordHash.h"
#include "files/SolutionFile.h"
#include "files/TaskFile.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"
#include "session/WorkHold.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/ParamWindow.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/SolutionStepView.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/StudentProgramStart.h"
#include "workspace/TaskFrame.h"

using namespace kolvik;
namespace fs = std::filesystem;

namespace {

TTaskRecord Stored(int32_t type, const std::string& text, const std::string& expression)
{
    TTaskRecord record;
    record.ProblemType = type;
    record.TaskText = text;
    record.InitialExpression = expression;
    return record;
}

// A task file asking for the password "salajane": two stored tasks and one
// generated at level 0.
void WriteProtectedFile(const fs::path& path)
{
    TTaskFile file;
    file.Block.PasswordOff = 0;
    file.Block.FilePassword = HashPassword("salajane");
    file.Block.TextForLearner = "Tere!||Lahenda kõik.||";
    file.Tasks.push_back(Stored(5, "Koonda", "2x+3x"));
    file.Tasks.push_back(Stored(5, "Koonda veel", "4a-a"));
    TTaskRecord generated = Stored(51, "Korruta astmed", "");
    generated.Generated = 1;
    generated.GeneratorLevel = "0";
    file.Tasks.push_back(generated);
    WriteTaskFile(path, file);
}

// An equation long enough that its check spends its whole work bound.
std::string TooLongToCheck()
{
    std::string text = "3(x+2)-5(2x-1)+{x/4}";
    while (text.size() < 12000)
        text += "+3(x+2)-5(2x-1)+{x/4}";
    return text + "=7";
}

std::string Panel(TFormMain& window, size_t index) { return FromQString(window.StatusPanels[index]->text()); }

// While set, the problems of SlowProblemOpening wait before each choice of
// the next rule: a task solved to the end then takes seconds on any machine.
std::atomic<bool> gSlowRules{false};

// While armed, the next choice of a rule by a problem of SlowProblemOpening
// on a work's thread asks the windows' thread to act and waits until it
// has: the window's code then runs while the work holds the task, on any
// machine. A windows' thread that never acts ends the wait after five seconds.
struct TRuleGate {
    std::atomic<bool> Armed{false};
    std::atomic<bool> Asked{false};
    std::atomic<bool> Acted{false};
    void Pass()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread() || !Armed.exchange(false))
            return;
        Asked = true;
        for (int waited = 0; waited < 5000 && !Acted.load(); waited += 10)
            QThread::msleep(10);
    }
};
TRuleGate gRuleGate;

class TSlowProblem : public TProblem {
public:
    using TProblem::TProblem;
    int32_t NextRule(TAvaldis& expression) const override
    {
        gRuleGate.Pass();
        if (gSlowRules.load())
            QThread::msleep(600);
        return TProblem::NextRule(expression);
    }
};

// The tasks built as their own type's; those of a type whose problem is the
// plain one are slow while gSlowRules is set.
TTaskOpening SlowProblemOpening()
{
    TTaskOpening opening;
    opening.CreateProblem = [](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        static std::vector<std::unique_ptr<TProblemDescriptor>> slowTypes;
        static std::mutex guard;
        const TProblemDescriptor* own = FindProblemDescriptor(type);
        if (own == nullptr || own->Create != nullptr)
            return CreateProblemByType(type, std::move(expression), std::move(parameters));
        const TProblemDescriptor* slow = nullptr;
        {
            const std::lock_guard lock(guard);
            for (const auto& made : slowTypes)
                if (made->Type == type)
                    slow = made.get();
            if (slow == nullptr) {
                auto made = std::make_unique<TProblemDescriptor>(*own);
                made->Create = [](const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> task,
                                  TTStrings values) -> std::unique_ptr<TProblem> {
                    return std::make_unique<TSlowProblem>(descriptor, std::move(task), std::move(values));
                };
                slow = made.get();
                slowTypes.push_back(std::move(made));
            }
        }
        return CreateProblem(*slow, std::move(expression), std::move(parameters));
    };
    return opening;
}

TAnsweringMessageService* InstallAnswering()
{
    auto service = std::make_unique<TAnsweringMessageService>();
    TAnsweringMessageService* raw = service.get();
    SetMessageService(std::move(service));
    return raw;
}

}  // namespace

class StudentMainWindowQtTest : public QObject {
    Q_OBJECT
private slots:
    void WorkIsOpenedSavedAndReopened();
    void OpenDialogFilterAndUnknownKinds();
    void ARefusedTaskFileNamesThePlace();
    void InstructionIndexesAreChecked();
    void ShippedSampleOpens();
    void TaskListTextsWrapInThePanel();
    void PlainListsThatCannotBeReadSayWhere();
    void ARefusedSolutionFileNamesTheTask();
    void NarrowWindowKeepsTheCounts();
    void ALongOpenShowsItsProgressMoving();
    void ACloseDuringAnOpeningWaitsForIt();
    void AProgressWindowClosedAsItsWorkEndsClosesTheProgram();
    void ACloseAsTheNamedFileOpensEndsTheProgram();
    void SolvingToTheEndIsAWorkTheWindowRepaintsThrough();
    void ResizingDuringSolvingToTheEndLeavesTheSessionToTheWork();
    void TheClockLeavesATaskSolvedToTheEndToTheWork();
    void ACloseUnderARulesWindowClosesItThenAsks();
    void ASolvingOverSeveralPressesIsOneHelp();
};

void StudentMainWindowQtTest::WorkIsOpenedSavedAndReopened()
{
    test::ProgramFolder folder("student_e2e");
    const fs::path yls = folder.Home() / "kodutoo.yls";
    const fs::path lah = folder.Home() / "mari.lah";
    WriteProtectedFile(yls);
    TAnsweringMessageService* messages = InstallAnswering();

    int64_t now = 3'900'000'000;
    auto window = std::make_unique<TFormMain>(folder.Paths());
    window->Now = [&now] { return now; };
    window->resize(1100, 700);
    window->show();
    QCOMPARE(QString::fromStdString(FromQString(window->LabelJuhis->text())), QString::fromStdString(MSG[90]));

    // Cancelling the password form ends the opening without a word.
    int asked = 0;
    window->AskPassword = [&asked](TPasswordVerifier verifier) -> std::optional<TPasswordAnswer> {
        ++asked;
        if (verifier("vale") || verifier(""))
            return TPasswordAnswer{"vale", "?"};
        return std::nullopt;
    };
    QVERIFY(!window->OpenFile(yls.string()));
    QCOMPARE(asked, 1);
    QVERIFY(window->TaskFrames.empty());
    QVERIFY(messages->Shown.empty());

    // A wrong password is refused, the right one opens the tasks.
    window->AskPassword = [](TPasswordVerifier verifier) -> std::optional<TPasswordAnswer> {
        if (verifier("Salajane"))
            return TPasswordAnswer{"Salajane", "wrong"};
        if (!verifier("salajane"))
            return std::nullopt;
        return TPasswordAnswer{"salajane", "Mari Maasikas"};
    };
    QVERIFY(window->OpenFile(yls.string()));
    QCOMPARE(window->TaskFrames.size(), size_t{3});
    QCOMPARE(window->SolverName, std::string("Mari Maasikas"));
    QCOMPARE(Panel(*window, 4), std::string("Mari Maasikas"));
    QCOMPARE(Panel(*window, 1), std::string("kodutoo.yls"));
    QVERIFY(window->FileSaved);
    QVERIFY(window->MemoTekstOpilasele->isVisible());
    QCOMPARE(window->MemoTekstOpilasele->toPlainText(), QString::fromUtf8("Tere!\nLahenda kõik."));
    QVERIFY(!window->TaskFrames[2]->Session->Record().InitialExpression.empty());  // generated
    QCOMPARE(window->TaskFrames[1]->Frame->objectName(), QString("FrameUlesanneListis1"));
    QCOMPARE(Panel(*window, 2), MSG[300] + " -/0");

    // Task 1 is worked on for 65 seconds and solved; the step and the solved
    // state are set through the session.
    window->MnJargmine1Click();
    QCOMPARE(window->FindActivatedUlesanne(), 0);
    QCOMPARE(FromQString(window->LabelJuhis->text()), MSG[92]);
    TTaskSession& first = *window->TaskFrames[0]->Session;
    now += 65;
    window->TickClocks();
    TSolutionStep& step = first.PushStep();
    step.RuleCode = 5;
    step.StepState = 2;
    step.StepInputMode = 0;
    step.CaptionIndex = 5;
    step.ExpressionText = "5x";
    first.SetSolved(true);
    window->MarkUnsaved();
    window->StepsChanged();
    window->AddUserError(std::make_unique<TUserResultError>(TUserErrorFields{-1, -1, 0, 5, 0, "Vale"}, "2x+3x"));
    QCOMPARE(Panel(*window, 2), MSG[300] + " 1/1");
    QCOMPARE(FromQString(window->LabelJuhis->text()), MSG[94]);
    // Task 2 is then active for 30 seconds and stays unsolved.
    window->MnJargmine1Click();
    QCOMPARE(window->FindActivatedUlesanne(), 1);
    QCOMPARE(Panel(*window, 2), MSG[300] + " 0/1");
    now += 30;
    QCOMPARE(Panel(*window, 0), std::string(" *"));

    // Save as: a name without ".lah" is refused, then the work is saved.
    std::string filter;
    window->ChooseSaveFile = [&filter, &lah](const std::string&, const std::string& f) {
        filter = f;
        return (lah.parent_path() / "mari.txt").string();
    };
    window->MnSalvesta1Click();
    QCOMPARE(messages->Shown.back().Text, MSG[32]);
    QVERIFY(!window->FileSaved);
    QCOMPARE(filter, MSG[301] + " (*.lah)|*.lah");
    window->ChooseSaveFile = [&lah](const std::string&, const std::string&) { return lah.string(); };
    window->MnSalvesta1Click();
    QVERIFY(window->FileSaved);
    QCOMPARE(Panel(*window, 0), std::string("mari.lah"));
    QCOMPARE(window->TaskFrames[1]->Session->SecondsSpent(), int64_t{30});  // the clock brought up to date
    test::Screenshot(*window, "student_main_saved");

    // More work, then closing asks; Cancel keeps the window, Yes saves and closes.
    now += 10;
    window->AddUserHelp(std::make_unique<TUserAutoSolveHelp>(TUserHelpFields{-1, -1, 1, 5, "", "4a-a", {}, 0}, "3a"));
    QCOMPARE(Panel(*window, 0), std::string("mari.lah *"));
    const size_t before = messages->Shown.size();
    messages->DialogAnswers = {TModalResult::Cancel};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(messages->Shown.size(), before + 1);
    QCOMPARE(messages->Shown.back().Text, MSG[310]);
    messages->DialogAnswers = {TModalResult::Yes};
    QVERIFY(window->close());
    QVERIFY(window->FileSaved);

    // The saved values, kept for the comparison after reopening.
    struct TSeen {
        TTaskRecord Record;
        bool Solved;
        int64_t Start, SolvedAt, Seconds;
        int32_t Top;
    };
    std::vector<TSeen> seen;
    for (auto& task : window->TaskFrames) {
        TTaskSession& s = *task->Session;
        seen.push_back({s.Record(), s.Solved(), s.StartTime(), s.SolvedTime(), s.SecondsSpent(), s.TopStep()});
    }
    QCOMPARE(seen[0].Seconds, int64_t{65});
    QCOMPARE(seen[1].Seconds, int64_t{40});
    window.reset();

    auto reopened = std::make_unique<TFormMain>(folder.Paths());
    reopened->Now = [&now] { return now; };
    reopened->show();
    QVERIFY(reopened->OpenFile(lah.string()));
    QVERIFY(reopened->FileSaved);
    QCOMPARE(reopened->TaskFrames.size(), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        TTaskSession& s = *reopened->TaskFrames[i]->Session;
        QVERIFY(s.Record() == seen[i].Record);
        QCOMPARE(s.Solved(), seen[i].Solved);
        QCOMPARE(s.StartTime(), seen[i].Start);
        QCOMPARE(s.SolvedTime(), seen[i].SolvedAt);
        QCOMPARE(s.SecondsSpent(), seen[i].Seconds);
        QCOMPARE(s.TopStep(), seen[i].Top);
        QVERIFY(!s.IsActive());
    }
    QCOMPARE(reopened->TaskFrames[0]->Session->Step(1).ExpressionText, std::string("5x"));
    QCOMPARE(reopened->TaskFrames[0]->Session->Step(1).RuleCode, 5);
    QCOMPARE(reopened->UserErrorList.size(), size_t{1});
    QCOMPARE(reopened->UserHelpList.size(), size_t{1});
    QCOMPARE(reopened->UserHelpList[0]->GetKind(), 6);
    QCOMPARE(Panel(*reopened, 0), std::string("mari.lah"));
    QCOMPARE(Panel(*reopened, 1), std::string("kodutoo.yls"));
    QCOMPARE(Panel(*reopened, 4), std::string("Mari Maasikas"));
    QCOMPARE(Panel(*reopened, 2), MSG[300] + " -/1");
    QCOMPARE(Panel(*reopened, 3), MSG[339] + " -/1");
    reopened->UlesanneActivate(0);
    test::Screenshot(*reopened, "student_main_reopened");
    QVERIFY(reopened->close());  // nothing unsaved: no question
    SetMessageService(nullptr);
}

void StudentMainWindowQtTest::OpenDialogFilterAndUnknownKinds()
{
    test::ProgramFolder folder("student_open");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    std::string filter;
    window.ChooseOpenFile = [&filter](const std::string&, const std::string& f) {
        filter = f;
        return std::string("/nowhere/tasks.DOC");
    };
    window.MnAva1Click();
    QCOMPARE(QString::fromStdString(filter),
             QString::fromUtf8("Ülesannete failid (*.yls)|*.yls|Teksti failid (*.txt)|*.txt|"
                               "Lahenduste failid (*.lah)|*.lah"));
    QCOMPARE(messages->Shown.back().Text, MSG[32]);
    // A task file that cannot be read, and a plain list whose mode the learner chooses.
    QVERIFY(!window.OpenFile((folder.Home() / "missing.YLS").string()));
    QCOMPARE(messages->Shown.back().Text, MSG[34]);
    const fs::path txt = folder.Home() / "list.txt";
    std::ofstream(txt, std::ios::binary) << "Koonda\r\n5\r\n\r\n2x+3x\r\nrest\r\n";
    QVERIFY(window.OpenFile(txt.string()));
    QCOMPARE(window.TaskFrames.size(), size_t{1});
    QVERIFY(window.ModeChoiceVisible);
    window.NewFile();
    QVERIFY(!window.ModeChoiceVisible);
    QVERIFY(window.TaskFrames.empty());
    SetMessageService(nullptr);
}

// A task file is still refused whole, but the message names the task (and
// the line) that could not be read, or the task the check refuses and then
// the check's own reason.
void StudentMainWindowQtTest::ARefusedTaskFileNamesThePlace()
{
    test::ProgramFolder folder("student_yls_place");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    const std::string block = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n\r\n";
    const auto task = [](const std::string& expression) {
        return "2\r\n11\r\nLahenda\r\n0\r\n" + expression + "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
    };
    std::string tooLong = "3(x+2)-5(2x-1)+{x/4}";
    while (tooLong.size() < 12000)
        tooLong += "+3(x+2)-5(2x-1)+{x/4}";
    const struct {
        const char* name;
        std::string text;
        std::string message;  // the whole message, or its start when it ends with the type's own text
    } cases[] = {
        {"notequation", block + task("2x+3=5") + task("2x+3"), "\n" + MSG[139] + " 2: Lahenda\n" + MSG[248] + " "},
        {"badsign", block + task("3x+*2=5"), "\n" + MSG[139] + " 1: Lahenda\n" + MSG[247]},
        {"exponent", block + task("x^{1,5}=2"), "\n" + MSG[139] + " 1: Lahenda\n" + MSG[373]},
        {"zero", block + task("{x/0}=2"), "\n" + MSG[139] + " 1: Lahenda\n" + MSG[70]},
        {"toolong", block + task(tooLong + "=7"),
         "\n" + MSG[139] + " 1: Lahenda\n" + AddedMsg(TAddedMsg::TaskTooLongToOpen)},
        {"cut", block + task("2x+3=5") + "2\r\n11\r\nLahenda\r\n", "\n" + MSG[139] + " 2, rida 26"},
    };
    for (const auto& c : cases) {
        const fs::path path = folder.Home() / (std::string(c.name) + ".yls");
        std::ofstream(path, std::ios::binary) << c.text;
        QVERIFY2(!window.OpenFile(path.string()), c.name);
        const std::string& shown = messages->Shown.back().Text;
        if (c.message.ends_with(" "))
            QVERIFY2(shown.starts_with(MSG[34] + c.message) && shown.size() > MSG[34].size() + c.message.size(),
                     shown.c_str());
        else
            QCOMPARE(shown, MSG[34] + c.message);
        QVERIFY(window.TaskFrames.empty());
        QVERIFY(!window.FormProgress->isVisible());
    }
    SetMessageService(nullptr);
}

void StudentMainWindowQtTest::InstructionIndexesAreChecked()
{
    test::ProgramFolder folder("student_juhis");
    TFormMain window(folder.Paths());
    const struct {
        int32_t rule, group, mode;
        bool shown;
    } cases[] = {{5, 0, 0, true}, {54, 0, 0, false}, {-1, 0, 0, false}, {5, 4, 0, false},
                 {5, -1, 0, false}, {5, 1, 3, false}, {5, 1, -1, false}};
    for (const auto& c : cases) {
        window.SetJuhis("x");
        window.SetRuleJuhis(c.rule, c.group, c.mode);
        const std::string expected = c.shown ? JUHIS_RULE[5][0][0] : std::string();
        QCOMPARE(FromQString(window.LabelJuhis->text()), expected);
    }
}

void StudentMainWindowQtTest::ShippedSampleOpens()
{
    test::ProgramFolder folder("student_sample");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    window.resize(1100, 700);
    window.show();
    const bool opened = window.OpenFile((fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string());
    for (const auto& m : messages->Shown)
        qWarning("%s", m.Text.c_str());
    QVERIFY(opened);
    QVERIFY(messages->Shown.empty());
    QCOMPARE(window.TaskFrames.size(), size_t{5});
    window.UlesanneActivate(1);
    test::Screenshot(window, "student_main_sample");
    SetMessageService(nullptr);
}

// The task list at its first width, at the narrowest the splitter allows
// and wider than the texts: every text is whole within the list's width, and
// the list scrolls sideways only where a formula is wider than the list.
void StudentMainWindowQtTest::TaskListTextsWrapInThePanel()
{
    test::ProgramFolder folder("student_list_wrap");
    InstallAnswering();
    TFormMain window(folder.Paths());
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OpenFile((fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string()));
    QWidget* list = window.ScrollBoxYlesanded->viewport();
    const QScrollBar* sideways = window.ScrollBoxYlesanded->horizontalScrollBar();
    for (const int panel : {0, 150, 600}) {
        if (panel > 0)
            window.Splitter1->setSizes({panel, window.Splitter1->width() - panel});
        QApplication::processEvents();
        int widestFormula = 0;
        for (const auto& task : window.TaskFrames) {
            const QLabel* text = task->Frame->LabelTekst();
            const int right = text->mapTo(list, QPoint(text->width(), 0)).x();
            QVERIFY2(right <= list->width(), qPrintable(QString("%1 at %2").arg(text->text()).arg(panel)));
            QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(text->text()));
            const QWidget* formula = task->Frame->ExpressionFrame();
            widestFormula = std::max(widestFormula, formula->mapTo(list, QPoint(formula->width(), 0)).x());
        }
        QTRY_COMPARE(sideways->isVisible(), widestFormula + 10 > list->width());
        if (panel == 0) {
            QVERIFY(!sideways->isVisible());
            test::Screenshot(window, "student_list_wrap");
        }
    }
    SetMessageService(nullptr);
}

// Plain lists opened from the menu as a learner would: blanks around the type
// are no fault; a list that is refused says which task could not be read, and
// one without a whole task is refused like any other; a task the check
// refuses is named with the check's own reason after its place.
void StudentMainWindowQtTest::PlainListsThatCannotBeReadSayWhere()
{
    test::ProgramFolder folder("student_plain_faults");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    const fs::path txt = folder.Home() / "list.txt";
    window.ChooseOpenFile = [&txt](const std::string&, const std::string&) { return txt.string(); };
    const std::string good = "Koonda\r\n5 \r\n\r\n2x+3x\r\nKoonda veel\r\n 5\r\n\r\n4a-a\r\n";
    const std::string readFault = MSG[34];
    const std::string task = MSG[139];
    const struct {
        std::string bytes;
        std::string message;  // empty: the list opens; ending with a blank: the start of the message
    } cases[] = {
        {good, ""},
        {good + "Lahenda v\xF5rrand\r\n5\r\n\r\n2x+\r\n",
         readFault + "\n" + task + " 3: Lahenda võrrand\n" + MSG[247]},
        {"", readFault},
        {"Koonda\r\n5\r\n\r\n", readFault + "\n" + task + " 1: Koonda"},
        {good + "Lahenda\r\n11\r\n\r\n2x+3\r\n", readFault + "\n" + task + " 3: Lahenda\n" + MSG[248] + " "},
        {good + "Lahenda\r\n11\r\n\r\n" + TooLongToCheck() + "\r\n",
         readFault + "\n" + task + " 3: Lahenda\n" + AddedMsg(TAddedMsg::TaskTooLongToOpen)},
        // A line fault of the list is found before any task is checked, and
        // told with its line and what is wrong with it (once the task alone).
        {"Lahenda\r\n11\r\n\r\n2x+3\r\nKoonda\r\n99\r\n\r\n2x\r\n",
         readFault + "\n" + task + " 2, rida 6: Koonda\n" + AddedMsg(TAddedMsg::ListTypeLine)},
        {"Arvuta\r\n36\r\nw=?3?\r\n-4w^{3}+1-5w\r\n",
         readFault + "\n" + task + " 1, rida 3: Arvuta\n" + AddedMsg(TAddedMsg::ListParameterMark)},
    };
    for (const auto& c : cases) {
        std::ofstream(txt, std::ios::binary | std::ios::trunc) << c.bytes;
        messages->Shown.clear();
        window.MnAva1Click();
        if (c.message.empty()) {
            QVERIFY(messages->Shown.empty());
            QCOMPARE(window.TaskFrames.size(), size_t{2});
            continue;
        }
        QCOMPARE(messages->Shown.size(), size_t{1});
        const std::string& shown = messages->Shown.back().Text;
        if (c.message.ends_with(" "))
            QVERIFY2(shown.starts_with(c.message) && shown.size() > c.message.size(), shown.c_str());
        else
            QCOMPARE(QString::fromStdString(shown), QString::fromStdString(c.message));
        QVERIFY(window.TaskFrames.empty());
        QVERIFY(!window.FormProgress->isVisible());
    }
    SetMessageService(nullptr);
}

// A solution file whose task cannot be built is refused with its message,
// the task's place and the check's reason; the window is left empty.
void StudentMainWindowQtTest::ARefusedSolutionFileNamesTheTask()
{
    test::ProgramFolder folder("student_lah_refused");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    TSolutionFile work;
    work.Tasks.resize(2);
    work.Tasks[0].Record = Stored(5, "Koonda", "2x+3x");
    work.Tasks[1].Record = Stored(11, "Lahenda", "2x+3");
    const fs::path path = folder.Home() / "too.lah";
    WriteSolutionFile(path, work);
    QVERIFY(!window.OpenFile(path.string()));
    const std::string start = MSG[304] + "\n" + MSG[139] + " 2: Lahenda\n" + MSG[248] + " ";
    const std::string& shown = messages->Shown.back().Text;
    QVERIFY2(shown.starts_with(start) && shown.size() > start.size(), shown.c_str());
    QVERIFY(window.TaskFrames.empty());
    QVERIFY(!window.FormProgress->isVisible());
    SetMessageService(nullptr);
}

// At the window's smallest size the error and help counts stay whole in the
// status bar; the captions give way, and show whole again in a wide window.
void StudentMainWindowQtTest::NarrowWindowKeepsTheCounts()
{
    test::ProgramFolder folder("student_narrow");
    TFormMain window(folder.Paths());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const int width : {window.minimumWidth(), 1300}) {
        window.resize(width, window.minimumHeight());
        QApplication::processEvents();
        for (const size_t panel : {size_t{2}, size_t{3}}) {
            const QLabel& label = *window.StatusPanels[panel];
            const std::string whole = MSG[panel == 2 ? 300 : 339] + " -/0";
            QCOMPARE(FromQString(label.text()), whole);
            const QString shown = QString::fromStdString(window.ShownStatusText(panel));
            QVERIFY2(shown.endsWith(" -/0"), qPrintable(shown));
            QVERIFY2(label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width(), qPrintable(shown));
            QVERIFY(label.visibleRegion().boundingRect().width() >= label.width());
            if (width > 1000)
                QCOMPARE(FromQString(shown), whole);
        }
    }
    window.resize(window.minimumWidth(), window.minimumHeight());
    QApplication::processEvents();
    test::Screenshot(window, "student_main_narrow");
}


// While a long task is checked the window keeps repainting and the progress
// window is shown with its bar moving; it is gone when the file is refused.
// The same for a task file and a plain list.
void StudentMainWindowQtTest::ALongOpenShowsItsProgressMoving()
{
    test::ProgramFolder folder("student_progress");
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    window.show();
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.push_back(Stored(11, "Lahenda", TooLongToCheck()));
    const fs::path yls = folder.Home() / "pikk.yls";
    WriteTaskFile(yls, file);
    const fs::path txt = folder.Home() / "pikk.txt";
    std::ofstream(txt, std::ios::binary) << "Koonda\r\n5\r\n\r\n2x+3x\r\nLahenda\r\n11\r\n\r\n"
                                         << TooLongToCheck() << "\r\n";

    for (const fs::path& path : {yls, txt}) {
        std::vector<int> values;
        int paints = 0;
        QTimer sampler;
        sampler.setInterval(20);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (window.FormProgress->isVisible())
                values.push_back(window.FormProgress->ProgressBar1->value());
            window.update();
        });
        struct PaintCounter : QObject {
            int* Paints;
            const QTimer* Sampler;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && Sampler->isActive())
                    ++*Paints;
                return false;
            }
        } counter;
        counter.Paints = &paints;
        counter.Sampler = &sampler;
        window.installEventFilter(&counter);
        sampler.start();
        QVERIFY(!window.OpenFile(path.string()));
        sampler.stop();
        window.removeEventFilter(&counter);
        const std::string name = path.filename().string();
        QVERIFY2(messages->Shown.back().Text.ends_with(AddedMsg(TAddedMsg::TaskTooLongToOpen)), name.c_str());
        QVERIFY2(values.size() >= 3, (name + " " + std::to_string(values.size())).c_str());
        QVERIFY2(std::is_sorted(values.begin(), values.end()), name.c_str());
        QVERIFY2(std::set<int>(values.begin(), values.end()).size() >= 3, name.c_str());
        QVERIFY2(paints >= 3, name.c_str());
        QVERIFY(!window.FormProgress->isVisible());
        QVERIFY(window.TaskFrames.empty());
    }
    SetMessageService(nullptr);
}

// The window system's close while a file opens waits for the opening: a file
// that opens is opened and the window then closes; a refused file's message
// is answered first. The close may be sent to the progress window (the
// window manager gives it the keys, so Alt+F4 goes there): it closes the
// program all the same. (Nothing is unsaved during an opening: the work was
// offered for saving before, and an opening starts a new one.) The message
// boxes open as real boxes answered by a click, so that a box under the
// progress window would hang the test (the watchdog ends it). The opening's
// builder waits for the close to come in, and the close is sent once the
// work has come there: at once, or once the progress window is on the
// screen as well (framed by the window manager, where there is one); so it
// is sent during the work on any machine.
void StudentMainWindowQtTest::ACloseDuringAnOpeningWaitsForIt()
{
    if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
        QVERIFY(test::WindowManagerCloses());
    test::ProgramFolder folder("student_close");
    TTaskFile opens;
    opens.Block.PasswordOff = 1;
    opens.Tasks.push_back(Stored(11, "Lahenda", "2x+3=5"));
    opens.Tasks.push_back(Stored(11, "Lahenda", "3x-1=8"));
    const fs::path good = folder.Home() / "opens.yls";
    WriteTaskFile(good, opens);
    const fs::path refused = folder.Home() / "refused.txt";
    std::ofstream(refused, std::ios::binary) << "Lahenda\r\n11\r\n\r\n2x+3=5\r\n";

    struct Case {
        const char* name;
        bool onScreen;  // sent once the progress window is on the screen
        const fs::path* file;
        test::TCloseBy by;
        bool toProgress;  // the close is sent to the progress window
    };
    const Case cases[] = {
        {"at once, opens", false, &good, test::TCloseBy::PostedEvent, false},
        {"progress window shown, opens", true, &good, test::TCloseBy::WindowClose, false},
        {"at once, refused", false, &refused, test::TCloseBy::WindowClose, false},
        {"progress window shown, refused", true, &refused, test::TCloseBy::PostedEvent, false},
        {"to the progress window, opens", true, &good, test::TCloseBy::PostedEvent, true},
        {"to the progress window, refused", true, &refused, test::TCloseBy::PostedEvent, true},
    };
    for (const Case& c : cases) {
        auto service = std::make_unique<test::TClickingMessageService>();
        test::TClickingMessageService* messages = service.get();
        SetMessageService(std::move(service));
        TFormMain window(folder.Paths());
        const bool refuses = c.file == &refused;
        test::TCloseGate gate;
        window.Opening.CreateProblem = [refuses, &gate](int32_t type, std::unique_ptr<TAvaldis> expression,
                                                        TTStrings parameters) {
            gate.WaitFor(1);
            if (refuses)
                throw std::runtime_error("refused");
            return CreateProblemByType(type, std::move(expression), std::move(parameters));
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget& closed = c.toProgress ? static_cast<QWidget&>(*window.FormProgress) : window;
        const test::TEventWatch closeWatch(closed, QEvent::Close, [&gate] { ++gate.Seen; });
        bool sentDuringWork = false;
        const test::TCloseSender sender(
            1, [&](int) { return gate.Reached.load() && (!c.onScreen || test::OnScreen(*window.FormProgress)); },
            [&](int) {
                sentDuringWork = TFormProgress::WorkRunning();
                test::SendWindowSystemClose(closed, c.by);
            });
        bool closedDuringWork = true;
        int tasksWhenClosed = -1;
        std::size_t messagesWhenClosed = 0;
        int boxesOpenWhenClosed = -1;
        const test::TWatchdog watchdog(8000);
        bool opened = false;
        {
            const test::TEventWatch hideWatch(window, QEvent::Hide, [&] {
                closedDuringWork = TFormProgress::WorkRunning();
                tasksWhenClosed = static_cast<int>(window.TaskFrames.size());
                messagesWhenClosed = messages->Shown.size();
                boxesOpenWhenClosed = messages->OpenBoxes;
            });
            opened = window.OpenFile(c.file->string());
            test::RunLoopUntil([&] { return !window.isVisible() || watchdog.Fired; }, 8000);
        }
        QVERIFY2(!watchdog.Fired, c.name);
        QCOMPARE(sender.Sent, 1);
        QVERIFY2(sentDuringWork, c.name);
        QVERIFY2(!window.FormProgress->isVisible(), c.name);
        QCOMPARE(opened, !refuses);
        QVERIFY2(messages->Questions.empty(), c.name);
        QVERIFY2(!window.isVisible(), c.name);
        QVERIFY2(!closedDuringWork, c.name);
        // Closed with the tasks opened, or after the refusal was answered.
        QCOMPARE(tasksWhenClosed, opened ? 2 : 0);
        QCOMPARE(messagesWhenClosed, std::size_t(opened ? 0 : 1));
        QCOMPARE(boxesOpenWhenClosed, 0);
        SetMessageService(nullptr);
    }
}

// The window system's close of the progress window (Alt+F4 goes there: the
// window manager gives it the keys) right as its work ends is the person's
// close of the program, whenever it comes in: sent while the opening checks
// its last task, as the window goes (the close then reaches the hidden
// window) or once it has gone. An opening leaves nothing unsaved: the
// program closes, its tasks opened, without a question. A task solved to the
// end is unsaved work: the question comes once the work has ended, and its
// "Ei" closes the program. The work waits for the progress window to be on
// the screen, so that the close goes to a window the window manager framed.
void StudentMainWindowQtTest::AProgressWindowClosedAsItsWorkEndsClosesTheProgram()
{
    if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
        QVERIFY(test::WindowManagerCloses());
    test::ProgramFolder folder("student_close_at_end");
    TTaskFile file;
    file.Block.PasswordOff = 1;
    for (int i = 0; i < 3; ++i)
        file.Tasks.push_back(Stored(5, "Koonda", "2x+3y-x+4y-2x"));
    const fs::path path = folder.Home() / "kolm.yls";
    WriteTaskFile(path, file);

    enum class TWhen { LastTask, Going, Gone };
    struct Case {
        const char* name;
        TWhen when;
        bool solving;  // the work is the first task solved to the end, not the opening
    };
    const Case cases[] = {
        {"opening, its last task", TWhen::LastTask, false},
        {"opening, the window going", TWhen::Going, false},
        {"opening, the window gone", TWhen::Gone, false},
        {"solving, the window going", TWhen::Going, true},
    };
    for (const Case& c : cases) {
        auto service = std::make_unique<test::TClickingMessageService>();
        test::TClickingMessageService* messages = service.get();
        messages->Answers = {TModalResult::No};
        SetMessageService(std::move(service));
        TFormMain window(folder.Paths());
        window.resize(1024, 768);
        TFormProgress& progress = *window.FormProgress;
        bool armed = false;
        bool sent = false;
        bool sentDuringWork = false;
        const auto send = [&] {
            sent = true;
            sentDuringWork = TFormProgress::WorkRunning();
            test::SendWindowSystemClose(progress, test::TCloseBy::PostedEvent);
        };
        // The work asks for the close and waits until the windows' thread
        // has sent it; the two meet through atomics only, so that nothing
        // passes between the threads unseen by a checker of the threads.
        std::atomic<bool> sendAsked{false};
        std::atomic<bool> sentFromWork{false};
        QTimer sendPoll;
        QObject::connect(&sendPoll, &QTimer::timeout, [&] {
            if (sendAsked.exchange(false)) {
                send();
                sentFromWork = true;
            }
        });
        sendPoll.start(10);
        std::atomic<int> built{0};
        std::optional<test::TOnScreenGate> onScreen;
        if (c.solving) {
            window.Opening = SlowProblemOpening();
        } else {
            window.Opening.CreateProblem = [&](int32_t type, std::unique_ptr<TAvaldis> expression,
                                               TTStrings parameters) {
                onScreen->Wait();
                if (c.when == TWhen::LastTask && ++built == 3) {
                    sendAsked = true;
                    for (int waited = 0; waited < 5000 && !sentFromWork.load(); waited += 10)
                        QThread::msleep(10);
                }
                return CreateProblemByType(type, std::move(expression), std::move(parameters));
            };
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const test::TEventWatch going(progress, QEvent::Hide, [&] {
            if (armed && c.when == TWhen::Going && !sent)
                send();
        });
        bool closedDuringWork = true;
        int tasksWhenClosed = -1;
        const test::TWatchdog watchdog(15000);
        {
            const test::TEventWatch hideWatch(window, QEvent::Hide, [&] {
                closedDuringWork = TFormProgress::WorkRunning();
                tasksWhenClosed = static_cast<int>(window.TaskFrames.size());
            });
            onScreen.emplace(progress);
            armed = !c.solving;
            QVERIFY2(window.OpenFile(path.string()), c.name);
            if (c.solving) {
                QTest::mouseClick(window.TaskFrames[0]->Frame->LabelTekst(), Qt::LeftButton);
                QCOMPARE(window.FindActivatedUlesanne(), 0);
                armed = true;
                gSlowRules = true;
                QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
                gSlowRules = false;
            }
            QVERIFY2(!progress.isVisible(), c.name);
            if (c.when == TWhen::Gone)
                send();
            test::RunLoopUntil([&] { return !window.isVisible() || watchdog.Fired; }, 8000);
        }
        QVERIFY2(!watchdog.Fired, c.name);
        QVERIFY2(sent, c.name);
        QCOMPARE(sentDuringWork, c.when == TWhen::LastTask);
        QVERIFY2(!window.isVisible(), c.name);
        QVERIFY2(!closedDuringWork, c.name);
        QCOMPARE(tasksWhenClosed, 3);
        if (c.solving) {
            QCOMPARE(messages->Questions.size(), std::size_t(1));
            QVERIFY2(!messages->Questions[0].DuringWork, c.name);
            QVERIFY2(window.TaskFrames[0]->Session->Solved(), c.name);
        } else {
            QVERIFY2(messages->Questions.empty(), c.name);
        }
        SetMessageService(nullptr);
    }
}

// The program started as its main function starts it, with a file named on
// the command line, and its event loop run: the window system's close of
// the window, or of the progress window, sent as the progress window goes
// at the end of the opening (the window manager gives the keys back to the
// window then, so Alt+F4 goes there) ends the program, the tasks opened.
// The program's own loop ends only when it runs as the window closes: a
// loop that does not end within the test's time is a program left running
// without a window.
void StudentMainWindowQtTest::ACloseAsTheNamedFileOpensEndsTheProgram()
{
    if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
        QVERIFY(test::WindowManagerCloses());
    test::ProgramFolder folder("student_start_close");
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.push_back(Stored(5, "Koonda", "2x+3y-x+4y-2x"));
    file.Tasks.push_back(Stored(11, "Lahenda", "2x+3=5"));
    const fs::path path = folder.Home() / "kaks.yls";
    WriteTaskFile(path, file);

    for (const bool toProgress : {false, true}) {
        const char* name = toProgress ? "the progress window" : "the window";
        TAnsweringMessageService* messages = InstallAnswering();
        TFormMain window(folder.Paths());
        window.resize(1024, 768);
        TFormProgress& progress = *window.FormProgress;
        // The opening's work goes on once the progress window is on the
        // screen, so that the close goes to a window a person could close.
        std::optional<test::TOnScreenGate> onScreen;
        onScreen.emplace(progress);
        window.Opening.CreateProblem = [&onScreen](int32_t type, std::unique_ptr<TAvaldis> expression,
                                                   TTStrings parameters) {
            onScreen->Wait();
            return CreateProblemByType(type, std::move(expression), std::move(parameters));
        };
        bool sent = false;
        bool sentDuringWork = true;
        const test::TEventWatch going(progress, QEvent::Hide, [&] {
            if (sent)
                return;
            sent = true;
            sentDuringWork = TFormProgress::WorkRunning();
            test::SendWindowSystemClose(toProgress ? static_cast<QWidget&>(progress) : window,
                                        test::TCloseBy::PostedEvent);
        });
        bool closedDuringWork = true;
        int tasksWhenClosed = -1;
        const test::TEventWatch hideWatch(window, QEvent::Hide, [&] {
            closedDuringWork = TFormProgress::WorkRunning();
            tasksWhenClosed = static_cast<int>(window.TaskFrames.size());
        });
        // The test's end if the program keeps running.
        QTimer hung;
        hung.setSingleShot(true);
        QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        hung.start(15000);
        StartStudentProgram(window, {QStringLiteral("Kolvik"), ToQString(path.string())});
        const int ended = QApplication::exec();
        hung.stop();
        QVERIFY2(sent, name);
        QVERIFY2(!sentDuringWork, name);
        QVERIFY2(ended == 0, name);
        QVERIFY2(!window.isVisible(), name);
        QVERIFY2(!closedDuringWork, name);
        QCOMPARE(tasksWhenClosed, 2);
        QVERIFY2(messages->Shown.empty(), name);
        SetMessageService(nullptr);
    }
}

// The fields of a solved task that the solution file keeps, step by step,
// for comparing two solvings of it.
std::vector<std::string> StepFields(const TTaskSession& session)
{
    std::vector<std::string> fields;
    for (int32_t i = 0; i <= session.TopStep(); ++i) {
        const TSolutionStep& step = session.Step(i);
        std::string marks;
        for (const TSelection& mark : step.StepMarks)
            marks += std::to_string(mark.Start) + "-" + std::to_string(mark.End) + ",";
        std::string codes;
        for (const auto code : step.StepBoxCodes)
            codes += std::to_string(static_cast<int>(code)) + ",";
        fields.push_back(std::to_string(step.RuleCode) + "|" + std::to_string(step.StepState) + "|" +
                         std::to_string(step.StepInputMode) + "|" + std::to_string(step.EditMode) + "|" +
                         step.InfoText() + "|" + step.StartSign + "|" + step.EndSign + "|" + step.ParamText + "|" +
                         marks + "|" + codes + "|" + step.ExpressionText);
    }
    return fields;
}

// "Lahenda lõpuni" is a work on the opening thread: the window repaints
// while it runs and the progress window shows after half a second; then the
// task's steps, its solved state and clock and the counted help are those
// of the session solving the task by itself, without windows (also for the
// tasks after it, solved quickly). The window system's close asked for
// meanwhile waits for the work, and its question about the unsaved work
// comes after.
void StudentMainWindowQtTest::SolvingToTheEndIsAWorkTheWindowRepaintsThrough()
{
    test::ProgramFolder folder("student_to_end");
    const fs::path list = folder.Home() / "koonda.txt";
    const std::vector<TTaskRecord> tasks = {Stored(5, "Koonda", "2x+3y-x+4y-2x"),
                                            Stored(11, "Lahenda", "{x/2}+{x/3}-{x/4}=2(x-1)+{1/6}"),
                                            Stored(24, "Arvuta", "1+2^{2}-3*4")};
    {
        std::ofstream out(list, std::ios::binary);
        for (const TTaskRecord& task : tasks)
            out << task.TaskText << "\r\n" << task.ProblemType << "\r\n\r\n" << task.InitialExpression << "\r\n";
    }
    const int64_t pressed = 3'900'000'000;

    for (const bool closing : {false, true}) {
        auto service = std::make_unique<test::TClickingMessageService>();
        test::TClickingMessageService* messages = service.get();
        messages->Answers = {TModalResult::No};
        SetMessageService(std::move(service));
        int64_t now = pressed;
        TFormMain window(folder.Paths());
        window.Now = [&now] { return now; };
        window.Opening = SlowProblemOpening();
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.OpenFile(list.string()));
        QCOMPARE(window.TaskFrames.size(), tasks.size());
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QCOMPARE(window.FindActivatedUlesanne(), 0);

        int paints = 0;
        bool progressShown = false;
        bool sentDuringWork = false;
        QTimer sampler;
        sampler.setInterval(20);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (TFormProgress::WorkRunning()) {
                progressShown = progressShown || window.FormProgress->isVisible();
                now = pressed + 100;  // the clock goes on while the work runs
                window.update();
            }
        });
        struct PaintCounter : QObject {
            int* Paints = nullptr;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && TFormProgress::WorkRunning())
                    ++*Paints;
                return false;
            }
        } counter;
        counter.Paints = &paints;
        window.installEventFilter(&counter);
        if (closing) {
            QTimer::singleShot(700, &window, [&] {
                sentDuringWork = TFormProgress::WorkRunning();
                test::SendWindowSystemClose(window, test::TCloseBy::PostedEvent);
            });
        }
        bool closedDuringWork = false;
        const test::TWatchdog watchdog(15000);
        {
            const test::TEventWatch hideWatch(window, QEvent::Hide,
                                              [&] { closedDuringWork = TFormProgress::WorkRunning(); });
            gSlowRules = true;
            sampler.start();
            QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
            sampler.stop();
            gSlowRules = false;
            if (closing)
                test::RunLoopUntil([&] { return !window.isVisible() || watchdog.Fired; }, 8000);
        }
        window.removeEventFilter(&counter);
        QVERIFY(!watchdog.Fired);
        QVERIFY(progressShown);
        QVERIFY2(paints >= 5, std::to_string(paints).c_str());
        QVERIFY(!window.FormProgress->isVisible());
        if (closing) {
            QVERIFY(sentDuringWork);
            QVERIFY(!closedDuringWork);
            QVERIFY(!window.isVisible());
            // The unsaved work was offered for saving once the work had ended.
            QCOMPARE(messages->Questions.size(), size_t{1});
            QVERIFY(!messages->Questions[0].DuringWork);
        } else {
            QVERIFY(window.isVisible());
            QVERIFY(messages->Questions.empty());
            // The bar stood where the work's last report put it: near full.
            const int bar = window.FormProgress->ProgressBar1->value();
            QVERIFY2(bar >= 900 && bar < 1000, std::to_string(bar).c_str());
            QApplication::processEvents();
            TFrameAvaldis* answer = frame.StepEditor(frame.Session().TopStep());
            QVERIFY(answer != nullptr && answer->isVisible());
            test::Screenshot(window, "student_solved_to_end");
            for (size_t i = 1; i < tasks.size(); ++i) {
                now = pressed;
                QTest::mouseClick(window.TaskFrames[i]->Frame->LabelTekst(), Qt::LeftButton);
                QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
            }
        }

        const size_t solvedTasks = closing ? 1 : tasks.size();
        QCOMPARE(window.UserHelpList.size(), solvedTasks);
        for (size_t i = 0; i < solvedTasks; ++i) {
            test::TSessionRig alone(CreateProblemByType(tasks[i].ProblemType, ParseAvaldis(tasks[i].InitialExpression), {}),
                                    tasks[i].InitialExpression, tasks[i].ProblemType);
            alone.S().SetNow(pressed);
            alone.S().SolveToEnd(0);
            const TTaskSession& session = *window.TaskFrames[i]->Session;
            const std::string name = tasks[i].InitialExpression;
            QVERIFY2(session.Solved() && alone.S().Solved(), name.c_str());
            QCOMPARE(session.SolvedTime(), alone.S().SolvedTime());
            QCOMPARE(StepFields(session), StepFields(alone.S()));
            QCOMPARE(alone.Records.Kinds, std::vector<std::string>{"help 6"});
        }
        SetMessageService(nullptr);
    }
}

void StudentMainWindowQtTest::ResizingDuringSolvingToTheEndLeavesTheSessionToTheWork()
{
    test::ProgramFolder folder("student_resize_to_end");
    const fs::path list = folder.Home() / "koonda.txt";
    {
        std::ofstream out(list, std::ios::binary);
        out << "Koonda\r\n5\r\n\r\n2x+3y-x+4y-2x\r\n";
    }
    InstallAnswering();
    TFormMain window(folder.Paths());
    window.Opening = SlowProblemOpening();
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OpenFile(list.string()));
    TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
    QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
    QCOMPARE(window.FindActivatedUlesanne(), 0);

    // While the work runs the window is resized again and again, which lays
    // out the rule panel (its buttons, their tab order) and the solution
    // box. (The clock's tick during the work is a test of its own.)
    int panelResizes = 0;
    bool heldThroughout = true;
    QTimer resizer;
    resizer.setInterval(50);
    QObject::connect(&resizer, &QTimer::timeout, [&] {
        if (!TFormProgress::WorkRunning())
            return;
        heldThroughout = heldThroughout && frame.Session().HeldByWork();
        window.resize(1024, window.height() == 768 ? 640 : 768);
    });
    const test::TEventWatch panelWatch(*window.FrameTegevused->ScrollBoxTegevused()->viewport(), QEvent::Resize,
                                       [&] { panelResizes += TFormProgress::WorkRunning() ? 1 : 0; });
    const uint64_t breaches = TWorkHold::Breaches();
    gSlowRules = true;
    resizer.start();
    QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
    resizer.stop();
    gSlowRules = false;

    QVERIFY2(panelResizes >= 2, std::to_string(panelResizes).c_str());
    QVERIFY(heldThroughout);
    QVERIFY(!frame.Session().HeldByWork());
    // Nothing of the window read or wrote the session while the work held it.
    QCOMPARE(TWorkHold::Breaches(), breaches);
    QVERIFY(frame.Session().Solved());
    // Taken in after the work: the newest step is shown.
    QApplication::processEvents();
    TFrameAvaldis* answer = frame.StepEditor(frame.Session().TopStep());
    QVERIFY(answer != nullptr && answer->isVisible());
    SetMessageService(nullptr);
}

// The window's clock ticks while "Lahenda lõpuni" holds the task's session:
// the tick leaves the held session to the work. The work stops at its first choice of a rule until the clock's timer
// has gone off on the windows' thread.
void StudentMainWindowQtTest::TheClockLeavesATaskSolvedToTheEndToTheWork()
{
    test::ProgramFolder folder("student_clock_to_end");
    const fs::path list = folder.Home() / "koonda.txt";
    std::ofstream(list, std::ios::binary) << "Koonda\r\n5\r\n\r\n2x+3y-x+4y-2x\r\nKoonda\r\n5\r\n\r\n4a-a\r\n";
    InstallAnswering();
    TFormMain window(folder.Paths());
    window.Opening = SlowProblemOpening();
    window.show();
    QVERIFY(window.OpenFile(list.string()));
    TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
    QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
    QCOMPARE(window.FindActivatedUlesanne(), 0);
    // The window's clock: its one timer of a second.
    QTimer* clock = nullptr;
    for (QTimer* timer : window.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->interval() == 1000)
            clock = clock == nullptr ? timer : nullptr;
    QVERIFY2(clock != nullptr && clock->isActive(), "the window has one timer of a second, running");

    bool heldAtTick = false;
    uint64_t breachesOfTick = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!gRuleGate.Asked.exchange(false))
            return;
        heldAtTick = frame.Session().HeldByWork();
        const uint64_t before = TWorkHold::Breaches();
        QTimerEvent tick(clock->timerId());
        QCoreApplication::sendEvent(clock, &tick);
        breachesOfTick = TWorkHold::Breaches() - before;
        gRuleGate.Acted = true;
    });
    gRuleGate.Acted = false;
    gRuleGate.Armed = true;
    poll.start();
    QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
    poll.stop();
    const bool acted = gRuleGate.Acted.exchange(false);
    gRuleGate.Armed = false;

    QVERIFY(acted);
    QVERIFY(heldAtTick);
    QCOMPARE(breachesOfTick, uint64_t{0});
    QVERIFY(frame.Session().Solved());
    SetMessageService(nullptr);
}

// The window system's close of the main window while a rule's parameter
// window is shown over it (rule 33 on -2,6t=-9), as a person closes it by
// its title bar: the rule's window closes as its own close does (the step
// ends), then the main window asks its one question about the unsaved work,
// whose "Ei" closes the program. Where there is a window manager the close
// is its own, which the toolkit drops for a window under a modal one.
void StudentMainWindowQtTest::ACloseUnderARulesWindowClosesItThenAsks()
{
    if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
        QVERIFY(test::WindowManagerCloses());
    test::ProgramFolder folder("student_close_under_rule");
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.push_back(Stored(10, "Lahenda", "-2,6t=-9"));
    const fs::path path = folder.Home() / "pooled.yls";
    WriteTaskFile(path, file);
    auto service = std::make_unique<test::TClickingMessageService>();
    test::TClickingMessageService* messages = service.get();
    messages->Answers = {TModalResult::No};
    SetMessageService(std::move(service));
    InstallParamWindowCreator();

    TFormMain window(folder.Paths());
    window.resize(1024, 768);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(path.string()));
    TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
    QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
    // "Korrutan/jagan pooli", the equation marked by the mark help; the
    // marking's confirmation shows the rule's window.
    QTest::mouseClick(window.FrameTegevused->RuleButton(33), Qt::LeftButton);
    TFrameAvaldis* step0 = frame.StepEditor(0);
    QVERIFY(step0 != nullptr);
    QTest::mouseClick(step0->Nupud()->Button(TFrameNupud::TCommand::Abi), Qt::LeftButton);

    const auto ruleWindow = [] { return qobject_cast<TFormParamWindow*>(QApplication::activeModalWidget()); };
    messages->State = [&ruleWindow] { return ruleWindow() != nullptr ? 1 : 0; };
    bool ruleWindowShown = false;
    const test::TCloseSender sender(
        1, [&](int) { return ruleWindow() != nullptr && test::OnScreen(*ruleWindow()); },
        [&](int) {
            ruleWindowShown = true;
            test::SendWindowSystemClose(window, test::TCloseBy::PostedEvent);
        });
    // A close that goes nowhere would leave the rule's window waiting: it
    // is closed after the time, and the test fails.
    const test::TWatchdog watchdog(8000);
    QTimer unstuck;
    QObject::connect(&unstuck, &QTimer::timeout, [&] {
        if (watchdog.Fired && ruleWindow() != nullptr)
            ruleWindow()->reject();
    });
    unstuck.start(100);
    QTest::mouseClick(step0->Nupud()->Button(TFrameNupud::TCommand::Kinnita), Qt::LeftButton);
    test::RunLoopUntil([&] { return !window.isVisible() || watchdog.Fired; }, 8000);
    QVERIFY(ruleWindowShown);
    QVERIFY(!watchdog.Fired);
    QVERIFY(ruleWindow() == nullptr);
    QCOMPARE(messages->Questions.size(), std::size_t{1});
    QCOMPARE(messages->Questions[0].State, 0);  // asked once the rule's window had closed
    QVERIFY(!window.isVisible());
    SetParamWindowCreator({});
    SetMessageService(nullptr);
}

// A task too long to solve to the end in one press: each press keeps its
// steps and says to press again, the last goes on to the answer. It is one
// solving: the help counter counts one, and its record ends where the
// solving ended.
void StudentMainWindowQtTest::ASolvingOverSeveralPressesIsOneHelp()
{
    test::ProgramFolder folder("student_two_presses");
    const fs::path list = folder.Home() / "korruta.txt";
    {
        std::ofstream out(list, std::ios::binary);
        out << "Korruta\r\n16\r\n\r\n" << test::Repeated("(a-4)(a+4)", "+(a-4)(a+4)", 520) << "\r\n";
    }
    TAnsweringMessageService* messages = InstallAnswering();
    TFormMain window(folder.Paths());
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OpenFile(list.string()));
    QTest::mouseClick(window.TaskFrames[0]->Frame->LabelTekst(), Qt::LeftButton);
    QCOMPARE(window.FindActivatedUlesanne(), 0);
    QTest::mouseClick(window.FrameTegevused->ModeRadio(InputModeStruktuurne), Qt::LeftButton);
    TTaskSession& session = *window.TaskFrames[0]->Session;

    QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
    QVERIFY(!session.Solved());
    QCOMPARE(messages->Shown.back().Text, AddedMsg(TAddedMsg::SolvingTooLong));
    QCOMPARE(window.UserHelpList.size(), size_t{1});
    QCOMPARE(Panel(window, 3), MSG[339] + " 1/1");

    // Input mode "Struktuurne" stops a press at half the check's bound: the
    // second press goes on and stops again, the third ends the solving.
    QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
    QVERIFY(!session.Solved());
    QCOMPARE(messages->Shown.back().Text, AddedMsg(TAddedMsg::SolvingTooLong));
    QCOMPARE(window.UserHelpList.size(), size_t{1});
    QCOMPARE(Panel(window, 3), MSG[339] + " 1/1");

    QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
    QVERIFY(session.Solved());
    QCOMPARE(window.UserHelpList.size(), size_t{1});
    QCOMPARE(Panel(window, 3), MSG[339] + " 1/1");
    const auto& record = dynamic_cast<const TUserAutoSolveHelp&>(*window.UserHelpList[0]);
    QCOMPARE(record.FinalExpression, session.CurrentStep().ExpressionText);
    QCOMPARE(record.StepIndex, 0);
    QVERIFY(!window.FileSaved);
    SetMessageService(nullptr);
}

KOLVIK_QTEST_MAIN(StudentMainWindowQtTest)
#include "StudentMainWindowQtTest.moc"
