// The student's working area on the offscreen platform: a task frame with its
// solution steps in the solution box and the rule-button panel beside it,
// driven through the real buttons and editors (a reduction and its answer,
// a wrong typed box, rule 6 with its parameter window in two stages, solving
// to the end, a long solution's steps scrolled through by hand), and the
// panel's own showing and enabling.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "common/ScrollByHand.h"
#include "WorkspaceTestSupport.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/SettingsFile.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "rules/RuleMessages.h"
#include "session/SessionFakes.h"
#include "session/WorkHold.h"
#include "texts/keeled.h"
#include "workspace/EditorDialogBridge.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageService.h"
#include "workspace/ParamWindow.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/SolutionStepView.h"
#include "workspace/TaskFrame.h"

using namespace kolvik;

namespace {

using C = TFrameNupud::TCommand;

// What the learner does in the parameter window each time it is shown.
std::deque<std::function<void(TFormParamWindow&)>> gWindowSteps;

class TScriptedParamWindow : public TFormParamWindow {
public:
    bool ShowModal() override
    {
        auto step = gWindowSteps.empty() ? std::function<void(TFormParamWindow&)>() : gWindowSteps.front();
        if (!gWindowSteps.empty())
            gWindowSteps.pop_front();
        QTimer::singleShot(0, this, [this, step] {
            if (step)
                step(*this);
            if (isVisible())
                reject();
        });
        return TFormParamWindow::ShowModal();
    }
};

void Press(TFrameAvaldis* editor, C command)
{
    QVERIFY(editor != nullptr && editor->Nupud() != nullptr);
    QTest::mouseClick(editor->Nupud()->Button(command), Qt::LeftButton);
}

void NextBox(TFrameAvaldis* editor)
{
    QTest::mouseClick(editor->Nupud()->Button(TPanelButton::NextBox), Qt::LeftButton);
}

// The pure red points of a formula's picture inside its frame (the error
// highlight's colour).
int RedPixels(const QImage& picture)
{
    int red = 0;
    for (int y = 4; y < picture.height() - 4; ++y)
        for (int x = 4; x < picture.width() - 4; ++x)
            red += picture.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    return red;
}

// A picture after the pending layouts ran, as on a screen.
void Shot(QWidget& widget, const char* name)
{
    QApplication::processEvents();
    test::Screenshot(widget, name);
}

// The solution box and the panel side by side, one task in the box.
struct TWorkArea : TSessionHost {
    QWidget Window;
    TMyScrollBox* Box = nullptr;
    TFrameTegevused* Panel = nullptr;
    test::TRecordingSink Records;
    std::vector<std::string> Log;
    std::unique_ptr<TFrameUlesanneListis> Task;
    int64_t Now = 1000;

    TWorkArea(int32_t type, const std::string& expression, int32_t inputMode = 0)
    {
        Window.resize(640, 420);
        auto* layout = new QHBoxLayout(&Window);
        layout->setContentsMargins(0, 0, 0, 0);
        Box = new TMyScrollBox(&Window);
        QPalette palette = Box->viewport()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        Box->viewport()->setPalette(palette);
        Box->ContentWidget()->setPalette(palette);
        Box->ContentWidget()->setAutoFillBackground(true);
        layout->addWidget(Box, 1);
        Panel = new TFrameTegevused(&Window);
        layout->addWidget(Panel);

        TTaskRecord record;
        record.ProblemType = type;
        record.TaskText = "Lihtsusta";
        record.InitialExpression = expression;
        record.TaskInputMode = inputMode;
        auto problem = CreateProblemByType(type, ParseAvaldis(expression), {});
        Task = std::make_unique<TFrameUlesanneListis>(record, std::move(problem), 1, Box, Records, this, nullptr,
                                                      [this](const std::string& text) { Log.push_back(text); });
        Task->Clock = [this] { return Now; };
        Panel->Log = [this](const std::string& text) { Log.push_back(text); };
        Panel->ActiveTask = [this] { return Task.get(); };
        Panel->AfterAction = [this] { Refresh(); };
        Window.show();
        Task->ActivateTask();
        Refresh();
    }
    void Refresh() { Panel->UpdateTegevused(Task ? &Task->Session() : nullptr, true); }
    // The main window's part: every change of the steps refreshes the panel.
    void StepsChanged() override { Refresh(); }
    // Run when the session hands itself to a work, before the work starts:
    // the session is held then, and this thread is not the work's.
    std::function<void()> AtHandOver;
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        if (AtHandOver)
            AtHandOver();
        work({});
    }
    TTaskSession& S() { return Task->Session(); }
    TFrameAvaldis* Editor(int32_t i) { return Task->StepEditor(i); }
    std::string Caption(int32_t i) { return Task->StepView(i)->InfoLabel()->text().toStdString(); }
};

// The caption of a step whose controls are made: the shown label of its
// name (one of a step whose controls went is hidden until it is deleted).
const QLabel* StepCaption(TWorkArea& area, int32_t index)
{
    const QString name = QStringLiteral("LabelLisaTekst") + QString::number(area.S().Step(index).StepNumber);
    for (const QLabel* label : area.Box->ContentWidget()->findChildren<QLabel*>(name, Qt::FindDirectChildrenOnly)) {
        if (label->isVisible())
            return label;
    }
    return nullptr;
}

// Every step whose controls are made stands below the one made above it,
// its caption's top under the formula above; two made one after the other
// are as far apart as any other two such. The heights of the made steps
// are added to `heights`.
void VerifyStepsStacked(TWorkArea& area, const char* when, std::set<int>& heights)
{
    int gap = -1;
    const TFrameAvaldis* above = nullptr;
    int32_t aboveIndex = -1;
    for (int32_t i = 0; i <= area.S().TopStep(); ++i) {
        const TFrameAvaldis* editor = area.Task->MadeStepEditor(i);
        if (editor == nullptr)
            continue;
        const QLabel* caption = StepCaption(area, i);
        const std::string step = std::string(when) + ": step " + std::to_string(i);
        QVERIFY2(caption != nullptr, step.c_str());
        QVERIFY2(caption->y() < editor->y(), step.c_str());
        heights.insert(editor->geometry().bottom() + 1 - caption->y());
        if (above != nullptr) {
            const int distance = caption->y() - (above->geometry().bottom() + 1);
            const std::string where =
                step + " is " + std::to_string(distance) + " px below step " + std::to_string(aboveIndex);
            QVERIFY2(distance > 0, where.c_str());
            if (aboveIndex == i - 1) {
                if (gap < 0)
                    gap = distance;
                QVERIFY2(distance == gap, (where + ", others " + std::to_string(gap) + " px").c_str());
            }
        }
        above = editor;
        aboveIndex = i;
    }
    QVERIFY(gap > 0);
}

}  // namespace

class TaskFrameQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        folder_ = std::make_unique<test::ProgramFolder>("taskframe");
        settings_ = std::make_unique<TSettingsFile>(folder_->Bin() / "kolvik.ini");
        SetActiveSettingsFile(settings_.get());
        auto service = std::make_unique<TAnsweringMessageService>();
        service_ = service.get();
        SetMessageService(std::move(service));
        ConnectEditorDialogs();
        SetParamWindowCreator([] { return std::make_unique<TScriptedParamWindow>(); });
    }
    void cleanupTestCase()
    {
        SetParamWindowCreator({});
        SetMessageService(nullptr);
        SetActiveSettingsFile(nullptr);
    }
    void init()
    {
        service_->Shown.clear();
        service_->DialogAnswers.clear();
        gWindowSteps.clear();
    }

    // {6/8} of type 2 in mode 0: rule 7 from the panel, the fraction marked in
    // step 0's editor, the two factors typed into step 1's boxes, the answer.
    void reductionAndItsAnswerThroughTheWidgets()
    {
        TWorkArea area(2, "{6/8}");
        TFrameTegevused& panel = *area.Panel;
        QCOMPARE(area.S().TopStep(), 0);
        QCOMPARE(area.Editor(0)->Text(), std::string("{6/8}"));
        QCOMPARE(area.Editor(0)->EditMode(), EditModeCurrent);
        QCOMPARE(panel.LabelJuhis()->text().toStdString(), MSG[92]);
        QVERIFY(panel.RuleButton(7)->isVisible() && panel.RuleButton(7)->isEnabled());
        QVERIFY(!panel.ButtonST()->isEnabled());
        QVERIFY(panel.ButtonLah()->isEnabled());

        QTest::mouseClick(panel.RuleButton(7), Qt::LeftButton);
        QCOMPARE(area.Editor(0)->EditMode(), EditModeMarking);
        QVERIFY(panel.RuleButton(7)->isChecked());
        QVERIFY(!panel.ButtonLah()->isEnabled());
        QCOMPARE(panel.LabelJuhis()->text().toStdString(), area.S().InstructionText());
        QVERIFY(!panel.LabelJuhis()->text().isEmpty());
        QCOMPARE(area.Log.front(), std::string("******************************\r\nAktiveeritud ülesanne: {6/8}\r\n"
                                               "******************************\r\n"));

        // Marking nothing is refused by the editor: its message, its error
        // record (kind 1, no rule, no mode) and log block.
        Press(area.Editor(0), C::Margi);
        QCOMPARE(service_->Shown.size(), size_t{1});
        QVERIFY(area.Log.back().find("Proovinud muuta tühja avaldise osa objektiks") != std::string::npos);
        QCOMPARE(area.Records.Kinds, std::vector<std::string>{"error 1"});
        const TEditorSelectErrorRecord& refused = area.Records.EditorErrors.front();
        QCOMPARE(refused.ErrorCode, 0);
        QCOMPARE(refused.RuleId, -1);
        QCOMPARE(refused.Mode, -1);
        QCOMPARE(refused.ProblemId, 2);
        QCOMPARE(refused.Message, service_->Shown.front().Text);
        QCOMPARE(refused.Expression, std::string("{6/8}"));
        QVERIFY(refused.ErrorPosition == (TSelection{0, 0}));
        service_->Shown.clear();

        area.Editor(0)->SetSelections({{0, 5}});
        Press(area.Editor(0), C::Kinnita);
        QCOMPARE(area.S().TopStep(), 1);
        TFrameAvaldis* step1 = area.Editor(1);
        QVERIFY(step1 != nullptr);
        QCOMPARE(step1->objectName(), QStringLiteral("AvaldisEdit1"));
        QCOMPARE(step1->Text(), std::string("{{6#??}/{8_??}}"));
        QCOMPARE(step1->EditMode(), EditModeTypeBoxes);
        QCOMPARE(area.Task->StepView(0)->EndLabel()->text(), QStringLiteral("="));
        QCOMPARE(area.Task->StepView(1)->StartLabel()->text(), QStringLiteral("="));
        QCOMPARE(area.Caption(1), RULE_TEXT_SOLUTION[7]);
        // The caption above, the formula below it, the signs on its line.
        QVERIFY(step1->y() > area.Task->StepView(1)->InfoLabel()->y());
        QVERIFY(step1->y() > area.Editor(0)->y() + area.Editor(0)->height());

        step1->FocusEditor();
        QTest::keyClicks(step1, "3");
        NextBox(step1);
        QTest::keyClicks(step1, "4");
        QCOMPARE(area.S().Step(1).ExpressionText, std::string("{{6#?3?}/{8_?4?}}"));
        Shot(area.Window, "task-in-progress");
        Press(step1, C::Kinnita);
        QCOMPARE(area.S().TopStep(), 2);
        QCOMPARE(area.Editor(2)->Text(), std::string("{3/4}"));
        QCOMPARE(area.Caption(2), RULE_TEXT_SOLUTION[48]);
        QCOMPARE(area.Editor(2)->EditMode(), EditModeCurrent);
        QVERIFY(service_->Shown.empty());
        QCOMPARE(panel.LabelJuhis()->text().toStdString(), MSG[93]);
        QVERIFY(panel.ButtonST()->isEnabled());
        Shot(area.Window, "task-step-done");

        QTest::mouseClick(panel.ButtonLah(), Qt::LeftButton);
        QVERIFY(area.S().Solved());
        QCOMPARE(area.Editor(3)->Text(), std::string("{3/4}"));
        QCOMPARE(area.Caption(3), RULE_TEXT_SOLUTION[AnswerCaptionIndex]);
        QCOMPARE(service_->Shown.back().Text, MSG[311]);
        QCOMPARE(area.Task->LabelTekst()->palette().color(QPalette::Window),
                 QColor::fromRgb(TFrameUlesanneListis::SolvedColor));
        QCOMPARE(panel.LabelJuhis()->text().toStdString(), MSG[94]);
        QVERIFY(!panel.ButtonLah()->isEnabled() && !panel.RuleButton(7)->isEnabled());
        QCOMPARE(area.Records.Kinds, std::vector<std::string>{"error 1"});  // only the refused marking
        Shot(area.Window, "task-solved");

        // Deactivating removes the controls; activating shows the steps again.
        area.Now += 5;
        area.Task->DeactivateTask();
        QCOMPARE(area.Task->StepEditor(0), nullptr);
        area.Task->ActivateTask();
        QCOMPARE(area.Editor(3)->Text(), std::string("{3/4}"));
        QCOMPARE(area.Editor(3)->EditMode(), EditModeView);
    }

    // A wrong number in the second box: the box is selected as an error, the
    // rule's message shown and the input error recorded; a right one passes.
    void wrongTypedBoxIsShownWithItsMessage()
    {
        TWorkArea area(0, "6:2+1");
        QTest::mouseClick(area.Panel->RuleButton(5), Qt::LeftButton);
        area.Editor(0)->SetSelections({{0, 3}});
        Press(area.Editor(0), C::Kinnita);
        TFrameAvaldis* step1 = area.Editor(1);
        QCOMPARE(step1->Text(), std::string("????+1"));
        step1->FocusEditor();
        NextBox(step1);
        QTest::keyClicks(step1, "4");
        Press(step1, C::Kinnita);

        QCOMPARE(area.S().CurrentStep().StepState, StepStateFirstInput);
        QCOMPARE(area.Records.FirstInput.size(), size_t{1});
        const TRuleFirstInputErrorRecord& r = area.Records.FirstInput[0];
        QCOMPARE(r.WrongBoxIndex, 1);
        QCOMPARE(service_->Shown.size(), size_t{1});
        QCOMPARE(service_->Shown[0].Text, RuleErrorMessage(5, r.ErrorCode));
        QCOMPARE(service_->Shown[0].WaitSeconds, 3);
        QVERIFY(step1->ShowError());
        const EditSelection box = step1->GetEditSelection();
        QCOMPARE(step1->Text().substr(static_cast<size_t>(box.SelStart), static_cast<size_t>(box.SelEnd - box.SelStart)),
                 std::string("4"));
        Shot(area.Window, "task-wrong-box");

        QTest::keyClick(step1, Qt::Key_Backspace);
        QTest::keyClicks(step1, "3");
        Press(step1, C::Kinnita);
        QCOMPARE(area.S().CurrentStep().StepState, StepStateFinished);
        QCOMPARE(area.Records.Kinds, std::vector<std::string>{"error 5"});
    }

    // Rule 6 in the structured mode: the common denominator is asked in the
    // parameter window (a wrong one first), then the two stages are typed.
    void commonDenominatorInTwoStagesWithItsWindow()
    {
        TWorkArea area(0, "{1/2}+{1/3}", 1);
        std::vector<bool> shownMeanwhile;
        gWindowSteps.push_back([](TFormParamWindow& w) {
            QTest::keyClicks(w.FrameAvaldis(), "4");
            QTest::mouseClick(w.FrameAvaldis()->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        });
        gWindowSteps.push_back([](TFormParamWindow& w) {
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Backspace);
            QTest::keyClicks(w.FrameAvaldis(), "6");
            Shot(w, "rule6-param-window");
            QTest::mouseClick(w.FrameAvaldis()->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        });
        QTest::mouseClick(area.Panel->RuleButton(6), Qt::LeftButton);
        area.Editor(0)->SetSelections({{0, 11}});
        Press(area.Editor(0), C::Kinnita);

        QVERIFY(gWindowSteps.empty());
        QCOMPARE(service_->Shown.size(), size_t{1});
        QCOMPARE(service_->Shown[0].Text, RuleErrorMessage(6, 9));
        QCOMPARE(area.Records.ObjectErrors.size(), size_t{1});
        QCOMPARE(area.Records.ObjectErrors[0].WindowText, std::string("?4?"));
        TFrameAvaldis* first = area.Editor(1);
        QCOMPARE(first->Text(), std::string("{{1/2}@??}+{{1/3}@??}"));
        QCOMPARE(area.Caption(1), RULE_TEXT_SOLUTION[45] + " 6");

        first->FocusEditor();
        QTest::keyClicks(first, "3");
        NextBox(first);
        QTest::keyClicks(first, "2");
        Press(first, C::Kinnita);
        QCOMPARE(area.S().TopStep(), 2);
        TFrameAvaldis* second = area.Editor(2);
        QCOMPARE(second->Text(), std::string("??{??/6}"));
        QCOMPARE(area.S().Step(1).StepState, StepStateFinished);
        QCOMPARE(first->EditMode(), EditModeView);
        Shot(area.Window, "task-rule6-second-stage");

        second->FocusEditor();
        NextBox(second);
        QTest::keyClicks(second, "3+2");
        Press(second, C::Kinnita);
        QCOMPARE(area.S().CurrentStep().StepState, StepStateFinished);
        QCOMPARE(area.Log.back(), std::string("******************************\r\nApply Rule OK: 6\r\n"
                                              "******************************\r\n"));

        // Step back over both rows, after the question.
        service_->DialogAnswers = {TModalResult::No};
        QVERIFY(area.Panel->ButtonST()->isEnabled());
        QTest::mouseClick(area.Panel->ButtonST(), Qt::LeftButton);
        QCOMPARE(area.S().TopStep(), 2);
        QVERIFY(service_->DialogAnswers.empty());
        QVERIFY(!area.Panel->ButtonST()->isChecked());
        service_->DialogAnswers = {TModalResult::Yes};
        QTest::mouseClick(area.Panel->ButtonST(), Qt::LeftButton);
        QCOMPARE(area.S().TopStep(), 0);
        QCOMPARE(area.Task->StepEditor(1), nullptr);
        QCOMPARE(area.Editor(0)->EditMode(), EditModeCurrent);
    }

    // Solving to the end from the panel: every step is shown, the last is
    // the answer, the task is solved and the help is recorded.
    void solveToEndFromThePanel()
    {
        TWorkArea area(2, "{6/8}");
        QVERIFY(area.Panel->ButtonLahendus()->isEnabled());
        QTest::mouseClick(area.Panel->ButtonLahendus(), Qt::LeftButton);
        QVERIFY(area.S().Solved());
        QVERIFY(area.S().TopStep() >= 2);
        for (int32_t i = 0; i <= area.S().TopStep(); ++i) {
            QVERIFY(area.Editor(i) != nullptr);
            QCOMPARE(area.Editor(i)->Text(), area.S().Step(i).ExpressionText);
            QCOMPARE(area.Editor(i)->EditMode(), EditModeView);
        }
        QCOMPARE(area.Caption(area.S().TopStep()), RULE_TEXT_SOLUTION[AnswerCaptionIndex]);
        QCOMPARE(area.Editor(area.S().TopStep())->Text(), std::string("{3/4}"));
        QCOMPARE(area.Records.Kinds, std::vector<std::string>{"help 6"});
        QVERIFY(!area.Panel->ButtonLahendus()->isEnabled());
        Shot(area.Window, "task-solved-to-end");
    }

    // While a work holds the session, the window is resized, the solution
    // box scrolled and the steps asked to lay out (as a step's editor asks
    // when it changes size): the frame asks the session's hold and leaves
    // the steps alone, whether the work was started by the panel's button
    // or by the session itself. The steps are laid out after the work.
    void layoutLeavesAHeldSessionAlone()
    {
        for (const bool byButton : {true, false}) {
            TWorkArea area(5, "2x+3y-x+4y-2x+5x-y");
            bool handedOver = false;
            int boxHeight = area.Box->viewport()->height();
            area.AtHandOver = [&] {
                handedOver = area.S().HeldByWork();
                area.Window.resize(area.Window.width(), area.Window.height() - 100);
                QVERIFY(QTest::qWaitFor([&] { return area.Box->viewport()->height() != boxHeight; }));
                boxHeight = area.Box->viewport()->height();
                area.Box->verticalScrollBar()->setValue(area.Box->verticalScrollBar()->maximum());
                area.Task->LayoutSteps();
            };
            const uint64_t breaches = TWorkHold::Breaches();
            if (byButton)
                QTest::mouseClick(area.Panel->ButtonLahendus(), Qt::LeftButton);
            else
                area.S().SolveToEnd(0);
            QVERIFY(handedOver);
            QCOMPARE(TWorkHold::Breaches(), breaches);
            QVERIFY(area.S().Solved());
            area.Task->LayoutSteps();
            const TFrameAvaldis* answer = area.Task->MadeStepEditor(area.S().TopStep());
            QVERIFY(answer != nullptr && answer->isVisible());
            QCOMPARE(answer->Text(), area.S().Step(area.S().TopStep()).ExpressionText);
        }
    }

    // A solution of many steps of mixed heights solved to the end: the steps
    // at its end are made first, the others as they come into view. A person
    // drags the scroll bar back to the top, to the end and back again, then
    // turns the wheel down to the end: the steps made on the way, each taller
    // or lower than the height it was placed with, push the ones below them,
    // and every step made stands right below the one before, none over
    // another and no gap between.
    void solvedStepsStayStackedAsTheBoxIsScrolledBackAndForth()
    {
        std::string equation = "3(x+2)-5(2x-1)+{x/4}";
        while (equation.size() < 600)
            equation += "+3(x+2)-5(2x-1)+{x/4}";
        TWorkArea area(11, equation + "=7");
        QTest::mouseClick(area.Panel->ButtonLahendus(), Qt::LeftButton);
        QVERIFY(area.S().Solved());
        QApplication::processEvents();
        const int32_t count = area.S().TopStep() + 1;
        QScrollBar& bar = *area.Box->verticalScrollBar();
        QVERIFY(bar.maximum() > 0);
        const int32_t madeFirst = area.Task->MadeStepViews();
        QVERIFY2(madeFirst < count / 4, qPrintable(QString("%1 of %2 steps made").arg(madeFirst).arg(count)));
        std::set<int> heights;
        VerifyStepsStacked(area, "solved", heights);

        test::DragToEnd(bar, false);
        QVERIFY(area.Task->MadeStepEditor(0) != nullptr);
        QVERIFY2(area.Task->MadeStepViews() < count * 2 / 3,
                 qPrintable(QString("%1 of %2 steps made").arg(area.Task->MadeStepViews()).arg(count)));
        VerifyStepsStacked(area, "back at the top", heights);
        test::DragToEnd(bar, true);
        VerifyStepsStacked(area, "at the end", heights);
        test::DragToEnd(bar, false);
        VerifyStepsStacked(area, "back at the top again", heights);
        test::WheelToEnd(*area.Box);
        QCOMPARE(area.Task->MadeStepViews(), count);
        VerifyStepsStacked(area, "at the end again", heights);
        QVERIFY2(heights.size() >= 2, "the steps are of one height");

        const TFrameAvaldis* last = area.Task->MadeStepEditor(count - 1);
        QVERIFY(area.Box->viewport()->rect().intersects(
            QRect(last->mapTo(area.Box->viewport(), QPoint(0, 0)), last->size())));
        QVERIFY(area.Box->ContentWidget()->height() > last->geometry().bottom());
    }

    // The answer given with "Annan vastuse" and the one "Lahenda lõpuni"
    // reaches are only shown: no caret over their first character, the plain
    // frame, and the keyboard is not theirs.
    void answerShowsNoCaretAndNoFocusFrame()
    {
        const auto onlyShown = [](TFrameAvaldis* answer) {
            QVERIFY(answer != nullptr);
            QApplication::processEvents();
            QCOMPARE(answer->EditMode(), EditModeView);
            QVERIFY(!answer->hasFocus());
            const QImage shown = answer->Picture();
            QCOMPARE(shown.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
            // Not even a caret asked for shows.
            answer->SetCursorShown(true);
            answer->RedrawFormula(false);
            QCOMPARE(answer->Picture(), shown);
        };
        {
            TWorkArea area(2, "{6/8}");
            QTest::mouseClick(area.Panel->RuleButton(7), Qt::LeftButton);
            area.Editor(0)->SetSelections({{0, 5}});
            Press(area.Editor(0), C::Kinnita);
            TFrameAvaldis* step1 = area.Editor(1);
            QTest::mouseClick(step1->ImageAvaldis(), Qt::LeftButton);
            QTest::keyClicks(step1, "3");
            NextBox(step1);
            QTest::keyClicks(step1, "4");
            Press(step1, C::Kinnita);
            QCOMPARE(area.S().TopStep(), 2);
            QTest::mouseClick(area.Panel->ButtonLah(), Qt::LeftButton);
            QVERIFY(area.S().Solved());
            onlyShown(area.Editor(3));
            Shot(area.Window, "task-answer-given");
        }
        {
            TWorkArea area(2, "{6/8}");
            QTest::mouseClick(area.Panel->ButtonLahendus(), Qt::LeftButton);
            QVERIFY(area.S().Solved());
            onlyShown(area.Editor(area.S().TopStep()));
        }
    }

    // A marking the rule refuses shows red; the marking help then marks the
    // parts itself and no red is left in the picture.
    void markingHelpReplacesTheErrorMark()
    {
        TWorkArea area(5, "2x+3y+4x");
        area.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area.Window));
        QTest::mouseClick(area.Panel->RuleButton(1), Qt::LeftButton);
        TFrameAvaldis* editor = area.Editor(0);
        QWidget* picture = editor->ImageAvaldis();
        if (!editor->EditorFocused())
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(1, picture->height() / 2));
        // "2x+3y" dragged over from the left edge to the second "+": unlike terms.
        const TLayoutCell& plus = editor->Layout().at(5);
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(1, picture->height() / 2));
        QTest::mouseMove(picture, QPoint(plus.Left + 4, picture->height() / 2));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(plus.Left + 4, picture->height() / 2));
        QCOMPARE(editor->GetEditSelection().SelEnd, 5);
        Press(editor, C::Kinnita);
        QCOMPARE(service_->Shown.size(), size_t{1});
        QVERIFY(editor->ShowError());
        QCOMPARE(editor->GetEditSelection(), (EditSelection{2, 5, 2}));
        QVERIFY(RedPixels(editor->Picture()) > 0);
        Shot(area.Window, "task-mark-error");

        Press(editor, C::Abi);
        QVERIFY(!editor->ShowError());
        QCOMPARE(service_->Shown.size(), size_t{1});  // the help marks without a message
        QCOMPARE(editor->GetSelections(), area.S().Step(0).StepMarks);
        QCOMPARE(editor->GetSelections().size(), size_t{2});
        QCOMPARE(RedPixels(editor->Picture()), 0);
        Shot(area.Window, "task-mark-help");
    }

    // The panel alone: which buttons show for a type, in which order and
    // where; without an active task only the four bottom buttons, disabled,
    // and a rule button still writes its log block.
    void panelShowsTheTypesRulesAndActsOnlyOnAnActiveTask()
    {
        TFrameTegevused panel;
        std::vector<std::string> log;
        panel.Log = [&](const std::string& text) { log.push_back(text); };
        panel.resize(200, 500);
        panel.show();
        const TIntegers rules = VisibleRuleButtons(2);
        panel.ShowAllowedRules(2);
        int visible = 0;
        for (size_t p = 0; p < rules.size(); ++p) {
            if (rules[p] <= 0)
                continue;
            QToolButton* button = panel.RuleButton(rules[p]);
            QVERIFY(button->isVisible());
            QCOMPARE(button->y(), TFrameTegevused::RuleButtonHeight * static_cast<int>(p));
            ++visible;
        }
        int shown = 0;
        for (int32_t code = 1; code <= 53; ++code)
            shown += panel.RuleButton(code)->isVisible() ? 1 : 0;
        QCOMPARE(shown, visible);

        panel.UpdateTegevused(nullptr, true);
        for (int32_t code = 1; code <= 53; ++code)
            QVERIFY(!panel.RuleButton(code)->isVisible());
        for (QToolButton* button : {panel.ButtonST(), panel.ButtonLah(), panel.ButtonAbi(), panel.ButtonLahendus()})
            QVERIFY(button->isVisible() && !button->isEnabled());
        QCOMPARE(panel.LabelJuhis()->text().toStdString(), MSG[91]);
        panel.ApplyRuleButton(7);
        QCOMPARE(log.size(), size_t{1});
        QVERIFY(log[0].find("Apply Rule: 7") != std::string::npos);

        // The mode choice: hidden by default (the task's own mode), a label
        // click checks its radio button.
        QVERIFY(!panel.ModeRadioShown());
        panel.ShowModeRadio();
        QVERIFY(panel.ModeRadioShown());
        QTest::mouseClick(panel.ModeLabel(2), Qt::LeftButton);
        QVERIFY(panel.ModeRadio(2)->isChecked());
        QCOMPARE(panel.InputMode(), 2);
        panel.ShowAllowedRules(2);
        Shot(panel, "rule-panel");
        panel.HideModeRadio();
        QCOMPARE(panel.InputMode(), 0);
    }

private:
    std::unique_ptr<test::ProgramFolder> folder_;
    std::unique_ptr<TSettingsFile> settings_;
    TAnsweringMessageService* service_ = nullptr;
};

KOLVIK_QTEST_MAIN(TaskFrameQtTest)
#include "TaskFrameQtTest.moc"
