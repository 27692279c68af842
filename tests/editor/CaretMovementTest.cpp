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

constexpr TCaretKey AllCaretKeys[] = {TCaretKey::End,   TCaretKey::Home, TCaretKey::Left,
                                      TCaretKey::Up,    TCaretKey::Right, TCaretKey::Down};

// Where only boxes take keys (keepInBoxes), a key that would leave the caret
// outside every box lands in a box; each case gives the caret after the key
// without and with that.
TEST(CaretMovement, KeysKeepTheCaretInBoxes)
{
    // 0-based: the numerator's box holds positions 10..11, the denominator's 14..15.
    const std::string fraction = "{12/14}={?4?/?7?}";
    const std::string system = "x=?1?&y=??";  // boxes at 3..4 and 9
    // The reduction's template: 4 above 12 (box at 6..7), 7 below 14 (15..16).
    const std::string reduced = "{{12#?4?}/{14_?7?}}";
    const struct {
        const char* name;
        std::string text;
        TCaretKey key;
        int from;
        int plain;
        int boxed;
    } cases[] = {
        {"Down from the end of the numerator", fraction, TCaretKey::Down, 11, 13, 14},
        {"Down from the start of the numerator", fraction, TCaretKey::Down, 10, 13, 14},
        {"Up from the end of the denominator", fraction, TCaretKey::Up, 15, 12, 11},
        {"Up from the start of the denominator", fraction, TCaretKey::Up, 14, 12, 11},
        {"Down from above the numerator to below the denominator", reduced, TCaretKey::Down, 7, 9, 16},
        {"Down from the start of the box above", reduced, TCaretKey::Down, 6, 9, 16},
        {"Up from below the denominator to above the numerator", reduced, TCaretKey::Up, 16, 18, 7},
        {"Up from the start of the box below", reduced, TCaretKey::Up, 15, 18, 7},
        {"End in the box above", reduced, TCaretKey::End, 6, 19, 7},
        {"End in a box", fraction, TCaretKey::End, 10, 17, 11},
        {"End in the last box", fraction, TCaretKey::End, 14, 17, 15},
        {"Home in a box", fraction, TCaretKey::Home, 15, 0, 14},
        {"End between boxes: the last box", fraction, TCaretKey::End, 12, 17, 15},
        {"Home between boxes: the first box", fraction, TCaretKey::Home, 12, 0, 10},
        {"End past the boxes: back into the last", "?1?+2", TCaretKey::End, 4, 5, 2},
        {"Down to the next equation's box", system, TCaretKey::Down, 3, 6, 9},
        {"Up to the previous equation's box", system, TCaretKey::Up, 9, 5, 4},
        {"Down on the last equation", system, TCaretKey::Down, 9, 9, 9},
        {"Up to a numerator without a box stays", "{2/??}", TCaretKey::Up, 4, 2, 4},
        {"Right from outside into the next box", "2+?1?", TCaretKey::Right, 0, 1, 3},
        {"Left from outside, no box that way", "2+?1?", TCaretKey::Left, 2, 1, 2},
        {"Right at a box's end to the next box", fraction, TCaretKey::Right, 11, 14, 14},
        {"Right at the last box's end stays", fraction, TCaretKey::Right, 15, 15, 15},
        {"Left inside a box", fraction, TCaretKey::Left, 11, 10, 10},
        {"after an unpaired last mark: no box", "?1?+?", TCaretKey::End, 5, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandleCursorKey(c.key, false, false, EditSelection::At(c.from), c.text),
                  EditSelection::At(c.plain))
            << c.name;
        EXPECT_EQ(HandleCursorKey(c.key, false, false, EditSelection::At(c.from), c.text, true),
                  EditSelection::At(c.boxed))
            << c.name;
    }
    // Shift+End selects to the end of the box, Shift+Down stays in boxes.
    EXPECT_EQ(HandleCursorKey(TCaretKey::End, true, false, EditSelection::At(10), fraction, true),
              (EditSelection{10, 11, 11}));
    EXPECT_EQ(HandleCursorKey(TCaretKey::Right, true, false, EditSelection::At(15), fraction, true),
              EditSelection::At(15));
}

// In a text without boxes every caret key moves as it always has.
TEST(CaretMovement, TextsWithoutBoxesMoveAsEver)
{
    for (const std::string text : {"", "abc", "{12/34}", "x^{2}+1", "x=1&y=2", "{a#b}+{a_b}", "x<=1", "1+{2/3}"}) {
        for (TCaretKey key : AllCaretKeys) {
            for (int p = 0; p <= static_cast<int>(text.size()); ++p) {
                for (bool shift : {false, true}) {
                    for (bool ctrl : {false, true}) {
                        const EditSelection sel = EditSelection::At(p);
                        EXPECT_EQ(HandleCursorKey(key, shift, ctrl, sel, text, true),
                                  HandleCursorKey(key, shift, ctrl, sel, text, false))
                            << text << " at " << p;
                    }
                }
            }
        }
    }
}

TEST(CaretMovement, NeverFailsOnOddTexts)
{
    // Unbalanced and empty texts: every key keeps the caret within the text.
    for (const std::string text :
         {"", "}", "{", "^", "{/", "?", "}{", "&&", "_#@|", "x^{", "<=", "???", "?{?/", "}?1?{", "??&??"}) {
        for (TCaretKey key : AllCaretKeys) {
            for (int p = 0; p <= static_cast<int>(text.size()); ++p) {
                for (bool shift : {false, true}) {
                    for (bool keepInBoxes : {false, true}) {
                        const EditSelection s =
                            HandleCursorKey(key, shift, false, EditSelection::At(p), text, keepInBoxes);
                        EXPECT_LE(0, s.SelStart) << text;
                        EXPECT_LE(s.SelStart, s.SelEnd) << text;
                        EXPECT_LE(s.SelEnd, static_cast<int>(text.size())) << text;
                    }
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
