/*
 * Routes the message functions to one installed service and gives a fixed answer when there is
 * none. The slot owns the service, while callers borrow a raw pointer that lasts until the service
 * is replaced and its returned owner is dropped. The answering service logs each message in Shown
 * and takes its replies from the front of its queues.
 */
#include "workspace/MessageService.h"

#include <utility>

namespace kolvik {

namespace {

std::unique_ptr<TMessageService>& Installed() {
    static std::unique_ptr<TMessageService> service;
    return service;
}

}  // namespace

std::unique_ptr<TMessageService> SetMessageService(std::unique_ptr<TMessageService> service) {
    // Moving out leaves the slot null, so the old service survives the assignment below and passes
    // to the caller.
    std::unique_ptr<TMessageService> previous = std::move(Installed());
    Installed() = std::move(service);
    return previous;
}

TMessageService* CurrentMessageService() { return Installed().get(); }

void ShowErrorMessage(const std::string& text, int waitSeconds) {
    if (TMessageService* service = CurrentMessageService()) {
        service->ShowError(text, waitSeconds);
    }
}

bool ShowWarningMessage(const std::string& text) {
    TMessageService* service = CurrentMessageService();
    return service != nullptr && service->ShowWarning(text);
}

void ShowHelpMessage(const std::string& text) {
    if (TMessageService* service = CurrentMessageService()) {
        service->ShowHelp(text);
    }
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) {
    TMessageService* service = CurrentMessageService();
    return service != nullptr ? service->MessageDlg(text, type, buttons) : TModalResult::Cancel;
}

void TAnsweringMessageService::ShowError(const std::string& text, int waitSeconds) {
    Shown.push_back(Message{Kind::Error, text, waitSeconds});
}

bool TAnsweringMessageService::ShowWarning(const std::string& text) {
    // Recorded before the queue is looked at, so a warning without a prepared answer still appears
    // in Shown.
    Shown.push_back(Message{Kind::Warning, text});
    if (WarningAnswers.empty()) {
        return false;
    }
    const bool answer = WarningAnswers.front();
    WarningAnswers.pop_front();
    return answer;
}

void TAnsweringMessageService::ShowHelp(const std::string& text) {
    Shown.push_back(Message{Kind::Help, text});
}

TModalResult TAnsweringMessageService::MessageDlg(const std::string& text, TMsgDlgType type,
                                                  unsigned buttons) {
    // The 0 fills WaitSeconds, which stands before the type and buttons in Message.
    Shown.push_back(Message{Kind::Dialog, text, 0, type, buttons});
    if (DialogAnswers.empty()) {
        return TModalResult::Cancel;
    }
    const TModalResult answer = DialogAnswers.front();
    DialogAnswers.pop_front();
    return answer;
}

}  // namespace kolvik
