/*
 * Shows a modal information box built from labels, a picture and one button. The constructor
 * creates the widgets without texts, arranges them in nested layouts, sets size and position, and
 * ends with RakendaKeel, which fills in the numbered messages. FormShow runs RakendaKeel again, so
 * the texts are fetched afresh there. RakendaKeel uses the widget pointers unchecked and so
 * depends on the constructor having made them all.
 */
#include "workspace/About.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr const char* kStudentProgram = "Kolvik";

// The parent owns the label, so nobody deletes it by hand. Plain text format makes a message
// containing "<" appear as written instead of being taken for markup.
QLabel* NewLabel(QWidget* parent, const char* name, bool wrap = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setModal(true);
    ProgramIcon = NewLabel(this, "ProgramIcon");
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    // The icon may give a smaller picture than asked for: one 16 wide is enlarged to 32 below, one
    // 32 to 48 wide stays as it is.
    QPixmap picture = icon.pixmap(48, 48);
    if (picture.width() < 32) {
        // A style that has the picture only small: shown at a readable size.
        picture = picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    ProgramIcon->setPixmap(picture);
    ProgramIcon->setFixedSize(56, 56);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProductName = NewLabel(this, "ProductName");
    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    ProductName->setFont(bold);
    Version = NewLabel(this, "Version");
    Copyright = NewLabel(this, "Copyright", true);
    Comments = NewLabel(this, "Comments", true);
    LabelAutorid = NewLabel(this, "LabelAutorid");
    for (std::size_t i = 0; i < Roles.size(); ++i) {
        // Names count from 1: Roles[0] is "LabelRoll1". The temporary string lives until the call
        // returns, long enough for the name to be copied.
        Roles[i] = NewLabel(this, ("LabelRoll" + std::to_string(i + 1)).c_str(), true);
    }
    LabelVeeb = NewLabel(this, "LabelVeeb", true);
    LabelVeeb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OKButton = new QPushButton(this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->setFixedSize(105, 25);
    OKButton->setToolTipDuration(5000);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QGridLayout;
    head->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(ProductName, 0, 1);
    head->addWidget(Version, 1, 1);
    head->setColumnStretch(1, 1);

    auto* roles = new QVBoxLayout;
    roles->setContentsMargins(16, 0, 0, 0);
    for (QLabel* role : Roles) {
        roles->addWidget(role);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addWidget(Copyright);
    layout->addWidget(Comments);
    layout->addSpacing(8);
    layout->addWidget(LabelAutorid);
    layout->addLayout(roles);
    layout->addSpacing(8);
    layout->addWidget(LabelVeeb);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(420, 330);
    // Centred on the screen unless a placement is stored.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // Needs the size set just above. On an available area of 1920 x 1080 at the origin the
        // centres are (959, 539) and (209, 164), which puts the corner at (750, 375).
        move(screen->availableGeometry().center() - rect().center());
    }
    RakendaKeel();
}

void TAboutBox::RakendaKeel() {
    Version->setText(ToQString(Msg(95) + " " + Msg(388)));
    setWindowTitle(ToQString(Msg(97)));
    // An exact, case-sensitive match of the application name selects message 98; any other name
    // gets 387.
    ProductName->setText(QApplication::applicationName() == kStudentProgram ? ToQString(Msg(98))
                                                                            : ToQString(Msg(387)));
    Copyright->setText(ToQString(Msg(99)));
    Comments->setText(ToQString(Msg(100)));
    OKButton->setText(ToQString(Msg(101)));
    OKButton->setToolTip(ToQString(Msg(102)));
    LabelAutorid->setText(ToQString(Msg(389)));
    // Four roles take messages 390 to 393. LabelVeeb uses 394, so a fifth role would run into its
    // number.
    for (std::size_t i = 0; i < Roles.size(); ++i) {
        Roles[i]->setText(ToQString(Msg(static_cast<std::ptrdiff_t>(390 + i))));
    }
    LabelVeeb->setText(ToQString(Msg(394)));
}

void TAboutBox::FormShow() { RakendaKeel(); }

}  // namespace kolvik
