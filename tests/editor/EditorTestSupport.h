/*
 * Lets a test drive the editor model from a short text script, without a window. A test prepares
 * an editor with a text, mode, box codes and selection, then plays a script that is turned into
 * calls on the model. What the editor asks or reports on the way goes to a listener that records
 * it and gives answers fixed beforehand. The listener must therefore be attached, and its answers
 * set, before the script is played.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorModel.h"

namespace kolvik {

// Lets a failed comparison of selections print positions such as "(1,3 caret 3)" instead of raw
// bytes.
inline std::ostream& operator<<(std::ostream& out, const EditSelection& s)
{
    return out << "(" << s.SelStart << "," << s.SelEnd << " caret " << s.Caret << ")";
}

// A window and owner that records what the editor asks and tells.
struct FakeHost : TEditorListener {
    // Empty until a test fills it, which the editor sees as a clipboard without text.
    std::optional<std::string> Clipboard;
    // Both answers start as refusals, so a test that needs a yes or an accepted input must set it
    // first.
    bool AnswerYes = false;
    bool AcceptInput = false;
    // One list shared by several callbacks, so their relative order can be checked. Messages,
    // refusals and copied text are kept apart and have no order against it.
    std::vector<std::string> Events;
    std::vector<std::string> Messages;
    std::vector<TMarkRefusal> Refusals;
    // The keys a box did not take: the box's code and the key.
    std::vector<std::pair<int, char32_t>> RefusedKeys;
    std::unique_ptr<TAvaldis> Confirmed;
    // Kept apart from Clipboard: a script that copies and then pastes gets what the test put into
    // Clipboard, not the copied text.
    std::string Copied;

    std::optional<std::string> ClipboardText() override { return Clipboard; }
    void CopyToClipboard(const std::string& text) override { Copied = text; }
    bool AskYesNo(const std::string& question) override
    {
        Events.push_back("ask:" + question);
        return AnswerYes;
    }
    void ErrorMessage(const std::string& text, int waitSeconds) override
    {
        // The wait is joined to the text, so one string checks both: "abc" with 3 seconds is
        // stored as "abc /3".
        Messages.push_back(text + " /" + std::to_string(waitSeconds));
    }
    void MarkRefused(const TMarkRefusal& refusal) override { Refusals.push_back(refusal); }
    void KeyRefused(uint8_t code, char32_t key) override { RefusedKeys.emplace_back(code, key); }
    bool ConstraintEditConfirmed() override
    {
        Events.push_back("confirm");
        return AcceptInput;
    }
    void ConstraintEditHelp() override { Events.push_back("input help"); }
    void ConstraintEditCancelled() override { Events.push_back("input cancel"); }
    void MarksConfirmed(std::unique_ptr<TAvaldis> expression) override
    {
        Events.push_back("marks confirmed");
        // The host takes ownership; a later confirmation replaces the earlier expression.
        Confirmed = std::move(expression);
    }
    void MarkHelp() override { Events.push_back("mark help"); }
    void MarkCancelled() override { Events.push_back("mark cancel"); }
    void ConstructPlus() override { Events.push_back("construct plus"); }
    void ConstructMinus() override { Events.push_back("construct minus"); }
    void ConstructHelp(bool log) override { Events.push_back(log ? "construct help log" : "construct help"); }
};

// Plays a script on the editor: characters are typed (UTF-8), and `Name`
// stands for a key, a command or a call:
//   L R U D Home End, with "S-" for Shift and "C-" for Ctrl (`S-R`, `C-D`);
//   Del BS Ins Enter Esc Undo Redo Paste Copy PrevBox NextBox Tab Focus;
//   the panel commands + - * : < <= >= > = ( ) [ ] Frac Frac2 Pow Sq Sys.
inline void Play(TEditorModel& editor, const std::string& script)
{
    static const std::map<std::string, TEditorKey> keys = {
        {"L", TEditorKey::Left},   {"R", TEditorKey::Right},      {"U", TEditorKey::Up},
        {"D", TEditorKey::Down},   {"Home", TEditorKey::Home},    {"End", TEditorKey::End},
        {"Del", TEditorKey::Delete}, {"BS", TEditorKey::BackSpace}, {"Ins", TEditorKey::Insert},
    };
    using C = TEditorCommand;
    static const std::map<std::string, TEditorCommand> commands = {
        {"+", C::Plus},       {"-", C::Minus},          {"*", C::Times},         {":", C::Divide},
        {"<", C::Less},       {"<=", C::LessEqual},     {">=", C::GreaterEqual}, {">", C::Greater},
        {"=", C::Equal},      {"(", C::RoundOpen},      {")", C::RoundClose},    {"[", C::SquareOpen},
        {"]", C::SquareClose}, {"Frac", C::Fraction},   {"Frac2", C::FractionWithDenominator},
        {"Pow", C::Power},    {"Sq", C::Square},        {"Sys", C::NewEquation},
    };
    // The loop header does not advance i; each branch moves it past what it has read.
    for (size_t i = 0; i < script.size();) {
        if (script[i] != '`') {
            // one UTF-8 sequence
            const auto b = static_cast<unsigned char>(script[i]);
            // The lead byte gives the length, and the mask strips its length bits. For "õ" (C3 B5)
            // the length is 2, C3 & 1F gives 3, and (3 << 6) | 35 gives F5. The script must be
            // well-formed UTF-8, since continuation bytes are not checked.
            const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t cp = len == 1 ? b : b & (0x3F >> (len - 1));
            for (size_t k = 1; k < len; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(script[i + k]) & 0x3F);
            }
            editor.TypeCharacter(cp);
            i += len;
            continue;
        }
        const size_t end = script.find('`', i + 1);
        // An unclosed backquote ends only this function; the calling test goes on to its own
        // checks.
        ASSERT_NE(end, std::string::npos) << script;
        std::string token = script.substr(i + 1, end - i - 1);
        i = end + 1;
        TKeyModifiers m;
        // Requiring more than two characters leaves a name after the prefix, and the plain "-"
        // command stays whole. Only one prefix is taken off, so Shift and Ctrl cannot be combined.
        if (token.size() > 2 && token[1] == '-' && (token[0] == 'S' || token[0] == 'C')) {
            (token[0] == 'S' ? m.Shift : m.Ctrl) = true;
            token = token.substr(2);
        }
        if (const auto key = keys.find(token); key != keys.end()) {
            editor.KeyDown(key->second, m);
        } else if (const auto command = commands.find(token); command != commands.end()) {
            // Modifiers are not passed on here; a prefix matters only for the keys in the table
            // and for Tab.
            editor.ExecuteCommand(command->second);
        } else if (token == "Enter") {
            // Enter arrives both as a key press and as a typed character, so the model has to cope
            // with the pair; Esc below is sent only as a character.
            editor.KeyDown(TEditorKey::Enter);
            editor.TypeCharacter(U'\r');
        } else if (token == "Esc") {
            editor.TypeCharacter(27);
        } else if (token == "Undo") {
            editor.KeyDown(TEditorKey::Z, {.Ctrl = true});
        } else if (token == "Redo") {
            editor.KeyDown(TEditorKey::Y, {.Ctrl = true});
        } else if (token == "Paste") {
            editor.KeyDown(TEditorKey::V, {.Ctrl = true});
        } else if (token == "Copy") {
            editor.KeyDown(TEditorKey::C, {.Ctrl = true});
        } else if (token == "PrevBox") {
            editor.MoveToBox(TBoxDirection::Left);
        } else if (token == "NextBox") {
            editor.MoveToBox(TBoxDirection::Right);
        } else if (token == "Tab") {
            editor.TabToBox(!m.Shift);
        } else if (token == "Focus") {
            editor.FocusEditor();
        } else {
            // Does not stop the script: the remaining tokens are still played.
            ADD_FAILURE() << "unknown token " << token;
        }
    }
}

// An editor in a mode with a text, box codes and a selection.
inline void Prepare(TEditorModel& editor, int mode, const std::string& text, const TConstraintCodes& codes,
                    EditSelection sel)
{
    // The text comes first and the selection last, because the selection's positions count
    // characters of this text.
    editor.SetText(text);
    editor.SetEditMode(mode);
    editor.SetConstraintCodes(codes);
    editor.SetSelection(sel);
}

}  // namespace kolvik
