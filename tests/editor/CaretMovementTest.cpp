#include "editor/CaretMovement.h"

#include <gtest/gtest.h>

#include "EditorTestSupport.h"

namespace kolvik {
namespace {

TEST(CaretMovement, PartnersAndBounds)
{
    EXPECT_EQ(PairedBracketPos(2, "x^{2}"), 3);  // "^" -> its "{"
    EXPECT_EQ(PairedBracketPos(3, "x^{2}"), 5);
    EXPECT_EQ(PairedBracketPos(5, "x^{2}"), 2);  // back to the "^" of an exponent
    EXPECT_EQ(PairedBracketPos(5, "{1/2}"), 1);
    EXPECT_EQ(PairedBracketPos(1, "(a(b))"), 6);
    EXPECT_EQ(PairedBracketPos(6, "(a(b))"), 1);
    EXPECT_EQ(PairedBracketPos(1, "(ab"), 3);  // no partner: the end of the text
    EXPECT_EQ(EnclosingBracePos(3, "{1/{2}}", -1), 1);
    EXPECT_EQ(EnclosingBracePos(3, "{1/{2}}", +1), 7);
    EXPECT_EQ(GroupCharPos('/', 2, "{1/2}", +1), 3);
    EXPECT_EQ(GroupCharPos('/', 2, "{1}/2", +1), -1);  // the group ends first
    EXPECT_EQ(GroupCharPos('/', 2, "{{1/2}}", +1), -1);  // not at the group's own level
    EXPECT_EQ(NextCharPos('&', 4, "x&y&z", -1), 2);
    EXPECT_EQ(NextCharPos('&', 4, "x&y&z", +1), -1);
    EXPECT_EQ(PartBoundPos(8, "x=1&y=2&z=3", -1), 5);
    EXPECT_EQ(PartBoundPos(8, "x=1&y=2&z=3", +1), 11);
    EXPECT_EQ(PartBoundPos(4, "x=1&y=2&z=3", +1), 7);
    EXPECT_EQ(PartBoundPos(4, "x=1&y=2&z=3", -1), 1);
}

TEST(CaretMovement, SelectionsCoverWholeParts)
{
    // Across "&": both equations whole.
    EXPECT_EQ(AdjustSelectionToParts("x=1&y=2", {2, 6, 6}, +1), (EditSelection{0, 7, 7}));
    // Into a fraction from outside: the whole fraction.
    EXPECT_EQ(AdjustSelectionToParts("1+{2/3}", {1, 4, 4}, +1), (EditSelection{1, 7, 7}));
    // Numerator and bar: the whole fraction, whichever way.
    EXPECT_EQ(AdjustSelectionToParts("{2/3}", {1, 3, 3}, +1), (EditSelection{0, 5, 5}));
    // A moving end that leaves a brace gives it up.
    EXPECT_EQ(AdjustSelectionToParts("x^{2}", {1, 4, 4}, -1), (EditSelection{1, 1, 1}));
    // An end inside "<=" takes the whole sign.
    EXPECT_EQ(AdjustSelectionToParts("x<=1", {0, 2, 2}, +1), (EditSelection{0, 3, 3}));
    EXPECT_EQ(AdjustSelectionToParts("x<=1", {2, 4, 2}, -1), (EditSelection{1, 4, 1}));
    // Direction 0 and empty selections change nothing.
    EXPECT_EQ(AdjustSelectionToParts("x^{2}", {1, 4, 4}, 0), (EditSelection{1, 4, 4}));
    EXPECT_EQ(AdjustSelectionToParts("x^{2}", EditSelection::At(2), 1), EditSelection::At(2));
}

TEST(CaretMovement, BoxSteps)
{
    const std::string text = "?1?+??";
    EXPECT_FALSE(HasBoxInDirection(TBoxDirection::Left, text, EditSelection::At(1)));
    EXPECT_TRUE(HasBoxInDirection(TBoxDirection::Right, text, EditSelection::At(1)));
    EXPECT_EQ(MoveToBox(TBoxDirection::Right, text, EditSelection::At(1)), EditSelection::At(5));
    // From outside every box: the box before ends at 2, the next starts at 5.
    EXPECT_EQ(MoveToBox(TBoxDirection::Left, text, EditSelection::At(3)), EditSelection::At(2));
    EXPECT_EQ(MoveToBox(TBoxDirection::Right, text, EditSelection::At(3)), EditSelection::At(5));
    EXPECT_FALSE(HasBoxInDirection(TBoxDirection::Right, text, EditSelection::At(5)));
    EXPECT_FALSE(HasBoxInDirection(TBoxDirection::Left, "12", EditSelection::At(1)));
}

TEST(CaretMovement, NeverFailsOnOddTexts)
{
    // Unbalanced and empty texts: every key keeps the caret within the text.
    for (const std::string text : {"", "}", "{", "^", "{/", "?", "}{", "&&", "_#@|", "x^{", "<="}) {
        for (TCaretKey key : {TCaretKey::End, TCaretKey::Home, TCaretKey::Left, TCaretKey::Up, TCaretKey::Right,
                              TCaretKey::Down}) {
            for (int p = 0; p <= static_cast<int>(text.size()); ++p) {
                for (bool shift : {false, true}) {
                    const EditSelection s = HandleCursorKey(key, shift, false, EditSelection::At(p), text);
                    EXPECT_LE(0, s.SelStart) << text;
                    EXPECT_LE(s.SelStart, s.SelEnd) << text;
                    EXPECT_LE(s.SelEnd, static_cast<int>(text.size())) << text;
                }
            }
        }
        for (int p = 0; p <= static_cast<int>(text.size()); ++p) {
            std::string t = text;
            EditSelection s = EditSelection::At(p);
            HandleDeleteKey(TDeleteKey::BackSpace, t, s);
            EXPECT_LE(s.SelEnd, static_cast<int>(t.size()));
        }
    }
}

}  // namespace
}  // namespace kolvik
