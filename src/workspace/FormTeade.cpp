/*
 * Shows a message box with a picture, a scrolling text and buttons that can stay locked for some
 * seconds. FormShow fits the height to the text, then either enables the buttons at once or starts
 * TimerOK, whose ticks count WaitSeconds down until EnableAll unlocks them. Whether OK is enabled
 * serves as the lock that closeEvent and keyPressEvent test. FitToMessage notes the grown size in
 * grownTo_, and PlacementToStore and hideEvent compare it with the present size, so that one long
 * message does not enlarge the box for the next.
 */
#include "workspace/FormTeade.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "workspace/FormRestorer.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr int kImageSize = 70;
constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 25;
constexpr int kMessagePixels = 16;
constexpr int kHintMilliseconds = 5000;

QStyle::StandardPixmap PictureOf(TFormTeade1::TLook look) {
    switch (look) {
    case TFormTeade1::TLook::Error: return QStyle::SP_MessageBoxCritical;
    case TFormTeade1::TLook::Warning: return QStyle::SP_MessageBoxWarning;
    case TFormTeade1::TLook::Help: return QStyle::SP_MessageBoxInformation;
    }
    // Reached only by a value outside the three looks; with no default label the compiler can warn
    // when a look is added and not handled.
    return QStyle::SP_MessageBoxInformation;
}

const char* ColourOf(TFormTeade1::TLook look) {
    switch (look) {
    case TFormTeade1::TLook::Error: return "#ff0000";
    case TFormTeade1::TLook::Warning: return "#0000ff";
    case TFormTeade1::TLook::Help: return "#008000";
    }
    return "#000000";
}

}  // namespace

// The window flags ask for a title bar without a close button; a close that the window manager
// sends all the same goes to closeEvent.
TFormTeade1::TFormTeade1(TLook look, QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    resize(450, 175);
    setMinimumSize(450, 175);

    GroupBoxViga = new QFrame(this);
    GroupBoxViga->setObjectName("GroupBoxViga");
    GroupBoxViga->setFrameShape(QFrame::StyledPanel);

    ImageTeade = new QLabel(GroupBoxViga);
    ImageTeade->setObjectName("ImageTeade");
    ImageTeade->setFixedSize(kImageSize, kImageSize);
    ImageTeade->setAlignment(Qt::AlignCenter);
    ImageTeade->setPixmap(style()->standardIcon(PictureOf(look)).pixmap(48, 48));

    LabelTeade = new QLabel;
    LabelTeade->setObjectName("LabelTeade");
    LabelTeade->setWordWrap(true);
    // A message with < or & in it is shown as written, not read as markup.
    LabelTeade->setTextFormat(Qt::PlainText);
    LabelTeade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelTeade->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = LabelTeade->font();
    font.setBold(true);
    font.setPixelSize(kMessagePixels);
    LabelTeade->setFont(font);
    LabelTeade->setStyleSheet(QString("color: %1;").arg(ColourOf(look)));

    ScrollBoxViga = new QScrollArea(GroupBoxViga);
    ScrollBoxViga->setObjectName("ScrollBoxViga");
    ScrollBoxViga->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxViga->setFrameShape(QFrame::NoFrame);
    // The label follows the width of the view, so wrapped text grows downwards and needs no
    // horizontal bar.
    ScrollBoxViga->setWidgetResizable(true);
    // The scroll area takes ownership of the label, which was created without a parent.
    ScrollBoxViga->setWidget(LabelTeade);

    auto* groupLayout = new QHBoxLayout(GroupBoxViga);
    groupLayout->addWidget(ImageTeade, 0, Qt::AlignTop);
    groupLayout->addWidget(ScrollBoxViga, 1);

    BitBtnOK = new QPushButton(this);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setFixedSize(kButtonWidth, kButtonHeight);
    BitBtnOK->setDefault(true);
    // Locked until FormShow decides whether there is a wait.
    BitBtnOK->setEnabled(false);
    BitBtnOK->setToolTipDuration(kHintMilliseconds);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

    ButtonRow = new QHBoxLayout;
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(BitBtnOK);
    ButtonRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxViga, 1);
    layout->addLayout(ButtonRow);

    TimerOK = new QTimer(this);
    TimerOK->setInterval(1000);
    connect(TimerOK, &QTimer::timeout, this, &TFormTeade1::TimerOKTimer);
}

void TFormTeade1::SetMessage(const std::string& text) {
    LabelTeade->setText(ToQString(text));
    // The scroll area keeps its position (and, while hidden, the old text's
    // height): every message starts at its top.
    ScrollBoxViga->verticalScrollBar()->setValue(0);
}

// Only ever makes the box taller: a shorter message set while the box is shown leaves the height
// as it is.
void TFormTeade1::FitToMessage() {
    // The view has its real size only after the layout has run, and the measuring below relies on
    // it.
    if (QLayout* boxLayout = layout()) {
        boxLayout->activate();
    }
    const QWidget* viewport = ScrollBoxViga->viewport();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width as it would be without the scroll bar, whether or not the bar shows now.
    const int fullWidth = viewport->width() + (ScrollBoxViga->verticalScrollBar()->isVisible() ? bar : 0);
    // The need is judged at full width but the growth is measured with the bar's width taken off,
    // which errs on the tall side. If the view is 300 by 100, the bar 16 wide, and the text 120
    // high at 300 and 140 at 284, the box grows by 40.
    if (LabelTeade->heightForWidth(fullWidth) > viewport->height()) {
        // Taller, as far as the screen allows; the bar stays where it does not.
        const int missing = LabelTeade->heightForWidth(std::max(fullWidth - bar, 1)) - viewport->height();
        ResizeWithinScreen(*this, QSize(width(), height() + missing));
        // The size really reached, which may be less than asked for on a small screen.
        grownTo_ = size();
    }
    ScrollBoxViga->verticalScrollBar()->setValue(0);
}

std::string TFormTeade1::Message() const { return FromQString(LabelTeade->text()); }

// OK comes first, then every other push button found inside the box, so added buttons are locked
// and unlocked with it.
QList<QPushButton*> TFormTeade1::Buttons() const {
    QList<QPushButton*> buttons{BitBtnOK};
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button != BitBtnOK) {
            buttons.append(button);
        }
    }
    return buttons;
}

void TFormTeade1::RakendaKeel() {
    // The texts are Unicode: the language's character set needs no font change.
    setWindowTitle(ToQString(CaptionText));
}

void TFormTeade1::Restart() { FormShow(); }

void TFormTeade1::FormShow() {
    FitToMessage();
    PrepareFields();
    RakendaKeel();
    // A countdown still running for the previous message must not go on into this one.
    TimerOK->stop();
    // Zero or a negative wait means no lock at all.
    if (WaitSeconds < 1) {
        EnableAll();
        return;
    }
    for (QPushButton* button : Buttons()) {
        button->setEnabled(false);
    }
    ShowOkCount();
    BitBtnOK->setToolTip(ToQString(OkHint));
    TimerOK->start();
}

void TFormTeade1::ShowOkCount() {
    BitBtnOK->setText(ToQString(OkText + " (" + std::to_string(WaitSeconds) + ")"));
}

// The count shows 0 for a full second too: with WaitSeconds 3 the button reads (3), (2), (1), (0)
// and the fourth tick unlocks it. WaitSeconds is then -1, so a Restart without a new value locks
// nothing.
void TFormTeade1::TimerOKTimer() {
    --WaitSeconds;
    if (WaitSeconds < 0) {
        TimerOK->stop();
        EnableAll();
        return;
    }
    ShowOkCount();
}

void TFormTeade1::EnableAll() {
    for (QPushButton* button : Buttons()) {
        button->setEnabled(true);
    }
    BitBtnOK->setText(ToQString(OkText));
    BitBtnOK->setToolTip(ToQString(OkHint));
    // A disabled button cannot hold the focus, so OK is given it here once unlocked, if the box is
    // on screen.
    if (isVisible()) {
        BitBtnOK->setFocus();
    }
}

// A closed box must not go on counting and unlock itself unseen.
void TFormTeade1::FormClose() { TimerOK->stop(); }

QRect TFormTeade1::PlacementToStore() const {
    // Grown (once or more while shown) and not resized since, the box goes
    // back to the size and place it was given (growing may have moved it
    // up) for the next message.
    if (grownTo_.isValid() && size() == grownTo_) {
        return Given();
    }
    // Any other size was set after the growth, or there was none, so the usual rule applies.
    return TPlacedDialog::PlacementToStore();
}

void TFormTeade1::hideEvent(QHideEvent* event) {
    // The base class runs first, while the grown size and grownTo_ still match.
    TPlacedDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, as when minimised; the same message returns
    // afterwards, so its growth is kept.
    if (!event->spontaneous()) {
        if (grownTo_.isValid() && size() == grownTo_) {
            resize(Given().size());  // also where no settings file keeps it
        }
        grownTo_ = QSize();
    }
}

void TFormTeade1::closeEvent(QCloseEvent* event) {
    // Ignored in every case: the box ends only through accept() or reject() below, which set the
    // result.
    event->ignore();
    if (!BitBtnOK->isEnabled()) {
        return;  // still counting down
    }
    // Closed by the window manager: as Esc where there is a Cancel button,
    // else as OK.
    if (EscapeButton != nullptr) {
        // Calls the base directly, passing over this class's own test of whether EscapeButton is
        // enabled.
        QDialog::reject();
    } else {
        accept();
    }
}

void TFormTeade1::keyPressEvent(QKeyEvent* event) {
    // Enter is swallowed during the countdown; other keys go on to QDialog, which turns Esc into
    // reject().
    if (!BitBtnOK->isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Without a Cancel button Esc does nothing, and with one it works only while that button is
// enabled.
void TFormTeade1::reject() {
    if (EscapeButton != nullptr && EscapeButton->isEnabled()) {
        QDialog::reject();
    }
}

}  // namespace kolvik
