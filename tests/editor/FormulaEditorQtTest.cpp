// The formula editor frame with its button panel on the offscreen platform:
// keys, mouse and panel buttons in every edit mode, the enabled buttons,
// marking with its refusals and error places, the clipboard, the scroll box,
// and screenshots of each edit mode.
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "editor/ButtonPanel.h"
#include "editor/EditorDialogs.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "model/Avaldis.h"
#include "texts/keeled.h"

using namespace kolvik;

namespace kolvik {
// How QTest prints a selection.
char* toString(const EditSelection& s)
{
    return QTest::toString(QStringLiteral("(%1,%2 caret %3)").arg(s.SelStart).arg(s.SelEnd).arg(s.Caret));
}
}  // namespace kolvik

namespace {

using B = TPanelButton;
using C = TFrameNupud::TCommand;

const QString ShotFolder = QStringLiteral(KOLVIK_TEST_OUTPUT "/editor-shots");

// A frame shown in a window of its own that has the keyboard, recording
// what it tells its owner.
struct TEditorWindow {
    QWidget Window;
    TFrameAvaldis* Frame = nullptr;
    std::vector<std::string> Events;
    std::vector<TMarkRefusal> Refusals;
    std::unique_ptr<TAvaldis> Confirmed;
    bool AcceptInput = true;

    TEditorWindow(const std::string& text, int mode, const TConstraintCodes& codes = {})
    {
        Window.resize(480, 220);
        Frame = new TFrameAvaldis(text, &Window);
        Frame->move(10, 10);
        Frame->SetConstraintCodes(codes);
        Frame->SetEditMode(mode);
        Frame->AfterConstraintEditConfirmAction = [this] {
            Events.push_back("confirm");
            return AcceptInput;
        };
        Frame->AfterConstraintEditHelpAction = [this] { Events.push_back("input help"); };
        Frame->AfterConstraintEditCancelAction = [this] { Events.push_back("input cancel"); };
        Frame->AfterMarkConfirmAction = [this](std::unique_ptr<TAvaldis> e) {
            Events.push_back("marks confirmed");
            Confirmed = std::move(e);
        };
        Frame->AfterMarkHelpAction = [this] { Events.push_back("mark help"); };
        Frame->AfterMarkCancelAction = [this] { Events.push_back("mark cancel"); };
        Frame->AfterConstructPlus = [this] { Events.push_back("construct plus"); };
        Frame->AfterConstructMinus = [this] { Events.push_back("construct minus"); };
        Frame->AfterConstructHelp = [this](bool log) {
            Events.push_back(log ? "construct help log" : "construct help");
        };
        Frame->OnActivated = [this](TFrameAvaldis*) { Events.push_back("activated"); };
        Frame->OnMarkRefused = [this](const TMarkRefusal& r) { Refusals.push_back(r); };
        Window.show();
        Window.activateWindow();
    }
    // The window is active and the frame starts without the focus (an
    // activated window gives it to its first control).
    bool Active()
    {
        const bool active = QTest::qWaitForWindowActive(&Window);
        Frame->clearFocus();
        return active && !Frame->EditorFocused();
    }
    TFrameNupud& Panel() { return *Frame->Nupud(); }
    void Press(B b) { QTest::mouseClick(Panel().Button(b), Qt::LeftButton); }
    void Press(C c) { QTest::mouseClick(Panel().Button(c), Qt::LeftButton); }
    // The centre of character i of the text, in pixels of the drawing.
    QPoint CharPoint(int i, double across = 0.5) const
    {
        const TLayoutCell& c = Frame->Layout()[static_cast<size_t>(i)];
        return QPoint(4 + c.Left + static_cast<int>(c.Width * across), 4 + c.Top + c.Height / 2);
    }
    void Drag(QPoint from, QPoint to)
    {
        QWidget* image = Frame->ImageAvaldis();
        QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(image, to);
        QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, to);
    }
    void Shot(const QString& name) const
    {
        QDir().mkpath(ShotFolder);
        const QImage shot = Frame->grab().toImage();
        shot.save(ShotFolder + "/" + name + ".png");
        // Three times as large, pixel for pixel, for looking at details.
        shot.scaled(shot.size() * 3).save(ShotFolder + "/x3-" + name + ".png");
    }
};

// How many pixels of the picture have the colour (0x00BBGGRR).
int CountColor(const QImage& image, TColor color)
{
    const QRgb wanted = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

bool PanelShown(const QFrame* panel)
{
    return panel != nullptr && !panel->isHidden();
}

// The panels shown, as letters: N characters, M marking, K confirm/cancel/help, C construction.
QString ShownPanels(TFrameAvaldis& frame)
{
    if (!frame.NupudAttached()) {
        return QStringLiteral("-");
    }
    TFrameNupud& p = *frame.Nupud();
    QString shown;
    for (auto [panel, letter] : {std::pair{p.PanelNupud, 'N'}, {p.PanelMargi, 'M'}, {p.PanelConstruct, 'C'},
                                 {p.PanelKKA, 'K'}}) {
        if (PanelShown(panel)) {
            shown += QChar(letter);
        }
    }
    return shown;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

struct TDialogScript {
    std::vector<std::string> Errors;
    std::vector<std::string> Questions;
    bool Answer = false;
};

}  // namespace

class FormulaEditorQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TEditorDialogs dialogs;
        dialogs.ShowError = [this](const std::string& text, int wait) {
            script_.Errors.push_back(text + " /" + std::to_string(wait));
        };
        dialogs.AskYesNo = [this](const std::string& question) {
            script_.Questions.push_back(question);
            return script_.Answer;
        };
        SetEditorDialogs(std::move(dialogs));
    }
    void cleanupTestCase() { SetEditorDialogs({}); }
    void init() { script_ = {}; }

    void newFrameIsAReadOnlyViewWithoutPanel()
    {
        TFrameAvaldis frame("2+3*4", nullptr);
        QCOMPARE(frame.EditMode(), 2);
        QVERIFY(frame.Nupud() == nullptr);
        QVERIFY(!frame.CursorShown());
        QVERIFY(frame.Model().ReadOnly());
        QCOMPARE(frame.Layout().size(), size_t{6});
        // The picture is the formula with a 4-pixel frame and one more pixel to the right.
        QCOMPARE(frame.size(), frame.Picture().size());
        QCOMPARE(frame.BoxColor(-1), TColor{0});
        QCOMPARE(frame.BoxColor(25), TColor{0});
        QCOMPARE(frame.BoxColor(2), TColor{0x0050E0C9});
        QCOMPARE(frame.BoxColor(21), TColor{0x0033FFFF});
        // A silver frame line all around.
        QCOMPARE(frame.Picture().pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    }

    void editModesShowTheirPanels()
    {
        TEditorWindow w("x+??", 2, {17});
        const struct {
            int mode;
            const char* panels;
            bool readOnly;
        } cases[] = {
            {0, "N", false}, {1, "NK", false}, {2, "-", true},  {3, "MK", true},
            {4, "NCK", false}, {5, "M", true},  {6, "N", false}, {7, "-", false},
        };
        for (const auto& c : cases) {
            w.Frame->SetEditMode(c.mode);
            QCOMPARE(ShownPanels(*w.Frame), QString::fromLatin1(c.panels));
            QCOMPARE(w.Frame->Model().ReadOnly(), c.readOnly);
            // The panel sits under the drawing and the frame holds both.
            if (w.Frame->NupudAttached()) {
                QCOMPARE(w.Panel().y(), w.Frame->Picture().height());
                QCOMPARE(w.Frame->height(), w.Frame->Picture().height() + w.Panel().height());
            } else {
                QCOMPARE(w.Frame->height(), w.Frame->Picture().height());
            }
        }
        // Mode 7 keeps the writability of the mode before it.
        w.Frame->SetEditMode(0);
        w.Frame->SetEditMode(7);
        QVERIFY(!w.Frame->Model().ReadOnly());
    }

    void typesWithKeysAndButtonsInFreeMode()
    {
        TEditorWindow w("", 0);
        int changes = 0;
        std::vector<std::string> focus;
        w.Frame->OnChange = [&](TFrameAvaldis*) { ++changes; };
        QVERIFY(w.Active());
        w.Frame->OnFocused = [&](TFrameAvaldis*) { focus.push_back("in"); };
        w.Frame->OnFocusLost = [&](TFrameAvaldis*) { focus.push_back("out"); };
        w.Frame->FocusEditor();
        QVERIFY(w.Frame->EditorFocused());
        QCOMPARE(w.Frame->Picture().pixelColor(0, 0), QColor(0, 0, 0xFF));  // blue while focused
        QVERIFY(w.Frame->CursorShown());
        // Letters outside the notation, Estonian ones among them, are dropped.
        for (const QChar c : QStringLiteral("õä?#")) {
            QTest::sendKeyEvent(QTest::Click, w.Frame, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(Q(w.Frame->Text()), Q(""));
        QCOMPARE(changes, 0);
        QTest::keyClicks(w.Frame, "2x+3");
        QCOMPARE(Q(w.Frame->Text()), Q("2x+3"));
        w.Press(DigitButton(5));
        w.Press(B::Square);
        QCOMPARE(Q(w.Frame->Text()), Q("2x+35^{2}"));
        QTest::keyClick(w.Frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Q(w.Frame->Text()), Q("2x+35"));
        w.Press(B::Redo);
        QCOMPARE(Q(w.Frame->Text()), Q("2x+35^{2}"));
        // The character buttons pass the typed character's way: "." is ",".
        QTest::keyClick(w.Frame, Qt::Key_End);
        QTest::keyClicks(w.Frame, "/1.5");
        QCOMPARE(Q(w.Frame->Text()), Q("2x+35^{2}:1,5"));
        // Enter presses the hidden Kinnita, which does nothing in mode 0.
        QTest::keyClick(w.Frame, Qt::Key_Return);
        QVERIFY(w.Events.empty());
        // Every character button is enabled in mode 0; the box buttons are not.
        QCOMPARE(w.Panel().ConstraintedButtons(), uint8_t{0});
        QVERIFY(w.Panel().Enabled(B::System));
        QVERIFY(w.Panel().Enabled(LetterButton(9)));
        QVERIFY(w.Panel().Enabled(B::Space));
        QVERIFY(!w.Panel().Enabled(B::PrevBox));
        QVERIFY(!w.Panel().Enabled(B::NextBox));
        QVERIFY(changes > 0);
        w.Shot("mode-0");
        // The caret blinks while the frame has the focus.
        QTRY_VERIFY_WITH_TIMEOUT(!w.Frame->CursorShown(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(w.Frame->CursorShown(), 2000);
        w.Frame->clearFocus();
        QCOMPARE(focus, (std::vector<std::string>{"in", "out"}));
        QVERIFY(!w.Frame->CursorShown());
        QCOMPARE(w.Frame->Picture().pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    }

    void boxesRestrictTypingAndButtonsInInputMode()
    {
        TEditorWindow w("3x+??=??", 1, {1, 17});
        QVERIFY(w.Active());
        // Focusing moves a caret that stands outside every box into the first box.
        w.Frame->FocusEditor();
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(4));
        QCOMPARE(w.Panel().ConstraintedButtons(), uint8_t{1});
        QVERIFY(w.Panel().Enabled(DigitButton(7)));
        QVERIFY(!w.Panel().Enabled(LetterButton(0)));
        QVERIFY(w.Panel().Enabled(B::Fraction));
        QVERIFY(!w.Panel().Enabled(B::Times));
        QVERIFY(!w.Panel().Enabled(B::PrevBox));
        QVERIFY(w.Panel().Enabled(B::NextBox));
        QTest::keyClicks(w.Frame, "a5/");  // a letter and "/" are refused in code 1
        w.Press(B::Minus);
        QCOMPARE(Q(w.Frame->Text()), Q("3x+?5-?=??"));

        w.Press(B::NextBox);
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(9));
        QCOMPARE(w.Panel().ConstraintedButtons(), uint8_t{17});
        QVERIFY(w.Panel().Enabled(LetterButton(7)));
        QVERIFY(!w.Panel().Enabled(B::Equal));
        QVERIFY(!w.Panel().Enabled(B::System));
        QVERIFY(!w.Panel().Enabled(B::Space));
        QVERIFY(w.Panel().Enabled(B::PrevBox));
        QVERIFY(!w.Panel().Enabled(B::NextBox));
        w.Press(LetterButton(7));
        QTest::keyClicks(w.Frame, " =");
        QCOMPARE(Q(w.Frame->Text()), Q("3x+?5-?=?x?"));
        w.Shot("mode-1");

        // Home stays in the box: only the owner puts the caret outside.
        QTest::keyClick(w.Frame, Qt::Key_Home);
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(9));
        QCOMPARE(w.Panel().ConstraintedButtons(), uint8_t{17});
        // Outside every box (code 4) nothing can be typed, pasted or deleted.
        w.Frame->SetEditSelection(EditSelection::At(0));
        QCOMPARE(w.Panel().ConstraintedButtons(), uint8_t{4});
        const TPanelButtonStates out = w.Panel().EnabledButtons();
        for (const B b : {DigitButton(0), LetterButton(0), B::Plus, B::Paste, B::Delete, B::BackSpace, B::Space}) {
            QVERIFY(!out.Enabled(b));
        }
        for (const B b : {B::LeftArrow, B::RightArrow, B::UpArrow, B::DownArrow, B::NextBox, B::Undo}) {
            QVERIFY(out.Enabled(b));
        }
        QTest::keyClicks(w.Frame, "7");
        QCOMPARE(Q(w.Frame->Text()), Q("3x+?5-?=?x?"));

        // Katkesta asks first: No leaves the input, Yes fires the cancel event.
        w.Press(C::Katkesta);
        QCOMPARE(script_.Questions.size(), size_t{1});
        QCOMPARE(script_.Questions[0], QUEST[0]);
        QVERIFY(w.Events.empty());
        script_.Answer = true;
        QTest::keyClick(w.Frame, Qt::Key_Escape);
        QCOMPARE(w.Events, std::vector<std::string>{"input cancel"});
        // Abi asks for the input help; Kinnita confirms and the empty boxes go.
        w.Events.clear();
        w.Frame->SetText("3x+?5?=??");
        w.Press(C::Abi);
        QTest::keyClick(w.Frame, Qt::Key_Return);
        QCOMPARE(w.Events, (std::vector<std::string>{"input help", "confirm"}));
        QCOMPARE(Q(w.Frame->Text()), Q("3x+?5?="));
        QCOMPARE(w.Frame->GetConstraintCodes(), (TConstraintCodes{1}));
        // A refused input keeps the boxes.
        w.AcceptInput = false;
        w.Frame->SetText("??+1");
        w.Press(C::Kinnita);
        QCOMPARE(Q(w.Frame->Text()), Q("??+1"));
    }

    // Powers, fractions and mixed numbers typed key by key as the notation
    // writes them are the box's value, in free typing and in the boxes.
    void typesPowersAndFractionsAsTheNotationWritesThem()
    {
        const struct {
            int mode;
            std::string text;
            TConstraintCodes codes;
            const char* typed;
            std::string result;
        } cases[] = {
            {0, "", {}, "{6/13}", "{6/13}"},
            {0, "", {}, "3{6/13}-(3){6/13}", "3{6/13}-(3){6/13}"},
            {0, "", {}, "x^{2}+{x^{2}/3}", "x^{2}+{x^{2}/3}"},
            {1, "??", {15}, "-3{6/13}", "?-3{6/13}?"},
            {1, "??", {1}, "(3){6/13}", "?(3){6/13}?"},
            {1, "??", {21}, "10b^{2}-14b^{1}", "?10b^{2}-14b^{1}?"},
            {1, "x^{??}", {24}, "{-2}", "x^{?-2?}"},
        };
        for (const auto& c : cases) {
            TEditorWindow w(c.text, c.mode, c.codes);
            QVERIFY(w.Active());
            std::vector<std::string> notes;
            w.Frame->OnKeyNote = [&](TFrameAvaldis*, const std::string& note) { notes.push_back(note); };
            w.Frame->FocusEditor();
            QTest::keyClicks(w.Frame, c.typed);
            QCOMPARE(Q(w.Frame->Text()), Q(c.result));
            QVERIFY(notes.empty());
            QVERIFY(w.Frame->DroppedKeys().empty());
        }
    }

    // The keys a box dropped make one note that names each once; it goes
    // when the editor loses the focus.
    void severalDroppedKeysMakeOneNote()
    {
        TEditorWindow w("??", 1, {7});
        QVERIFY(w.Active());
        std::vector<std::string> notes;
        w.Frame->OnKeyNote = [&](TFrameAvaldis*, const std::string& note) { notes.push_back(note); };
        w.Frame->FocusEditor();
        QTest::keyClicks(w.Frame, "1,{x2}");
        QCOMPARE(Q(w.Frame->Text()), Q("?12?"));
        const std::string takes = ". Siia saab kirjutada ainult numbreid";
        QCOMPARE(notes.back(), "See kast ei võta märke „,“, „{“, „x“ ja „}“" + takes);
        const size_t told = notes.size();
        QTest::keyClicks(w.Frame, ",x");
        QCOMPARE(notes.size(), told);  // the same note
        QCOMPARE(w.Frame->DroppedKeys().size(), size_t{4});
        w.Frame->clearFocus();
        QCOMPARE(notes.back(), std::string());
    }

    // A key no box takes where it is typed is dropped with the one note;
    // where another box takes one of the keys, the note says how to reach
    // that box.
    void theNoteSaysHowToReachTheBoxThatTakesTheKey()
    {
        const std::string other = ". Teise kasti viib klahv Tab (tagasi Shift+Tab) või hiireklõps";
        const struct {
            std::string text;
            TConstraintCodes codes;
            const char* typed;
            std::string note;
        } cases[] = {
            // The letter box stands before the digits' box.
            {"????", {2, 7}, "`x", "See kast ei võta märki „x“. Siia saab kirjutada ainult numbreid" + other},
            {"????", {2, 7}, "`&x", "See kast ei võta märke „&“ ja „x“. Siia saab kirjutada ainult numbreid" + other},
            {"????", {2, 7}, "`&", "See kast ei võta märki „&“. Siia saab kirjutada ainult numbreid"},
            {"??", {7}, "x", "See kast ei võta märki „x“. Siia saab kirjutada ainult numbreid"},
        };
        for (const auto& c : cases) {
            TEditorWindow w(c.text, 1, c.codes);
            QVERIFY(w.Active());
            std::vector<std::string> notes;
            w.Frame->OnKeyNote = [&](TFrameAvaldis*, const std::string& note) { notes.push_back(note); };
            w.Frame->FocusEditor();
            for (const char* key = c.typed; *key != '\0'; ++key) {
                if (*key == '`')
                    QTest::keyClick(w.Frame, Qt::Key_Tab);
                else
                    QTest::keyClicks(w.Frame, QString(QChar(*key)));
            }
            QVERIFY(!notes.empty());
            QCOMPARE(notes.back(), c.note);
        }
    }

    void helpSwitchesEnableTheHelpButtons()
    {
        TEditorWindow w("??", 1, {7});
        w.Frame->SetAbiEnabledInput(false);
        QVERIFY(!w.Panel().Button(C::Abi)->isEnabled());
        w.Frame->SetEditMode(3);
        QVERIFY(w.Panel().Button(C::Abi)->isEnabled());  // marking has its own switch
        w.Frame->SetAbiEnabledSelect(false);
        QVERIFY(!w.Panel().Button(C::Abi)->isEnabled());
        QCOMPARE(w.Panel().Button(C::Kinnita)->toolTip().toStdString(), MSG[61]);
        w.Frame->SetEditMode(1);
        QCOMPARE(w.Panel().Button(C::Kinnita)->toolTip().toStdString(), MSG[60]);
        w.Frame->SetEditMode(0);
        QVERIFY(w.Panel().Button(C::Kinnita)->toolTip().isEmpty());
    }

    void constructionButtonsInModeFour()
    {
        TEditorWindow w("?2x?+??", 4, {17, 17});
        QVERIFY(w.Active());
        w.Press(C::ConstrPlus);
        w.Press(C::ConstrMinus);
        w.Press(C::ConstrHelp);
        w.Press(C::Abi);
        QCOMPARE(w.Events, (std::vector<std::string>{"construct plus", "construct minus", "construct help log",
                                                     "construct help", "input help"}));
        w.Shot("mode-4");
        // Elsewhere the construction buttons do nothing.
        w.Events.clear();
        w.Frame->SetEditMode(1);
        w.Frame->DoConstructPlus();
        QVERIFY(w.Events.empty());
        w.Frame->SetEditMode(6);
        w.Shot("mode-6");
    }

    // A fraction template: the focus is elsewhere in the window, then one
    // click into the lower box and a key: the digit lands in the lower box.
    void firstClickIntoABoxPutsTheCaretThere()
    {
        TEditorWindow w("{??/??}", 1, {1, 1});
        auto* other = new QLineEdit(&w.Window);
        other->move(10, 180);
        other->show();
        QVERIFY(w.Active());
        other->setFocus();
        QVERIFY(other->hasFocus() && !w.Frame->EditorFocused());
        QTest::mouseClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(5));
        QVERIFY(w.Frame->hasFocus() && w.Frame->EditorFocused());
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(5));
        QTest::keyClicks(w.Frame, "3");
        QCOMPARE(Q(w.Frame->Text()), Q("{??/?3?}"));
        // The same after the focus went away again, into the upper box.
        other->setFocus();
        QVERIFY(!w.Frame->EditorFocused());
        QTest::mouseClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(2));
        QTest::keyClicks(w.Frame, "2");
        QCOMPARE(Q(w.Frame->Text()), Q("{?2?/?3?}"));
        // A frame made to take no focus is not focused by a click.
        w.Frame->setFocusPolicy(Qt::NoFocus);
        other->setFocus();
        QTest::mouseClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(2));
        QVERIFY(other->hasFocus() && !w.Frame->EditorFocused());
    }

    void marksPartsWithTheMouse()
    {
        TEditorWindow w("12+3*4", 3);
        QVERIFY(w.Active());
        // The first click on a frame without the focus focuses it and puts
        // the caret where it landed.
        QTest::mouseClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(3, 0.2));
        QVERIFY(w.Frame->EditorFocused());
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(3));
        // A press right of a character's middle puts the caret after it.
        QTest::mouseClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(3, 0.8));
        QCOMPARE(w.Frame->GetEditSelection(), EditSelection::At(4));

        w.Drag(w.CharPoint(3, 0.2), w.CharPoint(5, 0.8));
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{3, 6, 6}));
        w.Press(C::Margi);
        QCOMPARE(w.Frame->GetSelections(), (TSelections{{3, 6}}));
        QVERIFY(CountColor(w.Frame->Picture(), 0x0000FF00) > 0);  // the mark in lime
        w.Shot("mode-3");

        // 2+3 breaks the order of operations: refused, recorded, shown in red;
        // the overlapping mark went first.
        w.Frame->SetEditSelection({1, 4, 4});
        w.Press(C::Margi);
        QVERIFY(w.Frame->GetSelections().empty());
        QCOMPARE(w.Refusals.size(), size_t{1});
        QCOMPARE(w.Refusals[0].Error, TMarkError::OrderOfOperations);
        QCOMPARE(w.Refusals[0].Range, (TSelection{1, 4}));
        QCOMPARE(w.Refusals[0].Message, ERRORS_SELECTION[3]);
        QVERIFY(w.Refusals[0].LogBlock.find("Mittekorrektne osa: 1 4") != std::string::npos);
        QCOMPARE(script_.Errors, std::vector<std::string>{ERRORS_SELECTION[3] + " /3"});
        QVERIFY(w.Frame->ShowError());
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{1, 4, 1}));
        QVERIFY(CountColor(w.Frame->Picture(), 0x000000FF) > 20);  // the error place in red
        w.Shot("mode-3-error");
        // Part of a number is no part of the expression (kind 2).
        w.Drag(w.CharPoint(1, 0.2), w.CharPoint(1, 0.8));
        w.Press(C::Margi);
        QCOMPARE(w.Refusals.size(), size_t{2});
        QCOMPARE(w.Refusals[1].Error, TMarkError::NotAPart);

        // Kinnita with the refused mark still red only clears it and confirms the rest.
        w.Frame->SetSelections({{5, 6}});
        w.Press(C::Kinnita);
        QCOMPARE(w.Events, std::vector<std::string>{"marks confirmed"});
        QVERIFY(w.Confirmed != nullptr);
        QVERIFY(!w.Confirmed->GetSelected().empty());
        QCOMPARE(w.Frame->GetSelections(), (TSelections{{5, 6}}));
        QVERIFY(!w.Frame->ShowError());

        // The arrows step through the marks; DeMargi with one mark and no selection removes it.
        w.Frame->SetSelections({{0, 2}, {5, 6}});
        w.Frame->SetEditSelection(EditSelection::At(0));
        w.Press(C::MargRight);
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{0, 2, 2}));
        w.Press(C::MargLeft);
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{5, 6, 6}));
        w.Frame->SetSelections({{5, 6}});
        w.Frame->SetEditSelection(EditSelection::At(0));
        w.Press(C::DeMargi);
        QVERIFY(w.Frame->GetSelections().empty());
        // Margi with nothing selected: kind 0 with the range (0, 0).
        w.Press(C::Margi);
        QCOMPARE(w.Refusals.back().Error, TMarkError::EmptySelection);
        QCOMPARE(w.Refusals.back().Range, (TSelection{0, 0}));

        // A double click activates the frame.
        QTest::mouseDClick(w.Frame->ImageAvaldis(), Qt::LeftButton, Qt::NoModifier, w.CharPoint(0));
        QCOMPARE(w.Events.back(), std::string("activated"));
        w.Frame->SetEditMode(5);
        w.Frame->SetActivated(true);
        w.Shot("mode-5-activated");
    }

    void showsAWrongMarkAtItsPlace()
    {
        TEditorWindow w("?2?+x*y", 2);
        QVERIFY(w.Active());
        // Positions of the text without box marks: x*y is 2..5, 4..7 with them.
        w.Frame->ShowErrorPlace(nullptr, -1, 2, 5, true);
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{4, 7, 4}));
        QVERIFY(w.Frame->ShowError());
        QVERIFY(CountColor(w.Frame->Picture(), 0x000000FF) > 20);
        w.Shot("mode-2-error");
        // Index -1 without a span shows nothing; a box index selects the box.
        w.Frame->SetShowError(false);
        w.Frame->ShowErrorPlace(nullptr, -1, -1, 4, true);
        QVERIFY(!w.Frame->ShowError());
        w.Frame->ShowErrorPlace(nullptr, 0, -1, -1, true);
        QCOMPARE(w.Frame->GetEditSelection(), (EditSelection{1, 2, 1}));
        QVERIFY(w.Frame->ShowError());
        // An empty error place still shows a red box over the next character.
        w.Frame->SetEditSelection(EditSelection::At(4));
        w.Frame->SetShowError(true);
        QVERIFY(CountColor(w.Frame->Picture(), 0x000000FF) > 20);
        // The next key press clears it.
        QTest::keyClick(w.Frame, Qt::Key_Right);
        QVERIFY(!w.Frame->ShowError());
        w.Frame->SetEditMode(7);
        w.Shot("mode-7");
    }

    void pastesOnlyWhatTheBoxTakes()
    {
        TEditorWindow w("??", 1, {15});
        QVERIFY(w.Active());
        w.Frame->FocusEditor();
        QApplication::clipboard()->setText(QStringLiteral("1/2"));
        w.Frame->UpdatePanelButtons();
        QVERIFY(!w.Panel().Enabled(B::Paste));
        QTest::keyClick(w.Frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Q(w.Frame->Text()), Q("??"));
        QApplication::clipboard()->setText(QStringLiteral("{1/2}"));
        w.Frame->UpdatePanelButtons();
        QVERIFY(w.Panel().Enabled(B::Paste));
        w.Press(B::Paste);
        QCOMPARE(Q(w.Frame->Text()), Q("?{1/2}?"));
        // Copy puts the selection on the clipboard.
        w.Frame->SetEditSelection({1, 6, 6});
        QTest::keyClick(w.Frame, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{1/2}"));
    }

    void panelAloneOrWithTheSameCode()
    {
        // A panel without an editor ignores its buttons.
        TFrameNupud alone;
        alone.SetMode(0);
        alone.show();
        QTest::mouseClick(alone.Button(DigitButton(1)), Qt::LeftButton);
        QTest::mouseClick(alone.Button(C::Kinnita), Qt::LeftButton);
        // Setting the code in force again touches no button.
        alone.SetConstraintedButtons(7);
        QVERIFY(!alone.Enabled(LetterButton(0)));
        alone.Button(LetterButton(0))->setEnabled(true);
        alone.SetConstraintedButtons(7);
        QVERIFY(alone.Enabled(LetterButton(0)));
        // A code above 24 leaves the character buttons as they are.
        alone.SetConstraintedButtons(30);
        QVERIFY(alone.Enabled(LetterButton(0)));
        QVERIFY(alone.Enabled(DigitButton(3)));
        QVERIFY(alone.Enabled(B::LeftArrow));
    }

    void scrollBoxKeepsThePanelAtItsLeftEdge()
    {
        TMyScrollBox box;
        box.resize(220, 200);
        int scrolled = 0;
        box.OnHScroll = [&](TMyScrollBox* sender) { scrolled += sender == &box ? 1 : 0; };
        auto* frame = new TFrameAvaldis("??", box.ContentWidget());
        frame->SetConstraintCodes({0});
        frame->SetEditMode(1);
        frame->OnResize = [&](TFrameAvaldis*) { box.FitContent(); };
        box.FitContent();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.horizontalScrollBar()->isVisible());  // the panel is wider than the box
        box.horizontalScrollBar()->setValue(40);
        QCOMPARE(scrolled, 1);
        QCOMPARE(frame->Nupud()->x(), 40);
        // Without the horizontal bar the panel stays at 0.
        box.resize(700, 200);
        QTRY_VERIFY(!box.horizontalScrollBar()->isVisible());
        QCOMPARE(frame->Nupud()->x(), 0);
    }

    // A box that gives its clicks to an editor acts once for a press on its
    // empty area, whether the press hits the content widget (which passes it
    // on to the view) or the view around it; not for a press the editor
    // takes, nor for another button.
    void scrollBoxActsOncePerPressOnItsEmptyArea()
    {
        TMyScrollBox box;
        box.resize(600, 400);
        auto* frame = new TFrameAvaldis("2x", box.ContentWidget());
        frame->SetEditMode(0);
        box.FitContent(30);
        int actions = 0;
        box.GiveClicksTo([&actions] { ++actions; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget* view = box.viewport();
        QWidget* content = box.ContentWidget();
        QVERIFY(content->width() < view->width() && content->height() < view->height());

        struct Case {
            const char* name;
            QPoint spot;  // in the view
            Qt::MouseButton button;
            QWidget* hit;
            int actions;
        };
        const QPoint contentCorner = content->geometry().bottomRight() - QPoint(3, 3);
        const Case cases[] = {
            {"content", contentCorner, Qt::LeftButton, content, 1},
            {"view", view->rect().bottomRight() - QPoint(3, 3), Qt::LeftButton, view, 1},
            {"content, right button", contentCorner, Qt::RightButton, content, 0},
            {"formula", frame->ImageAvaldis()->mapTo(view, QPoint(4, 4)), Qt::LeftButton, frame->ImageAvaldis(), 0},
        };
        for (const Case& c : cases) {
            QWidget* hit = view->childAt(c.spot) != nullptr ? view->childAt(c.spot) : view;
            QVERIFY2(hit == c.hit, c.name);
            actions = 0;
            QTest::mouseClick(hit, c.button, {}, hit->mapFrom(view, c.spot));
            QVERIFY2(actions == c.actions, (std::string(c.name) + ": " + std::to_string(actions)).c_str());
        }
    }

    void scrollBoxFollowsTheCaret()
    {
        TMyScrollBox box;
        box.resize(200, 200);
        auto* frame = new TFrameAvaldis("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17", box.ContentWidget());
        frame->SetEditMode(0);
        frame->OnResize = [&](TFrameAvaldis*) { box.FitContent(); };
        box.FitContent();
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        frame->FocusEditor();
        QScrollBar* bar = box.horizontalScrollBar();
        QVERIFY(bar->isVisible());
        QTest::keyClick(frame, Qt::Key_End);
        // The caret stands 10 pixels inside the right edge, and the panel at the left edge.
        const int caretX = frame->Layout().back().Left - bar->value();
        QCOMPARE(caretX, box.viewport()->width() - 10);
        QCOMPARE(frame->Nupud()->x(), bar->value());
        QTest::keyClick(frame, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
    }

private:
    TDialogScript script_;
};

KOLVIK_QTEST_MAIN(FormulaEditorQtTest)
#include "FormulaEditorQtTest.moc"
