#include "editor/PointToCharIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace kolvik {
namespace {

TLayoutCell Cell(int left, int width, int top = 0, int height = 20, int axis = 10)
{
    TLayoutCell c;
    c.Left = left;
    c.Width = width;
    c.Right = left + width;
    c.Top = top;
    c.Height = height;
    c.Axis = axis;
    c.TopAfter = top;
    c.AxisAfter = axis;
    return c;
}

// One line of characters 10 pixels wide; the end cell after them.
TLayout Row(const std::string& text)
{
    TLayout layout;
    for (size_t i = 0; i <= text.size(); ++i) {
        layout.push_back(Cell(static_cast<int>(i) * 10, i < text.size() ? 10 : 0));
    }
    return layout;
}

TEST(PointToCharIndex, CharactersOfALine)
{
    const TLayout row = Row("12+3");
    EXPECT_EQ(PointToCharIndex("12+3", row, 12, 5), 1);   // left half of "2"
    EXPECT_EQ(PointToCharIndex("12+3", row, 17, 5), 2);   // right half
    EXPECT_EQ(PointToCharIndex("12+3", row, -5, -5), 0);  // off the picture counts as 0
    EXPECT_EQ(PointToCharIndex("12+3", row, 22, 25), 2);  // below the line: the walk
    EXPECT_EQ(PointToCharIndex("12+3", row, 27, 25), 3);
    EXPECT_EQ(PointToCharIndex("12+3", row, 90, 25), 4);  // right of the end
    EXPECT_EQ(PointToCharIndex("12+3", TLayout{}, 5, 5), 0);  // a layout of another text
    // Never between "<" and "=".
    EXPECT_EQ(PointToCharIndex("x<=1", Row("x<=1"), 17, 5), 3);
    EXPECT_EQ(PointToCharIndex("x<=1", Row("x<=1"), 12, 25), 1);
}

TEST(PointToCharIndex, ClosingMarkOfAnEmptyBox)
{
    const TLayout row = Row("2+??");
    EXPECT_EQ(PointToCharIndex("2+??", row, 36, 5), 3);  // inside the box
    EXPECT_EQ(PointToCharIndex("2+??", row, 39, 5), 4);  // the right tenth of the mark
}

// 1+{2/3}: the fraction stands two lines high, its axis at 17.
TLayout FractionLayout()
{
    return {
        Cell(0, 10, 7, 20, 10),   // 1
        Cell(10, 10, 7, 20, 10),  // +
        Cell(20, 0, 0, 40, 17),   // {
        Cell(22, 10, 0, 14, 7),   // 2
        Cell(20, 12, 14, 4, 2),   // /
        Cell(22, 10, 20, 20, 10), // 3
        Cell(32, 0, 0, 40, 17),   // }
        Cell(32, 0, 7, 20, 10),   // end
    };
}

TEST(PointToCharIndex, Fractions)
{
    const TLayout layout = FractionLayout();
    const std::string text = "1+{2/3}";
    EXPECT_EQ(PointToCharIndex(text, layout, 21, 5), 2);   // near the left edge: before the fraction
    EXPECT_EQ(PointToCharIndex(text, layout, 30, 16), 7);  // near the right edge: after it
    EXPECT_EQ(PointToCharIndex(text, layout, 26, 15), 3);  // above the axis: the numerator
    EXPECT_EQ(PointToCharIndex(text, layout, 28, 15), 4);
    EXPECT_EQ(PointToCharIndex(text, layout, 28, 18), 6);  // below it: the denominator
    EXPECT_EQ(PointToCharIndex(text, layout, 25, 18), 5);
    EXPECT_EQ(PointToCharIndex(text, layout, 25, 30), 5);  // a direct hit on "3"
}

TEST(PointToCharIndex, LinesOfASystem)
{
    // x&y, the second line 10 pixels below the first.
    TLayout layout = {Cell(0, 10), Cell(10, 0), Cell(0, 10, 30), Cell(10, 0, 30)};
    layout[1].TopAfter = 30;
    EXPECT_EQ(PointToCharIndex("x&y", layout, 5, 24), 1);  // the gap's upper half: line 0
    EXPECT_EQ(PointToCharIndex("x&y", layout, 5, 26), 3);  // its lower half: line 1
    EXPECT_EQ(PointToCharIndex("x&y", layout, 3, 26), 2);
    EXPECT_EQ(PointToCharIndex("x&y", layout, 40, 45), 3);   // right of the line's end
    EXPECT_EQ(PointToCharIndex("x&y", layout, 40, 200), 1);  // no line: line 0
}

}  // namespace
}  // namespace kolvik
