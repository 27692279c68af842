/*
 * Checks which characters a constraint code lets into a box, first byte by byte for single codes
 * and then for whole texts. The expected sets come from one notation alphabet, either by listing
 * characters or by taking some away with Without. Both tests run through all 256 byte values, so a
 * character wrongly accepted fails just as one wrongly refused does.
 */
#include "model/ConstraintCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvik {
namespace {

const std::string Digits = "0123456789";
const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Digits and Letters must stay defined above this: strings at namespace scope in one file are
// initialised in the order of their definition.
const std::string Notation = " &()*+,-/:<=>[]^{}" + Digits + Letters;

std::string Without(const std::string& chars, const std::string& excluded)
{
    std::string r;
    for (char c : chars) {
        if (excluded.find(c) == std::string::npos) {
            r += c;
        }
    }
    return r;
}

// Every byte is checked against the characters the box of each code accepts.
TEST(ConstraintCodes, EveryCodeAcceptsExactlyItsCharacters)
{
    struct Row {
        int code;
        std::string accepted;
    };
    const std::vector<Row> table = {
        {0, Notation},
        {1, "()+,-/[]{}" + Digits},
        {2, Letters},
        {3, "*+-:"},
        {4, ""},
        {5, "<=>"},
        {6, ",/{}" + Digits},
        {7, Digits},
        {8, "," + Digits},
        {9, "<=>"},
        {10, "+-"},
        {11, "*:"},
        {12, Without(Notation, " &")},
        {13, "+-" + Digits},
        {14, "+,-" + Digits},
        {15, "+-/{}" + Digits},
        {16, "+,-/{}" + Digits},
        {17, Without(Notation, " &<=>")},
        {18, Without(Notation, " &()<=>[]")},
        {19, "*" + Digits},
        {20, "*/{}" + Digits},
        {21, Without(Notation, " &()*+:<=>[]")},
        {22, Without(Notation, " &()*+-:<=>[]")},
        {23, "()[]"},
        {24, "-" + Digits},
        {25, ""},
        {230, ""},
        {255, ""},
    };
    for (const Row& row : table) {
        for (int b = 0; b < 256; ++b) {
            // Bytes from 128 up turn negative where char is signed. Byte 0 is expected to be
            // refused, since find does not count a string's terminator.
            const char c = static_cast<char>(b);
            EXPECT_EQ(ConstraintAccepts(static_cast<uint8_t>(row.code), c),
                      row.accepted.find(c) != std::string::npos)
                << "code " << row.code << ", byte " << b;
        }
    }
}

TEST(ConstraintCodes, NotationCharactersAndTexts)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(IsNotationChar(c), Notation.find(c) != std::string::npos) << b;
    }
    EXPECT_TRUE(AllNotationChars("3x^{2}-{1/2}=0 & y<5"));
    EXPECT_FALSE(AllNotationChars("?3?"));
    EXPECT_FALSE(AllNotationChars("2.5"));
    EXPECT_FALSE(AllNotationChars("\xC3\xB5"));  // a letter outside ASCII
    EXPECT_TRUE(AllNotationChars(""));

    EXPECT_TRUE(ConstraintAcceptsText(8, "12,5"));
    EXPECT_FALSE(ConstraintAcceptsText(8, "-12,5"));
    EXPECT_TRUE(ConstraintAcceptsText(24, "-12"));
    // An empty text has no character to refuse, so it passes; code 4 accepts no character, so one
    // digit is enough to fail.
    EXPECT_TRUE(ConstraintAcceptsText(7, ""));
    EXPECT_FALSE(ConstraintAcceptsText(4, "1"));
}

}  // namespace
}  // namespace kolvik
