// The student's main window with its real task frames and rule panel: the
// shipped sample is opened, a fraction task is picked with the mouse and a
// rule chosen from the panel, and a solution saved with a step is reopened
// into the frames.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "files/ErrorRecords.h"
#include "texts/keeled.h"
#include "editor/ReportingScrollBox.h"
#include "workspace/EditorDialogBridge.h"
#include "files/HelpRecords.h"
#include "workspace/MessageService.h"
#include "workspace/ParamWindow.h"
#include "workspace/QtText.h"
#include "workspace/RuleButtonPanel.h"
#include "rules/Rule.h"
#include "session/SolutionStep.h"
#include "session/TaskSession.h"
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

// The point of character i of an editor's formula picture, `across` of its width.
QPoint CharPoint(const TFrameAvaldis& editor, int i, double across)
{
    const TLayoutCell& c = editor.Layout()[static_cast<size_t>(i)];
    const int inset = 4;  // the picture's frame
    return QPoint(inset + c.Left + static_cast<int>(c.Width * across), inset + c.Top + c.Height / 2);
}

// A double click as a desktop delivers it, every event from the system:
// press, release, the double click in place of the second press, release.
void DoubleClick(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The caption of the status bar's error counter.
std::string Msg300() { return MSG[300]; }

std::string SamplePath() { return (fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string(); }

// The window shown at 1000 x 700 with the task list `list` opened in it,
// active again after the progress window.
bool OpenShown(TFormMain& window, const fs::path& list)
{
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.OpenFile(list.string()))
        return false;
    window.activateWindow();  // back from the progress window
    return QTest::qWaitForWindowActive(&window);
}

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

    // 2+3 dragged with the mouse in 2+3*4 breaks the order of operations: the
    // editor refuses it, and the refusal is an error record of the task that
    // the status bar counts at once and the solution file keeps.
    void RefusedMarkingIsCountedSavedAndReopened()
    {
        test::ProgramFolder folder("refused_marking");
        const fs::path list = folder.Home() / "arvuta.txt";
        const fs::path lah = folder.Home() / "arvuta.lah";
        std::ofstream(list, std::ios::binary) << "Arvuta\r\n47\r\n\r\n1+2\r\nArvuta\r\n47\r\n\r\n2+3*4\r\n";
        auto window = std::make_unique<TFormMain>(folder.Paths());
        window->resize(1200, 760);
        window->show();
        QVERIFY(window->OpenFile(list.string()));
        QVERIFY(messages_->Shown.empty());
        TFrameUlesanneListis& frame = *window->TaskFrames[1]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QCOMPARE(window->FindActivatedUlesanne(), 1);
        const std::string counter = FromQString(window->StatusPanels[2]->text());
        QCOMPARE(counter, Msg300() + " 0/0");
        QTest::mouseClick(window->FrameTegevused->RuleButton(6), Qt::LeftButton);
        TFrameAvaldis* marking = frame.StepEditor(0);
        QVERIFY(marking != nullptr);
        QCOMPARE(marking->EditMode(), EditModeMarking);
        QCOMPARE(marking->Text(), std::string("2+3*4"));

        // The learner drags over 2+3 on the picture and presses Margi.
        QWidget* picture = marking->ImageAvaldis();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, CharPoint(*marking, 0, 0.2));
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, CharPoint(*marking, 0, 0.2));
        QTest::mouseMove(picture, CharPoint(*marking, 2, 0.8));
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, CharPoint(*marking, 2, 0.8));
        QCOMPARE(marking->GetEditSelection().SelStart, 0);
        QCOMPARE(marking->GetEditSelection().SelEnd, 3);
        Press(marking, C::Margi);
        QVERIFY(marking->GetSelections().empty());
        QVERIFY(marking->ShowError());
        QCOMPARE(messages_->Shown.size(), size_t{1});
        QCOMPARE(messages_->Shown[0].Text, ERRORS_SELECTION[3]);
        QCOMPARE(FromQString(window->StatusPanels[2]->text()), Msg300() + " 1/1");
        QVERIFY(!window->FileSaved);
        QCOMPARE(window->UserErrorList.size(), size_t{1});
        const auto* record = dynamic_cast<const TUserEditorSelectError*>(window->UserErrorList[0].get());
        QVERIFY(record != nullptr);
        QCOMPARE(record->ErrorCode, 3);
        QCOMPARE(record->GetTaskIndex(), 1);
        QCOMPARE(record->ProblemId, 47);
        QCOMPARE(record->GetRuleId(), -1);
        QVERIFY(record->ErrorPosition == (TSelection{0, 3}));
        QCOMPARE(record->ErrorCategory(), 3);
        QApplication::processEvents();
        test::Screenshot(*window, "student_work_refused_marking");

        // 3*4 is a part: marked without a message or a record.
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, CharPoint(*marking, 2, 0.2));
        QTest::mouseMove(picture, CharPoint(*marking, 4, 0.8));
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, CharPoint(*marking, 4, 0.8));
        Press(marking, C::Margi);
        QVERIFY(marking->GetSelections() == (TSelections{{2, 5}}));
        QCOMPARE(messages_->Shown.size(), size_t{1});
        QCOMPARE(window->UserErrorList.size(), size_t{1});

        QVERIFY(window->SalvestaLahendus(lah.string()));
        const std::string recordText = record->ToString();
        window.reset();
        TFormMain reopened(folder.Paths());
        reopened.resize(1200, 760);
        reopened.show();
        QVERIFY(reopened.OpenFile(lah.string()));
        QCOMPARE(reopened.UserErrorList.size(), size_t{1});
        QVERIFY(dynamic_cast<const TUserEditorSelectError*>(reopened.UserErrorList[0].get()) != nullptr);
        QCOMPARE(reopened.UserErrorList[0]->ToString(), recordText);
        reopened.UlesanneActivate(1);
        QCOMPARE(FromQString(reopened.StatusPanels[2]->text()), Msg300() + " 1/1");
        reopened.UlesanneActivate(0);
        QCOMPARE(FromQString(reopened.StatusPanels[2]->text()), Msg300() + " 0/1");
    }

    // The sample's first task by the keyboard alone: picked with the mouse on
    // its formula in the task list (or from the menu), Tab to "Taandan",
    // Return, Tab to the marking panel's "?", Return, which marks the parts.
    // Then Shift+Tab twice and Tab once, and a whole round forwards and one
    // backwards: every stop is a control a person sees with its focus drawn
    // (an enabled button, a formula that takes the keys and shows it has
    // them, the task list, the text for the learner), in the active window
    // with a size of its own. At two sizes of the window; and with the
    // learner pausing after "Taandan" and again on "?", as long as the
    // window's timers (its clock, the caret's blink) run many times over.
    void EveryTabStopIsAControlInSight()
    {
        struct TCase {
            bool ByMouse;
            QSize Size;
            bool Pauses;
        };
        const TCase cases[] = {{true, QSize(1100, 700), false}, {true, QSize(800, 600), false},
                               {true, QSize(1100, 700), true},  {false, QSize(1100, 700), false},
                               {false, QSize(800, 600), true}};
        for (const auto& [byMouse, size, pauses] : cases) {
            test::ProgramFolder folder("tab_stops");
            TFormMain window(folder.Paths());
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QVERIFY(window.OpenFile(SamplePath()));
            window.activateWindow();  // back from the progress window
            QVERIFY(QTest::qWaitForWindowActive(&window));
            TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
            if (byMouse) {
                QWidget* listed = frame.ExpressionFrame()->ImageAvaldis();
                QVERIFY(listed->isVisible());
                QTest::mouseClick(listed, Qt::LeftButton, Qt::NoModifier, listed->rect().center());
            } else {
                window.MnJargmine1->trigger();
            }
            QCOMPARE(window.FindActivatedUlesanne(), 0);
            QCOMPARE(frame.Record().ProblemType, 2);

            const std::string where = std::string(byMouse ? "picked by the mouse, " : "picked from the menu, ") +
                                      std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                      (pauses ? ", pausing" : "");
            const auto inSight = [&](const char* keys) {
                QWidget* focus = QApplication::focusWidget();
                std::string name = focus == nullptr ? std::string("nothing")
                                                    : std::string(focus->metaObject()->className()) + " " +
                                                          focus->objectName().toStdString();
                const std::string what = where + ", " + keys + ": " + name;
                QVERIFY2(focus != nullptr && focus->window() == &window, what.c_str());
                // A focus is drawn only in the active window.
                QVERIFY2(window.isActiveWindow() && focus->hasFocus(), what.c_str());
                const auto* formula = qobject_cast<TFrameAvaldis*>(focus);
                const auto* button = qobject_cast<QAbstractButton*>(focus);
                const bool control = button != nullptr || (formula != nullptr && formula->EditMode() != EditModeView) ||
                                     focus == window.ScrollBoxYlesanded || focus == static_cast<QWidget*>(window.MemoTekstOpilasele);
                QVERIFY2(control, what.c_str());
                QVERIFY2(focus->isEnabled(), what.c_str());
                // The formula draws its focus frame and caret from its own
                // state, which must follow the keyboard.
                QVERIFY2(formula == nullptr || formula->EditorFocused(), what.c_str());
                QVERIFY2(focus->isVisible() && focus->width() > 0 && focus->height() > 0, what.c_str());
                // Drawn where the window shows it: not cut away by a box
                // around it, nor outside the window.
                QVERIFY2(!focus->visibleRegion().isEmpty(), what.c_str());
                const QRect shown(focus->mapTo(&window, QPoint(0, 0)), focus->size());
                QVERIFY2(window.rect().intersects(shown), what.c_str());
            };
            const auto key = [&](Qt::Key k, const char* keys) {
                const Qt::KeyboardModifiers shift = k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
                QTest::keyClick(QApplication::focusWidget(), k, shift);
                inSight(keys);
            };

            // A pause of some twenty seconds: every timer running in the
            // window times out 41 times (an odd count leaves the caret in the
            // other phase of its blink).
            const auto pause = [&] {
                if (!pauses)
                    return;
                for (int tick = 0; tick < 41; ++tick)
                    for (QTimer* timer : window.findChildren<QTimer*>())
                        if (timer->isActive())
                            QMetaObject::invokeMethod(timer, "timeout");
                QApplication::processEvents();
            };

            QToolButton* reduce = window.FrameTegevused->RuleButton(7);
            for (int press = 0; press < 40 && QApplication::focusWidget() != reduce; ++press)
                key(Qt::Key_Tab, "Tab to Taandan");
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reduce));
            key(Qt::Key_Return, "Return on Taandan");
            pause();
            inSight("Return on Taandan, a pause");
            TFrameAvaldis* formula = frame.StepEditor(0);
            QVERIFY(formula != nullptr);
            QCOMPARE(formula->EditMode(), EditModeMarking);
            QToolButton* help = formula->Nupud()->Button(C::Abi);
            for (int press = 0; press < 40 && QApplication::focusWidget() != help; ++press)
                key(Qt::Key_Tab, "Tab to ?");
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help));
            pause();
            inSight("Tab to ?, a pause");
            key(Qt::Key_Return, "Return on ?");
            QVERIFY(!formula->GetSelections().empty());  // the parts are marked

            key(Qt::Key_Backtab, "Shift+Tab");
            key(Qt::Key_Backtab, "Shift+Tab twice");
            key(Qt::Key_Tab, "Shift+Tab twice, Tab");
            // A whole round each way, back to where it started, through the
            // formula and its "?".
            for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab}) {
                QWidget* start = QApplication::focusWidget();
                std::vector<QWidget*> stops;
                for (int press = 0; press < 200 && (stops.empty() || stops.back() != start); ++press) {
                    key(k, k == Qt::Key_Tab ? "round forwards" : "round backwards");
                    stops.push_back(QApplication::focusWidget());
                }
                QCOMPARE(stops.back(), start);
                QVERIFY(std::find(stops.begin(), stops.end(), formula) != stops.end());
                QVERIFY(std::find(stops.begin(), stops.end(), help) != stops.end());
            }
            QApplication::processEvents();
            test::Screenshot(window, ("student_work_tab_stops_" + where).c_str());
        }
    }

    // Tab reaches every shown rule button and then the action buttons, top to
    // bottom; Space and Return press the focused button as a click does.
    void KeyboardReachesTheRulePanel()
    {
        test::ProgramFolder folder("keyboard_panel");
        const fs::path list = folder.Home() / "murrud.txt";
        std::ofstream(list, std::ios::binary) << "Taanda\r\n2\r\n\r\n{12/18}\r\nTaanda veel\r\n2\r\n\r\n{6/8}\r\n";
        TFormMain window(folder.Paths());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.OpenFile(list.string()));
        TFrameTegevused& panel = *window.FrameTegevused;
        for (const int task : {0, 1}) {
            TFrameUlesanneListis& frame = *window.TaskFrames[static_cast<size_t>(task)]->Frame;
            QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
            QCOMPARE(window.FindActivatedUlesanne(), task);
            // The enabled buttons of the panel, top to bottom as shown.
            std::vector<QWidget*> expected;
            for (int32_t code = 1; code <= 53; ++code)
                if (QToolButton* b = panel.RuleButton(code); b->isVisible() && b->isEnabled())
                    expected.push_back(b);
            std::sort(expected.begin(), expected.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
            QVERIFY(expected.size() >= 2);
            for (QWidget* b : {panel.ButtonLahendus(), panel.ButtonAbi(), panel.ButtonST(), panel.ButtonLah()})
                if (b->isEnabled())
                    expected.push_back(b);
            // Tab from wherever the keyboard is, round the whole window.
            std::vector<QWidget*> reached;
            for (int press = 0; press < 300; ++press) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(&window), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (now != nullptr && panel.isAncestorOf(now) && qobject_cast<QToolButton*>(now) != nullptr &&
                    std::find(reached.begin(), reached.end(), now) == reached.end())
                    reached.push_back(now);
            }
            QCOMPARE(reached, expected);
            // The focused rule button pressed from the keyboard chooses its rule.
            QToolButton* reduce = panel.RuleButton(7);
            reduce->setFocus(Qt::TabFocusReason);
            QVERIFY(reduce->hasFocus());
            QTest::keyClick(reduce, task == 0 ? Qt::Key_Space : Qt::Key_Return);
            QCOMPARE(frame.Session().Step(frame.Session().TopStep()).RuleCode, 7);
            QVERIFY(reduce->isChecked());
        }
    }

    // A whole step with the keys only: Tab from the formula reaches its
    // marking panel and then the rules; Return chooses "Viin liikmeid teisele
    // poolele", +3 and -x are selected with Shift and the arrows and each
    // marked with the panel's Margi, ✔ confirms the two parts, and the result
    // is typed and confirmed with Return. The keyboard never rests on a
    // formula that is only shown.
    void WholeStepWithKeysOnly()
    {
        messages_->Shown.clear();
        test::ProgramFolder folder("keys_only_step");
        const fs::path list = folder.Home() / "vorrand.txt";
        std::ofstream(list, std::ios::binary) << "Lahenda\r\n3\r\n\r\n2x+3=5-x\r\n";
        TFormMain window(folder.Paths());
        QVERIFY(OpenShown(window, list));
        TFrameTegevused& panel = *window.FrameTegevused;
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        TFrameAvaldis* formula = frame.StepEditor(0);
        QVERIFY(formula != nullptr);
        QCOMPARE(QApplication::focusWidget(), formula);
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            if (auto* editor = qobject_cast<TFrameAvaldis*>(focus))
                QVERIFY(editor->EditMode() != EditModeView);  // a formula only shown takes no keyboard
            QTest::keyClick(focus, k, m);
        };

        // Back from the formula the keyboard stops on no scroll box (the
        // steps', the rules'), which shows no focus; Tab comes back to it.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(qobject_cast<TMyScrollBox*>(QApplication::focusWidget()) == nullptr);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), formula);

        // Tab: the formula's marking panel, then the rules top down.
        std::vector<QWidget*> expected;
        for (const C c : {C::Margi, C::DeMargi, C::MargLeft, C::MargRight})
            expected.push_back(formula->Nupud()->Button(c));
        std::vector<QWidget*> rules;
        for (int32_t code = 1; code <= 53; ++code)
            if (QToolButton* b = panel.RuleButton(code); b->isVisible() && b->isEnabled())
                rules.push_back(b);
        std::sort(rules.begin(), rules.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        QVERIFY(rules.size() >= 2);
        expected.insert(expected.end(), rules.begin(), rules.begin() + 2);
        std::vector<QWidget*> reached;
        for (size_t press = 0; press < expected.size(); ++press) {
            key(Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        QCOMPARE(reached, expected);
        for (int press = 0; press < 60 && QApplication::focusWidget() != panel.RuleButton(23); ++press)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel.RuleButton(23));
        key(Qt::Key_Return);
        QCOMPARE(frame.Session().Step(frame.Session().TopStep()).RuleCode, 23);
        QCOMPARE(formula->EditMode(), EditModeMarking);
        QCOMPARE(QApplication::focusWidget(), formula);

        // +3: two characters from the third; Margi, and the keyboard is back.
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), formula->Nupud()->Button(C::Margi));
        // The selection Margi marks stays in sight.
        const QImage selected = formula->Picture();
        int selectionPixels = 0;
        for (int y = 0; y < selected.height(); ++y)
            for (int x = 0; x < selected.width(); ++x)
                selectionPixels += selected.pixelColor(x, y) == QColor(0x80, 0x7F, 0xFF) ? 1 : 0;
        QVERIFY2(selectionPixels > 20, qPrintable(QString::number(selectionPixels)));
        QApplication::processEvents();
        test::Screenshot(window, "student_work_keys_margi");
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), formula);
        // -x: the last two characters; Margi with Space.
        key(Qt::Key_End);
        key(Qt::Key_Left, Qt::ShiftModifier);
        key(Qt::Key_Left, Qt::ShiftModifier);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QVERIFY(formula->GetSelections() == (TSelections{{2, 4}, {6, 8}}));
        QApplication::processEvents();
        test::Screenshot(window, "student_work_keys_marked");
        for (int press = 0; press < 10 && QApplication::focusWidget() != formula->Nupud()->Button(C::Kinnita); ++press)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), formula->Nupud()->Button(C::Kinnita));
        key(Qt::Key_Return);
        QCOMPARE(frame.Session().TopStep(), 1);
        QVERIFY(frame.Session().Step(0).StepMarks == (TSelections{{2, 4}, {6, 8}}));

        // The result into the boxes of the new step's formula, 2x??=5??: Tab
        // goes from box to box, Return confirms.
        TFrameAvaldis* result = frame.StepEditor(1);
        QVERIFY(result != nullptr);
        QCOMPARE(result->Text(), std::string("2x??=5??"));
        QCOMPARE(QApplication::focusWidget(), result);
        for (const char c : std::string("+x"))
            QTest::keyClick(QApplication::focusWidget(), c);
        key(Qt::Key_Tab);
        for (const char c : std::string("-3"))
            QTest::keyClick(QApplication::focusWidget(), c);
        QCOMPARE(result->Text(), std::string("2x?+x?=5?-3?"));
        key(Qt::Key_Return);
        QVERIFY(messages_->Shown.empty());
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
        QCOMPARE(frame.Session().TopStep(), 1);
        QApplication::processEvents();
        test::Screenshot(window, "student_work_keys_step");
        // Round the window: never a formula only shown.
        for (int press = 0; press < 80; ++press)
            key(Qt::Key_Tab);
    }

    // {12/18}, Taandan, the fraction marked and confirmed: the template has a box
    // above and below. The keyboard goes elsewhere, then one click into the
    // lower box and a key: the digit is in the lower box.
    // Rule 6 on {1/2}+{1/3} with boxes asks the common denominator in its
    // parameter window; the learner's input help there is a help of the task,
    // counted and listed as the other helps.
    void AParameterWindowsInputHelpIsRecorded()
    {
        test::ProgramFolder folder("param_window_help");
        const fs::path list = folder.Home() / "murrud.txt";
        std::ofstream(list, std::ios::binary) << "Liida\r\n26\r\n\r\n{1/2}+{1/3}\r\n";
        class TScriptedWindow : public TFormParamWindow {
        public:
            bool ShowModal() override
            {
                QTimer::singleShot(0, this, [this] {
                    QTest::mouseClick(FrameAvaldis()->Nupud()->Button(C::Abi), Qt::LeftButton);
                    QTest::mouseClick(FrameAvaldis()->Nupud()->Button(C::Kinnita), Qt::LeftButton);
                    if (isVisible())
                        reject();
                });
                return TFormParamWindow::ShowModal();
            }
        };
        SetParamWindowCreator([] { return std::make_unique<TScriptedWindow>(); });
        TFormMain window(folder.Paths());
        QVERIFY(OpenShown(window, list));
        QTest::mouseClick(window.FrameTegevused->ModeRadio(1), Qt::LeftButton);
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QTest::mouseClick(window.FrameTegevused->RuleButton(6), Qt::LeftButton);
        frame.StepEditor(0)->SetSelections({{0, 11}});
        Press(frame.StepEditor(0), C::Kinnita);
        SetParamWindowCreator({});
        QCOMPARE(frame.Session().TopStep(), 1);
        QCOMPARE(frame.Session().Step(1).ExpressionText, std::string("{{1/2}@??}+{{1/3}@??}"));
        QCOMPARE(window.UserHelpList.size(), size_t{1});
        const auto* help = dynamic_cast<const TUserWindowInputHelp*>(window.UserHelpList[0].get());
        QVERIFY(help != nullptr);
        QVERIFY(messages_->Shown.empty());
    }

    void FirstClickIntoATemplateBoxTypesThere()
    {
        test::ProgramFolder folder("first_click_box");
        const fs::path list = folder.Home() / "murd.txt";
        std::ofstream(list, std::ios::binary) << "Taanda\r\n2\r\n\r\n{12/18}\r\n";
        TFormMain window(folder.Paths());
        QVERIFY(OpenShown(window, list));
        // The input mode with boxes.
        QTest::mouseClick(window.FrameTegevused->ModeRadio(1), Qt::LeftButton);
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QTest::mouseClick(window.FrameTegevused->RuleButton(7), Qt::LeftButton);
        TFrameAvaldis* marking = frame.StepEditor(0);
        QVERIFY(marking != nullptr);
        QCOMPARE(marking->Text(), std::string("{12/18}"));
        marking->SetSelections({{0, 7}});
        Press(marking, C::Kinnita);
        TFrameAvaldis* input = frame.StepEditor(frame.Session().TopStep());
        QVERIFY(input != nullptr);
        const std::string tmpl = input->Text();
        std::vector<int> marks;
        for (size_t i = 0; i < tmpl.size(); ++i)
            if (tmpl[i] == '?')
                marks.push_back(static_cast<int>(i));
        QCOMPARE(marks.size(), size_t{4});
        QApplication::processEvents();

        // The keyboard goes elsewhere: Tab past the boxes to the panel's buttons
        // (the step above is only shown and takes no keyboard).
        input->FocusEditor();
        QVERIFY(input->EditorFocused());
        for (int press = 0; press < 5 && input->hasFocus(); ++press)
            QTest::keyClick(input, Qt::Key_Tab);
        QVERIFY(!input->EditorFocused());
        QTest::mouseClick(input->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, CharPoint(*input, marks[3], 0.5));
        QVERIFY(input->EditorFocused());
        QTest::keyClicks(input, "3");
        std::string expected = tmpl;
        expected.insert(static_cast<size_t>(marks[2]) + 1, "3");
        QCOMPARE(input->Text(), expected);
        test::Screenshot(window, "student_work_first_click_box");
    }

    // {12/14}, Taandan, the fraction marked and confirmed: the template's
    // boxes, above 12 and below 14, are filled with the caret keys a learner
    // reaches for, on the editor that has the keyboard. Down goes from the
    // numerator's box into the denominator's, Up back and End stays in the
    // box, and Return sends the answer without an error.
    void CaretKeysStayInTheTemplatesBoxes()
    {
        test::ProgramFolder folder("caret_keys_boxes");
        const fs::path list = folder.Home() / "murd.txt";
        std::ofstream(list, std::ios::binary) << "Taanda\r\n2\r\n\r\n{12/14}\r\n";
        TFormMain window(folder.Paths());
        QVERIFY(OpenShown(window, list));
        QTest::mouseClick(window.FrameTegevused->ModeRadio(1), Qt::LeftButton);
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QTest::mouseClick(window.FrameTegevused->RuleButton(7), Qt::LeftButton);
        TFrameAvaldis* marking = frame.StepEditor(0);
        QVERIFY(marking != nullptr);
        QCOMPARE(marking->Text(), std::string("{12/14}"));
        marking->SetSelections({{0, 7}});
        Press(marking, C::Kinnita);
        QVERIFY(messages_->Shown.empty());
        const int32_t top = frame.Session().TopStep();
        TFrameAvaldis* input = frame.StepEditor(top);
        QVERIFY(input != nullptr);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), input);
        const std::string tmpl = input->Text();
        std::vector<size_t> marks;
        for (size_t i = 0; i < tmpl.size(); ++i)
            if (tmpl[i] == '?')
                marks.push_back(i);
        QCOMPARE(marks.size(), size_t{4});
        const auto filled = [&](const std::string& numerator, const std::string& denominator) {
            std::string text = tmpl;
            text.insert(marks[2] + 1, denominator);
            text.insert(marks[0] + 1, numerator);
            return text;
        };
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

        key(Qt::Key_4);
        key(Qt::Key_Down);
        key(Qt::Key_7);
        QCOMPARE(input->Text(), filled("4", "7"));
        // Up to the numerator's end, End stays there: BackSpace rubs the 4 out.
        key(Qt::Key_Up);
        key(Qt::Key_End);
        key(Qt::Key_Backspace);
        key(Qt::Key_6);
        QCOMPARE(input->Text(), filled("6", "7"));
        QApplication::processEvents();
        test::Screenshot(window, "student_work_caret_keys_boxes");
        key(Qt::Key_Return);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().Step(top).StepState, StepStateFinished);
    }

    // 2x+3x, "Struktuurne", Koondan, both terms marked and confirmed: the
    // template's boxes. ✘ shows the marking again, and "Vaba" is clicked:
    // the radio shows it, the instruction is that of "Vaba", and the step
    // confirmed again is built in "Vaba" (before, in the boxes of
    // "Struktuurne" again). "Struktuurne" clicked while typing leaves the
    // boxes as they are; ✘ back to the marking, the step goes on in it.
    void TheInputModeChosenWhileMarkingTakesTheStep()
    {
        test::ProgramFolder folder("mode_while_marking");
        const fs::path list = folder.Home() / "koonda.txt";
        std::ofstream(list, std::ios::binary) << "Koonda\r\n60\r\n\r\n2x+3x\r\n";
        messages_->Shown.clear();
        TFormMain window(folder.Paths());
        QVERIFY(OpenShown(window, list));
        TFrameTegevused& panel = *window.FrameTegevused;
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        QVERIFY(panel.ModeRadioShown());
        QTest::mouseClick(panel.ModeRadio(1), Qt::LeftButton);
        QVERIFY(panel.ModeRadio(1)->isChecked());
        TTaskSession& s = frame.Session();
        QTest::mouseClick(panel.RuleButton(1), Qt::LeftButton);
        TFrameAvaldis* marking = frame.StepEditor(0);
        QVERIFY(marking != nullptr);
        QCOMPARE(marking->Text(), std::string("2x+3x"));
        marking->SetSelections({{0, 2}, {2, 5}});
        Press(marking, C::Kinnita);
        QCOMPARE(s.CurrentStep().StepState, StepStateFirstInput);
        const std::string boxes = frame.StepEditor(1)->Text();
        const auto juhis = [&] { return FromQString(window.LabelJuhis->text()); };
        // ✘ asks whether to cancel; the learner says yes.
        const auto cancel = [&] {
            messages_->DialogAnswers.push_back(TModalResult::Yes);
            Press(frame.StepEditor(1), C::Katkesta);
        };
        // Only the questions of ✘ were shown.
        const auto noMessage = [&] {
            return std::all_of(messages_->Shown.begin(), messages_->Shown.end(), [](const auto& shown) {
                return shown.MessageKind == TAnsweringMessageService::Kind::Dialog;
            });
        };

        cancel();
        QCOMPARE(s.CurrentStep().StepState, StepStateMarking);
        QCOMPARE(marking->EditMode(), EditModeMarking);
        QTest::mouseClick(panel.ModeRadio(0), Qt::LeftButton);
        QVERIFY(panel.ModeRadio(0)->isChecked());
        QCOMPARE(s.CurrentStep().StepInputMode, InputModeVaba);
        QCOMPARE(juhis(), s.InstructionText());
        QCOMPARE(juhis(), InstructionText(1, StepStateMarking, s.CurrentStep().ExpressionText, InputModeVaba));
        Press(marking, C::Kinnita);
        QVERIFY(noMessage());
        QCOMPARE(s.CurrentStep().StepState, StepStateFirstInput);
        QCOMPARE(s.CurrentStep().StepInputMode, InputModeVaba);
        TFrameAvaldis* free = frame.StepEditor(1);
        QVERIFY(free != nullptr && free->isVisible());
        const std::string whole = free->Text();
        QVERIFY(whole != boxes);
        QApplication::processEvents();
        test::Screenshot(window, "student_work_mode_while_marking");

        QTest::mouseClick(panel.ModeRadio(1), Qt::LeftButton);
        QCOMPARE(frame.StepEditor(1)->Text(), whole);
        QCOMPARE(s.CurrentStep().StepInputMode, InputModeVaba);
        cancel();
        QCOMPARE(s.CurrentStep().StepInputMode, InputModeStruktuurne);
        QCOMPARE(juhis(), s.InstructionText());
        Press(marking, C::Kinnita);
        QCOMPARE(frame.StepEditor(1)->Text(), boxes);
        QVERIFY(noMessage());
    }

    // The task list: the active task's formula shows no caret, and only the
    // active task has a frame of its own colour.
    void TaskListShowsNoCaretAndOneFrame()
    {
        test::ProgramFolder folder("task_list_looks");
        const fs::path list = folder.Home() / "kaks.txt";
        std::ofstream(list, std::ios::binary) << "Arvuta\r\n47\r\n\r\n1+2\r\nArvuta\r\n47\r\n\r\n2+3*4\r\n";
        TFormMain window(folder.Paths());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.OpenFile(list.string()));
        const QColor plain(0xC0, 0xC0, 0xC0);
        const struct {
            int task;
            bool onFormula;
        } clicks[] = {{0, true}, {1, false}, {1, true}, {0, false}, {1, true}};
        for (const auto& click : clicks) {
            TFrameUlesanneListis& frame = *window.TaskFrames[static_cast<size_t>(click.task)]->Frame;
            QWidget* target = click.onFormula ? frame.ExpressionFrame()->ImageAvaldis() : frame.LabelTekst();
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            QApplication::processEvents();
            QCOMPARE(window.FindActivatedUlesanne(), click.task);
            for (int other = 0; other < 2; ++other) {
                TFrameAvaldis& formula = *window.TaskFrames[static_cast<size_t>(other)]->Frame->ExpressionFrame();
                QVERIFY(!formula.CursorShown());
                QVERIFY(!formula.EditorFocused());
                QCOMPARE(formula.Activated(), other == click.task);
                if (other != click.task)
                    QCOMPARE(formula.Picture().pixelColor(0, 0), plain);
            }
        }
        test::Screenshot(window, "student_work_task_list");
    }

    // Rules scrolled down by the wheel or by Tab are shown from the first
    // ("Vahetan pooli" on) when the next task is activated, by a click or a
    // double click.
    void ActivatedTaskShowsItsRulesFromTheTop()
    {
        test::ProgramFolder folder("rules_from_top");
        const fs::path list = folder.Home() / "vorrandid.txt";
        std::ofstream(list, std::ios::binary) << "Lahenda\r\n11\r\n\r\n2x+3=5-x\r\nLahenda\r\n11\r\n\r\n4x-1=3\r\n"
                                                 "Lahenda\r\n11\r\n\r\n5-x=2x\r\n";
        TFormMain window(folder.Paths());
        window.resize(1000, 578);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.OpenFile(list.string()));
        TFrameTegevused& panel = *window.FrameTegevused;
        QWidget* viewport = panel.ScrollBoxTegevused()->viewport();
        QScrollBar* bar = panel.ScrollBoxTegevused()->verticalScrollBar();
        const auto frame = [&](int task) { return window.TaskFrames[static_cast<size_t>(task)]->Frame; };

        QTest::mouseClick(frame(0)->LabelTekst(), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(bar->maximum() > 0, "the rules need more room than the panel has");
        for (int turn = 0; turn < 10; ++turn) {
            const QPointF at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        QVERIFY(bar->value() > 0);
        QTest::mouseClick(frame(1)->LabelTekst(), Qt::LeftButton);
        QCOMPARE(window.FindActivatedUlesanne(), 1);
        QCOMPARE(bar->value(), 0);

        // Tab from the formula down to the lowest rule.
        QToolButton* lowest = nullptr;
        for (int32_t code = 1; code <= 53; ++code)
            if (QToolButton* b = panel.RuleButton(code); b->isVisible() && (lowest == nullptr || b->y() > lowest->y()))
                lowest = b;
        QVERIFY(lowest != nullptr);
        for (int press = 0; press < 80 && QApplication::focusWidget() != lowest; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lowest);
        QVERIFY(bar->value() > 0);
        QWidget* picture = frame(2)->ExpressionFrame()->ImageAvaldis();
        DoubleClick(picture, picture->rect().center());
        QCOMPARE(window.FindActivatedUlesanne(), 2);
        QCOMPARE(bar->value(), 0);
    }

    // The task list shows a frame in the selection colour while it has the
    // keyboard (a click on the task being solved leaves the keyboard there),
    // none otherwise; a double click on a task's formula in the list, whether
    // it activates the task or the task is already active, hands the task's
    // formula the keyboard, and its frame shows it.
    void TaskListShowsItsFocusAndADoubleClickHandsTheFormulaTheKeys()
    {
        test::ProgramFolder folder("task_list_focus");
        const fs::path list = folder.Home() / "kaks.txt";
        std::ofstream(list, std::ios::binary) << "Arvuta\r\n47\r\n\r\n1+2\r\nArvuta\r\n47\r\n\r\n2+3*4\r\n";
        TFormMain window(folder.Paths());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.OpenFile(list.string()));
        QScrollArea* tasks = window.ScrollBoxYlesanded;
        const QColor selection = tasks->palette().color(QPalette::Highlight);
        const auto edge = [&] {
            QApplication::processEvents();
            return tasks->grab().toImage().pixelColor(0, tasks->height() / 2);
        };
        const auto frame = [&](int task) { return window.TaskFrames[static_cast<size_t>(task)]->Frame; };
        QVERIFY(edge() != selection);

        const auto doubleClickFormula = [&](int task) {
            QWidget* picture = frame(task)->ExpressionFrame()->ImageAvaldis();
            DoubleClick(picture, picture->rect().center());
            QCOMPARE(window.FindActivatedUlesanne(), task);
            TFrameAvaldis* formula = frame(task)->StepEditor(0);
            QVERIFY(formula != nullptr);
            QCOMPARE(QApplication::focusWidget(), formula);
            QVERIFY(formula->EditorFocused());
            QVERIFY(edge() != selection);
        };
        doubleClickFormula(1);

        // The keyboard in the list, on the task being solved, and back to
        // the formula by a double click, the task active already or not.
        for (const int task : {1, 0}) {
            QTest::mouseClick(frame(1)->LabelTekst(), Qt::LeftButton);
            QTest::mouseClick(frame(1)->LabelTekst(), Qt::LeftButton);
            QCOMPARE(window.FindActivatedUlesanne(), 1);
            QCOMPARE(QApplication::focusWidget(), tasks);
            QCOMPARE(edge(), selection);
            test::Screenshot(window, "student_task_list_focus");
            doubleClickFormula(task);
        }
    }

private:
    TAnsweringMessageService* messages_ = nullptr;
};

KOLVIK_QTEST_MAIN(StudentWorkQtTest)
#include "StudentWorkQtTest.moc"
