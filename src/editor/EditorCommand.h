#pragma once

#include <optional>

namespace kolvik {

// The formula editor's own commands: the structural parts of the notation that
// the editor builds itself and the signs of the button panel. They are not
// characters: the panel calls them directly, and of the typed characters only
// those KeyCommand names stand for a command. Every other typed character is
// text, whatever its code.
enum class TEditorCommand {
    NewEquation,              // "&" appended at the end of the whole text
    Power,                    // "^{}", a selection first put into "(" ")"
    Square,                   // "^{2}", a selection first put into "(" ")"
    Fraction,                 // the selection S becomes "{" S "/}"
    FractionWithDenominator,  // the selection S becomes "{/" S "}"
    SquareOpen,               // "[", or "[" S "]"
    SquareClose,              // "]", or "[" S "]"
    RoundOpen,                // "(", or "(" S ")"
    RoundClose,               // ")", or "(" S ")"
    Plus,                     // the signs replace the selection
    Minus,
    Times,
    Divide,
    Less,
    LessEqual,
    GreaterEqual,
    Greater,
    Equal,
};

inline constexpr int EditorCommandCount = static_cast<int>(TEditorCommand::Equal) + 1;

// The command a typed character stands for: "&", "^", "\", "[", "]", "(", ")"
// and "/" (division); nothing for any other character.
std::optional<TEditorCommand> KeyCommand(char32_t key);

}  // namespace kolvik
