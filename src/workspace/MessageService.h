#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kolvik {

// Kinds and buttons of the standard message box.
enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum TMsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbHelp = 1u << 4,
    // Not a button: "No" is the default button (a question whose "Yes"
    // loses data, such as replacing a file).
    mbDefaultNo = 1u << 5,
};

enum class TModalResult { None, OK, Cancel, Yes, No, Help };

// Every message either program shows goes through the one installed message
// service: the windows install theirs at start, tests install one that
// records the messages and answers them.
class TMessageService {
public:
    virtual ~TMessageService() = default;

    // The error box; its OK button is enabled after `waitSeconds` (counted down).
    virtual void ShowError(const std::string& text, int waitSeconds) = 0;
    // The warning box; true when the user chose to go on as it is.
    virtual bool ShowWarning(const std::string& text) = 0;
    // The help box.
    virtual void ShowHelp(const std::string& text) = 0;
    // The standard message box with the given buttons (a set of TMsgDlgButton).
    virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) = 0;
};

// Installs the service; returns the one it replaces. Without a service
// messages are dropped, a warning is answered "do not go on" and a message
// box Cancel.
std::unique_ptr<TMessageService> SetMessageService(std::unique_ptr<TMessageService> service);
TMessageService* CurrentMessageService();

// The modal message functions.
void ShowErrorMessage(const std::string& text, int waitSeconds);
bool ShowWarningMessage(const std::string& text);
void ShowHelpMessage(const std::string& text);
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons);

// A message service for tests: records every message and answers warnings
// and message boxes from queues (false and Cancel when a queue is empty).
class TAnsweringMessageService : public TMessageService {
public:
    enum class Kind { Error, Warning, Help, Dialog };
    struct Message {
        Kind MessageKind;
        std::string Text;
        int WaitSeconds = 0;            // errors
        TMsgDlgType DialogType = TMsgDlgType::Custom;  // dialogs
        unsigned Buttons = 0;           // dialogs
    };

    void ShowError(const std::string& text, int waitSeconds) override;
    bool ShowWarning(const std::string& text) override;
    void ShowHelp(const std::string& text) override;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) override;

    std::vector<Message> Shown;
    std::deque<bool> WarningAnswers;
    std::deque<TModalResult> DialogAnswers;
};

}  // namespace kolvik
