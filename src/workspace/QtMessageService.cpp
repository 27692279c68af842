/*
 * Shows the program's messages in modal Qt boxes: three forms kept for errors, warnings and help,
 * and a standard box built anew for each question. The three forms go through ShowBox, which
 * reuses a box that is already on screen. MessageDlg has CreateMessageDlg build the box, runs it,
 * and turns the clicked button into a result with ModalResultOf. InstallQtMessageService hands a
 * new service over and connects the editor dialogs.
 */
#include "workspace/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include "texts/keeled.h"
#include "workspace/EditorDialogBridge.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageForms.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// Shows a message box modally; a box already on screen (a message raised
// while it waits) takes the new text and starts its wait again.
int ShowBox(TFormTeade1& box, const std::string& text) {
    box.SetMessage(text);
    if (box.isVisible()) {
        box.Restart();
        // The box is not run a second time inside its own wait. This Rejected is not the person's
        // answer; ShowWarning tells the two apart by the box still being visible.
        return QDialog::Rejected;
    }
    return box.exec();
}

// The standard message box, opened centred over the window it belongs to
// as the other small windows are (it stores no place of its own). Its size
// is known only once it is being shown.
class TMessageDlgBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Spontaneous show events come from the window system, for instance when a minimized box
        // returns; those must not move the box back to the centre.
        if (!event->spontaneous()) {
            RestoreFormPlacement(*this, nullptr, {}, OwnerWindow(*this));
        }
    }
};

struct TButtonText {
    TMsgDlgButton Button;
    QMessageBox::StandardButton Standard;
    int Msg;
};

// One table both chooses the buttons and gives their captions: mbYes adds the Yes button, which
// then reads Msg(22).
constexpr TButtonText kButtons[] = {
    {mbYes, QMessageBox::Yes, 22}, {mbNo, QMessageBox::No, 23},         {mbOK, QMessageBox::Ok, 24},
    {mbCancel, QMessageBox::Cancel, 25}, {mbHelp, QMessageBox::Help, 26},
};

}  // namespace

TQtMessageService::TQtMessageService()
    : error_(std::make_unique<TFormError1>()),
      warning_(std::make_unique<TFormWarning1>()),
      help_(std::make_unique<TFormHelp1>()) {}

TQtMessageService::~TQtMessageService() {
    // A widget must not be destroyed without an application, so the pointers let go of the forms
    // instead of deleting them.
    if (QApplication::instance() == nullptr) {
        // Windows outlive no application: at the very end they are left to the system.
        (void)error_.release();
        (void)warning_.release();
        (void)help_.release();
    }
}

void TQtMessageService::ShowError(const std::string& text, int waitSeconds) {
    // Set before ShowBox, so that a box shown or restarted there already has the new wait.
    error_->WaitSeconds = waitSeconds;
    ShowBox(*error_, text);
}

bool TQtMessageService::ShowWarning(const std::string& text) {
    // True only when the box was rejected and has gone from the screen; a call that merely changed
    // the text of a visible box gives false.
    return ShowBox(*warning_, text) == QDialog::Rejected && !warning_->isVisible();
}

void TQtMessageService::ShowHelp(const std::string& text) { ShowBox(*help_, text); }

TModalResult TQtMessageService::MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) {
    const std::unique_ptr<QMessageBox> box = CreateMessageDlg(text, type, buttons);
    box->exec();
    return ModalResultOf(*box);
}

TQtMessageService* InstallQtMessageService() {
    auto service = std::make_unique<TQtMessageService>();
    // Taken before the move, which leaves the unique_ptr empty. The returned pointer owns nothing.
    TQtMessageService* raw = service.get();
    SetMessageService(std::move(service));
    ConnectEditorDialogs();
    return raw;
}

std::unique_ptr<QMessageBox> CreateMessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) {
    std::unique_ptr<QMessageBox> box = std::make_unique<TMessageDlgBox>();
    box->setObjectName("MessageDlg");
    box->setText(ToQString(text));
    switch (type) {
    case TMsgDlgType::Warning:
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(ToQString(Msg(18)));
        break;
    case TMsgDlgType::Error:
        box->setIcon(QMessageBox::Critical);
        box->setWindowTitle(ToQString(Msg(19)));
        break;
    case TMsgDlgType::Information:
        box->setIcon(QMessageBox::Information);
        box->setWindowTitle(ToQString(Msg(20)));
        break;
    case TMsgDlgType::Confirmation:
        box->setIcon(QMessageBox::Question);
        box->setWindowTitle(ToQString(Msg(21)));
        break;
    case TMsgDlgType::Custom:
        box->setIcon(QMessageBox::NoIcon);
        box->setWindowTitle(QApplication::applicationDisplayName());
        break;
    }
    QMessageBox::StandardButtons standard;
    for (const TButtonText& b : kButtons) {
        if ((buttons & b.Button) != 0) {
            standard |= b.Standard;
        }
    }
    // A mask that names none of the table's buttons still gets OK, so the person has a button to
    // close the box with.
    if (standard == QMessageBox::NoButton) {
        standard = QMessageBox::Ok;
    }
    box->setStandardButtons(standard);
    // Done after the buttons are made, because the No button exists only when the mask asked for
    // it.
    if ((buttons & mbDefaultNo) != 0 && box->button(QMessageBox::No) != nullptr) {
        box->setDefaultButton(QMessageBox::No);
    }
    for (const TButtonText& b : kButtons) {
        // Null for a button the box does not have, so only the chosen ones are captioned.
        if (QAbstractButton* button = box->button(b.Standard)) {
            button->setText(ToQString(Msg(b.Msg)));
        }
    }
    return box;
}

TModalResult ModalResultOf(const QMessageBox& box) {
    // Without a clicked button this yields NoButton, which falls to the default and counts as
    // Cancel.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return TModalResult::Yes;
    case QMessageBox::No: return TModalResult::No;
    case QMessageBox::Ok: return TModalResult::OK;
    case QMessageBox::Cancel: return TModalResult::Cancel;
    case QMessageBox::Help: return TModalResult::Help;
    default: return TModalResult::Cancel;
    }
}

}  // namespace kolvik
