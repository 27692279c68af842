// The answer windows on the offscreen platform: the layouts of the five
// problem types with their texts, the caption click, and the give-the-answer
// loop of a task frame with a wrong choice, no choice and the right one.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "WorkspaceTestSupport.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/SettingsFile.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemException.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"
#include "workspace/AnswerWindow.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/TaskFrame.h"

using namespace kolvik;

namespace {

// What the learner does each time the answer window is shown modally; the
// window's visibility when each message appears.
std::deque<std::function<void(TFormVastusWindow&)>> gAnswerSteps;
// Counts the ShowModal calls of the scripted window. The loop test sets it back to zero before its
// click and expects three, one for each answer tried.
int gModalShowings = 0;

// Runs the real window's modal loop but lets a queued step play the learner. Each showing takes
// one step from the front of gAnswerSteps, so the order in which a test pushes its steps is the
// order of the showings.
class TScriptedAnswerWindow : public TFormVastusWindow {
public:
    using TFormVastusWindow::TFormVastusWindow;
    bool ShowModal() override
    {
        ++gModalShowings;
        // The step is copied out before it is popped, and an empty queue gives an empty function,
        // since front() must not be called on an empty deque.
        auto step = gAnswerSteps.empty() ? std::function<void(TFormVastusWindow&)>() : gAnswerSteps.front();
        if (!gAnswerSteps.empty())
            gAnswerSteps.pop_front();
        // The timer is set before the base call because that call blocks. With a delay of zero it
        // fires as soon as the modal loop handles events, and `this` as its context drops it if
        // the window goes first.
        QTimer::singleShot(0, this, [this, step] {
            if (step)
                step(*this);
            // With an empty queue, or after a step that closes nothing, the window would wait for
            // input that never comes; rejecting it lets the modal loop end.
            if (isVisible())
                reject();
        });
        return TFormVastusWindow::ShowModal();
    }
};

// Type 35 as far as the answer goes: a numerical inequality answered "true"
// or "false" in its window and judged as that type judges it; every
// expression is final.
const TProblemDescriptor& TruthDescriptor()
{
    // Built once, on the first call, and kept for the whole run, so the reference handed to the
    // base class stays valid for each problem made from it. The row for type 0 must exist, as it
    // is copied without a check.
    static const TProblemDescriptor descriptor = [] {
        TProblemDescriptor row = *FindProblemDescriptor(0);
        row.Type = 35;
        // The copied row's pointers are cleared so that nothing of type 0's own rules is applied
        // to a problem of type 35.
        row.FinalCode = nullptr;
        row.CheckFinal = nullptr;
        row.Strategy = nullptr;
        return row;
    }();
    return descriptor;
}

// The answer is not in the expression but in the window: CreateAnswerWindow puts it in
// AnswerWindow, and CheckAnswer and AnswerText read the learner's choice back from there. Both
// therefore give a meaningful result only while that window exists.
class TTruthProblem : public TProblem {
public:
    explicit TTruthProblem(const std::string& task) : TProblem(TruthDescriptor(), ParseAvaldis(task), {}) {}
    void CreateAnswerWindow(const TAvaldis&) override
    {
        AnswerWindow = std::make_unique<TScriptedAnswerWindow>(AnswerLayoutOfType(35, "", ""));
    }
    bool CheckAnswer(const TAvaldis& expression) override
    {
        const auto* window = dynamic_cast<const TFormVastusWindow*>(AnswerWindow.get());
        // Tested before the comparison below, because a choice of -1 differs from both 0 and 1 and
        // would otherwise be refused as wrong (8) instead of as not given (9).
        if (window == nullptr || window->ChosenLayoutOption() < 0)
            throw EProblemException(9);
        // Option 0 is right when the inequality holds, option 1 when it does not. For 3<5 the
        // expected option is 0, so choosing 1 throws 8 and choosing 0 returns true.
        if (window->ChosenLayoutOption() != (InequalityHolds(expression) ? 0 : 1))
            throw EProblemException(8);
        return true;
    }
    std::string AnswerText(const TAvaldis&) const override
    {
        const auto* window = dynamic_cast<const TFormVastusWindow*>(AnswerWindow.get());
        return window != nullptr ? window->GetAnswerText() : std::string();
    }
};

// Records whether the answer window is on screen when each message shows.
class TWatchingService : public TAnsweringMessageService {
public:
    void ShowError(const std::string& text, int waitSeconds) override
    {
        // Noted before the base handles the message, so the value is the state at the moment of
        // the message. With no window set it counts as not visible.
        WindowShown.push_back(Window != nullptr && Window->isVisible());
        TAnsweringMessageService::ShowError(text, waitSeconds);
    }
    std::vector<bool> WindowShown;
    // Not owned. The first step of the loop test points it at the window, and the test sets it
    // back to null once the task has released that window.
    QWidget* Window = nullptr;
};

// Handles the pending events first, so that layout and painting caused by the last change are in
// the picture.
void Shot(QWidget& widget, const char* name)
{
    QApplication::processEvents();
    test::Screenshot(widget, name);
}

}  // namespace

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
// They share one settings file and one message service, so what a slot leaves in the service's
// records is seen by the slots after it.
class AnswerWindowQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        folder_ = std::make_unique<test::ProgramFolder>("answer");
        settings_ = std::make_unique<TSettingsFile>(folder_->Bin() / "kolvik.ini");
        SetActiveSettingsFile(settings_.get());
        auto service = std::make_unique<TWatchingService>();
        // The plain pointer is taken before the move gives the service away; it is valid until
        // cleanupTestCase replaces the service.
        service_ = service.get();
        SetMessageService(std::move(service));
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        // The active settings are only a pointer to what settings_ owns, so they are unset before
        // the fixture's members are destroyed.
        SetActiveSettingsFile(nullptr);
    }

    // Each type's window: question, formula, captions and what a choice gives.
    void layoutsOfTheFiveTypes()
    {
        const struct {
            int32_t type;
            const char* name;
            int32_t question;
            std::string formula;
            bool formulaChoice;
            std::vector<int32_t> captions;
        } cases[] = {
            {11, "answer-11", 80, "x=5", true, {75, 77}},
            {32, "answer-32", 277, "x<5", true, {272, 274}},
            {12, "answer-12", 85, MSG[86] + " 3", false, {81, 83}},
            {34, "answer-34", 293, MSG[294] + " 3", false, {289, 291}},
            {35, "answer-35", 299, "", false, {295, 297}},
        };
        for (const auto& c : cases) {
            // Types 12, 34 and 35 are given "x=5" as well, but the table expects the third
            // argument after a message text for 12 and 34, and no formula at all for 35: the type
            // decides which argument is shown.
            auto window = CreateAnswerWindowOfType(c.type, c.type == 32 ? "x<5" : "x=5", "3");
            QVERIFY(window != nullptr);
            window->show();
            QCOMPARE(window->LabelTekst()->text().toStdString(), MSG[static_cast<size_t>(c.question)]);
            QCOMPARE(window->FrameAvaldis() != nullptr, !c.formula.empty());
            if (window->FrameAvaldis() != nullptr) {
                QCOMPARE(window->FrameAvaldis()->Text(), c.formula);
                QCOMPARE(window->FrameAvaldis()->EditMode(), EditModeView);
            }
            QCOMPARE(window->FormulaRadio() != nullptr, c.formulaChoice);
            QCOMPARE(window->BitBtnKinnita()->text().toStdString(), MSG[71]);
            QCOMPARE(window->BitBtnKatkesta()->text().toStdString(), MSG[73]);
            QCOMPARE(window->GetAnswerText(), std::string());
            for (size_t i = 0; i < c.captions.size(); ++i) {
                QCOMPARE(window->OptionLabel(static_cast<int32_t>(i))->text().toStdString(),
                         MSG[static_cast<size_t>(c.captions[i])]);
            }
            // A caption click chooses its answer.
            QTest::mouseClick(window->OptionLabel(1), Qt::LeftButton);
            QCOMPARE(window->ChosenLayoutOption(), 1);
            QCOMPARE(window->GetAnswerText(), MSG[static_cast<size_t>(c.captions[1])]);
            if (window->FormulaRadio() != nullptr) {
                window->FormulaRadio()->setChecked(true);
                // -1 does not by itself mean that nothing is chosen: the formula's radio button is
                // not among the layout's options, so only the answer text tells it from an empty
                // choice.
                QCOMPARE(window->ChosenLayoutOption(), -1);
                QCOMPARE(window->GetAnswerText(), c.formula);
            }
            Shot(*window, c.name);
            window->Close();
            QVERIFY(!window->IsVisible());
        }
        QVERIFY(CreateAnswerWindowOfType(2, "{3/4}", "") == nullptr);
    }

    // The give-the-answer loop from the panel: no choice, a wrong choice,
    // then the right one; each refusal is recorded and shown while the window
    // stays on screen, and the answer step holds the chosen text.
    void answerLoopWithAWrongChoiceAndThenTheRightOne()
    {
        QWidget area;
        area.resize(600, 300);
        auto* layout = new QHBoxLayout(&area);
        auto* box = new TMyScrollBox(&area);
        layout->addWidget(box, 1);
        auto* panel = new TFrameTegevused(&area);
        layout->addWidget(panel);
        test::TRecordingSink records;
        TTaskRecord record;
        record.InitialExpression = "3<5";
        record.ProblemType = 35;
        std::vector<std::string> log;
        TFrameUlesanneListis task(record, std::make_unique<TTruthProblem>("3<5"), 1, box, records, nullptr, nullptr,
                                  [&](const std::string& text) { log.push_back(text); });
        panel->Log = [&](const std::string& text) { log.push_back(text); };
        panel->ActiveTask = [&] { return &task; };
        panel->AfterAction = [&] { panel->UpdateTegevused(&task.Session(), true); };
        area.show();
        task.ActivateTask();
        panel->UpdateTegevused(&task.Session(), true);

        gModalShowings = 0;
        gAnswerSteps.push_back([&](TFormVastusWindow& w) {
            // Set before the click, as the click leads to the first message and the service looks
            // at the window then.
            service_->Window = &w;
            QTest::mouseClick(w.BitBtnKinnita(), Qt::LeftButton);  // no choice
        });
        gAnswerSteps.push_back([&](TFormVastusWindow& w) {
            QTest::mouseClick(w.OptionLabel(1), Qt::LeftButton);  // "false": wrong
            Shot(w, "answer-loop-wrong-choice");
            QTest::mouseClick(w.BitBtnKinnita(), Qt::LeftButton);
        });
        gAnswerSteps.push_back([&](TFormVastusWindow& w) {
            QCOMPARE(w.ChosenLayoutOption(), 1);  // the choice stays
            w.OptionRadio(0)->setChecked(true);
            QTest::mouseClick(w.BitBtnKinnita(), Qt::LeftButton);
        });
        // The click returns only when the whole loop is over, so the three showings and both
        // messages happen inside it and the checks below see the final state.
        QTest::mouseClick(panel->ButtonLah(), Qt::LeftButton);

        QCOMPARE(gModalShowings, 3);
        QVERIFY(gAnswerSteps.empty());
        // Both refusals are recorded under the same kind; the ErrorCode checked below tells them
        // apart, 9 for no choice and 8 for the wrong one.
        QCOMPARE(records.Kinds, (std::vector<std::string>{"error 9", "error 9"}));
        QCOMPARE(records.ResultWindow[0].ErrorCode, 9);
        QCOMPARE(records.ResultWindow[0].AnswerText, std::string());
        QCOMPARE(records.ResultWindow[1].ErrorCode, 8);
        QCOMPARE(records.ResultWindow[1].AnswerText, MSG[297]);
        QCOMPARE(service_->WindowShown, (std::vector<bool>{true, true}));
        QVERIFY(task.Session().Solved());
        QCOMPARE(task.StepEditor(task.Session().TopStep())->Text(), MSG[295]);
        QVERIFY(task.Problem()->AnswerWindow == nullptr);
        QVERIFY(log.back().find("Õige vastus ülesandele: 3<5") != std::string::npos);
        service_->Window = nullptr;

        // Cancelling the window leaves the task unanswered and unrecorded.
        TFrameUlesanneListis second(record, std::make_unique<TTruthProblem>("3<5"), 2, box, records, nullptr,
                                    nullptr, [](const std::string&) {});
        // The first task gives up its place before the second is activated. Both write to the same
        // records, which is why the count at the end must still be the two refusals of the first.
        task.DeactivateTask();
        second.ActivateTask();
        gAnswerSteps.push_back([](TFormVastusWindow& w) { QTest::mouseClick(w.BitBtnKatkesta(), Qt::LeftButton); });
        // Called directly and not through the panel, whose ActiveTask still returns the first
        // task.
        second.GiveAnswer();
        QVERIFY(!second.Session().Solved());
        QCOMPARE(second.Session().TopStep(), 0);
        QCOMPARE(records.Kinds.size(), size_t{2});
    }

    // A problem's answer description: its choice without a caption is the
    // formula, and the port reports choices by their place in the description.
    void answerDescriptionOfAProblem()
    {
        TAnswerSpec spec;
        spec.QuestionIndex = 80;
        spec.FormulaText = "x=3";
        // The entry with -1 becomes the formula choice, so the layout keeps two options: place 1
        // of the description is layout option 0, and place 2 is layout option 1. Choosing radio
        // button 1 thus gives ChosenOption 2 and ChosenLayoutOption 1, with the caption MSG[77].
        spec.Options = {{-1, 79}, {75, 76}, {77, 78}};
        TFormVastusWindow window(AnswerLayoutOfSpec(spec));
        window.Spec = spec;  // as the creator hands it over
        QVERIFY(window.Layout().FormulaChoice);
        QCOMPARE(window.Layout().Options.size(), size_t{2});
        // "Nothing chosen" needs a value of its own here, as the formula is reported as place 0.
        QCOMPARE(window.ChosenOption(), NoAnswerChosen);
        window.FormulaRadio()->setChecked(true);
        QCOMPARE(window.ChosenOption(), 0);
        window.OptionRadio(1)->setChecked(true);
        QCOMPARE(window.ChosenOption(), 2);
        QCOMPARE(window.ChosenLayoutOption(), 1);
        QCOMPARE(AnswerWindowText(window), MSG[77]);
    }

    // The windows of different problem types are different windows: each
    // keeps its own position and size under its own keys, through the same
    // creator the program installs.
    void eachTypesWindowKeepsItsOwnPlacement()
    {
        // The specs have no options, and the names still come out different, so the rest of the
        // description is enough to tell the windows apart.
        const TAnswerSpec specs[] = {{80, "x=3", {}}, {85, "", {}}, {277, "x<3", {}}, {293, "", {}}, {299, "", {}}};
        std::vector<std::string> names;
        for (const TAnswerSpec& spec : specs)
            names.push_back(AnswerFormName(spec));
        QCOMPARE(names, (std::vector<std::string>{"FormVastusWindowLahendaVorrand", "FormVastusWindowKontrolliLahend",
                                                  "FormVastusWindowVorratusLahenda",
                                                  "FormVastusWindowVorratusKontrolliLahend",
                                                  "FormVastusWindowVorratusKontrolliKehtimise"}));
        QCOMPARE(AnswerFormName(TAnswerSpec{}), std::string("FormVastusWindow"));

        // The creator is shared by the whole program, so the one found here is kept and put back
        // at the end.
        const TAnswerWindowCreator previous = SetAnswerWindowCreator({});
        InstallAnswerWindowCreator();
        struct Task {
            int32_t type;
            std::string expression;
            std::string answer;
            QRect place;
        };
        // The two places differ in position and in size. If the windows shared their keys, type
        // 32, closed last, would overwrite type 11, which would then come back 500 wide instead of
        // 420.
        const Task tasks[] = {{11, "2x=6", "x=3", QRect(40, 50, 420, 260)}, {32, "2x<6", "x<3", QRect(280, 220, 500, 330)}};
        for (const Task& task : tasks) {
            auto problem = CreateProblemByType(task.type, ParseAvaldis(task.expression), {});
            problem->CreateAnswerWindow(*ParseAvaldis(task.answer));
            auto* window = dynamic_cast<TFormVastusWindow*>(problem->AnswerWindow.get());
            QVERIFY(window != nullptr);
            window->ShowNonModal();
            window->move(task.place.topLeft());
            window->resize(task.place.size());
            window->Close();
            problem->FreeAnswerWindow();
        }
        // A separate loop, so that both placements are stored before either is read back, by new
        // windows of new problems.
        for (const Task& task : tasks) {
            auto problem = CreateProblemByType(task.type, ParseAvaldis(task.expression), {});
            problem->CreateAnswerWindow(*ParseAvaldis(task.answer));
            auto* window = dynamic_cast<TFormVastusWindow*>(problem->AnswerWindow.get());
            QVERIFY(window != nullptr);
            window->ShowNonModal();
            QCOMPARE(window->size(), task.place.size());
            QCOMPARE(window->pos(), task.place.topLeft());
            const std::string name = FromQString(window->objectName());
            // Looks at the stored value itself, under a key made from the window's object name.
            // The default of 0 matches neither width, so a missing key fails the check.
            QCOMPARE(settings_->ReadInteger("Forms", "_" + name + "_WIDTH", 0), task.place.width());
            window->Close();
            problem->FreeAnswerWindow();
        }
        SetAnswerWindowCreator(previous);
    }

private:
    std::unique_ptr<test::ProgramFolder> folder_;
    std::unique_ptr<TSettingsFile> settings_;
    TWatchingService* service_ = nullptr;

};

KOLVIK_QTEST_MAIN(AnswerWindowQtTest)
#include "AnswerWindowQtTest.moc"
