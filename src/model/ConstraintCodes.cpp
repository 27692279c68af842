/*
 * Answers whether a character may go into a box by testing one bit in a 128-bit set chosen by the
 * constraint code. The sets are built from literal character lists on first use and then only
 * read. Both text checks apply the single-character tests to each character in turn, so order
 * within the text plays no part: code 24 passes "5-3" as well as "-53".
 */
#include "model/ConstraintCodes.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace kolvik {

namespace {

using CharSet = std::bitset<128>;  // notation characters are all ASCII

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Lower = "abcdefghijklmnopqrstuvwxyz";

CharSet Chars(std::initializer_list<std::string_view> parts)
{
    CharSet set;
    for (std::string_view part : parts) {
        for (char c : part) {
            set.set(static_cast<unsigned char>(c));
        }
    }
    return set;
}

const CharSet& Notation()
{
    // Built on the first call, so it is ready whenever the table's constructor asks for it.
    static const CharSet set = Chars({" &()*+,-/:<=>[]^{}", Digits, Upper, Lower});
    return set;
}

// Notation characters except the given ones.
CharSet AllBut(std::string_view excluded)
{
    // The complement also turns on bits outside the notation, such as "?"; the mask with
    // Notation() clears them again.
    return Notation() & ~Chars({excluded});
}

struct CodeTable {
    std::array<CharSet, 25> sets{};  // codes 0..24; empty for 4

    CodeTable()
    {
        sets[0] = Notation();
        sets[1] = Chars({"()+,-/[]{}", Digits});
        sets[2] = Chars({Upper, Lower});
        sets[3] = Chars({"*+-:"});
        sets[5] = Chars({"<=>"});
        sets[6] = Chars({",/{}", Digits});
        sets[7] = Chars({Digits});
        sets[8] = Chars({",", Digits});
        sets[9] = Chars({"<=>"});
        sets[10] = Chars({"+-"});
        sets[11] = Chars({"*:"});
        sets[12] = AllBut(" &");
        sets[13] = Chars({"+-", Digits});
        sets[14] = Chars({"+,-", Digits});
        sets[15] = Chars({"+-/{}", Digits});
        sets[16] = Chars({"+,-/{}", Digits});
        sets[17] = AllBut(" &<=>");
        sets[18] = AllBut(" &()<=>[]");
        sets[19] = Chars({"*", Digits});
        sets[20] = Chars({"*/{}", Digits});
        sets[21] = AllBut(" &()*+:<=>[]");
        sets[22] = AllBut(" &()*+-:<=>[]");
        sets[23] = Chars({"()[]"});
        sets[24] = Chars({"-", Digits});
    }
};

const CodeTable& Table()
{
    static const CodeTable table;
    return table;
}

}  // namespace

bool IsNotationChar(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 128 && Notation().test(b);
}

bool AllNotationChars(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsNotationChar);
}

bool ConstraintAccepts(uint8_t code, char c)
{
    const auto b = static_cast<unsigned char>(c);
    const auto& sets = Table().sets;
    // The order matters: sets[code] is unchecked and test() throws from 128 up, so code 25 or byte
    // 195 must fail before reaching them.
    return code < sets.size() && b < 128 && sets[code].test(b);
}

bool ConstraintAcceptsText(uint8_t code, std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [code](char c) { return ConstraintAccepts(code, c); });
}

int32_t WholeNumberBoxCode(bool mayBeNegative)
{
    // These numbers index CodeTable, so they must change together with sets[24] and sets[7].
    return mayBeNegative ? 24 : 7;
}

}  // namespace kolvik
