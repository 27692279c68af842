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
    const std::string texts[] = {
        "3(x+1)^{2}-{1/2}(x-4)^{3}+{6#3}-{6_3}+{x@2}=7",
        "{a/{b/c}}^{2}+[x^{2}]^{3}|x y&z",
        "}{)(][x^{2}/1^2#_@",
        "((({{{^/#",
        "?1?+?{2/3}?^{?x?}",
    };
    for (const std::string& whole : texts) {
        TFormulaTextIndex index;
        index.Build(whole);
        const std::string_view all(whole);
        for (size_t from = 0; from < all.size(); ++from) {
            for (size_t length = 1; from + length <= all.size(); ++length) {
                const std::string_view part = all.substr(from, length);
                for (const char c : std::string_view(" &|?")) {
                    EXPECT_EQ(index.Contains(part, c), part.find(c) != std::string_view::npos) << part << " " << c;
                }
                for (const int start : {0, 1, 2}) {
                    for (const char c : std::string_view("^#_@")) {
                        ASSERT_EQ(index.PosAtDepthZero(c, start, part, false), PosAtDepthZero(c, start, part))
                            << whole << " [" << from << ", " << length << "] " << c << " from " << start;
                    }
                    ASSERT_EQ(index.PosAtDepthZero('/', start, part, true), PosAtBraceDepthZero('/', start, part))
                        << whole << " [" << from << ", " << length << "] / from " << start;
                }
            }
        }
        size_t marks = 0;
        for (size_t i = 0; i <= whole.size(); ++i) {
            EXPECT_EQ(index.BoxMarksBefore(i), marks);
            marks += i < whole.size() && whole[i] == '?' ? 1 : 0;
        }
    }
}

// A text outside the indexed one is scanned.
TEST(FormulaTextIndex, ScansATextItDoesNotHold)
{
    TFormulaTextIndex index;
    const std::string whole = "x^{2}";
    index.Build(whole);
    const std::string other = "a b^{3}";
    EXPECT_TRUE(index.Contains(other, ' '));
    EXPECT_EQ(index.PosAtDepthZero('^', 0, other, false), 4);
}

}  // namespace
}  // namespace kolvik
