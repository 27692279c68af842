#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "editor/PanelButtons.h"

class QFrame;
class QToolButton;

namespace kolvik {

class TFrameAvaldis;

// The on-screen buttons under a formula editor: the character and editing
// buttons (PanelNupud), the marking buttons (PanelMargi), confirm, cancel
// and help (PanelKKA) and the buttons that add or remove a term of a
// structured result (PanelConstruct). The editor that is the panel's parent
// shows the groups of its edit mode; the character buttons follow the input
// box under the caret. Every button sends its character, key or command to
// that editor; a panel whose parent is no editor ignores its buttons. The
// buttons are reached with Tab after their formula (the command buttons
// first, then the character buttons row by row) and pressed with Space,
// Return or Enter; a click leaves the keyboard in the formula.
class TFrameNupud : public QWidget {
    Q_OBJECT

public:
    // The command buttons, which the edit mode shows and hides by panel.
    enum class TCommand {
        Margi,
        DeMargi,
        MargLeft,
        MargRight,
        Kinnita,
        Katkesta,
        Abi,
        ConstrPlus,
        ConstrMinus,
        ConstrHelp,
    };
    static constexpr int CommandCount = static_cast<int>(TCommand::ConstrHelp) + 1;

    explicit TFrameNupud(QWidget* parent = nullptr);

    // Shows and places the groups of an edit mode, left to right at the top;
    // other values change nothing.
    void SetMode(int editMode);
    // The constraint code in force (4: the caret outside every box). Setting
    // a new code enables the character buttons the code allows and lets the
    // parent editor refine the box-stepping, undo, redo, paste and deletion
    // buttons; setting the code in force touches nothing.
    uint8_t ConstraintedButtons() const { return code_; }
    void SetConstraintedButtons(uint8_t code);
    // The editor's refinement: the box-stepping, undo, redo, paste and
    // deletion buttons as the given states have them.
    void RefineButtons(const TPanelButtonStates& states);
    // The hints of the command buttons for an edit mode, in the current language.
    void ApplyLanguageHints(int editMode);

    QToolButton* Button(TPanelButton button) const { return buttons_[static_cast<size_t>(button)]; }
    QToolButton* Button(TCommand command) const { return commands_[static_cast<size_t>(command)]; }
    bool Enabled(TPanelButton button) const;
    TPanelButtonStates EnabledButtons() const;
    // Every button in Tab order (hidden and disabled ones included).
    std::vector<QToolButton*> TabOrder() const;

    QFrame* PanelNupud = nullptr;
    QFrame* PanelMargi = nullptr;
    QFrame* PanelKKA = nullptr;
    QFrame* PanelConstruct = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFrameAvaldis* Editor() const;
    void Place();
    void Press(TPanelButton button);
    void Press(TCommand command);

    std::array<QToolButton*, PanelButtonCount> buttons_{};
    std::array<QToolButton*, CommandCount> commands_{};
    uint8_t code_ = 0;
};

}  // namespace kolvik
