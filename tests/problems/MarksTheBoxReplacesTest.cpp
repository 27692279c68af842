// A marking painted as the rule's one box replaces it: a run of signs
// before the first marked part is taken in where the box takes it too, and
// nothing else ever changes.

#include <gtest/gtest.h>

#include <string>

#include "problems/MarksTheBoxReplaces.h"

namespace kolvik {
namespace {

TEST(MarksTheBoxReplaces, TakesInOnlyTheSignsBeforeTheFirstPartOfTheBoxsStretch)
{
    const struct {
        std::string Text;
        std::string Pattern;
        TSelections Marks;
        TSelections Painted;
        const char* Why;
    } cases[] = {
        // The box stands in place of the sign and the marked part.
        {"5-2(1+8a)=3", "5??=3", {{2, 9}}, {{1, 9}}, "the sign before the part"},
        {"6:-3=x", "6??=x", {{3, 4}}, {{1, 4}}, "a run of signs"},
        {"-2x", "??", {{1, 3}}, {{0, 3}}, "the box is the whole text"},
        {"5-2x+3-4x=1", "5??=1", {{2, 4}, {7, 9}}, {{1, 4}, {7, 9}}, "only the first part begins earlier"},
        // The marks as they are.
        {"5-2x=1", "5-??=1", {{2, 4}}, {{2, 4}}, "the box begins at the first part"},
        {"5-2x=1", "5-2??=1", {{2, 4}}, {{2, 4}}, "the box begins within the first part"},
        {"5-2x=1", "??=1", {{2, 4}}, {{2, 4}}, "a digit before the part in the box's stretch"},
        {"a-2x=1", "??=1", {{2, 4}}, {{2, 4}}, "a letter before the part in the box's stretch"},
        {"5-2x+3=1", "5??=1", {{2, 4}}, {{2, 4}}, "the box's stretch goes on past the last part"},
        {"5-2x+3-4x=1", "5??+3-4x=1", {{2, 4}, {7, 9}}, {{2, 4}, {7, 9}}, "it ends before the last part"},
        {"5-2x=1", "5-2x=1", {{2, 4}}, {{2, 4}}, "no box"},
        {"5-2x=1", "5????=1", {{2, 4}}, {{2, 4}}, "two boxes"},
        {"5-2x=??", "5??=??", {{2, 4}}, {{2, 4}}, "two boxes apart"},
        {"5-2x=1", "7??=1", {{2, 4}}, {{2, 4}}, "the text before the box differs"},
        {"5-2x=1", "5??=2", {{2, 4}}, {{2, 4}}, "the text after the box differs"},
        {"5-2x=1", "5-2x=1+??+7", {{2, 4}}, {{2, 4}}, "the rule writes more than the text"},
        {"5-2x=1", "5??=1", {{-1, 4}}, {{-1, 4}}, "a part without a place"},
        {"5-2x=1", "5??=1", {}, {}, "no marks"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarksTheBoxReplaces(c.Text, c.Pattern, c.Marks), c.Painted) << c.Why << ": " << c.Text;
}

}  // namespace
}  // namespace kolvik
