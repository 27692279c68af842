#include "workspace/MessageForms.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

TFormError1::TFormError1(QWidget* parent) : TFormTeade1(TLook::Error, parent) {
    setObjectName("FormError1");
}

void TFormError1::PrepareFields() {
    OkText = Msg(105);
    OkHint = Msg(106);
    CaptionText = Msg(267);
}

TFormWarning1::TFormWarning1(QWidget* parent) : TFormTeade1(TLook::Warning, parent) {
    setObjectName("FormWarning1");
    BitBtnCancel = new QPushButton(this);
    BitBtnCancel->setObjectName("BitBtnCancel");
    BitBtnCancel->setFixedSize(BitBtnOK->size());
    BitBtnCancel->setEnabled(false);
    BitBtnCancel->setAutoDefault(false);
    BitBtnCancel->setToolTipDuration(BitBtnOK->toolTipDuration());
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    // OK left of the middle, Cancel right of it, 8 pixels apart.
    ButtonRow->insertWidget(2, BitBtnCancel);
    ButtonRow->insertSpacing(2, 8);
    EscapeButton = BitBtnCancel;
}

void TFormWarning1::PrepareFields() {
    OkText = Msg(107);
    OkHint = Msg(108);
    CaptionText = Msg(269);
    WaitSeconds = 1;
}

void TFormWarning1::RakendaKeel() {
    TFormTeade1::RakendaKeel();
    BitBtnCancel->setText(ToQString(Msg(109)));
    BitBtnCancel->setToolTip(ToQString(Msg(110)));
}

TFormHelp1::TFormHelp1(QWidget* parent) : TFormTeade1(TLook::Help, parent) {
    setObjectName("FormHelp1");
}

void TFormHelp1::PrepareFields() {
    OkText = Msg(103);
    OkHint = Msg(104);
    CaptionText = Msg(268);
    WaitSeconds = 0;
}

}  // namespace kolvik
