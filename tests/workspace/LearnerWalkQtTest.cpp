// The learner walk: the student's main window driven only where a person
// presses the mouse and the keys. The sample file is opened through the Open
// dialog, a task is picked by double-clicking its formula in the task list, a
// rule button is pressed, the part is marked by dragging over the formula's
// picture, the results are typed into the boxes and confirmed, the answer is
// given, the work is saved through the Save dialog and opened again, and the
// solved task shows its solved colour in the list.
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <ranges>
#include <string>

#include "TabStops.h"
#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "common/ScrollByHand.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"
#include "model/AvaldisStrings.h"
#include "session/SolutionStep.h"
#include "texts/keeled.h"
#include "workspace/EditorDialogBridge.h"
#include "workspace/FileDialog.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/SolutionStepView.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/TaskFrame.h"

using namespace kolvik;
namespace fs = std::filesystem;

namespace {

using C = TFrameNupud::TCommand;

std::string SamplePath() { return (fs::path(KOLVIK_TEST_DATA) / "../../data/naidis.yls").lexically_normal().string(); }

// Runs `action` on the file dialog once it is the active modal window (the
// code that opens it waits in the dialog's own loop meanwhile); a dialog the
// action left open is cancelled, so the walk never hangs.
void WhenFileDialog(std::function<void(TFileDialog&)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        auto* dialog = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && ++*tries < 250)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog == nullptr)
            return;
        action(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start(20);
}

QStringList LabelTexts(const TFileDialog& dialog)
{
    return {dialog.labelText(QFileDialog::LookIn), dialog.labelText(QFileDialog::FileName),
            dialog.labelText(QFileDialog::FileType), dialog.labelText(QFileDialog::Accept),
            dialog.labelText(QFileDialog::Reject)};
}

// Types the file's name into the dialog's name box and presses Enter there.
void TypeFileNameAndEnter(TFileDialog& dialog, const std::string& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, ToQString(name));  // the temporary folders' names are ASCII
    if (edit->completer() != nullptr && edit->completer()->popup()->isVisible())
        edit->completer()->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

// The point of a formula's picture in front of character `index` (at the
// middle of its cell's height), or after the last character.
QPoint PictureSpot(const TFrameAvaldis& editor, int index)
{
    const TLayout& layout = editor.Layout();
    const TLayoutCell& cell = layout.at(static_cast<size_t>(index));
    constexpr int inset = 4;  // the picture's frame around the formula
    return {cell.Left + inset + 1, cell.Top + inset + std::max(cell.Height, 2) / 2};
}

int32_t FirstOfType(const TFormMain& window, int32_t type)
{
    for (size_t i = 0; i < window.TaskFrames.size(); ++i)
        if (window.TaskFrames[i]->Session->Record().ProblemType == type)
            return static_cast<int32_t>(i);
    return -1;
}

QColor LabelColour(const TFrameUlesanneListis& frame)
{
    return frame.LabelTekst()->palette().color(QPalette::Window);
}

// A drag across the whole of a formula's picture, from its left edge to
// its right, as a learner marks the whole expression.
void DragAcrossThePicture(QWidget* picture)
{
    const int middle = picture->height() / 2;
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(picture, QPoint(picture->width() / 2, middle));
    QTest::mouseMove(picture, QPoint(picture->width() - 2, middle));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(picture->width() - 2, middle));
}

// A picture once the pending layouts have run, as on a screen.
void Shot(QWidget& widget, const char* name)
{
    QTest::qWait(50);
    test::Screenshot(widget, name);
}

// One turn of the wheel over the middle of the box, delivered as the
// platform delivers it to the widget under the pointer (a formula's picture
// passes it on to its parents, up to the box's view).
void TurnWheel(TMyScrollBox& box, int delta)
{
    const QPoint at = box.viewport()->rect().center();
    QWidget* hit = box.viewport()->childAt(at);
    if (hit == nullptr)
        hit = box.viewport();
    const QPointF point = hit->mapFrom(box.viewport(), at);
    QWheelEvent wheel(point, hit->mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(hit, &wheel);
    QApplication::processEvents();
}

// A vertical bar as a person sees it: its groove, and its handle as the
// style places it, which must stand out darker from the groove's free part
// beside it (else that free part reads as the handle).
struct TSeenBar {
    QRect Groove;
    QRect Handle;
    bool StandsOut = false;
    bool AtTop() const { return Handle.top() == Groove.top(); }
    bool AtBottom() const { return Handle.bottom() == Groove.bottom(); }
};

TSeenBar SeeBar(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    TSeenBar seen;
    seen.Groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    seen.Handle = test::ScrollHandle(bar);
    const int above = seen.Handle.top() - seen.Groove.top();
    const int below = seen.Groove.bottom() - seen.Handle.bottom();
    const QImage picture = bar.grab().toImage();
    const int x = seen.Handle.center().x();
    const QPoint free(x, above > below ? (seen.Groove.top() + seen.Handle.top()) / 2
                                       : (seen.Handle.bottom() + seen.Groove.bottom()) / 2);
    const auto lightness = [&](QPoint at) { return QColor(picture.pixel(at)).lightness(); };
    seen.StandsOut = std::max(above, below) >= 4 && lightness(seen.Handle.center()) + 40 < lightness(free);
    return seen;
}

// A plain task list of one task.
std::string WriteTaskList(const test::ProgramFolder& folder, const std::string& name, int32_t type,
                          const std::string& expression)
{
    const fs::path path = folder.Home() / name;
    std::ofstream(path, std::ios::binary) << "Lahenda\r\n" << type << "\r\n\r\n" << expression << "\r\n";
    return path.string();
}

// Shows the window and waits until it is on the screen and active: a press
// on a formula's picture focuses its editor, and so starts a drag's marking,
// only in the active window, and a window manager makes a window active
// some time after it is shown. False where it did not become so.
bool ShowActive(QWidget& window, int width, int height)
{
    window.resize(width, height);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

// The window shown and active with the fraction sum {7/5}+{3/5} (type 17)
// open and its task picked: the task's frame, null where the list did not
// open.
TFrameUlesanneListis* OpenFractionSum(TFormMain& window, const test::ProgramFolder& folder)
{
    if (!ShowActive(window, 1200, 760) || !window.OpenFile(WriteTaskList(folder, "murrud.txt", 17, "{7/5}+{3/5}")))
        return nullptr;
    TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
    QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
    return &frame;
}

}  // namespace

class LearnerWalkQtTest : public QObject {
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
    void init() { messages_->Shown.clear(); }

    void learnersMainPath()
    {
        test::ProgramFolder folder("walk");
        const fs::path sample = folder.Home() / "naidis.yls";
        fs::copy_file(SamplePath(), sample);
        const fs::path lah = folder.Home() / "minu.lah";
        auto window = std::make_unique<TFormMain>(folder.Paths());
        // The learner's folder is the one the dialogs open in.
        const std::string home = folder.Home().string() + "/";
        window->IniFile().WriteString(SectionDirectories, KeyOpenDir, home);
        window->IniFile().WriteString(SectionDirectories, KeySaveDir, home);
        window->resize(1200, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // "Ava": the dialog lists the three file types, in Estonian.
        bool opened = false;
        WhenFileDialog([&](TFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), QStringList({"Ülesannete failid (*.yls)", "Teksti failid (*.txt)",
                                                        "Lahenduste failid (*.lah)"}));
            QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Ülesannete failid (*.yls)"));
            QCOMPARE(LabelTexts(dialog), QStringList({"Kaust:", "Faili nimi:", "Failitüüp:", "Ava", "Tühista"}));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Ava"));
            QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
            Shot(dialog, "walk-open-dialog");
            QCOMPARE(FromQString(dialog.directory().absolutePath()) + "/", home);
            TypeFileNameAndEnter(dialog, "naidis.yls");
            opened = !dialog.isVisible();
        });
        QTest::mouseClick(window->SpeedButtonAva, Qt::LeftButton);
        QVERIFY(opened);
        window->activateWindow();  // back from the dialog
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->YlsFileName, sample.string());
        QCOMPARE(window->TaskFrames.size(), size_t{5});
        QVERIFY(messages_->Shown.empty());

        // The task is picked by double-clicking its formula in the list.
        const int32_t index = FirstOfType(*window, 2);
        QVERIFY(index >= 0);
        TFrameUlesanneListis& frame = *window->TaskFrames[static_cast<size_t>(index)]->Frame;
        QWidget* listPicture = frame.ExpressionFrame()->ImageAvaldis();
        QTest::mouseDClick(listPicture, Qt::LeftButton, {}, listPicture->rect().center());
        QCOMPARE(window->FindActivatedUlesanne(), index);
        QVERIFY(frame.ExpressionFrame()->Activated());
        QCOMPARE(window->LabelYlTekst->text(), ToQString(frame.Record().TaskText));
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QVERIFY(step0 != nullptr && step0->isVisible());
        const std::string fraction = step0->Text();  // "{a/b}", a < b with a common factor
        const size_t slash = fraction.find('/');
        QVERIFY(fraction.front() == '{' && slash != std::string::npos);
        const long numerator = std::stol(fraction.substr(1, slash - 1));
        const long denominator = std::stol(fraction.substr(slash + 1));
        const long common = std::gcd(numerator, denominator);
        QVERIFY(common > 1);

        // "Taandan", then the fraction marked by dragging over its picture.
        TFrameTegevused& panel = *window->FrameTegevused;
        QToolButton* reduce = panel.RuleButton(7);
        QVERIFY(reduce->isVisible() && reduce->isEnabled());
        QTest::mouseClick(reduce, Qt::LeftButton);
        QCOMPARE(step0->EditMode(), EditModeMarking);
        QWidget* picture = step0->ImageAvaldis();
        if (!step0->EditorFocused())
            QTest::mouseClick(picture, Qt::LeftButton, {}, PictureSpot(*step0, 0));
        QVERIFY(step0->EditorFocused());
        const int end = static_cast<int>(fraction.size());
        DragAcrossThePicture(picture);
        QCOMPARE(step0->GetEditSelection(), (EditSelection{0, end, end}));
        Shot(*window, "walk-marked");
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().TopStep(), 1);

        // The two results typed into the boxes and confirmed.
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr && step1->EditorFocused());
        QTest::keyClicks(step1, QString::number(numerator / common));
        QTest::mouseClick(step1->Nupud()->Button(TPanelButton::NextBox), Qt::LeftButton);
        QTest::keyClicks(step1, QString::number(denominator / common));
        Shot(*window, "walk-typed");
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY(messages_->Shown.empty());
        QCOMPARE(frame.Session().TopStep(), 2);
        const std::string reduced =
            "{" + std::to_string(numerator / common) + "/" + std::to_string(denominator / common) + "}";
        QCOMPARE(frame.StepEditor(2)->Text(), reduced);

        // "Annan vastuse": solved, the task's text in the solved colour.
        QTest::mouseClick(panel.ButtonLah(), Qt::LeftButton);
        QVERIFY(frame.Solved());
        QCOMPARE(messages_->Shown.back().Text, MSG[311]);
        QCOMPARE(LabelColour(frame), QColor::fromRgb(TFrameUlesanneListis::SolvedColor));
        QVERIFY(!window->FileSaved);
        Shot(*window, "walk-solved");

        // "Salvesta": no solution file yet, so the Save dialog asks for one.
        bool saved = false;
        WhenFileDialog([&](TFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), QStringList({"Lahenduste failid (*.lah)"}));
            QCOMPARE(LabelTexts(dialog),
                     QStringList({"Kaust:", "Faili nimi:", "Failitüüp:", "Salvesta", "Tühista"}));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Salvesta kui"));
            Shot(dialog, "walk-save-dialog");
            // The name without its extension: the dialog adds ".lah".
            TypeFileNameAndEnter(dialog, "minu");
            saved = !dialog.isVisible();
        });
        QTest::mouseClick(window->SpeedButtonSave, Qt::LeftButton);
        QVERIFY(saved);
        QVERIFY(fs::exists(lah));
        QVERIFY(window->FileSaved);
        QCOMPARE(window->LahFileName, lah.string());

        // Opened again: the solved task shows its solved colour in the list.
        window.reset();
        window = std::make_unique<TFormMain>(folder.Paths());
        window->resize(1200, 760);
        window->show();
        bool dialogDone = false;
        WhenFileDialog([&](TFileDialog& dialog) {
            TypeFileNameAndEnter(dialog, "minu.lah");
            if (dialog.isVisible())
                Shot(dialog, "walk-reopen-dialog");
            dialogDone = !dialog.isVisible();
        });
        QTest::mouseClick(window->SpeedButtonAva, Qt::LeftButton);
        QVERIFY(dialogDone);
        QCOMPARE(window->LahFileName, lah.string());
        QCOMPARE(window->TaskFrames.size(), size_t{5});
        QVERIFY(messages_->Shown.size() == 1 && messages_->Shown.front().Text == MSG[311]);
        TFrameUlesanneListis& reopened = *window->TaskFrames[static_cast<size_t>(index)]->Frame;
        QVERIFY(reopened.Solved());
        QCOMPARE(LabelColour(reopened), QColor::fromRgb(TFrameUlesanneListis::SolvedColor));
        for (size_t i = 0; i < window->TaskFrames.size(); ++i)
            if (static_cast<int32_t>(i) != index)
                QCOMPARE(LabelColour(*window->TaskFrames[i]->Frame), reopened.UnsolvedColor());
        Shot(*window, "walk-reopened");
        QTest::mouseClick(reopened.LabelTekst(), Qt::LeftButton);
        QCOMPARE(window->FindActivatedUlesanne(), index);
        QCOMPARE(reopened.StepEditor(3)->Text(), reduced);
        QVERIFY(!window->FrameTegevused->ButtonLah()->isEnabled());
        QCOMPARE(FromQString(window->LabelJuhis->text()), MSG[94]);
    }

    // A press on any part of a task's entry picks the task: its number, its
    // text and its formula's picture; a double click on the formula picks it
    // through the formula frame's own activation.
    void everyPartOfATaskEntryPicksIt()
    {
        test::ProgramFolder folder("entry");
        TFormMain window(folder.Paths());
        window.resize(1024, 768);
        window.show();
        QVERIFY(window.OpenFile(SamplePath()));
        QVERIFY(window.TaskFrames.size() >= 2);
        TFrameUlesanneListis& first = *window.TaskFrames[0]->Frame;
        TFrameUlesanneListis& second = *window.TaskFrames[1]->Frame;
        const std::function<QWidget*(TFrameUlesanneListis&)> parts[] = {
            [](TFrameUlesanneListis& f) -> QWidget* { return f.LabelNumber(); },
            [](TFrameUlesanneListis& f) -> QWidget* { return f.LabelTekst(); },
            [](TFrameUlesanneListis& f) -> QWidget* { return f.ExpressionFrame()->ImageAvaldis(); },
        };
        for (const auto& part : parts) {
            QTest::mouseClick(part(first), Qt::LeftButton);
            QCOMPARE(window.FindActivatedUlesanne(), 0);
            QTest::mouseClick(part(second), Qt::LeftButton, {}, part(second)->rect().center());
            QCOMPARE(window.FindActivatedUlesanne(), 1);
            QVERIFY(second.ExpressionFrame()->Activated() && !first.ExpressionFrame()->Activated());
        }
        // The double click alone, as the picture receives it after its press.
        QWidget* picture = first.ExpressionFrame()->ImageAvaldis();
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(picture->rect().center()),
                                picture->mapToGlobal(QPointF(picture->rect().center())), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &doubleClick);
        QCOMPARE(window.FindActivatedUlesanne(), 0);
        Shot(window, "walk-entry-picked");
    }

    // "Lahenda lõpuni" on a long solution: the answer at the end is in view.
    void solvingToTheEndShowsTheNewestStep()
    {
        test::ProgramFolder folder("to_end");
        TFormMain window(folder.Paths());
        window.resize(1024, 768);
        window.show();
        QVERIFY(window.OpenFile(WriteTaskList(folder, "pikk.txt", 11, "{x/2}+{x/3}-{x/4}=2(x-1)+{1/6}")));
        QCOMPARE(window.TaskFrames.size(), size_t{1});
        QTest::mouseClick(window.TaskFrames[0]->Frame->LabelTekst(), Qt::LeftButton);
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
        QVERIFY(frame.Solved());
        QApplication::processEvents();
        QScrollBar* bar = window.ScrollBoxLahendus->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the solution is longer than its area");
        const int top = frame.Session().TopStep();
        TFrameAvaldis* last = frame.StepEditor(top);
        QVERIFY(last != nullptr);
        const QRect shown = window.ScrollBoxLahendus->viewport()->rect();
        const QRect place(last->mapTo(window.ScrollBoxLahendus->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(shown.contains(place.bottomLeft()) && shown.contains(place.topLeft()),
                 qPrintable(QString("step %1 at %2..%3, area height %4")
                                .arg(top)
                                .arg(place.top())
                                .arg(place.bottom())
                                .arg(shown.height())));
        Shot(window, "walk-solved-to-end");
    }

    // A letter equation solved for z: the learner takes the common factor
    // out of the left side (rule 53, the side marked by a drag over its
    // picture, the factorization typed), then "Lahenda lõpuni" goes on from
    // the learner's bracket to the answer the task's check reached.
    void solvingToTheEndAfterTheLearnersFactoring()
    {
        test::ProgramFolder folder("factored");
        TFormMain window(folder.Paths());
        QVERIFY(ShowActive(window, 1024, 768));
        const std::string task = "-6bz+2-2z=9b";
        const fs::path list = folder.Home() / "taht.txt";
        std::ofstream(list, std::ios::binary) << "Avalda z\r\n57\r\nz\r\n" << task << "\r\n";
        QVERIFY(window.OpenFile(list.string()));
        QCOMPARE(window.TaskFrames.size(), size_t{1});
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        TFrameTegevused& panel = *window.FrameTegevused;
        QCOMPARE(panel.InputMode(), InputModeVaba);

        // "Toon sulgude ette", the left side marked by a drag over it.
        QTest::mouseClick(panel.RuleButton(53), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QCOMPARE(step0->EditMode(), EditModeMarking);
        QWidget* picture = step0->ImageAvaldis();
        const int equals = static_cast<int>(task.find('='));
        QTest::mousePress(picture, Qt::LeftButton, {}, PictureSpot(*step0, 0));
        QTest::mouseMove(picture, PictureSpot(*step0, equals / 2));
        QTest::mouseMove(picture, PictureSpot(*step0, equals));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, PictureSpot(*step0, equals));
        QCOMPARE(step0->GetEditSelection(), (EditSelection{0, equals, equals}));
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());

        // The factorization typed into its box and confirmed.
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr && step1->EditorFocused());
        QTest::keyClicks(step1, QStringLiteral("-2(3bz-1+z)"));
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().TopStep(), 1);
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
        QCOMPARE(RemoveBoxMarks(frame.StepEditor(1)->Text()), std::string("-2(3bz-1+z)=9b"));

        // "Lahenda lõpuni": the answer step holds the check's answer.
        QTest::mouseClick(panel.ButtonLahendus(), Qt::LeftButton);
        QVERIFY(frame.Solved());
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        const TTaskSession& session = frame.Session();
        QVERIFY2(session.TopStep() < 15, qPrintable(QString("%1 steps").arg(session.TopStep())));
        QCOMPARE(session.Step(session.TopStep()).CaptionIndex, AnswerCaptionIndex);
        QCOMPARE(frame.StepEditor(session.TopStep())->Text(), std::string("z=-{9b-2/6b+2}"));
        Shot(window, "walk-factored-to-end");
    }

    // A solution a little taller than its area (the factoring the helps
    // give, then "Lahenda lõpuni", at 1024x768): the scroll bar follows what
    // is shown. With the answer in view the handle is at the bar's bottom;
    // each turn of the wheel up moves the steps down and the handle up, to
    // the first step with the handle at the top; the wheel down moves both
    // back to the answer.
    void theScrollBarFollowsASolutionALittleTallerThanItsArea()
    {
        test::ProgramFolder folder("little_taller");
        TFormMain window(folder.Paths());
        window.resize(1012, 728);  // a 1024x768 screen less the window manager's frame
        window.show();
        const fs::path list = folder.Home() / "taht.txt";
        std::ofstream(list, std::ios::binary) << "Avalda z\r\n57\r\nz\r\n-6bz+2-2z=9b\r\n";
        QVERIFY(window.OpenFile(list.string()));
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        TFrameTegevused& panel = *window.FrameTegevused;

        // "Toon sulgude ette": the place and the result as the helps give them.
        QTest::mouseClick(panel.RuleButton(53), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QCOMPARE(step0->EditMode(), EditModeMarking);
        QTest::mouseClick(step0->Nupud()->Button(C::Abi), Qt::LeftButton);
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr);
        QTest::mouseClick(step1->Nupud()->Button(C::Abi), Qt::LeftButton);
        QTest::mouseClick(frame.StepEditor(1)->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().TopStep(), 1);
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);

        QTest::mouseClick(panel.ButtonLahendus(), Qt::LeftButton);
        QVERIFY(frame.Solved());
        QTest::qWait(50);

        TMyScrollBox& box = *window.ScrollBoxLahendus;
        QScrollBar& bar = *box.verticalScrollBar();
        const QWidget& content = *box.ContentWidget();
        const int32_t top = frame.Session().TopStep();
        const auto inView = [&](int32_t index) {
            const TFrameAvaldis* editor = frame.MadeStepEditor(index);
            return editor != nullptr &&
                   box.viewport()->rect().contains(
                       QRect(editor->mapTo(box.viewport(), QPoint(0, 0)), editor->size()));
        };
        // The handle stands where the content is: the content's top is the
        // bar's value above the view's.
        const auto follows = [&] {
            return QString("value %1 of 0..%2 page %6, content at %3, height %4 in %5")
                .arg(bar.value())
                .arg(bar.maximum())
                .arg(content.y())
                .arg(content.height())
                .arg(box.viewport()->height())
                .arg(bar.pageStep());
        };
        QVERIFY2(bar.maximum() > 0, qPrintable(follows()));
        QVERIFY2(inView(top) && bar.value() == bar.maximum() && content.y() == -bar.value(), qPrintable(follows()));
        // The handle is seen at the bar's bottom, over most of it.
        TSeenBar seen = SeeBar(bar);
        QVERIFY2(seen.StandsOut, "the handle does not stand out from the groove");
        QVERIFY(seen.AtBottom() && !seen.AtTop() && seen.Handle.height() > seen.Groove.height() / 2);
        Shot(window, "walk-little-taller-end");

        const auto turns = [&](int delta, int end) {
            for (int turn = 0; turn < 200 && bar.value() != end; ++turn) {
                const int before = bar.value();
                const int contentBefore = content.y();
                const int handleBefore = SeeBar(bar).Handle.top();
                TurnWheel(box, delta);
                QVERIFY2(delta > 0 ? bar.value() < before : bar.value() > before, qPrintable(follows()));
                const TSeenBar now = SeeBar(bar);
                QVERIFY2(now.StandsOut && (delta > 0 ? now.Handle.top() < handleBefore : now.Handle.top() > handleBefore),
                         qPrintable(follows()));
                QVERIFY2(content.y() == -bar.value(), qPrintable(follows()));
                QVERIFY2(delta > 0 ? content.y() > contentBefore : content.y() < contentBefore, qPrintable(follows()));
            }
            QCOMPARE(bar.value(), end);
        };
        turns(120, bar.minimum());
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(inView(0) && content.y() == 0, qPrintable(follows()));
        seen = SeeBar(bar);
        QVERIFY(seen.StandsOut && seen.AtTop() && !seen.AtBottom());
        Shot(window, "walk-little-taller-start");
        turns(-120, bar.maximum());
        QVERIFY2(inView(top) && content.y() == -bar.value(), qPrintable(follows()));
        seen = SeeBar(bar);
        QVERIFY(seen.StandsOut && seen.AtBottom());
    }

    // A solution of many steps: the steps in view have their editors, the
    // others get theirs as they are scrolled to, and the steps stand one
    // under another in order, none over another, as tall as the box's
    // content; an editor asked for is there with its step's formula.
    void aLongSolutionMakesTheStepsItShows()
    {
        test::ProgramFolder folder("long_to_end");
        TFormMain window(folder.Paths());
        window.resize(1024, 768);
        window.show();
        std::string equation = "3(x+2)-5(2x-1)+{x/4}";
        while (equation.size() < 300)
            equation += "+3(x+2)-5(2x-1)+{x/4}";
        QVERIFY(window.OpenFile(WriteTaskList(folder, "pikem.txt", 11, equation + "=7")));
        QTest::mouseClick(window.TaskFrames[0]->Frame->LabelTekst(), Qt::LeftButton);
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(window.FrameTegevused->ButtonLahendus(), Qt::LeftButton);
        QVERIFY(frame.Solved());
        QApplication::processEvents();
        const int32_t count = frame.Session().TopStep() + 1;
        QVERIFY2(frame.MadeStepViews() < count / 2,
                 qPrintable(QString("%1 of %2 steps made").arg(frame.MadeStepViews()).arg(count)));
        QVERIFY(frame.MadeStepEditor(count - 1) != nullptr);

        QScrollBar* bar = window.ScrollBoxLahendus->verticalScrollBar();
        const QRect shown = window.ScrollBoxLahendus->viewport()->rect();
        const auto inView = [&](int32_t index) {
            const TFrameAvaldis* editor = frame.MadeStepEditor(index);
            return editor != nullptr &&
                   shown.intersects(QRect(editor->mapTo(window.ScrollBoxLahendus->viewport(), QPoint(0, 0)),
                                          editor->size()));
        };
        // Moved as a person moves it (the slider's own action).
        bar->setSliderPosition(0);
        QApplication::processEvents();
        QVERIFY(inView(0));
        bar->setSliderPosition(bar->maximum() / 2);
        QApplication::processEvents();
        const auto middle = std::find_if(std::views::iota(0, count).begin(), std::views::iota(0, count).end(),
                                         [&](int32_t i) { return inView(i); });
        QVERIFY(*middle > 1 && *middle < count - 2);

        int bottom = -1;
        for (int32_t i = 0; i < count; ++i) {
            TSolutionStepView* view = frame.StepView(i);
            QVERIFY(view != nullptr);
            QCOMPARE(view->Editor()->Text(), frame.Session().Step(i).ExpressionText);
            QVERIFY2(view->InfoLabel()->y() > bottom, qPrintable(QString("step %1").arg(i)));
            bottom = view->Editor()->geometry().bottom();
        }
        QCOMPARE(frame.MadeStepViews(), count);
        QVERIFY(window.ScrollBoxLahendus->ContentWidget()->height() > bottom);
    }

    // A key the box does not take is said at once in the instruction line,
    // where the learner looks, and the box stays as it was: the comma of
    // "2,0" in rule 6's box of a fraction sum. The note stays while the
    // caret is in the box. Confirmed, "20", which the box made of "2,0", is
    // refused with the keys it dropped named, counted no error, and the
    // note goes; the value typed right is taken without an error.
    void aBoxSaysAtTheKeyWhichKeyItDoesNotTake()
    {
        test::ProgramFolder folder("key_refused");
        TFormMain window(folder.Paths());
        TFrameUlesanneListis* picked = OpenFractionSum(window, folder);
        QVERIFY(picked != nullptr);
        TFrameUlesanneListis& frame = *picked;
        TFrameTegevused& panel = *window.FrameTegevused;

        // "Liidan/lahutan arve", the sum marked by a drag over its picture.
        QTest::mouseClick(panel.RuleButton(6), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QCOMPARE(step0->EditMode(), EditModeMarking);
        DragAcrossThePicture(step0->ImageAvaldis());
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr && step1->EditorFocused());
        const QString instruction = window.LabelJuhis->text();
        QVERIFY(!instruction.isEmpty());
        QVERIFY2(step1->Model().CurrentConstraintCode() == 15,
                 qPrintable(QString("box code %1").arg(step1->Model().CurrentConstraintCode())));

        // "2" is taken; "," is not, and the line says so; the box keeps "2".
        QTest::keyClick(step1, Qt::Key_2);
        const std::string two = step1->Text();
        QCOMPARE(RemoveBoxMarks(two), std::string("2"));
        QCOMPARE(window.LabelJuhis->text(), instruction);
        const std::string takes = ". Siia saab kirjutada ainult numbreid, märke + ja - ning murde (klahviga \\)";
        QTest::keyClick(step1, Qt::Key_Comma);
        QCOMPARE(step1->Text(), two);
        QCOMPARE(FromQString(window.LabelJuhis->text()), "See kast ei võta märki „,“" + takes);
        Shot(window, "walk-key-refused");
        // The point, which stands for the comma, is named as typed, in the
        // one note of the keys the box dropped.
        QTest::keyClick(step1, Qt::Key_Period);
        const std::string both = "See kast ei võta märke „,“ ja „.“" + takes;
        QCOMPARE(FromQString(window.LabelJuhis->text()), both);
        // Keys that keep the caret in the box keep the note; a key dropped
        // again is named once.
        QTest::keyClick(step1, Qt::Key_Left);
        QTest::keyClick(step1, Qt::Key_End);
        QTest::keyClick(step1, Qt::Key_Comma);
        QTest::keyClick(step1, Qt::Key_0);
        QCOMPARE(RemoveBoxMarks(step1->Text()), std::string("20"));
        QCOMPARE(FromQString(window.LabelJuhis->text()), both);
        QVERIFY(window.UserErrorList.empty());

        // Confirmed: refused with the keys the box dropped, in one text, no
        // error counted.
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QCOMPARE(messages_->Shown.size(), std::size_t(1));
        QCOMPARE(messages_->Shown.front().Text,
                 "Kast ei võtnud märke „,“ ja „.“, mis kirjutasid, ja kastis on „20“. Viga ei loeta" + takes);
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFirstInput);
        QVERIFY(window.UserErrorList.empty());
        QCOMPARE(window.LabelJuhis->text(), instruction);
        Shot(window, "walk-key-dropped-at-confirm");

        // The value as the box takes it is taken, no error counted.
        messages_->Shown.clear();
        step1->FocusEditor();
        QTest::keyClick(step1, Qt::Key_End);
        QTest::keyClick(step1, Qt::Key_Backspace);
        QCOMPARE(step1->Text(), two);
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
        QVERIFY(window.UserErrorList.empty());
    }

    // The note of a dropped key goes as the caret leaves the box (Tab to
    // the next box of rule 6's template in input mode 2); a key the next box
    // takes says nothing.
    void theKeyNoteGoesAsTheCaretLeavesTheBox()
    {
        test::ProgramFolder folder("key_note_box");
        TFormMain window(folder.Paths());
        TFrameUlesanneListis* picked = OpenFractionSum(window, folder);
        QVERIFY(picked != nullptr);
        TFrameUlesanneListis& frame = *picked;
        TFrameTegevused& panel = *window.FrameTegevused;
        QTest::mouseClick(panel.ModeRadio(2), Qt::LeftButton);
        QTest::mouseClick(panel.RuleButton(6), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        DragAcrossThePicture(step0->ImageAvaldis());
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr && step1->EditorFocused());
        QVERIFY2(step1->GetConstraintCodes().size() > 1, step1->Text().c_str());
        const QString instruction = window.LabelJuhis->text();
        const int box = step1->Model().BoxUnderSelection();
        QTest::keyClick(step1, Qt::Key_Comma);
        QVERIFY(window.LabelJuhis->text() != instruction);
        QTest::keyClick(step1, Qt::Key_Tab);
        QVERIFY(step1->Model().BoxUnderSelection() != box);
        QCOMPARE(window.LabelJuhis->text(), instruction);
    }

    // The note of a dropped key goes as the editor loses the focus, though
    // the caret stays in the box: Tab from the only box of rule 6's result
    // goes on to the next control.
    void theKeyNoteGoesAsTheEditorLosesTheFocus()
    {
        test::ProgramFolder folder("key_note_focus");
        TFormMain window(folder.Paths());
        TFrameUlesanneListis* picked = OpenFractionSum(window, folder);
        QVERIFY(picked != nullptr);
        TFrameUlesanneListis& frame = *picked;
        QTest::mouseClick(window.FrameTegevused->RuleButton(6), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        DragAcrossThePicture(step0->ImageAvaldis());
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr && step1->EditorFocused());
        QTRY_COMPARE(QApplication::focusWidget(), step1);
        const QString instruction = window.LabelJuhis->text();
        const int box = step1->Model().BoxUnderSelection();
        QTest::keyClick(step1, Qt::Key_Comma);
        QVERIFY(window.LabelJuhis->text() != instruction);
        QTest::keyClick(step1, Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() != step1);
        QCOMPARE(step1->Model().BoxUnderSelection(), box);
        QCOMPARE(window.LabelJuhis->text(), instruction);
    }

    // A result typed key by key as the texts write it is the box's value:
    // "^" writes the exponent's "{" too, so the "{" typed after it writes
    // nothing, and "}" takes the caret out of the exponent. Rule 24 takes
    // it in the one box of input mode 0, and piece by piece in the boxes of
    // mode 2's template, an exponent's box typed in its braces.
    void aResultTypedAsTheTextsWriteItIsTheBoxsValue()
    {
        const struct {
            int mode;
            std::vector<const char*> typed;  // box by box, Tab between
        } cases[] = {
            {0, {"10b^{2}-14b^{1}"}},
            {0, {"-14b+10b^{2}"}},
            {2, {"", "10", "{2}", "-", "14", "{1}"}},
        };
        for (const auto& c : cases) {
            const std::string typed = std::accumulate(c.typed.begin(), c.typed.end(), std::string());
            test::ProgramFolder folder("typed_power");
            TFormMain window(folder.Paths());
            QVERIFY(ShowActive(window, 1200, 760));
            QVERIFY(window.OpenFile(WriteTaskList(folder, "korruta.txt", 13, "(-7+5b)*2b")));
            TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
            QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
            TFrameTegevused& panel = *window.FrameTegevused;
            QTest::mouseClick(panel.ModeRadio(c.mode), Qt::LeftButton);
            QTest::mouseClick(panel.RuleButton(24), Qt::LeftButton);
            TFrameAvaldis* step0 = frame.StepEditor(0);
            DragAcrossThePicture(step0->ImageAvaldis());
            QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
            QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
            TFrameAvaldis* step1 = frame.StepEditor(1);
            QVERIFY(step1 != nullptr && step1->EditorFocused());
            const QString instruction = window.LabelJuhis->text();
            for (size_t i = 0; i < c.typed.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(step1, Qt::Key_Tab);
                QTest::keyClicks(step1, c.typed[i]);
            }
            const std::string value = RemoveBoxMarks(step1->Text());
            const std::string written = c.mode == 0 ? typed : "10b^{2}-14b^{1}";
            QVERIFY2(value == written, (typed + " gives " + step1->Text()).c_str());
            QCOMPARE(window.LabelJuhis->text(), instruction);  // no key dropped
            QVERIFY(step1->DroppedKeys().empty());
            QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
            QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
            QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
            QVERIFY(window.UserErrorList.empty());
        }
    }

    // A value typed right after its sign, in one go as one writes it, lands
    // in the value's box in every input mode's template: the keys a sign box
    // does not take go on into the box after it, a sign after a value into
    // its sign box, and a key the template writes itself between the boxes
    // ("{", "/", a letter) takes the caret on past it. Nothing is dropped,
    // and the result is taken with no error.
    void aValueTypedAfterItsSignLandsInItsBox()
    {
        const struct {
            int32_t type;
            const char* task;
            int mode;
            int rule;
            const char* typed;
            std::string step;  // the step's text as typed
        } cases[] = {
            {22, "(-7a^{3}t)*(-8at^{2})", 0, 2, "56a^{4}t^{3}", "???56a^{4}t^{3}?"},
            {22, "(-7a^{3}t)*(-8at^{2})", 1, 2, "56a^{4}t^{3}", "???56??a?^{?4?}?t?^{?3?}"},
            {11, "x+0,3=0,8", 1, 23, "-0,3", "x=0,8?-??0,3?"},
            {17, "{7/5}+{3/5}", 1, 6, "{10/5}", "??{?10?/?5?}"},
            {6, "-2(1+8)", 2, 37, "-2-16", "?-??2??-??16?"},
            {6, "-2(x+8)", 2, 37, "-2x-16", "?-??2?x?-??16?"},
            // The box's value ends as the line after it does: the editor
            // passes over the template's `-8`, the confirmation reads the
            // keys as the box's own.
            {6, "2a-8(6a+1)-8", 0, 37, "-48a-8", "2a?-48a?-8"},
        };
        for (const auto& c : cases) {
            const std::string where = std::string(c.task) + " rule " + std::to_string(c.rule) + " mode " +
                                      std::to_string(c.mode) + " typed " + c.typed;
            test::ProgramFolder folder("value_after_sign");
            TFormMain window(folder.Paths());
            QVERIFY(ShowActive(window, 1200, 760));
            QVERIFY(window.OpenFile(WriteTaskList(folder, "mark.txt", c.type, c.task)));
            TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
            QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
            TFrameTegevused& panel = *window.FrameTegevused;
            QTest::mouseClick(panel.ModeRadio(c.mode), Qt::LeftButton);
            QTest::mouseClick(panel.RuleButton(c.rule), Qt::LeftButton);
            // The place the mark help gives.
            TFrameAvaldis* step0 = frame.StepEditor(0);
            QTest::mouseClick(step0->Nupud()->Button(C::Abi), Qt::LeftButton);
            QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
            TFrameAvaldis* step1 = frame.StepEditor(1);
            QVERIFY2(step1 != nullptr && step1->EditorFocused(), where.c_str());
            const QString instruction = window.LabelJuhis->text();
            QTest::keyClicks(step1, c.typed);
            QVERIFY2(step1->Text() == c.step, (where + " gives " + step1->Text()).c_str());
            QVERIFY2(step1->DroppedKeys().empty(), where.c_str());
            QCOMPARE(window.LabelJuhis->text(), instruction);
            messages_->Shown.clear();
            QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
            QVERIFY2(messages_->Shown.empty(),
                     (where + ": " + (messages_->Shown.empty() ? "" : messages_->Shown.front().Text)).c_str());
            QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
            QVERIFY(window.UserErrorList.empty());
        }
    }

    // After a refusal the box it names is shown selected, and the key typed
    // next goes there: the sign typed wrong is told so, its box selected,
    // and the right sign typed over it is taken.
    void afterARefusalTheNextKeyGoesWhereTheCaretShows()
    {
        test::ProgramFolder folder("after_refusal");
        TFormMain window(folder.Paths());
        QVERIFY(ShowActive(window, 1200, 760));
        QVERIFY(window.OpenFile(WriteTaskList(folder, "mark.txt", 11, "x+0,3=0,8")));
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        QTest::mouseClick(frame.LabelTekst(), Qt::LeftButton);
        TFrameTegevused& panel = *window.FrameTegevused;
        QTest::mouseClick(panel.ModeRadio(1), Qt::LeftButton);
        QTest::mouseClick(panel.RuleButton(23), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QTest::mouseClick(step0->Nupud()->Button(C::Abi), Qt::LeftButton);
        QTest::mouseClick(step0->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        TFrameAvaldis* step1 = frame.StepEditor(1);
        QVERIFY(step1 != nullptr);
        QTest::keyClicks(step1, "+0,3");
        QCOMPARE(step1->Text(), std::string("x=0,8?+??0,3?"));
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QCOMPARE(messages_->Shown.size(), size_t{1});
        QCOMPARE(messages_->Shown.front().Text, AddedMsg(TAddedMsg::SignWrong));
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFirstInput);
        QCOMPARE(step1->Model().SelectedText(), std::string("+"));
        step1->FocusEditor();
        QTest::keyClicks(step1, "-");
        QCOMPARE(step1->Text(), std::string("x=0,8?-??0,3?"));
        messages_->Shown.clear();
        QTest::mouseClick(step1->Nupud()->Button(C::Kinnita), Qt::LeftButton);
        QVERIFY2(messages_->Shown.empty(), messages_->Shown.empty() ? "" : messages_->Shown.front().Text.c_str());
        QCOMPARE(frame.Session().Step(1).StepState, StepStateFinished);
    }

    // From the step being typed, Tab and Shift+Tab go round the window
    // without stopping on a hide button or the splitter, where Space would
    // fold the work area away; a work area the mouse folded away the keys
    // bring back.
    void theKeysGoRoundWithoutHidingTheWorkArea()
    {
        test::ProgramFolder folder("tab_round");
        TFormMain window(folder.Paths());
        TFrameUlesanneListis* picked = OpenFractionSum(window, folder);
        QVERIFY(picked != nullptr);
        TFrameUlesanneListis& frame = *picked;
        QTest::mouseClick(window.FrameTegevused->RuleButton(6), Qt::LeftButton);
        TFrameAvaldis* step0 = frame.StepEditor(0);
        QVERIFY(step0 != nullptr);
        step0->FocusEditor();
        QCOMPARE(QApplication::focusWidget(), step0);
        for (const bool backward : {true, false}) {
            const QSet<QWidget*> stops = test::TabStops(window, backward);
            QVERIFY(stops.contains(step0) && stops.contains(window.SpeedButtonAva));
            for (QWidget* stop : stops)
                QVERIFY2(stop != window.ButtonHideLah && stop != window.ButtonHideYl &&
                             qobject_cast<QSplitterHandle*>(stop) == nullptr,
                         qPrintable(stop->objectName()));
        }
        QVERIFY(!window.PanelRight->isHidden() && !window.PanelLeft->isHidden());

        // The work area hidden with the mouse comes back by the keys, which
        // then go on in it.
        QTest::mouseClick(window.ButtonHideLah, Qt::LeftButton);
        QVERIFY(window.PanelRight->isHidden());
        QVERIFY(test::TabTo(window, window.ButtonHideYl));
        QTest::keyClick(window.ButtonHideYl, Qt::Key_Space);
        QVERIFY(!window.PanelRight->isHidden());
        QVERIFY(window.PanelRight->isAncestorOf(QApplication::focusWidget()));
        Shot(window, "walk-work-area-back");
    }

    // A rule list taller than the panel: the bar takes its width beside the
    // buttons, and every caption fits its button.
    void ruleCaptionsFitBesideTheBar()
    {
        test::ProgramFolder folder("captions");
        TFormMain window(folder.Paths());
        window.resize(1200, 760);
        window.show();
        QVERIFY(window.OpenFile(WriteTaskList(folder, "vorrand.txt", 11, "2x+3=7")));
        QTest::mouseClick(window.TaskFrames[0]->Frame->LabelTekst(), Qt::LeftButton);
        // The layouts settle: each level's request is handled in its own round,
        // however long a round takes on a busy machine.
        QTest::qWait(50);
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        TFrameTegevused& panel = *window.FrameTegevused;
        QVERIFY(panel.ScrollBoxTegevused()->verticalScrollBar()->isVisible());
        int shown = 0;
        for (int32_t code = 1; code <= 53; ++code) {
            QToolButton* button = panel.RuleButton(code);
            if (!button->isVisible())
                continue;
            ++shown;
            const int need = button->fontMetrics().horizontalAdvance(button->text()) + 12;
            QVERIFY2(button->width() >= need, qPrintable(button->text()));
            QVERIFY(button->mapTo(&panel, QPoint(button->width(), 0)).x() <=
                    panel.ScrollBoxTegevused()->verticalScrollBar()->mapTo(&panel, QPoint(0, 0)).x());
            // The panel itself is whole in the window.
            QVERIFY(button->mapTo(&window, QPoint(button->width(), 0)).x() <= window.width());
            QVERIFY(panel.width() <= window.PanelTegevused->width());
        }
        QVERIFY(shown > 10);
        QVERIFY(panel.RuleButton(11)->isVisible());
        Shot(window, "walk-rule-captions");
    }

private:
    TAnsweringMessageService* messages_ = nullptr;
};

KOLVIK_QTEST_MAIN(LearnerWalkQtTest)
#include "LearnerWalkQtTest.moc"
