#pragma once

#include <memory>
#include <string>

#include "workspace/MessageService.h"

class QMessageBox;

namespace kolvik {

class TFormError1;
class TFormHelp1;
class TFormWarning1;

// The message service of the programs: the three message boxes, created
// once, and the standard message box in the current language.
class TQtMessageService : public TMessageService {
public:
    TQtMessageService();
    ~TQtMessageService() override;

    void ShowError(const std::string& text, int waitSeconds) override;
    bool ShowWarning(const std::string& text) override;
    void ShowHelp(const std::string& text) override;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) override;

    TFormError1* FormError1() const { return error_.get(); }
    TFormWarning1* FormWarning1() const { return warning_.get(); }
    TFormHelp1* FormHelp1() const { return help_.get(); }

private:
    std::unique_ptr<TFormError1> error_;
    std::unique_ptr<TFormWarning1> warning_;
    std::unique_ptr<TFormHelp1> help_;
};

// Creates the service and installs it; the pointer stays valid until another
// service is installed.
TQtMessageService* InstallQtMessageService();

// The standard message box, not yet shown (it opens centred over the window
// it belongs to): its window caption for a warning,
// an error, an information and a confirmation is MSG[18..21] (a box of no
// kind shows the application's name), and its Yes, No, OK, Cancel and Help
// buttons read MSG[22..26] of the current language.
std::unique_ptr<QMessageBox> CreateMessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons);

// What a button of such a box means.
TModalResult ModalResultOf(const QMessageBox& box);

}  // namespace kolvik
