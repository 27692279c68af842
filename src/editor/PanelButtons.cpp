/*
 * Works out which panel buttons a constraint code enables. CharacterButtons first switches on a
 * broad group for the code and then adds or removes single buttons. ButtonsForCode sets the
 * editing and stepping buttons afterwards, so its values replace those the broad group left
 * behind.
 */
#include "PanelButtons.h"

#include <initializer_list>

namespace kolvik {

namespace {

using B = TPanelButton;

void SetAll(TPanelButtonStates& s, std::initializer_list<B> buttons, bool on)
{
    for (B b : buttons) {
        s.Set(b, on);
    }
}

// Both ends are included and the enumerators between them follow their order in TPanelButton, so a
// button inserted there joins the range.
void SetRange(TPanelButtonStates& s, B first, B last, bool on)
{
    for (int b = static_cast<int>(first); b <= static_cast<int>(last); ++b) {
        s.Set(static_cast<B>(b), on);
    }
}

constexpr std::initializer_list<B> RelationButtons = {B::Less, B::LessEqual, B::GreaterEqual, B::Greater, B::Equal};
constexpr std::initializer_list<B> Brackets = {B::SquareOpen, B::SquareClose, B::RoundOpen, B::RoundClose};
constexpr std::initializer_list<B> Fractions = {B::Fraction, B::FractionWithDenominator};

TPanelButtonStates CharacterButtons(uint8_t code)
{
    TPanelButtonStates s;
    const auto on = [&s](std::initializer_list<B> buttons) { SetAll(s, buttons, true); };
    const auto off = [&s](std::initializer_list<B> buttons) { SetAll(s, buttons, false); };
    switch (code) {
    case 0:
    case 12:
    case 17:
    case 18:
    case 21:
    case 22:
        // This covers the whole enumeration, Space and the box-stepping buttons included; the
        // second switch and ButtonsForCode take back what the code does not allow.
        SetRange(s, B::System, B::RightArrow, true);
        break;
    case 1:
    case 6:
    case 7:
    case 8:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
    case 24:
        SetRange(s, B::Digit0, B::Digit9, true);
        break;
    default:
        break;
    }
    switch (code) {
    case 1:
        on({B::Comma, B::Plus, B::Minus});
        on(Brackets);
        on(Fractions);
        break;
    case 2:
        SetRange(s, B::LetterA, B::LetterZ, true);
        break;
    case 3:
        on({B::Plus, B::Minus, B::Times, B::Divide});
        break;
    case 5:
        on(RelationButtons);
        break;
    case 6:
        on({B::Comma});
        on(Fractions);
        break;
    case 8:
        on({B::Comma});
        break;
    case 9:
        on({B::Less, B::Greater, B::Equal});
        break;
    case 10:
        on({B::Plus, B::Minus});
        break;
    case 11:
        on({B::Times, B::Divide});
        break;
    case 12:
        off({B::System});
        break;
    case 13:
        on({B::Plus, B::Minus});
        break;
    case 14:
        on({B::Plus, B::Minus, B::Comma});
        break;
    case 15:
    case 16:
        on({B::Plus, B::Minus});
        on(Fractions);
        if (code == 16) {
            on({B::Comma});
        }
        break;
    case 17:
    case 18:
    case 21:
    case 22:
        // These four codes start with everything on and lose more step by step: 17 keeps the
        // brackets, 18 loses them, 21 keeps Minus as its one operation sign, and 22 loses that
        // too. Digits, letters, the comma, powers and fractions stay on for all four.
        off({B::System});
        off(RelationButtons);
        if (code != 17) {
            off(Brackets);
        }
        if (code >= 21) {
            off({B::Plus, B::Times, B::Divide});
        }
        if (code == 22) {
            off({B::Minus});
        }
        break;
    case 19:
        on({B::Times});
        break;
    case 20:
        on({B::Times});
        on(Fractions);
        break;
    case 23:
        on(Brackets);
        break;
    case 24:
        on({B::Minus});
        break;
    default:
        break;
    }
    return s;
}

}  // namespace

TPanelButtonStates ButtonsForCode(uint8_t code)
{
    TPanelButtonStates s = code <= 24 ? CharacterButtons(code) : TPanelButtonStates{};
    SetAll(s, {B::UpArrow, B::DownArrow, B::LeftArrow, B::RightArrow}, true);
    // For code 0 this switches off what the full range switched on, just as the next line does
    // with Space for codes such as 12.
    SetAll(s, {B::PrevBox, B::NextBox}, code != 0);
    s.Set(B::Space, code == 0);
    // Codes above 24 also get these buttons, though they have no character button.
    if (code != 4) {
        SetAll(s, {B::Undo, B::Redo, B::Paste, B::BackSpace, B::Delete}, true);
    }
    return s;
}

}  // namespace kolvik
