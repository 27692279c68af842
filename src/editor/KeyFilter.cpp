/*
 * Decides which keys, commands and pasted texts an input box with a given constraint code takes.
 * KeyCommand maps some typed characters to editor commands. The two KeyFilterPasses look a
 * character or a command up in one table of sets per code, built on first use and only read
 * afterwards. SignBoxCode derives its answer from the same table, while PasteAccepted judges the
 * whole text with the notation helpers instead.
 */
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

using Cmd = TEditorCommand;

// What one code lets through. Characters and commands are tested separately: code 3 refuses the
// character "/" but takes Cmd::Divide, the command KeyCommand gives for that key.
struct KeySet {
    std::bitset<128> chars;
    std::bitset<EditorCommandCount> commands;
};

constexpr std::string_view Digits = "0123456789";

KeySet Only(std::initializer_list<std::string_view> chars, std::initializer_list<Cmd> commands = {})
{
    KeySet set;
    for (std::string_view part : chars) {
        for (char c : part) {
            // bitset::set throws for an index of 128 or more, so the strings in the table must be
            // plain ASCII.
            set.chars.set(static_cast<unsigned char>(c));
        }
    }
    for (Cmd command : commands) {
        set.commands.set(static_cast<size_t>(command));
    }
    return set;
}

// The complement covers all 128 characters, control characters included, and every command. A
// command added to the enum therefore passes in these sets at once, but is refused by the Only
// sets until listed there.
KeySet AllBut(std::string_view chars, std::initializer_list<Cmd> commands)
{
    const KeySet excluded = Only({chars}, commands);
    KeySet set;
    set.chars = ~excluded.chars;
    set.commands = ~excluded.commands;
    return set;
}

constexpr std::initializer_list<Cmd> Relations = {Cmd::Less, Cmd::LessEqual, Cmd::GreaterEqual, Cmd::Greater,
                                                  Cmd::Equal};

// The index is the constraint code. Code 4 has no entry in the constructor, so its set refuses
// every character and command.
struct FilterTable {
    std::array<KeySet, 25> sets{};  // empty for code 4

    FilterTable()
    {
        sets[0] = AllBut("", {});
        sets[1] = Only({"()+,-.[\\]", Digits}, {Cmd::Minus, Cmd::Plus, Cmd::RoundClose, Cmd::RoundOpen,
                                                Cmd::SquareClose, Cmd::SquareOpen, Cmd::FractionWithDenominator,
                                                Cmd::Fraction});
        sets[2] = Only({"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"});
        sets[3] = Only({"*+-:"}, {Cmd::Divide, Cmd::Times, Cmd::Minus, Cmd::Plus});
        sets[5] = Only({"<=>"}, Relations);
        sets[6] = Only({",.\\", Digits}, {Cmd::FractionWithDenominator, Cmd::Fraction});
        sets[7] = Only({Digits});
        sets[8] = Only({",.", Digits});
        // The same characters as code 5, but without the LessEqual and GreaterEqual commands.
        sets[9] = Only({"<=>"}, {Cmd::Equal, Cmd::Greater, Cmd::Less});
        sets[10] = Only({"+-"}, {Cmd::Minus, Cmd::Plus});
        sets[11] = Only({"*:"}, {Cmd::Divide, Cmd::Times});
        sets[12] = AllBut(" ", {Cmd::NewEquation});
        sets[13] = Only({"+-", Digits}, {Cmd::Minus, Cmd::Plus});
        sets[14] = Only({"+,-.", Digits}, {Cmd::Minus, Cmd::Plus});
        sets[15] = Only({"+-\\", Digits}, {Cmd::Minus, Cmd::Plus, Cmd::FractionWithDenominator, Cmd::Fraction});
        sets[16] = Only({"+,-.\\", Digits}, {Cmd::Minus, Cmd::Plus, Cmd::FractionWithDenominator, Cmd::Fraction});
        sets[17] = AllBut(" <=>", {Cmd::Less, Cmd::LessEqual, Cmd::GreaterEqual, Cmd::Greater, Cmd::Equal,
                                   Cmd::NewEquation});
        sets[18] = AllBut(" ()<=>[]", {Cmd::Less, Cmd::LessEqual, Cmd::GreaterEqual, Cmd::Greater, Cmd::Equal,
                                       Cmd::RoundClose, Cmd::RoundOpen, Cmd::SquareClose, Cmd::SquareOpen,
                                       Cmd::NewEquation});
        sets[19] = Only({"*", Digits}, {Cmd::Times});
        sets[20] = Only({"*\\", Digits}, {Cmd::Times, Cmd::FractionWithDenominator, Cmd::Fraction});
        sets[21] = AllBut(" ()*+:<=>[]", {Cmd::Less, Cmd::LessEqual, Cmd::GreaterEqual, Cmd::Greater, Cmd::Equal,
                                          Cmd::Divide, Cmd::Times, Cmd::Plus, Cmd::RoundClose, Cmd::RoundOpen,
                                          Cmd::SquareClose, Cmd::SquareOpen, Cmd::NewEquation});
        // Differs from code 21 only in also refusing minus, as a character and as a command.
        sets[22] = AllBut(" ()*+-:<=>[]", {Cmd::Less, Cmd::LessEqual, Cmd::GreaterEqual, Cmd::Greater, Cmd::Equal,
                                           Cmd::Divide, Cmd::Times, Cmd::Plus, Cmd::Minus, Cmd::RoundClose,
                                           Cmd::RoundOpen, Cmd::SquareClose, Cmd::SquareOpen, Cmd::NewEquation});
        sets[23] = Only({"()[]"}, {Cmd::RoundClose, Cmd::RoundOpen, Cmd::SquareClose, Cmd::SquareOpen});
        sets[24] = Only({"-", Digits}, {Cmd::Minus});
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
    // Codes beyond the table restrict nothing here apart from the ASCII limit, whereas
    // PasteAccepted refuses them.
    if (code >= Filters().sets.size()) {
        return true;
    }
    // test throws for an index of 128 or more, so the range check on key has to come first.
    return Filters().sets[code].chars.test(static_cast<size_t>(key));
}

bool KeyFilterPasses(uint8_t code, TEditorCommand command)
{
    if (code >= Filters().sets.size()) {
        return true;
    }
    return Filters().sets[code].commands.test(static_cast<size_t>(command));
}

// True for codes that take neither a digit nor a letter, tried with "0" and "a": 3, 5, 9, 10, 11
// and 23. Code 4 needs its own test because its empty set would qualify too.
bool SignBoxCode(uint8_t code)
{
    return code != 4 && !KeyFilterPasses(code, U'0') && !KeyFilterPasses(code, U'a');
}

bool PasteAccepted(uint8_t code, std::string_view text)
{
    // The range test comes first, so the constraint check only sees codes 0 to 24 other than 4.
    if (code > 24 || code == 4 || !AllNotationChars(text) || !ConstraintAcceptsText(code, text)) {
        return false;
    }
    // Fitting the constraint is not enough: braces, powers and fractions must each be well formed
    // within the pasted text itself.
    return BracesWellFormed(text) && PowersWellFormed(text) && FractionsWellFormed(text);
}

}  // namespace kolvik
