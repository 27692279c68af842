#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "EditorCommand.h"

namespace kolvik {

// The character and editing buttons of the editor's button panel, whose
// enabled state follows the input box under the caret. (The command buttons
// for marking, confirming and building a structure are always enabled.)
// The first eighteen are the buttons of the commands, in the order of
// TEditorCommand.
enum class TPanelButton {
    System,
    Power,
    Square,
    Fraction,
    FractionWithDenominator,
    SquareOpen,
    SquareClose,
    RoundOpen,
    RoundClose,
    Plus,
    Minus,
    Times,
    Divide,
    Less,
    LessEqual,
    GreaterEqual,
    Greater,
    Equal,
    Comma,
    Digit0,  // Digit0 + d for the digit d
    Digit9 = Digit0 + 9,
    LetterA,  // the ten letters a, b, c, s, t, v, w, x, y, z in this order
    LetterZ = LetterA + 9,
    Undo,
    Redo,
    Paste,
    BackSpace,
    Delete,
    Space,
    PrevBox,
    UpArrow,
    NextBox,
    LeftArrow,
    DownArrow,
    RightArrow,
};

inline constexpr int PanelButtonCount = static_cast<int>(TPanelButton::RightArrow) + 1;

// The letters of the panel's letter buttons, in button order.
inline constexpr std::string_view PanelLetters = "abcstvwxyz";

static_assert(static_cast<int>(TPanelButton::Equal) == static_cast<int>(TEditorCommand::Equal));
static_assert(static_cast<int>(TPanelButton::RoundClose) == static_cast<int>(TEditorCommand::RoundClose));

// The button of a command.
constexpr TPanelButton CommandButton(TEditorCommand command)
{
    return static_cast<TPanelButton>(static_cast<int>(command));
}

// The button of a digit 0..9, and of letter k of PanelLetters.
constexpr TPanelButton DigitButton(int digit)
{
    return static_cast<TPanelButton>(static_cast<int>(TPanelButton::Digit0) + digit);
}
constexpr TPanelButton LetterButton(int k)
{
    return static_cast<TPanelButton>(static_cast<int>(TPanelButton::LetterA) + k);
}

class TPanelButtonStates {
public:
    bool Enabled(TPanelButton b) const { return bits_.test(static_cast<size_t>(b)); }
    void Set(TPanelButton b, bool on) { bits_.set(static_cast<size_t>(b), on); }
    friend bool operator==(const TPanelButtonStates&, const TPanelButtonStates&) = default;

private:
    std::bitset<PanelButtonCount> bits_;
};

// The buttons a constraint code enables (4: the caret outside every box),
// before the editor refines the box-stepping, undo, redo, paste and deletion
// buttons by its text. A code above 24 enables no character button.
TPanelButtonStates ButtonsForCode(uint8_t code);

}  // namespace kolvik
