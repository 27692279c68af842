#include "workspace/MessageService.h"

#include <utility>

#include "model/FileExceptions.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

std::unique_ptr<TMessageService>& Installed() {
    static std::unique_ptr<TMessageService> service;
    return service;
}

}  // namespace

std::unique_ptr<TMessageService> SetMessageService(std::unique_ptr<TMessageService> service) {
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

std::string ReadFaultMessage(const std::string& message, const std::exception& fault) {
    const auto* place = dynamic_cast<const EIncorrectYlsFail*>(&fault);
    if (place == nullptr || place->TaskNumber <= 0) {
        return message;
    }
    // A task text may be long: its start names it well enough.
    constexpr std::size_t shownCharacters = 60;
    std::string line;
    std::size_t characters = 0;
    for (const char c : place->TaskFirstLine) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > shownCharacters) {
            line += "\xE2\x80\xA6";  // an ellipsis
            break;
        }
        line += c;
    }
    const std::string task = MSG.size() > 139 ? MSG[139] : std::string();
    return message + "\n" + task + " " + std::to_string(place->TaskNumber) + ": " + line;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) {
    TMessageService* service = CurrentMessageService();
    return service != nullptr ? service->MessageDlg(text, type, buttons) : TModalResult::Cancel;
}

void TAnsweringMessageService::ShowError(const std::string& text, int waitSeconds) {
    Shown.push_back(Message{Kind::Error, text, waitSeconds});
}

bool TAnsweringMessageService::ShowWarning(const std::string& text) {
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
    Shown.push_back(Message{Kind::Dialog, text, 0, type, buttons});
    if (DialogAnswers.empty()) {
        return TModalResult::Cancel;
    }
    const TModalResult answer = DialogAnswers.front();
    DialogAnswers.pop_front();
    return answer;
}

}  // namespace kolvik
