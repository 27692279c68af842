// The teacher window's helper pages offscreen: generated tasks and their
// examples, parameter templates, file parameters with the password, and the
// answer and solution preview.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <filesystem>

#include "common/QtTestMain.h"
#include "TeacherWindowFixture.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/TaskFile.h"
#include "generators/RandomSource.h"
#include "teacher/OpetajaMain.h"
#include "teacher/PreviewSteps.h"
#include "teacher/TeacherTaskFrame.h"
#include "teacher/TopicTypeTable.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/WorkspaceTestSupport.h"

using namespace kolvik;

namespace {

namespace fs = std::filesystem;

// Drives the teacher window the way a teacher would: it opens it at a known size, enters a task,
// changes file settings and picks an input mode, so that a test can start from the page it is
// about. The helpers act on the live Window of the base fixture and leave their results there.
// They check their own work with Qt Test macros, which by default return from the enclosing
// function on failure; a failed check therefore ends the helper only, and the helpers return void
// for that reason.
struct PagesFixture : test::TeacherWindowFixture {
    // The window is shown here because isVisible, focus and laid-out positions of child widgets
    // mean nothing in a window that was not shown. The fixed size makes measurements repeatable; a
    // test that needs the window's own default size uses the base fixture instead.
    explicit PagesFixture(const std::string& name) : TeacherWindowFixture(name)
    {
        Window.resize(1000, 760);
        Window.show();
    }

    // A new task of the type on the task page.
    void NewTask(int32_t type, const std::string& expression = {}, const std::string& parameters = {})
    {
        Window.SpeedButtonLisaClick();
        // A type's position counts within one topic's list, so the topic is chosen before the
        // position is set. The first topic that lists the type wins. If no topic lists it, both
        // boxes stay as they were and the check after the loop reports the mismatch.
        for (int topic = 0; topic < TopicCount; ++topic) {
            if (TopicTypePosition(topic, type) >= 0) {
                Window.ComboBoxTeema->setCurrentIndex(topic);
                Window.ComboBoxTuup->setCurrentIndex(TopicTypePosition(topic, type));
                break;
            }
        }
        QCOMPARE(Window.PageProblemType(), type);
        Window.FrameAvaldisUlesanne->SetText(expression);
        Window.FrameAvaldisParameetrid2->SetText(parameters);
        // Called after both texts are in place, so that it works from the new task as a whole.
        // Tests look at the state of SpeedButtonParameetrid straight after this helper.
        Window.UpdateParameters();
    }

    // Tells whether the tab is offered, not whether its page is in front; tests compare
    // currentWidget for that. A page that is not in the tab widget gives index -1, which Qt
    // reports as not visible.
    bool TabShown(QWidget* page) const { return Window.PageControl1->isTabVisible(Window.PageControl1->indexOf(page)); }

    // The window in front, so that clicks and keys reach its widgets.
    void Activate()
    {
        // Qt gives hasFocus and focusWidget a result only within an active window, so tests that
        // check the keyboard focus call this before their first click.
        QApplication::setActiveWindow(&Window);
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }

    // Each task of the file keeps settings of its own, so that the task page
    // offers them.
    void SettingsPerTask()
    {
        QTest::mouseClick(Window.SpeedButtonFailiPar, Qt::LeftButton);
        QTest::mouseClick(Window.RadioButtonYldEi, Qt::LeftButton);
        QTest::mouseClick(Window.SpeedButtonFailNous, Qt::LeftButton);
        QCOMPARE(Window.FileBlock.PerTaskSettings, 1);
    }

    // The input mode chosen on the task page by a click on its button's round
    // mark (its label may end short of the button's middle).
    void ChooseMode(int mode)
    {
        QRadioButton* button = Window.RadioButtonReziim[mode];
        QStyleOptionButton option;
        // Copies the button's size, state and layout direction into the option; without them the
        // style would place the round mark for an empty widget and the click could miss it.
        option.initFrom(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center());
        QVERIFY(button->isChecked());
    }

};

}  // namespace

// Each slot is a test of its own with its own window, so they can run alone or in another order.
// What outlives a slot is process-wide: the text tables, the random state and the clipboard. A
// test that depends on one of these sets it itself or leaves it to init.
class TeacherPagesQtTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each slot. Expected messages and captions are read from the same
    // tables as the window's, such as MSG and PROBLEM_PARAM_TEXT, so the tests compare entries
    // rather than wording.
    void init() { SetDefaultTexts(); }

    void aGeneratedLevelIsStoredAndGeneratedAnewOnOpening()
    {
        // The random state is set before the window is built, so that nothing the window might
        // draw at the start shifts the sequence used for the examples.
        SetRandomState(12345);
        PagesFixture f("generated");
        f.NewTask(5);
        f.Window.EditTekst->setText("Koonda");
        f.Window.RadioButtonGen->click();
        QVERIFY(f.TabShown(f.Window.TabSheetJuhuslik));
        // With the generated kind chosen there is no concrete expression to solve, so answer,
        // solution and parameters are all unavailable.
        QVERIFY(!f.Window.SpeedButtonNaitaVastus->isEnabled());
        QVERIFY(!f.Window.SpeedButtonNaitaLahendus->isEnabled());
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
        QCOMPARE(f.Window.ListBoxJuhuslikLiikValik->count(), static_cast<int>(PROBLEM_TYPE_GENER_TEKST[5].size()));
        // Row 1 is selected further down, so the type must offer at least two levels for the test
        // to mean anything.
        QVERIFY(f.Window.ListBoxJuhuslikLiikValik->count() >= 2);

        // "Nõus" without a level.
        f.Window.SpeedButtonJuhNous->click();
        QCOMPARE(f.Errors(), std::vector<std::string>{MSG[398]});

        f.Window.ListBoxJuhuslikLiikValik->setCurrentRow(1);
        // setCurrentRow changes the selection without a mouse click, so the click handler is
        // called by hand to carry the level over to the task page.
        f.Window.ListBoxJuhuslikLiikValikClick();
        // The formula shows the level counted from one, while the stored GeneratorLevel is the row
        // counted from zero: row 1 gives "§2" here and "1" in the record below.
        QCOMPARE(f.Window.FrameAvaldisUlesanne->Text(), std::string("§2"));
        QCOMPARE(f.Window.ListBoxJuhuslikLiikValik->currentRow(), 1);
        // The explanations may be fewer than the levels. In that case the label is expected to be
        // empty, and the table is not read past its end.
        QCOMPARE(f.Window.LabelLiikJuhis->text(), ToQString(PROBLEM_TYPE_GENER_SELETUS[5].size() > 1
                                                                ? PROBLEM_TYPE_GENER_SELETUS[5][1]
                                                                : std::string()));
        f.Window.SpeedButtonJuhGenereeri->click();
        QCOMPARE(f.Window.ExampleFrames.size(), std::size_t(10));
        for (std::size_t n = 0; n < 10; ++n) {
            QCOMPARE(f.Window.ExampleFrames[n]->objectName(), QString("FrameAvaldisUlesanneNaide%1").arg(n));
            QVERIFY(!f.Window.ExampleFrames[n]->Text().empty());
            // Strictly growing y positions show that the examples are stacked from top to bottom
            // in the order of their numbers, with no two at the same height.
            if (n > 0)
                QVERIFY(f.Window.ExampleFrames[n]->y() > f.Window.ExampleFrames[n - 1]->y());
        }
        f.Screenshot("teacher-generated.png");
        f.Window.SpeedButtonJuhNous->click();
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        QVERIFY(f.Window.ExampleFrames.empty());  // the page lost the focus
        // The refusal for the missing level is still in the list, and Errors would return it
        // again. It is cleared so that the next check sees only what storing the task reports.
        f.Messages->Shown.clear();
        // Two confirmations are needed: the one on the level page only returns to the task page,
        // and this one adds the task to the list.
        f.Window.SpeedButtonUlNous->click();
        QVERIFY(f.Errors().empty());

        QCOMPARE(f.Window.TaskFrames.size(), std::size_t(1));
        const TTaskRecord stored = f.Window.TaskRecords()[0];
        QCOMPARE(stored.Generated, 1);
        QCOMPARE(stored.InitialExpression, std::string("§2"));
        QCOMPARE(stored.GeneratorLevel, std::string("1"));

        // Reopened for editing, the level is selected again.
        f.Window.SpeedButtonParandaClick();
        QVERIFY(f.Window.RadioButtonGen->isChecked());
        QCOMPARE(f.Window.ListBoxJuhuslikLiikValik->currentRow(), 1);
        QCOMPARE(f.Window.FrameAvaldisUlesanne->Text(), std::string("§2"));
        f.Window.SpeedButtonUlTuhista->click();

        // The student program's reader generates the task when opening the file.
        const std::string path = (f.Folder.Home() / "generated.yls").string();
        f.Window.SaveYlsFile(path);
        const TTaskFile file = ReadTaskFile(path);
        QCOMPARE(file.Tasks.size(), std::size_t(1));
        QCOMPARE(file.Tasks[0].Generated, 1);
        QCOMPARE(file.Tasks[0].GeneratorLevel, std::string("1"));
        // Reading alone keeps the "§2" placeholder and the level. OpenTasks is the step that puts
        // a generated expression in its place, which is why its result must be non-empty and free
        // of "§" while file.Tasks still describes the generator.
        const std::vector<TOpenedTask> opened = OpenTasks(file);
        QVERIFY(opened[0].Problem != nullptr);
        QVERIFY(!opened[0].Record.InitialExpression.empty());
        QVERIFY(opened[0].Record.InitialExpression.find("§") == std::string::npos);
    }

    // The button follows two conditions at once: the type has a parameter template and the text
    // parses. Type 36 meets the first, so each change seen here comes from the text: empty is off,
    // "2+" is off, "2+a" is on, and empty again is off.
    void parameetridFollowsTheExpressionAsItIsTyped()
    {
        PagesFixture f("typing");
        f.Activate();
        f.NewTask(36);  // the value of a polynomial: one box per letter
        TFrameAvaldis* formula = f.Window.FrameAvaldisUlesanne;
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());
        QTest::mouseClick(formula->ImageAvaldis(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(formula->hasFocus());
        QTest::keyClicks(formula, "2+");
        QCOMPARE(formula->Text(), std::string("2+"));
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());  // does not parse
        QTest::keyClick(formula, 'a');
        QCOMPARE(formula->Text(), std::string("2+a"));
        // Re-evaluating the parameters after each key must not take the focus from the formula, or
        // the rest of the typing would be lost.
        QVERIFY(formula->hasFocus());
        QVERIFY(f.Window.SpeedButtonParameetrid->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(formula, Qt::Key_Backspace);
        QCOMPARE(formula->Text(), std::string());
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());
    }

    void choosingTheGeneratedKindBringsItsPageToTheFront()
    {
        PagesFixture f("kind");
        f.Activate();
        f.NewTask(5);
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        QVERIFY(f.Window.RadioButtonGen->isChecked());
        QVERIFY(f.TabShown(f.Window.TabSheetJuhuslik));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhuslik);
        QVERIFY(f.Window.ListBoxJuhuslikLiikValik->count() > 0);  // the page was entered
        QTest::mouseClick(f.Window.RadioButtonSis, Qt::LeftButton);
        QVERIFY(!f.TabShown(f.Window.TabSheetJuhuslik));
        // The page in front has just been hidden, so the task page must take its place rather than
        // whichever tab is next.
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);

        // Opening a stored generated task shows the task page first.
        QTest::mouseClick(f.Window.RadioButtonGen, Qt::LeftButton);
        // Only the row is set here, without the click handler; the confirmation below still finds
        // level 0, as the absence of errors and the reopened row show.
        f.Window.ListBoxJuhuslikLiikValik->setCurrentRow(0);
        f.Window.SpeedButtonJuhNous->click();
        f.Window.SpeedButtonUlNous->click();
        QVERIFY(f.Errors().empty());
        // A double click on the stored task's picture is the mouse way to edit it. The generator
        // tab is offered again with its level, but unlike choosing the kind by hand this must not
        // bring it to the front.
        QTest::mouseDClick(f.Window.TaskFrames[0]->Formula()->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        QVERIFY(f.TabShown(f.Window.TabSheetJuhuslik));
        QCOMPARE(f.Window.ListBoxJuhuslikLiikValik->currentRow(), 0);
    }

    // With a two-line formula the task editor's box grows with it: the button
    // panel under the formula keeps every row in view, the letter row too.
    void theEditorPanelKeepsEveryRowInView()
    {
        struct Case {
            const char* name;
            QSize size;  // empty: the window's own default size
            std::string expression;
        };
        // Each formula is drawn on more than one line: a fraction between braces, or a system
        // whose equations are separated by "&". The size is varied as well, because the box has to
        // grow both in the default window and in a small one.
        const Case cases[] = {
            {"fraction-default", {}, "{1/2}+x"},
            {"system-default", {}, "x+y=5&x-y=1"},
            {"fraction-1024x768", {1024, 768}, "{1/2}+x"},
            {"system-1024x768", {1024, 768}, "x+y=5&x-y=1"},
            {"tall-default", {}, "{x/{2/3}}+y=5&x-{y/3}=1"},  // the page scrolls
        };
        for (const Case& c : cases) {
            // The base fixture is used directly, since PagesFixture would resize the window and
            // the default-size cases would no longer test the default.
            test::TeacherWindowFixture f(c.name);
            // A default-constructed QSize is -1 by -1 and not valid, so the cases with {} skip the
            // resize.
            if (c.size.isValid())
                f.Window.resize(c.size);
            f.Window.show();
            f.Window.SpeedButtonLisaClick();
            f.Window.ComboBoxTeema->setCurrentIndex(4);
            f.Window.ComboBoxTuup->setCurrentIndex(0);
            TFrameAvaldis* formula = f.Window.FrameAvaldisUlesanne;
            formula->SetText(c.expression);
            formula->RedrawFormula(false);
            // Layout requests and scroll bar changes are posted events. They are delivered here,
            // before the picture is taken and anything is measured.
            QCoreApplication::processEvents();
            f.Screenshot((std::string("teacher-editor-") + c.name + ".png").c_str());

            TMyScrollBox* box = f.Window.ScrollBoxAvaldis;
            // Guards the test itself: if the formula were drawn on a single line, the box would
            // not need to grow and the checks below would prove nothing.
            QVERIFY2(formula->Picture().height() > 40, c.name);  // drawn on two lines
            QVERIFY2(!box->verticalScrollBar()->isVisible(), c.name);
            const QRect view = box->viewport()->rect();
            TFrameNupud* panel = formula->Nupud();
            QVERIFY2(panel != nullptr && panel->PanelNupud->isVisible(), c.name);
            for (int k = 0; k < 10; ++k) {
                for (TPanelButton button : {LetterButton(k), DigitButton(k)}) {
                    const QWidget* widget = panel->Button(button);
                    // Both rectangles are brought to viewport coordinates. isVisible stays true
                    // for a widget that is clipped or scrolled out of view, so only containment of
                    // the whole button shows that a person can see it.
                    const QRect place(widget->mapTo(box->viewport(), QPoint(0, 0)), widget->size());
                    QVERIFY2(widget->isVisible() && view.contains(place), c.name);
                }
            }
            // The rest of the page follows below the box, within the window
            // as long as it fits.
            QWidget* page = f.Window.TabSheetUlesanne;
            // The point at the box's full height is the first one below it, so equal values mean
            // that the box and the button row touch without overlapping.
            QVERIFY2(box->mapTo(page, QPoint(0, box->height())).y() <=
                         f.Window.SpeedButtonParameetrid->mapTo(page, QPoint(0, 0)).y(),
                     c.name);
            const QWidget* nous = f.Window.SpeedButtonUlNous;
            const QRect nousPlace(nous->mapTo(page, QPoint(0, 0)), nous->size());
            // rfind with position 0 tests for a prefix. The "tall" case is let through because its
            // page is higher than the window and scrolls; in the other cases the whole button must
            // lie inside the page.
            QVERIFY2(std::string(c.name).rfind("tall", 0) == 0 || page->rect().contains(nousPlace), c.name);
        }
    }

    // Ctrl+V of a formula wider than its box: the view follows the caret to
    // the pasted formula's end at once, as after a key, and the button panel
    // stays at the box's visible left edge.
    void aPastedLongFormulaShowsItsCaret()
    {
        PagesFixture f("paste");
        f.Activate();
        f.NewTask(5);
        TFrameAvaldis* formula = f.Window.FrameAvaldisUlesanne;
        QTest::mouseClick(formula->ImageAvaldis(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(formula->hasFocus());
        // The text grows by two characters a round from length 1, so it stops at 3001, the first
        // odd length not below 3000. That is far wider than the box, and the caret is expected at
        // 3001 too.
        std::string sum = "x";
        while (sum.size() < 3000)
            sum += "+x";
        QApplication::clipboard()->setText(ToQString(sum));
        QTest::keyClick(formula, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(formula->Text(), sum);
        const int caret = formula->GetEditSelection().Caret;
        QCOMPARE(caret, static_cast<int>(sum.size()));

        TMyScrollBox* box = f.Window.ScrollBoxAvaldis;
        // Confirms that the formula really overflows the box; otherwise the caret would be in view
        // without any scrolling.
        QVERIFY(box->horizontalScrollBar()->isVisible());
        const QWidget* viewport = box->viewport();
        // Layout is indexed by caret place, and the caret stands behind the last character, so the
        // entry used here is the one at index 3001, past the entries of the characters themselves.
        const int caretX = formula->ImageAvaldis()
                               ->mapTo(viewport, QPoint(formula->Layout()[static_cast<std::size_t>(caret)].Left, 0))
                               .x();
        QVERIFY2(caretX >= 0 && caretX < viewport->width(), std::to_string(caretX).c_str());
        const QWidget* panel = formula->Nupud();
        const int panelX = panel->mapTo(viewport, QPoint(0, 0)).x();
        // The panel must fit as a whole: its left edge not before the viewport and its right edge,
        // which is exclusive, at most at the viewport's width.
        QVERIFY2(panelX >= 0 && panelX + panel->width() <= viewport->width(), std::to_string(panelX).c_str());
        f.Screenshot("teacher-editor-pasted.png");
    }

    // A click anywhere in the task formula's box, not only on the formula,
    // gives the editor the keyboard with the caret at the end: Ctrl+V and
    // typed keys then arrive there. The press goes to the widget a person
    // hits at that point of the box's empty area.
    void aClickInTheFormulasEmptyAreaTakesTheKeyboard()
    {
        PagesFixture f("clickarea");
        f.Activate();
        f.NewTask(5, "2x");
        TFrameAvaldis* formula = f.Window.FrameAvaldisUlesanne;
        QWidget* view = f.Window.ScrollBoxAvaldis->viewport();
        QApplication::processEvents();
        // The picture's place is expressed in viewport coordinates, the same system as the spots,
        // so that the two can be compared directly.
        const QRect picture(formula->ImageAvaldis()->mapTo(view, QPoint(0, 0)), formula->ImageAvaldis()->size());
        // Both spots lie 4 pixels inside an edge of the viewport, one at the bottom and one at the
        // right, where the formula's picture does not reach.
        const QPoint spots[] = {{view->width() / 2, view->height() - 4},  // below the formula and its buttons
                                {view->width() - 4, picture.center().y()}};  // beside the formula
        std::string expected = "2x";
        for (const QPoint spot : spots) {
            QVERIFY(!picture.contains(spot));
            // childAt returns null where no child covers the point; the viewport itself then
            // receives the press. Clicking the formula directly would skip the very path under
            // test.
            QWidget* hit = view->childAt(spot) != nullptr ? view->childAt(spot) : view;
            // The spot must not fall on a button, which would type its own symbol, nor on the
            // picture, which handles clicks already. If the layout changes so that it does, this
            // check fails instead of the test passing for the wrong reason.
            QVERIFY(qobject_cast<QAbstractButton*>(hit) == nullptr && hit != formula->ImageAvaldis());
            f.Window.EditTekst->setFocus();  // the keyboard elsewhere, the caret at the start
            formula->SetEditSelection(EditSelection::At(0));
            QVERIFY(!formula->hasFocus());
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(view, spot));
            QCOMPARE(QApplication::focusWidget(), formula);
            QCOMPARE(formula->GetEditSelection(), EditSelection::At(static_cast<int>(expected.size())));
            QApplication::clipboard()->setText("+1");
            // The keys go to whichever widget has the focus and not to the formula by name, so a
            // wrongly placed focus shows up as missing text. After the first round the formula is
            // "2x+1-x" with the caret at 6, and the second round appends to that.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "-x");
            expected += "+1-x";
            QCOMPARE(formula->Text(), expected);
            QCOMPARE(formula->GetEditSelection(), EditSelection::At(static_cast<int>(expected.size())));
        }
        f.Screenshot("teacher-editor-clicked-below.png");
    }

    void anExampleBecomesAnEnteredTask()
    {
        PagesFixture f("example");
        int made = 0;
        // Replaces the generator with a counter, so each example is known beforehand. The part
        // before ";" is the expression and the part after it the parameters: the fourth call gives
        // "{4/2};?10?".
        f.Window.Opening.Generate = [&made](int32_t, int32_t) {
            ++made;
            return "{" + std::to_string(made) + "/2};?" + std::to_string(2 * made + 2) + "?";
        };
        f.NewTask(1);
        f.Window.RadioButtonGen->click();
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetJuhuslik);
        f.Window.ListBoxJuhuslikLiikValik->setCurrentRow(0);
        f.Window.SpeedButtonJuhGenereeri->click();
        // Ten calls for ten examples: each frame is filled by one call, which ties frame n to call
        // n + 1 in the checks below.
        QCOMPARE(made, 10);

        // Nothing focused: nothing happens.
        f.Window.SpeedButtonJuhVali->click();
        QVERIFY(f.Window.RadioButtonGen->isChecked());
        QCOMPARE(f.Window.ExampleFrames.size(), std::size_t(10));

        // The focus handler is called directly, since this window is not activated and would not
        // reliably receive focus events. Frame 3 holds the result of the fourth call.
        f.Window.NaidisOnFocus(f.Window.ExampleFrames[3]);
        f.Window.SpeedButtonJuhVali->click();
        QVERIFY(f.Window.RadioButtonSis->isChecked());
        QVERIFY(!f.TabShown(f.Window.TabSheetJuhuslik));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        QCOMPARE(f.Window.FrameAvaldisUlesanne->Text(), std::string("{4/2}"));
        QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("?10?"));
        QVERIFY(f.Window.SpeedButtonNaitaVastus->isEnabled());
        QVERIFY(f.Window.SpeedButtonParameetrid->isEnabled());
        // Changing the expression afterwards keeps the parameter that came with the example, so
        // the record ends up with {1/2} and 10.
        f.Window.FrameAvaldisUlesanne->SetText("{1/2}");
        f.Window.SpeedButtonUlNous->click();
        QVERIFY(f.Errors().empty());
        const TTaskRecord stored = f.Window.TaskRecords()[0];
        QCOMPARE(stored.Generated, 0);
        QCOMPARE(stored.InitialExpression, std::string("{1/2}"));
        // A task taken over from an example is an entered one: the level is "-1", not the row it
        // was generated from. FirstParameter holds the bare value, without the question marks that
        // frame a box.
        QCOMPARE(stored.GeneratorLevel, std::string("-1"));
        QCOMPARE(stored.FirstParameter, std::string("10"));
    }

    void parameterTemplatesAcceptAndRefuseAsTheirType()
    {
        struct Case {
            const char* name;
            int32_t type;
            std::string expression;
            std::string stored;    // the parameter text before the page opens
            std::string expected;  // the page's template with the stored values
            // Index into PROBLEM_PARAM_TEXT of the explanation shown beside the template.
            std::size_t caption;
            std::string good;      // a value the type accepts
            std::string bad;       // a value the type refuses
        };
        const Case cases[] = {
            {"expand", 1, "{1/2}", "?6?", "?6?", 1, "?4?", "?3?"},
            {"expand, nothing stored", 1, "{3/4}", "", "??", 1, "?8?", "?6?"},
            {"decimal places", 39, "{1/3}", "", "??", 8, "?2?", "?0.5?"},
        };
        PagesFixture f("templates");
        for (const Case& c : cases) {
            f.NewTask(c.type, c.expression, c.stored);
            QVERIFY2(f.Window.SpeedButtonParameetrid->isEnabled(), c.name);
            f.Window.SpeedButtonParameetrid->click();
            QVERIFY2(f.TabShown(f.Window.TabSheetParameetrid), c.name);
            QCOMPARE(f.Window.FrameAvaldisParameetrid->Text(), c.expected);
            QCOMPARE(f.Window.LabelParVaartused->text(), ToQString(PROBLEM_PARAM_TEXT[c.caption]));
            QCOMPARE(f.Window.FrameAvaldisUlesanne2->Text(), c.expression);
            if (std::string(c.name) == "expand") {
                f.Screenshot("teacher-parameters.png");
                // A key the box does not take is said in the explanation's
                // place, until the next key.
                TFrameAvaldis* box = f.Window.FrameAvaldisParameetrid;
                box->FocusEditor();
                QTest::keyClick(box, Qt::Key_A);
                QCOMPARE(box->Text(), c.expected);
                // The expected text is worked out from the box's current constraint and the
                // refused letter, so it follows the rule in force at the caret. The arrow key
                // afterwards types nothing, yet it is enough to bring the explanation back.
                QCOMPARE(f.Window.LabelParVaartused->text().toStdString(),
                         KeyRefusedText(box->Model().CurrentConstraintCode(), U'a'));
                QTest::keyClick(box, Qt::Key_Right);
                QCOMPARE(f.Window.LabelParVaartused->text(), ToQString(PROBLEM_PARAM_TEXT[c.caption]));
            }
            // The page's value becomes the task's parameters; the type judges them.
            f.Window.FrameAvaldisParameetrid->SetText(c.bad);
            f.Window.SpeedButtonParNous->click();
            // The parameter page hands over even a bad value without complaint. The refusal comes
            // only when the task itself is confirmed, and then nothing is added to the list.
            QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), c.bad);
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
            f.Messages->Shown.clear();
            f.Window.SpeedButtonUlNous->click();
            QVERIFY2(f.Errors().size() == 1, c.name);
            QVERIFY2(f.Window.TaskFrames.empty(), c.name);
            // The refused task is still open on the task page, so the same task is corrected here
            // rather than entered anew.
            f.Window.SpeedButtonParameetrid->click();
            f.Window.FrameAvaldisParameetrid->SetText(c.good);
            f.Window.SpeedButtonParNous->click();
            f.Messages->Shown.clear();
            f.Window.SpeedButtonUlNous->click();
            QVERIFY2(f.Errors().empty(), c.name);
            QVERIFY2(f.Window.TaskFrames.size() == 1, c.name);
            QCOMPARE(f.Window.TaskRecords()[0].ParameterText, c.good);
            // Starts an empty file for the next case, which expects no tasks after its refusal and
            // reads its record at index 0.
            f.Window.UusFail();
        }

        // Cancelling the page keeps the parameters.
        f.NewTask(1, "{1/2}", "?6?");
        f.Window.SpeedButtonParameetrid->click();
        f.Window.FrameAvaldisParameetrid->SetText("?8?");
        f.Window.SpeedButtonParTuhista->click();
        QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("?6?"));
        // So does going to another page.
        f.Window.SpeedButtonParameetrid->click();
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetUlesanne);
        QVERIFY(!f.TabShown(f.Window.TabSheetParameetrid));
        QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("?6?"));
        f.Window.SpeedButtonUlTuhista->click();

        // A type without a template: no page, and stray parameters are dropped.
        f.NewTask(5, "2a+3a", "?3?");
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());
        // A disabled button ignores click, so the handler is called directly to show that it opens
        // no page by itself either.
        f.Window.SpeedButtonParameetridClick();
        QVERIFY(!f.TabShown(f.Window.TabSheetParameetrid));
        f.Window.SpeedButtonUlNous->click();
        QCOMPARE(f.Window.TaskRecords().back().ParameterText, std::string());
        // An expression that does not parse: no page either.
        f.NewTask(1, "2+*");
        QVERIFY(!f.Window.SpeedButtonParameetrid->isEnabled());
    }

    void filePasswordIsHashedAndOpensTheFile()
    {
        PagesFixture f("password");
        f.Window.SpeedButtonFailiPar->click();
        QVERIFY(f.TabShown(f.Window.TabSheetFailiUldised));
        QVERIFY(!f.Window.SpeedButtonLisa->isEnabled());  // the list waits while the page is open
        QVERIFY(f.Window.RadioButtonPwdEi->isChecked());
        QVERIFY(!f.Window.EditFailParool->isEnabled());

        // Cancel leaves everything as it was.
        f.Window.RadioButtonFailAbiKeelatud[0]->setChecked(true);
        f.Window.SpeedButtonFailTuhista->click();
        // The choice at index 0 belongs to FileRuleHelpOff and the one at index 1, set further
        // down, to FileMarkHelpOff. Choices on the page reach FileBlock only through "Nõus", so
        // after cancelling the field is still 0 and the file does not count as changed.
        QCOMPARE(f.Window.FileBlock.FileRuleHelpOff, 0);
        QVERIFY(!f.Window.Salvestamata());
        QVERIFY(!f.TabShown(f.Window.TabSheetFailiUldised));

        f.Window.SpeedButtonFailiPar->click();
        f.Window.RadioButtonFailAbiKeelatud[1]->setChecked(true);
        f.Window.RadioButtonFReziim[2]->setChecked(true);
        f.Window.RadioButtonYldEi->setChecked(true);
        // click is used because it emits the clicked signal, which setChecked does not; the
        // password field must become enabled in response.
        f.Window.RadioButtonPwdJah->click();
        QVERIFY(f.Window.EditFailParool->isEnabled());
        f.Window.EditFailParool->setText("salajane");
        f.Window.MemoTekstOpilasele->setPlainText("Esimene\nTeine\nKolmas");
        f.Screenshot("teacher-file-parameters.png");
        f.Window.SpeedButtonFailNous->click();
        // A reference into the window, so the checks below read the values the page has just
        // written.
        const TFileBlock& block = f.Window.FileBlock;
        QCOMPARE(block.FileMarkHelpOff, 1);
        QCOMPARE(block.FileInputMode, 2);
        QCOMPARE(block.PerTaskSettings, 1);
        QVERIFY(block.HasPassword());
        QVERIFY(block.FilePassword.find("salajane") == std::string::npos);
        QVERIFY(block.PasswordAccepted("salajane"));
        // Each line is stored with "||" after it, the last one included: three lines give three
        // separators. On reopening, the last separator must not turn into an empty fourth line.
        QCOMPARE(block.TextForLearner, std::string("Esimene||Teine||Kolmas||"));
        QVERIFY(f.Window.Salvestamata());
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);

        // Reopened: the texts come back, the hash is never shown, and an
        // untouched password stays.
        const std::string hash = block.FilePassword;
        f.Window.SpeedButtonFailiPar->click();
        QCOMPARE(f.Window.MemoTekstOpilasele->toPlainText(), QString("Esimene\nTeine\nKolmas"));
        QCOMPARE(f.Window.EditFailParool->text(), QString());
        QVERIFY(f.Window.RadioButtonPwdJah->isChecked());
        f.Window.SpeedButtonFailNous->click();
        QCOMPARE(f.Window.FileBlock.FilePassword, hash);

        // The student program opens the saved file with that password only.
        f.NewTask(5, "2a+3a");
        f.Window.SpeedButtonUlNous->click();
        const std::string path = (f.Folder.Home() / "locked.yls").string();
        f.Window.SaveYlsFile(path);
        const TTaskFile file = ReadTaskFile(path);
        QVERIFY(file.Block.HasPassword());
        QVERIFY(file.Block.PasswordAccepted("salajane"));
        // Both a wrong and an empty password must be turned down by the block read back from the
        // file, not just by the one in the window.
        QVERIFY(!file.Block.PasswordAccepted("vale"));
        QVERIFY(!file.Block.PasswordAccepted(""));

        // A new password replaces it; "Ei" lifts the protection.
        f.Window.SpeedButtonFailiPar->click();
        f.Window.EditFailParool->setText("uus");
        f.Window.SpeedButtonFailNous->click();
        QVERIFY(f.Window.FileBlock.PasswordAccepted("uus"));
        QVERIFY(!f.Window.FileBlock.PasswordAccepted("salajane"));
        f.Window.SpeedButtonFailiPar->click();
        f.Window.RadioButtonPwdEi->click();
        QVERIFY(!f.Window.EditFailParool->isEnabled());
        f.Window.SpeedButtonFailNous->click();
        QVERIFY(!f.Window.FileBlock.HasPassword());
        f.Window.SaveYlsFile(path);
        // A block without a password accepts whatever text it is given, so PasswordAccepted alone
        // does not tell whether a file is protected; HasPassword does.
        QVERIFY(ReadTaskFile(path).Block.PasswordAccepted("anything"));
    }

    // "Jah" with "Faili parool" left empty is refused on "Nõus" (the button
    // or Enter in the field) with its message, the page kept and the focus
    // back in the field; a typed password is then taken. A stored password
    // is kept by an empty field, unless it is the empty text's own.
    void anEmptyFilePasswordIsRefused()
    {
        PagesFixture f("emptypassword");
        f.Activate();
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QTest::mouseClick(f.Window.RadioButtonPwdJah, Qt::LeftButton);
        QLineEdit* field = f.Window.EditFailParool;
        // Messages accumulate over the test, so the caller passes the total expected so far, and
        // the list must consist of that many copies of the same message. The unsaved flag shows
        // that a refused page wrote nothing.
        const auto refused = [&f, field](std::size_t count) {
            QCOMPARE(f.Errors(), std::vector<std::string>(count, FILE_PARAMETERS[0]));
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetFailiUldised);
            QVERIFY(field->hasFocus());
            QVERIFY(!f.Window.Salvestamata());
        };
        QTest::mouseClick(f.Window.SpeedButtonFailNous, Qt::LeftButton);
        refused(1);
        QVERIFY(!f.Window.FileBlock.HasPassword());
        QTest::keyClick(field, Qt::Key_Return);
        refused(2);
        f.Screenshot("teacher-file-empty-password.png");

        QTest::keyClicks(field, "salajane");
        QTest::keyClick(field, Qt::Key_Return);
        // The count is still 2, so the typed password was accepted without a further message.
        QCOMPARE(f.Errors().size(), std::size_t(2));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetJuhis);
        QVERIFY(f.Window.FileBlock.HasPassword());
        QVERIFY(f.Window.FileBlock.PasswordAccepted("salajane"));
        QVERIFY(!f.Window.FileBlock.PasswordAccepted(""));
        const std::string hash = f.Window.FileBlock.FilePassword;
        QTest::mouseClick(f.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QTest::mouseClick(f.Window.SpeedButtonFailNous, Qt::LeftButton);
        QCOMPARE(f.Errors().size(), std::size_t(2));
        QCOMPARE(f.Window.FileBlock.FilePassword, hash);

        // A file saved with the empty text as its password.
        TTaskFile open;
        // SetPassword with an empty text leaves HasPassword true. Such a block differs from one
        // without a password, and the page has to tell them apart when the field is empty.
        open.Block.SetPassword("");
        const fs::path path = f.Folder.Home() / "lahti.yls";
        WriteTaskFile(path, open);
        PagesFixture g("emptystored");
        // The path must be in NextFile before the menu command runs, since opening the file takes
        // place within the trigger.
        g.NextFile = ToQString(path.string());
        g.Window.MnAva1->trigger();
        // The first fixture's window is still alive and was the active one; without this the focus
        // check on the new window would fail.
        g.Activate();
        QVERIFY(g.Window.FileBlock.HasPassword());
        QTest::mouseClick(g.Window.SpeedButtonFailiPar, Qt::LeftButton);
        QVERIFY(g.Window.RadioButtonPwdJah->isChecked());
        QTest::mouseClick(g.Window.SpeedButtonFailNous, Qt::LeftButton);
        QCOMPARE(g.Errors(), std::vector<std::string>{FILE_PARAMETERS[0]});
        QVERIFY(g.Window.EditFailParool->hasFocus());
        QTest::mouseClick(g.Window.RadioButtonPwdEi, Qt::LeftButton);
        // Choosing "Ei" is the way out for such a file: the protection goes and the error count
        // stays at 1.
        QTest::mouseClick(g.Window.SpeedButtonFailNous, Qt::LeftButton);
        QCOMPARE(g.Errors().size(), std::size_t(1));
        QVERIFY(!g.Window.FileBlock.HasPassword());
    }

    void answerAndSolutionPreview()
    {
        PagesFixture f("preview");
        // An expression that does not parse: the validation message, no answer.
        f.NewTask(5, "2a+*");
        f.Window.SpeedButtonNaitaVastus->click();
        QCOMPARE(f.Errors(), std::vector<std::string>{MSG[247]});
        QCOMPARE(f.Window.FrameAvaldisLahendus->Text(), std::string());

        f.NewTask(5, "2a+3a+b");
        f.Window.SpeedButtonNaitaVastus->click();
        QCOMPARE(f.Window.FrameAvaldisLahendus->Text(), std::string("5a+b"));
        f.Screenshot("teacher-answer.png");

        // No input mode checked: the walk-through runs in mode 0.
        for (QRadioButton* mode : f.Window.RadioButtonReziim)
            mode->setAutoExclusive(false), mode->setChecked(false);
        // The buttons above lose their automatic exclusivity first, because Qt does not let the
        // checked button of an exclusive group be unchecked on its own.
        f.Window.SpeedButtonNaitaLahendus->click();
        QVERIFY(f.TabShown(f.Window.TabSheetLahendus));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
        const std::vector<std::string> steps = f.Window.SolutionStepTexts();
        QVERIFY(steps.size() >= 2);
        // The steps include the task as it stands at the front and the finished answer at the end,
        // the same text that the answer button showed.
        QCOMPARE(steps.front(), std::string("2a+3a+b"));
        QCOMPARE(steps.back(), std::string("5a+b"));
        f.Screenshot("teacher-solution.png");
        f.Window.SpeedButtonLahTagasi->click();
        QVERIFY(f.Window.SolutionStepTexts().empty());
        QVERIFY(!f.TabShown(f.Window.TabSheetLahendus));
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        // Looking at the answer or the solution stores nothing; the list is filled only by the
        // confirmation below.
        QVERIFY(f.Window.TaskFrames.empty());

        // An edited task keeps its record; the steps go when the page changes.
        f.Window.SpeedButtonUlNous->click();
        // A copy taken before editing, so that the whole record can be compared after the preview
        // and the cancelled edit.
        const TTaskRecord stored = f.Window.TaskRecords()[0];
        f.Window.SpeedButtonParandaClick();
        f.Window.SpeedButtonNaitaLahendus->click();
        QVERIFY(!f.Window.SolutionStepTexts().empty());
        f.Window.PageControl1->setCurrentWidget(f.Window.TabSheetUlesanne);
        QVERIFY(f.Window.SolutionStepTexts().empty());
        QVERIFY(!f.TabShown(f.Window.TabSheetLahendus));
        f.Window.SpeedButtonUlTuhista->click();
        QCOMPARE(f.Window.TaskRecords()[0], stored);
    }

    // The preview solves in the input mode chosen on the page: the boxes of a
    // step are what a learner types in that mode.
    void thePreviewSolvesInThePagesInputMode()
    {
        PagesFixture f("previewmode");
        f.Activate();
        // Must come before the mode is chosen: the task page offers its own input mode only when
        // the file leaves the settings to each task.
        f.SettingsPerTask();
        f.NewTask(11, "3(x+2)-5(2x-1)=7");
        // Each pair of question marks is a box. For 3(x+2) = 3x+6, mode 0 has one box for the
        // whole result, mode 1 has a box for each term and one for the sign, and mode 2 boxes the
        // numbers and the sign and gives the x. Mode 2 comes round again at the end to show that a
        // preview does not keep the mode of the one before.
        const struct {
            int Mode;
            std::string FirstStep;
        } cases[] = {{2, "?3?x?+??6?-5(2x-1)=7"},
                     {0, "?3x+6?-5(2x-1)=7"},
                     {1, "?3x??+??6?-5(2x-1)=7"},
                     {2, "?3?x?+??6?-5(2x-1)=7"}};
        for (const auto& c : cases) {
            f.ChooseMode(c.Mode);
            QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
            const std::vector<std::string> steps = f.Window.SolutionStepTexts();
            QVERIFY(steps.size() > 2);
            // Step 0 is the task itself, so index 1 is the first step a learner would take.
            QCOMPARE(steps[1], c.FirstStep);
            const TFrameAvaldis* shown = f.Window.PreviewSteps->Frame(1);
            QVERIFY(shown != nullptr && shown->isVisible());
            // The frame on the page must contain the same step as the list of texts. A search is
            // enough, as the frame may show more than the step's own text.
            QVERIFY(shown->Text().find(c.FirstStep) != std::string::npos);
            QTest::mouseClick(f.Window.SpeedButtonLahTagasi, Qt::LeftButton);
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
        }
    }

    // A step's caption that names the common denominator shows it.
    void thePreviewsCaptionsNameTheCommonDenominator()
    {
        PagesFixture f("previewcaption");
        f.Activate();
        f.SettingsPerTask();
        f.NewTask(26, "{2/9}+{1/2}");
        f.ChooseMode(2);
        QTest::mouseClick(f.Window.SpeedButtonNaitaLahendus, Qt::LeftButton);
        QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetLahendus);
        QStringList captions;
        for (const QLabel* label : f.Window.ScrollBoxLahendus->ContentWidget()->findChildren<QLabel*>())
            captions << label->text();
        // The denominators 9 and 2 have 18 as their least common multiple, so that number is
        // expected after the rule's caption. On failure all captions found are printed.
        QVERIFY2(captions.contains(ToQString(RULE_TEXT_SOLUTION[45] + " 18")), qPrintable(captions.join(" | ")));
        f.Screenshot("teacher-solution-captions.png");
    }

    // Tab and Shift+Tab go from box to box of the parameters, then on to the
    // next control; entering a box puts the caret after what it holds.
    void tabGoesFromBoxToBoxOfTheParameters()
    {
        PagesFixture f("parametertabs");
        f.Activate();
        f.NewTask(36, "a+b", "a=?7? b=?5?");
        QTest::mouseClick(f.Window.SpeedButtonParameetrid, Qt::LeftButton);
        TFrameAvaldis* values = f.Window.FrameAvaldisParameetrid;
        QCOMPARE(values->Text(), std::string("a=?7? b=?5?"));
        QVERIFY(values->hasFocus());
        QTest::keyClick(values, Qt::Key_4);
        // The page opens with the caret behind the 7 in the first box, so typing 4 makes it 74
        // without any click or arrow key.
        QCOMPARE(values->Text(), std::string("a=?74? b=?5?"));
        QTest::keyClick(values, Qt::Key_Tab);
        QVERIFY(values->hasFocus());
        QTest::keyClick(values, Qt::Key_Backspace);
        QTest::keyClick(values, Qt::Key_1);
        // Backspace removed the 5, which shows that Tab put the caret behind the box's content and
        // not in front of it.
        QCOMPARE(values->Text(), std::string("a=?74? b=?1?"));
        QTest::keyClick(values, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(values->hasFocus());
        QTest::keyClick(values, Qt::Key_2);
        QCOMPARE(values->Text(), std::string("a=?742? b=?1?"));
        // Past the last box the focus moves on.
        QTest::keyClick(values, Qt::Key_Tab);
        // The first Tab goes from box a to box b; this one finds no further box and leaves the
        // formula.
        QTest::keyClick(values, Qt::Key_Tab);
        QVERIFY(!values->hasFocus());
        QTest::mouseClick(f.Window.SpeedButtonParNous, Qt::LeftButton);
        QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("a=?742? b=?1?"));
    }

    // Escape on the parameter page closes it as its "Tühista" does, from
    // the formula and from a button: the task keeps its parameters, and the
    // page opens again ready for typing.
    void escapeClosesTheParameterPage()
    {
        PagesFixture f("parameterescape");
        f.Activate();
        f.NewTask(36, "a+b", "a=?7? b=?5?");
        // Two rounds over the same window: the second also shows that the page can be opened and
        // typed into again after Escape closed it.
        for (const bool fromButton : {false, true}) {
            QTest::mouseClick(f.Window.SpeedButtonParameetrid, Qt::LeftButton);
            QVERIFY(f.TabShown(f.Window.TabSheetParameetrid));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
            // Makes sure there is an edit to discard; otherwise the unchanged parameters below
            // would prove nothing.
            QVERIFY(f.Window.FrameAvaldisParameetrid->Text() != "a=?7? b=?5?");  // edited
            if (fromButton)
                f.Window.SpeedButtonParNous->setFocus();
            // The key goes to the focused widget, which is the formula in the first round and the
            // "Nõus" button in the second, so Escape must work from both.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!f.TabShown(f.Window.TabSheetParameetrid));
            QCOMPARE(f.Window.PageControl1->currentWidget(), f.Window.TabSheetUlesanne);
            QCOMPARE(f.Window.FrameAvaldisParameetrid2->Text(), std::string("a=?7? b=?5?"));
        }
    }

    // The buttons under the task formula stay where they are while a
    // fraction or a power is typed; the answer box shows a system's answer
    // without a scroll bar.
    void theButtonsKeepTheirPlaceAndAnAnswerFits()
    {
        // The invalid QSize stands for the fixture's own 1000 by 760; the second round makes the
        // window slightly larger.
        for (const QSize size : {QSize(), QSize(1024, 768)}) {
            PagesFixture f("buttonsstay");
            if (size.isValid())
                f.Window.resize(size);
            f.Activate();
            f.NewTask(11);
            QCoreApplication::processEvents();
            QWidget* page = f.Window.TabSheetUlesanne;
            // Positions are taken relative to the page, so that only a shift within the page
            // counts.
            const auto places = [&] {
                std::vector<QPoint> points;
                for (QWidget* button : {static_cast<QWidget*>(f.Window.SpeedButtonNaitaVastus),
                                        static_cast<QWidget*>(f.Window.SpeedButtonUlNous),
                                        static_cast<QWidget*>(f.Window.SpeedButtonUlTuhista)})
                    points.push_back(button->mapTo(page, QPoint(0, 0)));
                return points;
            };
            const std::vector<QPoint> before = places();
            TFrameAvaldis* formula = f.Window.FrameAvaldisUlesanne;
            formula->FocusEditor();
            QTest::keyClicks(formula, "\\x");  // "\" makes a fraction
            // The "x" went into the numerator; Down moves the caret to the denominator, where the
            // 2 gives {x/2}.
            QTest::keyClick(formula, Qt::Key_Down);
            QTest::keyClicks(formula, "2");
            QCoreApplication::processEvents();
            QCOMPARE(ToQString(formula->Text()), QString("{x/2}"));
            QCOMPARE(places(), before);
            // End takes the caret out of the fraction, so that the power is added after it and not
            // inside the denominator.
            QTest::keyClick(formula, Qt::Key_End);
            QTest::keyClicks(formula, "+x^2");
            QCoreApplication::processEvents();
            QCOMPARE(places(), before);
        }

        PagesFixture f("systemanswer");
        f.Activate();
        f.NewTask(42, "x+y=5&x-y=1");  // solved by adding the equations
        QTest::mouseClick(f.Window.SpeedButtonNaitaVastus, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.Errors().empty());
        // An answer that still holds "&" is itself a system and needs more height than a single
        // equation, which makes the missing scroll bar worth checking.
        QVERIFY(f.Window.FrameAvaldisLahendus->Text().find('&') != std::string::npos);
        QVERIFY(!f.Window.ScrollBoxVastus->verticalScrollBar()->isVisible());
        const QWidget* answer = f.Window.FrameAvaldisLahendus;
        // A hidden scroll bar alone would not rule out a clipped answer, so the whole widget must
        // also lie inside the viewport.
        QVERIFY(f.Window.ScrollBoxVastus->viewport()->rect().contains(
            QRect(answer->mapTo(f.Window.ScrollBoxVastus->viewport(), QPoint(0, 0)), answer->size())));
        f.Screenshot("teacher-system-answer.png");
    }

    // The answer box and the last step of the solution must agree, here on x=3 for 2x=6. An
    // equation takes this path without a mode being chosen by the test.
    void previewOfALinearEquation()
    {
        PagesFixture f("preview11");
        f.NewTask(11, "2x=6");
        f.Window.SpeedButtonNaitaVastus->click();
        QCOMPARE(f.Window.FrameAvaldisLahendus->Text(), std::string("x=3"));
        f.Window.SpeedButtonNaitaLahendus->click();
        const std::vector<std::string> steps = f.Window.SolutionStepTexts();
        QVERIFY(steps.size() >= 2);
        QCOMPARE(steps.front(), std::string("2x=6"));
        QCOMPARE(steps.back(), std::string("x=3"));
    }
};

// Supplies the program's entry point for the test class. The moc file is included after it because
// a Q_OBJECT class defined in a source file needs its generated code in the same translation unit.
KOLVIK_QTEST_MAIN(TeacherPagesQtTest)
#include "TeacherPagesQtTest.moc"
