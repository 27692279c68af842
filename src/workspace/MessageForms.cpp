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
    // The error window's own caption is empty unless a language file gives
    // one; a window without a title is named by the window manager after the
    // program's file, so it is titled by its kind, as the message boxes are.
    CaptionText = Msg(267).empty() ? Msg(19) : Msg(267);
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
