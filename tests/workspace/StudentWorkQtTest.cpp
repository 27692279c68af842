// The student's main window with its real task frames and rule panel: the
// shipped sample is opened, a fraction task is picked with the mouse and a
// rule chosen from the panel, and a solution saved with a step is reopened
// into the frames.
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "texts/keeled.h"
#include "workspace/EditorDialogBridge.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/SolutionStepView.h"
#include "workspace/StudentMainWindow.h"

using namespace kolvik;
namespace fs = std::filesystem;

namespace {

using C = TFrameNupud::TCommand;

void Press(TFrameAvaldis* editor, C command)
{
    QVERIFY(editor != nullptr && editor->Nupud() != nullptr);
    QTest::mouseClick(editor->Nupud()->Button(command), Qt::LeftButton);
}

std::string SamplePath() { return (fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string(); }

// The first task of the open work whose problem type is `type`; -1 for none.
int32_t FirstOfType(const TFormMain& window, int32_t type)
{
    for (size_t i = 0; i < window.TaskFrames.size(); ++i)
        if (window.TaskFrames[i]->Session->Record().ProblemType == type)
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

class StudentWorkQtTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        auto service = std::make_unique<TAnsweringMessageService>();
        messages_ = service.get();
        SetMessageService(std::move(service));
        ConnectEditorDialogs();
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    void RuleFromThePanelMakesAStepThatIsSavedAndReopened()
    {
        test::ProgramFolder folder("student_work");
        const fs::path lah = folder.Home() / "too.lah";
        auto window = std::make_unique<TFormMain>(folder.Paths());
        window->resize(1200, 760);
        window->show();
        QVERIFY(window->OpenFile(SamplePath()));
        QVERIFY(messages_->Shown.empty());
        TFrameTegevused& panel = *window->FrameTegevused;
        QVERIFY(!panel.ModeRadioShown());  // a task file sets the mode itself

        const int32_t index = FirstOfType(*window, 2);
        QVERIFY(index >= 0);
        TFrameUlesanneListis& frame = *window->TaskFrames[static_cast<size_t>(index)]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);  // picking the task with the mouse
        QCOMPARE(window->FindActivatedUlesanne(), index);
        QVERIFY(frame.Active());
        QCOMPARE(window->ActiveSession(), &frame.Session());
        TFrameAvaldis* first = frame.StepEditor(0);
        QVERIFY(first != nullptr);
        QCOMPARE(first->parentWidget()->parentWidget()->parentWidget(), window->ScrollBoxLahendus);
        QCOMPARE(FromQString(window->LabelJuhis->text()), MSG[92]);

        QToolButton* reduce = panel.RuleButton(7);
        QVERIFY(reduce != nullptr && reduce->isVisible() && reduce->isEnabled());
        QTest::mouseClick(reduce, Qt::LeftButton);
        QVERIFY(reduce->isChecked());
        QCOMPARE(FromQString(window->LabelJuhis->text()), frame.Session().InstructionText());
        const std::string expression = first->Text();
        const size_t open = expression.find('{');
        QVERIFY(open != std::string::npos);
        const size_t close = expression.find('}', open);
        first->SetSelections({{static_cast<int32_t>(open), static_cast<int32_t>(close + 1)}});
        Press(first, C::Kinnita);
        QCOMPARE(frame.Session().TopStep(), 1);
        QVERIFY(frame.StepEditor(1) != nullptr && frame.StepEditor(1)->isVisible());
        QCOMPARE(frame.Session().Step(1).RuleCode, 7);
        QVERIFY(!window->FileSaved);
        QApplication::processEvents();
        test::Screenshot(*window, "student_work_step");

        // Another task takes the solution area; the first one's steps go.
        const int32_t other = index == 0 ? 1 : 0;
        window->UlesanneActivate(other);
        QVERIFY(!frame.Active());
        QCOMPARE(frame.StepEditor(1), nullptr);

        QVERIFY(window->SalvestaLahendus(lah.string()));
        const std::string stepText = frame.Session().Step(1).ExpressionText;
        window.reset();

        TFormMain reopened(folder.Paths());
        reopened.resize(1200, 760);
        reopened.show();
        QVERIFY(reopened.OpenFile(lah.string()));
        QVERIFY(messages_->Shown.empty());
        TStudentTask& restored = *reopened.TaskFrames[static_cast<size_t>(index)];
        QCOMPARE(restored.Session->TopStep(), 1);
        QCOMPARE(restored.Session->Step(1).ExpressionText, stepText);
        reopened.UlesanneActivate(index);
        QVERIFY(restored.Frame->StepEditor(1) != nullptr);
        QCOMPARE(restored.Frame->StepEditor(1)->Text(), stepText);
        QVERIFY(reopened.FrameTegevused->RuleButton(7)->isVisible());
        reopened.NewFile();
        QVERIFY(reopened.TaskFrames.empty());
        QVERIFY(!reopened.FrameTegevused->RuleButton(7)->isVisible());
    }

private:
    TAnsweringMessageService* messages_ = nullptr;
};

KOLVIK_QTEST_MAIN(StudentWorkQtTest)
#include "StudentWorkQtTest.moc"
