/*
 * Builds the button panel under a formula editor and passes its clicks to that editor, the panel's
 * parent widget. Two tables give the buttons their places and captions; the constructor turns them
 * into widgets kept in arrays indexed by enum value and then links the Tab order. SetMode chooses
 * the groups in view and sizes the panel to fit them. SetConstraintedButtons switches buttons by a
 * code and then calls the editor back, which can correct the editing buttons through
 * RefineButtons. When the parent is no editor, clicks are dropped.
 */
#include "editor/ButtonPanel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/FormulaEditorWidget.h"
#include "editor/StableSort.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

using B = TPanelButton;
using C = TFrameNupud::TCommand;

// Cell width of the grid. The operator column stands at 1 + 21 * 10 = 211; the editing block
// leaves a small gap and starts at 234 instead of 232.
constexpr int ButtonWidth = 21;

// Pixels are relative to PanelNupud. The width is ButtonWidth throughout; a Height of 42 covers
// the two upper rows. Caption and Hint are read as UTF-8.
struct TButtonPlace {
    B Button;
    int X;
    int Y;
    int Height;
    const char* Caption;
    const char* Hint;
};

// The character and editing buttons on their grid of 21-pixel cells.
std::vector<TButtonPlace> CharacterButtonPlaces()
{
    // Each TPanelButton value needs a place here or in the loop below. The constructor fills
    // buttons_ from this list, and TabOrder and EnabledButtons dereference every slot, so a value
    // without a place would be a null pointer there.
    std::vector<TButtonPlace> places = {
        {B::System, 1, 1, 42, "{", "&"},
        {B::Power, 22, 1, 42, "x\u207F", "^"},
        {B::Square, 43, 1, 42, "x\u00B2", "Ctrl + ^"},
        {B::Fraction, 64, 1, 42, "a\n\u2015\n\u25AB", "\\"},
        {B::FractionWithDenominator, 85, 1, 42, "\u25AB\n\u2015\nb", "Ctrl + \\"},
        {B::SquareOpen, 106, 1, 21, "[", "["},
        {B::SquareClose, 127, 1, 21, "]", "]"},
        {B::RoundOpen, 148, 1, 21, "(", "("},
        {B::RoundClose, 169, 1, 21, ")", ")"},
        {B::Comma, 190, 1, 21, ",", "."},
        {B::Plus, 211, 1, 21, "+", "+"},
        {B::Minus, 211, 22, 21, "\u2212", "-"},
        {B::Times, 211, 43, 21, "\u00B7", "*"},
        {B::Divide, 211, 64, 21, ":", "/"},
        {B::Less, 106, 22, 21, "<", "<"},
        {B::LessEqual, 127, 22, 21, "\u2264", "Ctrl + <"},
        {B::GreaterEqual, 148, 22, 21, "\u2265", "Ctrl + >"},
        {B::Greater, 169, 22, 21, ">", ">"},
        {B::Equal, 190, 22, 21, "=", "="},
        {B::Undo, 234, 1, 21, "\u21B6", "Ctrl + Z"},
        {B::Redo, 255, 1, 21, "\u21B7", "Ctrl + Y"},
        {B::Paste, 276, 1, 21, "\u21E9", "Ctrl + V"},
        {B::BackSpace, 234, 22, 21, "\u232B", "BackSpace"},
        {B::Delete, 255, 22, 21, "\u2326", "Delete"},
        {B::Space, 276, 22, 21, "\u2423", "Space"},
        {B::PrevBox, 234, 43, 21, "\u21E4", "Ctrl + Up"},
        {B::UpArrow, 255, 43, 21, "\u2191", "Up"},
        {B::NextBox, 276, 43, 21, "\u21E5", "Ctrl + Down"},
        {B::LeftArrow, 234, 64, 21, "\u2190", "Left"},
        {B::DownArrow, 255, 64, 21, "\u2193", "Down"},
        {B::RightArrow, 276, 64, 21, "\u2192", "Right"},
    };
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const letters[] = {"a", "b", "c", "s", "t", "v", "w", "x", "y", "z"};
    // Digits fill the third row and letters the fourth. The last of each, k = 9, stands at x = 1 +
    // 21 * 9 = 190 and so ends at the operator column.
    for (int k = 0; k < 10; ++k) {
        places.push_back({DigitButton(k), 1 + ButtonWidth * k, 43, 21, digits[k], digits[k]});
        places.push_back({LetterButton(k), 1 + ButtonWidth * k, 64, 21, letters[k], letters[k]});
    }
    return places;
}

struct TCommandPlace {
    C Command;
    int Panel;  // 0 marking, 1 confirm/cancel/help, 2 construction
    int X;
    int Y;
    int Width;
    const char* Caption;
};

// The buttons are 28 pixels high, so the third row ends at 57 + 28 = 85 in a panel of 86. The two
// narrow ones share that row, the second starting at 1 + 21 = 22. The Panel numbers index
// commandPanels in the constructor; change both together.
constexpr TCommandPlace CommandPlaces[] = {
    {C::Margi, 0, 1, 1, 42, "\u25A3"},
    {C::DeMargi, 0, 1, 29, 42, "\u25A2"},
    {C::MargLeft, 0, 1, 57, 21, "\u25C2"},
    {C::MargRight, 0, 22, 57, 21, "\u25B8"},
    {C::Kinnita, 1, 1, 1, 42, "\u2714"},
    {C::Katkesta, 1, 1, 29, 42, "\u2718"},
    {C::Abi, 1, 1, 57, 42, "?"},
    {C::ConstrPlus, 2, 1, 1, 42, "+\u25AD"},
    {C::ConstrMinus, 2, 1, 29, 42, "\u2212\u25AD"},
    {C::ConstrHelp, 2, 1, 57, 42, "?\u25AD"},
};

QFrame* NewPanel(QWidget* parent, const char* name, int width)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // Four grid rows of 21 from y = 1 end at 85, which leaves one pixel of border. The command
    // panels have the same height so that SetMode can set them side by side.
    panel->setFixedSize(width, 86);
    return panel;
}

QToolButton* NewButton(QWidget* parent, const QRect& place, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(place);
    button->setText(caption);
    // Reached with Tab from the formula, so a step can be done without a
    // mouse; a click leaves the keyboard in the formula.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRaise(false);
    return button;
}

QString QMsg(size_t index) { return QString::fromStdString(Msg(static_cast<std::ptrdiff_t>(index))); }

}  // namespace

// The order of the steps matters: RefineButtons and TabOrder dereference the stored pointers, and
// TabOrder sorts by position, so both tables must have become buttons first.
TFrameNupud::TFrameNupud(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameNupud"));
    PanelNupud = NewPanel(this, "PanelNupud", 298);
    PanelMargi = NewPanel(this, "PanelMargi", 44);
    PanelKKA = NewPanel(this, "PanelKKA", 44);
    PanelConstruct = NewPanel(this, "PanelConstruct", 44);

    for (const TButtonPlace& p : CharacterButtonPlaces()) {
        QToolButton* button = NewButton(PanelNupud, QRect(p.X, p.Y, ButtonWidth, p.Height), QString::fromUtf8(p.Caption));
        button->setToolTip(QString::fromUtf8(p.Hint));
        buttons_[static_cast<size_t>(p.Button)] = button;
        // Copied for the handler, since the list that p refers to is gone once the loop ends.
        const B which = p.Button;
        connect(button, &QToolButton::clicked, this, [this, which] { Press(which); });
    }
    QFrame* const commandPanels[] = {PanelMargi, PanelKKA, PanelConstruct};
    for (const TCommandPlace& p : CommandPlaces) {
        QToolButton* button = NewButton(commandPanels[p.Panel], QRect(p.X, p.Y, p.Width, 28),
                                        QString::fromUtf8(p.Caption));
        commands_[static_cast<size_t>(p.Command)] = button;
        const C which = p.Command;
        connect(button, &QToolButton::clicked, this, [this, which] { Press(which); });
    }
    // code_ starts at 0, so a later SetConstraintedButtons(0) would return at once; the editing
    // buttons get the states of that code here. The character buttons keep Qt's default, enabled.
    RefineButtons(ButtonsForCode(0));
    for (const B b : {B::PrevBox, B::NextBox}) {
        Button(b)->setEnabled(false);
    }
    SetMode(2);
    for (QToolButton* button : TabOrder()) {
        button->installEventFilter(this);
    }
    // The buttons follow their formula in the Tab order.
    QWidget* previous = Editor();
    // setTabOrder links one pair at a time, so the chain grows from the editor button by button.
    // Without an editor it starts at the first button.
    for (QToolButton* button : TabOrder()) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
}

std::vector<QToolButton*> TFrameNupud::TabOrder() const
{
    std::vector<QToolButton*> order;
    for (const C c : {C::Margi, C::DeMargi, C::MargLeft, C::MargRight, C::ConstrPlus, C::ConstrMinus, C::ConstrHelp,
                      C::Kinnita, C::Katkesta, C::Abi}) {
        order.push_back(Button(c));
    }
    // The character and editing buttons row by row, left to right.
    std::vector<QToolButton*> grid(buttons_.begin(), buttons_.end());
    // The two-row buttons have y = 1 and so sort into the first row, before the button for "<" at
    // y = 22.
    StableSort(grid.begin(), grid.end(), [](const QToolButton* a, const QToolButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    order.insert(order.end(), grid.begin(), grid.end());
    return order;
}

bool TFrameNupud::eventFilter(QObject* watched, QEvent* event)
{
    // The formula shows its selection while the keyboard is on the panel.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (TFrameAvaldis* editor = Editor()) {
            editor->RedrawFormula(false);
        }
    }
    // Return and Enter press a focused button as Space does.
    if (event->type() == QEvent::KeyPress) {
        auto* button = qobject_cast<QToolButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (button->isEnabled()) {
                button->click();
            }
            // Consumed for a disabled button too, so that the key does not travel on to the parent
            // widgets.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Looked up on each call, so a panel given a new parent sends its clicks there; the Tab chain,
// however, is linked just once, in the constructor.
TFrameAvaldis* TFrameNupud::Editor() const
{
    return qobject_cast<TFrameAvaldis*>(parentWidget());
}

void TFrameNupud::SetMode(int editMode)
{
    std::vector<QFrame*> shown;
    switch (editMode) {
    case 0:
    case 6:
        shown = {PanelNupud};
        break;
    case 1:
        shown = {PanelNupud, PanelKKA};
        break;
    case 2:
    case 7:
        break;
    case 3:
        shown = {PanelMargi, PanelKKA};
        break;
    case 4:
        shown = {PanelNupud, PanelConstruct, PanelKKA};
        break;
    case 5:
        shown = {PanelMargi};
        break;
    default:
        // An unknown mode leaves before anything is hidden or resized.
        return;
    }
    int x = 0;
    int height = 0;
    // Hiding all four first removes groups of the previous mode that the new one does not list,
    // such as PanelConstruct on the way from mode 4 to mode 1.
    for (QFrame* panel : {PanelNupud, PanelMargi, PanelKKA, PanelConstruct}) {
        panel->setVisible(false);
    }
    for (QFrame* panel : shown) {
        panel->move(x, 0);
        panel->setVisible(true);
        x += panel->width();
        height = std::max(height, panel->height());
    }
    // Mode 4 gives 298 + 44 + 44 = 386 by 86. Modes 2 and 7 show no group and shrink the panel to
    // 1 by 1.
    setFixedSize(std::max(x, 1), std::max(height, 1));
}

void TFrameNupud::SetConstraintedButtons(uint8_t code)
{
    if (code == code_) {
        return;
    }
    const TPanelButtonStates states = ButtonsForCode(code);
    for (int i = 0; i < PanelButtonCount; ++i) {
        const auto b = static_cast<B>(i);
        // Relies on the enum listing the character buttons before Undo; a new character button
        // must go before it too.
        if (code > 24 && i < static_cast<int>(B::Undo)) {
            continue;  // an unknown code leaves the character buttons as they are
        }
        Button(b)->setEnabled(states.Enabled(b));
    }
    // Stored before the callback, so that an editor asking for the code in force gets the new one,
    // and setting the same code again from there ends at the first test.
    code_ = code;
    if (TFrameAvaldis* editor = Editor()) {
        editor->UpdatePanelButtons();
    }
}

void TFrameNupud::RefineButtons(const TPanelButtonStates& states)
{
    for (const B b : {B::PrevBox, B::NextBox, B::Undo, B::Redo, B::Paste, B::Delete, B::BackSpace}) {
        Button(b)->setEnabled(states.Enabled(b));
    }
}

bool TFrameNupud::Enabled(TPanelButton button) const
{
    // Qt's effective state: a button counts as disabled while a widget around it is disabled.
    // Being hidden makes no difference.
    return Button(button)->isEnabled();
}

TPanelButtonStates TFrameNupud::EnabledButtons() const
{
    TPanelButtonStates states;
    for (int i = 0; i < PanelButtonCount; ++i) {
        states.Set(static_cast<B>(i), buttons_[static_cast<size_t>(i)]->isEnabled());
    }
    return states;
}

void TFrameNupud::ApplyLanguageHints(int editMode)
{
    const bool input = editMode == 1 || editMode == 4;
    const bool marking = editMode == 3;
    // Picks the first message in modes 1 and 4 and the second in mode 3, the three modes in which
    // SetMode shows PanelKKA. Otherwise the empty string clears the hint.
    const auto byMode = [&](size_t inputMsg, size_t markingMsg) {
        return input ? QMsg(inputMsg) : marking ? QMsg(markingMsg) : QString();
    };
    Button(C::Margi)->setToolTip(QMsg(53));
    Button(C::DeMargi)->setToolTip(QMsg(54));
    Button(C::MargLeft)->setToolTip(QMsg(55));
    Button(C::MargRight)->setToolTip(QMsg(56));
    Button(C::ConstrPlus)->setToolTip(QMsg(57));
    Button(C::ConstrMinus)->setToolTip(QMsg(58));
    Button(C::ConstrHelp)->setToolTip(QMsg(59));
    Button(C::Kinnita)->setToolTip(byMode(60, 61));
    Button(C::Katkesta)->setToolTip(byMode(62, 63));
    Button(C::Abi)->setToolTip(byMode(64, 65));
}

void TFrameNupud::Press(TPanelButton button)
{
    if (TFrameAvaldis* editor = Editor()) {
        editor->PanelButtonPressed(button);
    }
}

void TFrameNupud::Press(TCommand command)
{
    if (TFrameAvaldis* editor = Editor()) {
        editor->PanelCommandPressed(command);
    }
}

}  // namespace kolvik
