/*
 * Fills the editors' two dialog hooks with lambdas that call the message service, so that any
 * answer other than Yes comes back as false.
 */
#include "workspace/EditorDialogBridge.h"

#include "editor/EditorDialogs.h"
#include "workspace/MessageService.h"

namespace kolvik {

void ConnectEditorDialogs()
{
    TEditorDialogs dialogs;
    dialogs.ShowError = [](const std::string& text, int waitSeconds) { ShowErrorMessage(text, waitSeconds); };
    dialogs.AskYesNo = [](const std::string& question) {
        return MessageDlg(question, TMsgDlgType::Confirmation, mbYes | mbNo) == TModalResult::Yes;
    };
    SetEditorDialogs(std::move(dialogs));
}

}  // namespace kolvik
