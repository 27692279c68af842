#include "KeyFilter.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <utility>

#include "model/AvaldisStrings.h"
#include "model/ConstraintCodes.h"

namespace kolvik {

std::optional<TEditorCommand> KeyCommand(char32_t key)
{
    static constexpr std::pair<char32_t, TEditorCommand> Keys[] = {
        {U'&', TEditorCommand::NewEquation}, {U'^', TEditorCommand::Power},
        {U'\\', TEditorCommand::Fraction},   {U'[', TEditorCommand::SquareOpen},
        {U']', TEditorCommand::SquareClose}, {U'(', TEditorCommand::RoundOpen},
        {U')', TEditorCommand::RoundClose},  {U'/', TEditorCommand::Divide},
    };
    for (const auto& [typed, command] : Keys) {
        if (typed == key) {
            return command;
        }
    }
    return std::nullopt;
}

namespace {

using EditCmd = TEditorCommand;

struct KeySet {
    std::bitset<128> chars;
    std::bitset<EditorCommandCount> commands;
};

constexpr std::string_view Digits = "0123456789";

KeySet Only(std::initializer_list<std::string_view> chars, std::initializer_list<EditCmd> commands = {})
{
    KeySet set;
    for (std::string_view part : chars) {
        for (char c : part) {
            set.chars.set(static_cast<unsigned char>(c));
        }
    }
    for (EditCmd command : commands) {
        set.commands.set(static_cast<size_t>(command));
    }
    return set;
}

KeySet AllBut(std::string_view chars, std::initializer_list<EditCmd> commands)
{
    const KeySet excluded = Only({chars}, commands);
    KeySet set;
    set.chars = ~excluded.chars;
    set.commands = ~excluded.commands;
    return set;
}

constexpr std::initializer_list<EditCmd> Relations = {EditCmd::Less, EditCmd::LessEqual, EditCmd::GreaterEqual, EditCmd::Greater, EditCmd::Equal};

struct FilterTable {
    std::array<KeySet, 25> sets{};  // empty for code 4

    FilterTable()
    {
        sets[0] = AllBut("", {});
        sets[1] = Only({"()+,-.[\\]", Digits}, {EditCmd::Minus, EditCmd::Plus, EditCmd::RoundClose, EditCmd::RoundOpen, EditCmd::SquareClose,
                                                EditCmd::SquareOpen, EditCmd::FractionWithDenominator, EditCmd::Fraction});
        sets[2] = Only({"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"});
        sets[3] = Only({"*+-:"}, {EditCmd::Divide, EditCmd::Times, EditCmd::Minus, EditCmd::Plus});
        sets[5] = Only({"<=>"}, Relations);
        sets[6] = Only({",.\\", Digits}, {EditCmd::FractionWithDenominator, EditCmd::Fraction});
        sets[7] = Only({Digits});
        sets[8] = Only({",.", Digits});
        sets[9] = Only({"<=>"}, {EditCmd::Equal, EditCmd::Greater, EditCmd::Less});
        sets[10] = Only({"+-"}, {EditCmd::Minus, EditCmd::Plus});
        sets[11] = Only({"*:"}, {EditCmd::Divide, EditCmd::Times});
        sets[12] = AllBut(" ", {EditCmd::NewEquation});
        sets[13] = Only({"+-", Digits}, {EditCmd::Minus, EditCmd::Plus});
        sets[14] = Only({"+,-.", Digits}, {EditCmd::Minus, EditCmd::Plus});
        sets[15] = Only({"+-\\", Digits}, {EditCmd::Minus, EditCmd::Plus, EditCmd::FractionWithDenominator, EditCmd::Fraction});
        sets[16] = Only({"+,-.\\", Digits}, {EditCmd::Minus, EditCmd::Plus, EditCmd::FractionWithDenominator, EditCmd::Fraction});
        sets[17] = AllBut(" <=>", {EditCmd::Less, EditCmd::LessEqual, EditCmd::GreaterEqual, EditCmd::Greater, EditCmd::Equal, EditCmd::NewEquation});
        sets[18] = AllBut(" ()<=>[]", {EditCmd::Less, EditCmd::LessEqual, EditCmd::GreaterEqual, EditCmd::Greater, EditCmd::Equal, EditCmd::RoundClose,
                                       EditCmd::RoundOpen, EditCmd::SquareClose, EditCmd::SquareOpen, EditCmd::NewEquation});
        sets[19] = Only({"*", Digits}, {EditCmd::Times});
        sets[20] = Only({"*\\", Digits}, {EditCmd::Times, EditCmd::FractionWithDenominator, EditCmd::Fraction});
        sets[21] = AllBut(" ()*+:<=>[]", {EditCmd::Less, EditCmd::LessEqual, EditCmd::GreaterEqual, EditCmd::Greater, EditCmd::Equal, EditCmd::Divide,
                                          EditCmd::Times, EditCmd::Plus, EditCmd::RoundClose, EditCmd::RoundOpen, EditCmd::SquareClose,
                                          EditCmd::SquareOpen, EditCmd::NewEquation});
        sets[22] = AllBut(" ()*+-:<=>[]", {EditCmd::Less, EditCmd::LessEqual, EditCmd::GreaterEqual, EditCmd::Greater, EditCmd::Equal,
                                           EditCmd::Divide, EditCmd::Times, EditCmd::Plus, EditCmd::Minus, EditCmd::RoundClose, EditCmd::RoundOpen,
                                           EditCmd::SquareClose, EditCmd::SquareOpen, EditCmd::NewEquation});
        sets[23] = Only({"()[]"}, {EditCmd::RoundClose, EditCmd::RoundOpen, EditCmd::SquareClose, EditCmd::SquareOpen});
        sets[24] = Only({"-", Digits}, {EditCmd::Minus});
    }
};

const FilterTable& Filters()
{
    static const FilterTable table;
    return table;
}

}  // namespace

bool KeyFilterPasses(uint8_t code, char32_t key)
{
    if (key >= 128) {
        return false;  // no notation character lies outside ASCII
    }
    if (code >= Filters().sets.size()) {
        return true;
    }
    return Filters().sets[code].chars.test(static_cast<size_t>(key));
}

bool KeyFilterPasses(uint8_t code, TEditorCommand command)
{
    if (code >= Filters().sets.size()) {
        return true;
    }
    return Filters().sets[code].commands.test(static_cast<size_t>(command));
}

bool PasteAccepted(uint8_t code, std::string_view text)
{
    if (code > 24 || code == 4 || !AllNotationChars(text) || !ConstraintAcceptsText(code, text)) {
        return false;
    }
    return BracesWellFormed(text) && PowersWellFormed(text) && FractionsWellFormed(text);
}

}  // namespace kolvik
