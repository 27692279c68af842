/*
 * Pins down what a box of a given code lets in: typed keys, editor commands and pasted texts. A
 * table of number ranges, one row for each code, is expanded into sets, and both forms of
 * KeyFilterPasses, for a character and for a command, are held against them. The other tests cover
 * the step from key to command and the paste check, which looks at a text's shape as well as its
 * characters.
 */
#include "editor/KeyFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kolvik {
namespace {

// In the filter table below the numbers 237..255 stand for the commands.
const std::map<int, TEditorCommand> CommandOfCode = {
    {255, TEditorCommand::NewEquation},  {254, TEditorCommand::Power},
    {253, TEditorCommand::Fraction},     {252, TEditorCommand::FractionWithDenominator},
    {251, TEditorCommand::Square},       {250, TEditorCommand::SquareOpen},
    {249, TEditorCommand::SquareClose},  {248, TEditorCommand::RoundOpen},
    {247, TEditorCommand::RoundClose},   {246, TEditorCommand::Plus},
    {245, TEditorCommand::Minus},        {244, TEditorCommand::Times},
    {243, TEditorCommand::Divide},       {242, TEditorCommand::Less},
    {241, TEditorCommand::LessEqual},    {239, TEditorCommand::GreaterEqual},
    {238, TEditorCommand::Greater},      {237, TEditorCommand::Equal},
};

// "40,41,43-46" -> {40, 41, 43, 44, 45, 46}; "all but 32,255" -> 0..255 without them.
std::set<int> Codes(const std::string& ranges)
{
    std::set<int> listed;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // row begins with "all".
    const bool allBut = ranges.rfind("all", 0) == 0;
    // A bare "all" has no digit; the min turns npos into the length, 3, so substr gives an empty
    // list instead of throwing, and all 256 numbers pass.
    const size_t firstDigit = std::min(ranges.find_first_of("0123456789"), ranges.size());
    std::stringstream in(allBut ? ranges.substr(firstDigit) : ranges);
    std::string item;
    while (std::getline(in, item, ',')) {
        // stoi throws on an empty string.
        if (item.empty()) {
            continue;
        }
        // "43-46" has its dash at 2 and gives 43 to 46, both included. Without a dash, substr up
        // to npos takes the whole item and the range is one number.
        const size_t dash = item.find('-');
        const int from = std::stoi(item.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
        for (int c = from; c <= to; ++c) {
            listed.insert(c);
        }
    }
    if (!allBut) {
        return listed;
    }
    std::set<int> all;
    for (int c = 0; c < 256; ++c) {
        if (!listed.count(c)) {
            all.insert(c);
        }
    }
    return all;
}

// The filter by box code, as the sets of codes that pass: characters below
// 128 and, above 236, the commands.
TEST(KeyFilter, EveryCodePassesExactlyItsKeysAndCommands)
{
    // A row's place is its box code, 0 to 24, so a row put in or moved shifts the codes after it.
    // The empty row, code 4, lets nothing pass.
    const std::vector<std::string> table = {
        "all",
        "40,41,43-46,48-57,91-93,245-250,252,253",
        "65-90,97-122",
        "42,43,45,58,243-246",
        "",
        "60-62,237-239,241,242",
        "44,46,48-57,92,252,253",
        "48-57",
        "44,46,48-57",
        "60-62,237,238,242",
        "43,45,245,246",
        "42,58,243,244",
        "all but 32,255",
        "43,45,48-57,245,246",
        "43-46,48-57,245,246",
        "43,45,48-57,92,245,246,252,253",
        "43-46,48-57,92,245,246,252,253",
        "all but 32,60-62,237-239,241,242,255",
        "all but 32,40,41,60-62,91,93,237-239,241,242,247-250,255",
        "42,48-57,244",
        "42,48-57,92,244,252,253",
        "all but 32,40-43,58,60-62,91,93,237-239,241-244,246-250,255",
        "all but 32,40-43,45,58,60-62,91,93,237-239,241-250,255",
        "40,41,91,93,247-250",
        "45,48-57,245",
    };
    for (size_t code = 0; code < table.size(); ++code) {
        const std::set<int> passes = Codes(table[code]);
        const auto c = static_cast<uint8_t>(code);
        // Stops at 127 because the sets of the "all" rows also hold larger numbers, which say
        // nothing about typed characters.
        for (int key = 0; key < 128; ++key) {
            EXPECT_EQ(KeyFilterPasses(c, static_cast<char32_t>(key)), passes.count(key) == 1)
                << "code " << code << " key " << key;
        }
        // Walks the map rather than the numbers, so 240, which has no command but is in the "all"
        // sets, is not asked about.
        for (const auto& [number, command] : CommandOfCode) {
            EXPECT_EQ(KeyFilterPasses(c, command), passes.count(number) == 1)
                << "code " << code << " command of " << number;
        }
        // Typed characters above ASCII are never commands and never pass.
        for (char32_t key : {U'õ', U'ö', U'ü', U'ž', U'ÿ', char32_t{237}, char32_t{0x20AC}}) {
            // Some of these share a number with a command: õ is 245, the number of Minus. Code 0
            // passes the command and must still refuse the character.
            EXPECT_FALSE(KeyFilterPasses(c, key)) << "code " << code;
        }
    }
    // Codes above 24 are not filtered.
    EXPECT_TRUE(KeyFilterPasses(25, U'a'));
    EXPECT_TRUE(KeyFilterPasses(230, TEditorCommand::NewEquation));
}

TEST(KeyFilter, OnlyTheNamedKeysAreCommands)
{
    // KeyCommand returns an optional; an empty one compares unequal to any command, so a key that
    // lost its command fails here.
    EXPECT_EQ(KeyCommand(U'^'), TEditorCommand::Power);
    EXPECT_EQ(KeyCommand(U'&'), TEditorCommand::NewEquation);
    EXPECT_EQ(KeyCommand(U'\\'), TEditorCommand::Fraction);
    EXPECT_EQ(KeyCommand(U'/'), TEditorCommand::Divide);
    EXPECT_EQ(KeyCommand(U'('), TEditorCommand::RoundOpen);
    EXPECT_EQ(KeyCommand(U']'), TEditorCommand::SquareClose);
    for (char32_t key = 128; key < 0x180; ++key) {
        EXPECT_FALSE(KeyCommand(key).has_value()) << static_cast<int>(key);
    }
    // Plus, Minus, Times, Less and Equal exist as commands, yet these characters don't turn into
    // them; they stay plain characters for the filter.
    for (char32_t key : {U'+', U'-', U'*', U':', U'<', U'=', U'a', U'1'}) {
        EXPECT_FALSE(KeyCommand(key).has_value());
    }
}

TEST(KeyFilter, PasteChecksTheBoxAndTheShapeOfTheText)
{
    struct Row {
        // Kept as int so that a failure prints a number; a uint8_t would be printed as a
        // character.
        int code;
        std::string text;
        bool accepted;
    };
    // Code 0 passes every ASCII key, so its refusals of "x^2", "{1/2" and "a?b" come from the
    // text's shape. Code 15 lists neither braces nor '/', but does list the fraction commands, and
    // takes "{1/2}" while refusing "1/2". Code 9 takes "<=" though LessEqual, 241, is not in its
    // row; 60 and 61 are. Code 25, unfiltered for keys, refuses a paste, and an empty text passes
    // at code 0 but not at 4.
    const std::vector<Row> rows = {
        {15, "{1/2}", true},    {15, "1/2", false},    {7, "12", true},       {7, "1a", false},
        {0, "x^{2}+1", true},   {0, "x^2", false},     {0, "{1/2", false},    {0, "a?b", false},
        {0, "õ", false},        {12, "a b", false},    {12, "a&b", false},    {17, "x<1", false},
        {18, "(x)", false},     {21, "-x^{2}", true},  {22, "-x", false},     {5, "<=", true},
        {9, "<=", true},        {4, "", false},        {25, "1", false},      {23, "()", true},
        {0, "", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PasteAccepted(static_cast<uint8_t>(row.code), row.text), row.accepted)
            << row.code << " " << row.text;
    }
}

}  // namespace
}  // namespace kolvik
