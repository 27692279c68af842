#pragma once

#include <functional>
#include <optional>
#include <string>

#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolvik {

// Decides whether a typed password opens the file. The window never sees the
// stored password: the caller checks, for example against a salted hash.
using TPasswordVerifier = std::function<bool(const std::string& typed)>;

// What the password window gives back after the right password.
struct TPasswordAnswer {
    std::string Password;
    std::string SolverName;
};

// The password window of a protected task file: the file's password and the
// solver's name. "Nõus" checks the password through the verifier; a wrong one
// is refused with a message and the window stays open (attempts are not
// limited). The solver's name is taken only together with the right password.
class TFormParoolMain : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    explicit TFormParoolMain(QWidget* parent = nullptr);

    // Shows the window modally; the answer after the right password, nothing
    // when cancelled. Without a verifier no password is right.
    std::optional<TPasswordAnswer> AskPassword(TPasswordVerifier verifier);

    void RakendaKeel() override;
    // The "Nõus" button.
    void BitBtnFailiParoolNousClick();

    // Set before the window is shown when it is not shown by AskPassword.
    TPasswordVerifier Verifier;
    // Called with the solver's name once the right password is typed.
    std::function<void(const std::string& solverName)> OnSolverName;
    // The answer of the last accepted password.
    std::optional<TPasswordAnswer> Answer;

    QLabel* LabelFailiParool = nullptr;
    QLineEdit* EditFailiParool = nullptr;
    QLabel* LabelLahendaja = nullptr;
    QLineEdit* EditLahendaja = nullptr;
    QPushButton* BitBtnFailiParoolNous = nullptr;
    QPushButton* BitBtnFailiParoolTuhista = nullptr;

protected:
    void FormShow() override;
};

}  // namespace kolvik
