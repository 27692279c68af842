/*
 * Compares an index built once over a formula text with the plain functions that scan the text.
 * The first two tests build the index over a string, cut parts out of it as views and expect the
 * scanning functions' answers for the same view, so a change in what those functions return has to
 * be matched in the index. The last test asks about a separate string, with answers written by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/FormulaTextIndex.h"
#include "model/AvaldisStrings.h"

namespace kolvik {
namespace {

// Every part of each text gets the answers that scanning the part gives,
// well formed or not.
TEST(FormulaTextIndex, AnswersAsScanningEveryPart)
{
    // Nested, stray and crossed brackets, box marks and broken numbers. The work grows at least
    // with the cube of a text's length, so a long text added here slows the test sharply.
    const std::string texts[] = {
        "3(x+1)^{2}-{1/2}(x-4)^{3}+{6#3}-{6_3}+{x@2}=7",
        "{a/{b/c}}^{2}+[x^{2}]^{3}|x y&z",
        "}{)(][x^{2}/1^2#_@",
        "((({{{^/#",
        "?1?+?{2/3}?^{?x?}",
        "-1+00,5+12.3.4+-7,+.5+1,2,3^{2}+(a)^{b}+[1](2)",
        "{(}){[}]([{)]}(x{)}y)",
    };
    for (const std::string& whole : texts) {
        TFormulaTextIndex index;
        index.Build(whole);
        // The parts are views of the characters of `whole`, not copies; a copied part would be a
        // text outside the indexed one, which the last test covers.
        const std::string_view all(whole);
        for (size_t from = 0; from < all.size(); ++from) {
            for (size_t length = 1; from + length <= all.size(); ++length) {
                const std::string_view part = all.substr(from, length);
                for (const char c : std::string_view(" &|?")) {
                    EXPECT_EQ(index.Contains(part, c), part.find(c) != std::string_view::npos) << part << " " << c;
                }
                for (const int start : {0, 1, 2}) {
                    for (const char c : std::string_view("^#_@")) {
                        // The last argument picks the scan to match: false goes with
                        // PosAtDepthZero, true, used for '/', with PosAtBraceDepthZero.
                        ASSERT_EQ(index.PosAtDepthZero(c, start, part, false), PosAtDepthZero(c, start, part))
                            << whole << " [" << from << ", " << length << "] " << c << " from " << start;
                    }
                    ASSERT_EQ(index.PosAtDepthZero('/', start, part, true), PosAtBraceDepthZero('/', start, part))
                        << whole << " [" << from << ", " << length << "] / from " << start;
                }
                // Positions count from 1, so 0 and length + 1 ask just outside the part.
                for (int position = 0; position <= static_cast<int>(length) + 1; ++position) {
                    ASSERT_EQ(index.MatchingBracketPos(position, part), MatchingBracketPos(position, part))
                        << part << " at " << position;
                    if (position >= 1 && position <= static_cast<int>(length) && part[position - 1] == '{') {
                        ASSERT_EQ(index.FindClosingBrace(position, part), FindClosingBracket(position, part))
                            << part << " at " << position;
                    }
                }
                ASSERT_EQ(index.IsAtom(part), IsAtom(part)) << part;
            }
        }
        size_t marks = 0;
        // Runs one past the last character to check the total too. For "?1?" the counts before 0,
        // 1, 2 and 3 are 0, 1, 1 and 2.
        for (size_t i = 0; i <= whole.size(); ++i) {
            EXPECT_EQ(index.BoxMarksBefore(i), marks);
            marks += i < whole.size() && whole[i] == '?' ? 1 : 0;
        }
    }
}

// A number is an atom up to 1.7e308, whatever its leading zeros, sign and
// fraction; the parts of one long number are answered alike.
TEST(FormulaTextIndex, ANumberIsAnAtomWhileItFitsADouble)
{
    const std::string digits = "+0000" + std::string(305, '9') + "," + std::string(400, '0') + "1";
    for (const std::string& whole : {digits, "1" + digits, "17" + std::string(307, '0'), "18" + std::string(307, '0'),
                                     "1" + std::string(310, '0') + ",5"}) {
        TFormulaTextIndex index;
        index.Build(whole);
        const std::string_view all(whole);
        for (size_t from = 0; from < all.size(); from += 7) {
            for (const size_t end : {all.size(), all.size() - 1, from + 309, from + 310}) {
                // In a text of 309 characters `from` reaches 308, where size - 1 gives an empty
                // part; from + 310 can lie past the end.
                if (end > from && end <= all.size()) {
                    const std::string_view part = all.substr(from, end - from);
                    ASSERT_EQ(index.IsAtom(part), IsAtom(part)) << whole.size() << " [" << from << ", " << end << ")";
                }
            }
        }
    }
}

// A text outside the indexed one is scanned.
TEST(FormulaTextIndex, ScansATextItDoesNotHold)
{
    TFormulaTextIndex index;
    const std::string whole = "x^{2}";
    index.Build(whole);
    // The indexed text has no space and its '^' is second; here '^' is fourth, so answers about
    // the wrong text would show.
    const std::string other = "a b^{3}";
    EXPECT_TRUE(index.Contains(other, ' '));
    EXPECT_EQ(index.PosAtDepthZero('^', 0, other, false), 4);
}

}  // namespace
}  // namespace kolvik
