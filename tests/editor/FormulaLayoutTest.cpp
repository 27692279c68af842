// Layout values of the formula drawing under fake metrics (see
// FakeFontMetrics.h): normal text 8 x 19 per character (axis 9), a drawn
// character 9 wide, small text 5 x 15 (axis 7), a sign 16 wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/FakeFontMetrics.h"
#include "editor/FormulaLayout.h"

namespace kolvik {
namespace {

using test::TFakeFontMetrics;

// Checks the numbers a formula layout gives: picture size, axis, drawn items and the cell of each
// byte of the text. Every test goes through the fixture, whose Draw lays out a text with the
// current Style and replaces the stored Picture and Layout, which the other helpers then read.
// Style therefore has to be set before Draw, and pointers from Items are good only until the next
// Draw. Expected values are worked out by hand from the fake metrics, so a change to those metrics
// moves nearly all of them.
TLayoutCell C(int left, int right, int width, int top, int height, int axis, int axisAfter, int topAfter)
{
    // The values fill the cell by position, so the order here must follow that of the fields in
    // TLayoutCell.
    return TLayoutCell{left, right, width, top, height, axis, axisAfter, topAfter};
}

// Uses non-fatal checks, so one run reports every field that differs, and the trace names the cell
// they belong to.
void ExpectCell(const TLayoutCell& actual, const TLayoutCell& expected, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.Left, expected.Left);
    EXPECT_EQ(actual.Right, expected.Right);
    EXPECT_EQ(actual.Width, expected.Width);
    EXPECT_EQ(actual.Top, expected.Top);
    EXPECT_EQ(actual.Height, expected.Height);
    EXPECT_EQ(actual.Axis, expected.Axis);
    EXPECT_EQ(actual.AxisAfter, expected.AxisAfter);
    EXPECT_EQ(actual.TopAfter, expected.TopAfter);
}

// A drawn text: where, in which font and colour.
struct TShownText {
    std::string Text;
    int X = 0;
    int Y = 0;
    TFontSpec Font;
};

class FormulaLayoutTest : public testing::Test {
protected:
    // Builds a new TFormulaLayout on each call, so a test can change Style between two drawings
    // and nothing of the earlier one remains.
    TFormulaPicture Draw(const std::string& text)
    {
        TFormulaLayout formula(Style, Metrics);
        Picture = formula.Draw(text, Layout);
        return Picture;
    }
    int Width() const { return Picture.List.Width; }
    int Height() const { return Picture.List.Height; }
    int Axis() const { return Picture.Axis; }
    // at() throws for an index past the table, which fails the test instead of reading stray
    // memory.
    const TLayoutCell& Cell(size_t index) const { return Layout.at(index); }

    // Looks only at the top level of the display list. Characters inside a nested picture, such as
    // a framed box's contents or a stretched bracket, aren't returned. The result is a copy and
    // stays valid after the next Draw.
    std::vector<TShownText> Texts() const
    {
        std::vector<TShownText> texts;
        for (const TDrawItem& item : Picture.List.Items) {
            if (item.Kind == TDrawKind::Text) {
                texts.push_back({item.Text, item.X, item.Y, item.Font});
            }
        }
        return texts;
    }
    // Returns the first item with exactly this text, so a character that occurs twice is found at
    // its first place in drawing order. If there is none, the test is marked failed but goes on
    // with an empty item.
    TShownText TextItem(const std::string& text) const
    {
        for (const TShownText& shown : Texts()) {
            if (shown.Text == text) {
                return shown;
            }
        }
        ADD_FAILURE() << "no text " << text;
        return {};
    }
    // The pointers lead into Picture, so they must be fetched again after each Draw.
    std::vector<const TDrawItem*> Items(TDrawKind kind) const
    {
        std::vector<const TDrawItem*> items;
        for (const TDrawItem& item : Picture.List.Items) {
            if (item.Kind == kind) {
                items.push_back(&item);
            }
        }
        return items;
    }

    TFakeFontMetrics Metrics;
    TFormulaStyle Style;
    TFormulaPicture Picture;
    TLayout Layout;
};

// The placeholder is 8 wide, the bare text width, without the extra pixel that a drawn character
// gets. It takes up room although no text item is made.
TEST_F(FormulaLayoutTest, EmptyTextIsTheCellOfAZero)
{
    Draw("");
    EXPECT_EQ(Width(), 8);
    EXPECT_EQ(Height(), 19);
    EXPECT_EQ(Axis(), 9);
    ASSERT_EQ(Layout.size(), 1u);
    ExpectCell(Cell(0), C(0, 8, 8, 0, 19, 9, 9, 0), "empty");
    EXPECT_TRUE(Texts().empty());

    Draw("{}");
    EXPECT_EQ(Width(), 8);
    ExpectCell(Cell(0), C(0, 8, 8, 0, 19, 9, 9, 0), "{");
    ExpectCell(Cell(1), C(0, 8, 8, 0, 19, 9, 9, 0), "}");
}

// 8 pixels of text plus 1 make the 9 that later tests add up for each character.
TEST_F(FormulaLayoutTest, OneCharacterIsOnePixelWiderThanItsText)
{
    Draw("x");
    EXPECT_EQ(Width(), 9);
    EXPECT_EQ(Height(), 19);
    ExpectCell(Cell(0), C(0, 9, 9, 0, 19, 9, 9, 0), "x");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Font, Style.FontNormal);
}

TEST_F(FormulaLayoutTest, LoneMarksDrawNothing)
{
    // A lone "^" is a power of an empty base and a lone "&" a system, not marks.
    for (const std::string text : {"?", "{", "}", "/", "#", "_", "@"}) {
        Draw(text);
        SCOPED_TRACE(text);
        // No width at all, unlike the empty text, which is 8 wide; the line height of 19 is kept.
        EXPECT_EQ(Width(), 0);
        EXPECT_EQ(Height(), 19);
        ExpectCell(Cell(0), C(0, 0, 0, 0, 19, 9, 9, 0), text);
        EXPECT_TRUE(Picture.List.Items.empty());
    }
}

TEST_F(FormulaLayoutTest, DecimalPointAndTimesSignHaveOneShape)
{
    Draw("3.5");
    const std::vector<TShownText> point = Texts();
    Draw("3,5");
    const std::vector<TShownText> comma = Texts();
    // Fatal checks, because the loop below would otherwise index past the end of a shorter list.
    ASSERT_EQ(point.size(), 3u);
    ASSERT_EQ(comma.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(point[i].Text, comma[i].Text);
        EXPECT_EQ(point[i].X, comma[i].X);
    }
    EXPECT_EQ(point[1].Text, ",");

    Draw("a*b");
    // Two characters of 9 around a sign of 16. The sign's 8-pixel glyph is centred in its cell
    // with 4 pixels on each side, so it is drawn at 9 + 4 = 13.
    EXPECT_EQ(Width(), 9 + 16 + 9);
    EXPECT_EQ(TextItem("\xC2\xB7").X, 9 + 4);
    ExpectCell(Cell(1), C(9, 25, 16, 0, 19, 9, 9, 0), "*");
    const std::vector<TShownText> star = Texts();
    // The literal is split because a hex escape takes in every hex digit after it, and the letter
    // b is one.
    Draw("a\xC2\xB7" "b");
    EXPECT_EQ(Width(), 34);
    // The sign is two bytes in UTF-8, and the table has a cell for each byte; both bytes get the
    // whole sign's cell.
    ExpectCell(Cell(1), C(9, 25, 16, 0, 19, 9, 9, 0), "middle dot, first byte");
    ExpectCell(Cell(2), C(9, 25, 16, 0, 19, 9, 9, 0), "middle dot, second byte");
    ASSERT_EQ(Texts().size(), star.size());
    for (size_t i = 0; i < star.size(); ++i) {
        EXPECT_EQ(Texts()[i].Text, star[i].Text);
        EXPECT_EQ(Texts()[i].X, star[i].X);
    }
}

TEST_F(FormulaLayoutTest, LessOrEqualIsOneSignInTheSymbolFont)
{
    for (const auto& [text, shown] : {std::pair{"x<=2", "\xE2\x89\xA4"}, std::pair{"x>=2", "\xE2\x89\xA5"}}) {
        SCOPED_TRACE(text);
        Draw(text);
        EXPECT_EQ(Width(), 9 + 16 + 9);
        // Two characters make one sign, so both cells span the same 16 pixels, and the 2 after
        // them starts at 25.
        ExpectCell(Cell(1), C(9, 25, 16, 0, 19, 9, 9, 0), "first character");
        ExpectCell(Cell(2), C(9, 25, 16, 0, 19, 9, 9, 0), "second character");
        const TShownText sign = TextItem(shown);
        EXPECT_EQ(sign.X, 13);
        EXPECT_EQ(sign.Font.Name, "Symbol");
        EXPECT_EQ(sign.Font.Size, Style.FontNormal.Size);
        EXPECT_TRUE(sign.Font.Bold);
    }
    // Without the equals sign after it, the character stays in the normal font.
    Draw("x<2");
    EXPECT_EQ(TextItem("<").Font, Style.FontNormal);
}

TEST_F(FormulaLayoutTest, QuestionMarkOverRelationSigns)
{
    Style.QuestionOverSign = true;
    Draw("x=2");
    // The sign grows by q - 6 = 13: height 32, axis 22.
    EXPECT_EQ(Height(), 32);
    EXPECT_EQ(Axis(), 22);
    const TShownText mark = TextItem("?");
    EXPECT_EQ(mark.X, 13);
    EXPECT_EQ(mark.Y, 0);
    EXPECT_TRUE(mark.Font.Bold);
    EXPECT_EQ(mark.Font.Color, Style.QuestMarkOverColor);
    // The other characters move down by the same 13 to stay on the common axis: 22 - 9 = 13.
    EXPECT_EQ(TextItem("=").Y, 13);
    EXPECT_EQ(TextItem("x").Y, 13);
    ExpectCell(Cell(1), C(9, 25, 16, 0, 32, 22, 22, 0), "=");

    // The option is still on, but plus isn't a relation sign: the height stays 19 and the only
    // texts are x, + and 2.
    Draw("x+2");
    EXPECT_EQ(Height(), 19);
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(FormulaLayoutTest, MinusBarAndDivisionAreRaised)
{
    // Trunc(0.23 * 9) = 2 pixels.
    for (const std::string sign : {"-", ":"}) {
        Draw("x" + sign + "2");
        EXPECT_EQ(TextItem(sign).Y, -2) << sign;
    }
    // Plus stays at 0, which shows that the shift belongs to the signs above and not to signs in
    // general.
    Draw("x+2");
    EXPECT_EQ(TextItem("+").Y, 0);
}

TEST_F(FormulaLayoutTest, SequenceLeavesFourSpacesBetweenExpressions)
{
    // A fraction's width is 4 + 9 + 4 = 17. Together with the gap of 32 the picture is 66 wide.
    Draw("{1/2} {3/4}");
    // Each fraction is 17 x 41 with its axis at 21; the gap is 4 x 8.
    EXPECT_EQ(Width(), 17 + 32 + 17);
    EXPECT_EQ(Height(), 41);
    // The space's cell is the whole gap, as high as the row, so the second fraction begins at 17 +
    // 32 = 49.
    ExpectCell(Cell(5), C(17, 49, 32, 0, 41, 21, 21, 0), "space");
    EXPECT_EQ(Cell(6).Left, 49);
    EXPECT_EQ(Cell(7).Left, 49 + 4);
}

TEST_F(FormulaLayoutTest, ActionBarCoversTheGapBeforeIt)
{
    Draw("2x=4|:2");
    // The equation takes 9 + 9 + 16 + 9 = 43, the gap 32, the bar 16, and the division sign with
    // its 2 another 16 + 9 = 25.
    EXPECT_EQ(Width(), 43 + 32 + 16 + 25);
    // Gap and bar share one cell of 32 + 16 = 48, from 43 to 91, while the bar itself is drawn 4
    // pixels into its own 16, at 79.
    ExpectCell(Cell(4), C(43, 91, 48, 0, 19, 9, 9, 0), "bar");
    EXPECT_EQ(TextItem("|").X, 43 + 32 + 4);
    EXPECT_EQ(TextItem("|").Y, -2);
    EXPECT_EQ(Cell(5).Left, 91);
}

TEST_F(FormulaLayoutTest, SystemRowsStandBehindAStretchedBrace)
{
    Draw("x=1&y=2");
    // Rows 34 x 19 each, 10 apart; the brace is "{" at 30 points: 20 x 37.
    EXPECT_EQ(Width(), 20 + 10 + 34);
    EXPECT_EQ(Height(), 48);
    EXPECT_EQ(Axis(), 24);
    const std::vector<const TDrawItem*> brace = Items(TDrawKind::Picture);
    ASSERT_EQ(brace.size(), 1u);
    // Rectangles are given as left, top, right, bottom. The source leaves out the top 7 rows of
    // the 37-high character, and the remaining 30 are stretched to the system's 48.
    EXPECT_EQ(brace[0]->Source, (TDrawRect{0, 7, 20, 37}));
    EXPECT_EQ(brace[0]->Rect, (TDrawRect{0, 0, 20, 48}));
    ASSERT_EQ(brace[0]->Picture->Items.size(), 1u);
    EXPECT_EQ(brace[0]->Picture->Items[0].Font.Size, 30);
    // The separator has no width and joins two rows: its left is the last pixel column of the
    // first row, 30 + 34 - 1 = 63, its right is where the next row starts, and its top after is
    // that row's top, 19 + 10 = 29.
    ExpectCell(Cell(3), C(63, 30, 0, 0, 19, 9, 9, 29), "&");
    ExpectCell(Cell(4), C(30, 39, 9, 29, 19, 9, 9, 29), "y");
    ExpectCell(Cell(0), C(30, 39, 9, 0, 19, 9, 9, 0), "x");

    Draw("a&b&c");
    EXPECT_EQ(Height(), 19 + 10 + 19 + 10 + 19);
    // The height is 77, and the halving drops the remainder: the axis is 38.
    EXPECT_EQ(Axis(), 77 / 2);
    EXPECT_EQ(Cell(0).Top, 0);
    EXPECT_EQ(Cell(2).Top, 29);
    EXPECT_EQ(Cell(4).Top, 58);
    // The second separator leads to the third row, at 2 x (19 + 10) = 58.
    EXPECT_EQ(Cell(3).TopAfter, 58);
}

TEST_F(FormulaLayoutTest, FractionStacksCentredPartsOverABar)
{
    Draw("{1/2}");
    // From the top: one free row, the numerator from 1 to 20, the bar at 21, the denominator from
    // 22 to 41. The bar stops one pixel short of each side.
    EXPECT_EQ(Width(), 17);
    EXPECT_EQ(Height(), 41);
    EXPECT_EQ(Axis(), 21);
    const std::vector<const TDrawItem*> bar = Items(TDrawKind::Line);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->X, 1);
    EXPECT_EQ(bar[0]->Y, 21);
    EXPECT_EQ(bar[0]->X2, 16);
    EXPECT_EQ(bar[0]->Y2, 21);
    EXPECT_EQ(bar[0]->Color, Style.FontNormal.Color);
    // The marks have no width but carry the change of line. The opening brace goes from the
    // fraction's axis of 21 to the numerator's 9 at top 1, the slash goes on to the denominator's
    // top at 22, and the closing brace returns to axis 21 at top 0.
    ExpectCell(Cell(0), C(0, 4, 0, 0, 41, 21, 9, 1), "{");
    ExpectCell(Cell(1), C(4, 13, 9, 1, 19, 9, 9, 1), "numerator");
    ExpectCell(Cell(2), C(13, 0, 0, 0, 41, 9, 9, 22), "/");
    ExpectCell(Cell(3), C(4, 13, 9, 22, 19, 9, 9, 22), "denominator");
    ExpectCell(Cell(4), C(13, 16, 0, 22, 19, 9, 21, 0), "}");

    // The wider denominator sets the width, 18 + 8 = 26. The numerator is centred over it at (26 -
    // 9) / 2, cut down to 8.
    Draw("{1/23}");
    EXPECT_EQ(Width(), 26);
    EXPECT_EQ(TextItem("1").X, 8);
    EXPECT_EQ(TextItem("2").X, 4);

    // Each empty part keeps a placeholder 8 wide, so the width is 8 + 8 = 16 and the slash stands
    // at 4 + 8 = 12.
    Draw("{/}");
    EXPECT_EQ(Width(), 16);
    EXPECT_EQ(Height(), 41);
    EXPECT_TRUE(Texts().empty());
    ExpectCell(Cell(1), C(12, 0, 0, 0, 41, 9, 9, 22), "/ of an empty fraction");
}

TEST_F(FormulaLayoutTest, MixedNumberAlignsTheWholePartWithTheBar)
{
    Draw("2{3/4}");
    EXPECT_EQ(Width(), 9 + 17);
    EXPECT_EQ(Axis(), 21);
    // The whole part's own axis of 9 has to meet the bar at 21, so its top is 21 - 9 = 12.
    ExpectCell(Cell(0), C(0, 9, 9, 12, 19, 9, 9, 12), "whole part");
    EXPECT_EQ(Cell(1).Left, 9);
    EXPECT_EQ(TextItem("3").X, 9 + 4);
}

TEST_F(FormulaLayoutTest, ExponentIsSmallAndOverlapsItsBase)
{
    Draw("x^{2}");
    // The line of the base's font is 19 pixels: the exponent's bottom lies
    // 19 - Trunc(0.4 * 19) = 12 pixels below the x's top, 7 above its
    // bottom, and it starts on the x's last pixel column (the blank one).
    EXPECT_EQ(Width(), 14);
    EXPECT_EQ(Height(), 22);
    EXPECT_EQ(Axis(), 12);
    // The exponent is 5 + 1 = 6 wide and starts at 8, giving the width of 14. Being 15 high with
    // its bottom 12 below the x's top, it pushes the x down by 3: the height is 3 + 19 = 22 and
    // the axis 3 + 9 = 12.
    const TShownText exponent = TextItem("2");
    EXPECT_EQ(exponent.Font, Style.FontSub);
    EXPECT_EQ(exponent.X, 8);
    EXPECT_EQ(exponent.Y + 15, TextItem("x").Y + 12);
    ExpectCell(Cell(0), C(0, 9, 9, 3, 19, 9, 9, 3), "x");
    ExpectCell(Cell(1), C(8, 8, 0, 0, 22, 12, 12, 0), "^");
    // From this brace on the axis is the small text's 7, and the closing brace switches back to
    // 12.
    ExpectCell(Cell(2), C(8, 8, 0, 0, 22, 12, 7, 0), "{");
    ExpectCell(Cell(3), C(8, 14, 6, 0, 15, 7, 7, 0), "2");
    ExpectCell(Cell(4), C(14, 14, 0, 0, 22, 7, 12, 0), "}");

    Draw("x^{2}+1");
    EXPECT_EQ(Width(), 14 + 16 + 9);
    // What follows a power returns to the base's line, at top 3 with axis 9, and not to the
    // exponent's.
    ExpectCell(Cell(5), C(14, 30, 16, 3, 19, 9, 9, 3), "+ on the base's axis");

    // An exponent of an exponent keeps the one small size.
    Draw("a^{b^{2}}");
    for (const std::string text : {"b", "2"}) {
        EXPECT_EQ(TextItem(text).Font, Style.FontSub) << text;
    }
}

TEST_F(FormulaLayoutTest, BracketsGrowWithTheirContents)
{
    Draw("(x)");
    EXPECT_EQ(Width(), 27);
    // Contents of one line's height need no stretching, so the brackets are ordinary characters
    // and no nested picture is made.
    EXPECT_TRUE(Items(TDrawKind::Picture).empty());
    ExpectCell(Cell(0), C(0, 9, 9, 0, 19, 9, 9, 0), "(");
    ExpectCell(Cell(2), C(18, 27, 9, 0, 19, 9, 9, 0), ")");

    Draw("({1/2})");
    EXPECT_EQ(Width(), 9 + 17 + 9);
    EXPECT_EQ(Height(), 41);
    const std::vector<const TDrawItem*> brackets = Items(TDrawKind::Picture);
    ASSERT_EQ(brackets.size(), 2u);
    // The 9 x 19 character is stretched in height only, to the fraction's 41; its width stays 9.
    EXPECT_EQ(brackets[0]->Rect, (TDrawRect{0, 0, 9, 41}));
    EXPECT_EQ(brackets[0]->Source, (TDrawRect{0, 0, 9, 19}));
    EXPECT_EQ(brackets[1]->Rect, (TDrawRect{26, 0, 35, 41}));
    // The cell covers the full height with the axis at 21, while the values after it describe a
    // normal line on that axis, with top 21 - 9 = 12.
    ExpectCell(Cell(0), C(0, 9, 9, 0, 41, 21, 9, 12), "(");
    ExpectCell(Cell(6), C(26, 35, 9, 0, 41, 21, 9, 12), ")");

    // A bracket that is never closed gets no room for its partner: the width ends with the 1,
    // which starts at 9 + 9 + 16 = 34.
    Draw("(x+1");
    EXPECT_EQ(Width(), 9 + 9 + 16 + 9);
    EXPECT_EQ(Texts().back().Text, "1");
    EXPECT_EQ(Cell(3).Left, 34);
}

TEST_F(FormulaLayoutTest, ReductionMarksStrikeTheFactorAndRaiseOrLowerTheValue)
{
    Draw("{6#3}");
    EXPECT_EQ(Width(), 18);
    // The reduced value stands 13 above the factor, so the height is 19 + 13 = 32, and the axis
    // moves down with the factor to 9 + 13 = 22.
    EXPECT_EQ(Height(), 32);
    EXPECT_EQ(Axis(), 22);
    EXPECT_EQ(TextItem("6").Y, 13);
    EXPECT_EQ(TextItem("3").Y, 0);
    std::vector<const TDrawItem*> strike = Items(TDrawKind::Line);
    ASSERT_EQ(strike.size(), 1u);
    // The strike runs corner to corner over the factor alone, 9 columns by 19 rows from its top at
    // 13.
    EXPECT_EQ(strike[0]->X, 0);
    EXPECT_EQ(strike[0]->Y, 13);
    EXPECT_EQ(strike[0]->X2, 8);
    EXPECT_EQ(strike[0]->Y2, 31);
    ExpectCell(Cell(0), C(0, 0, 0, 0, 32, 22, 22, 0), "{");
    ExpectCell(Cell(2), C(9, 9, 0, 0, 32, 22, 9, 0), "#");
    ExpectCell(Cell(4), C(18, 18, 0, 0, 32, 9, 22, 0), "}");

    Draw("{6_3}");
    EXPECT_EQ(Height(), 32);
    // Here the value goes below: the factor stays at 0 with axis 9, and only the height grows,
    // again to 32.
    EXPECT_EQ(Axis(), 9);
    EXPECT_EQ(TextItem("6").Y, 0);
    EXPECT_EQ(TextItem("3").Y, 13);
    strike = Items(TDrawKind::Line);
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(strike[0]->Y2, 18);
    ExpectCell(Cell(2), C(9, 9, 0, 0, 32, 9, 9, 13), "_");
    // The mark's top is 13 and its height still 32, so it reaches past the picture's bottom. The
    // value after it returns to the factor's top of 0.
    ExpectCell(Cell(4), C(18, 18, 0, 13, 32, 9, 9, 0), "}");
}

TEST_F(FormulaLayoutTest, ExpansionFactorSitsInACorner)
{
    Draw("{x@2}");
    // f = Trunc(0.4 x 12) = 4.
    EXPECT_EQ(Width(), 19);
    EXPECT_EQ(Height(), 35);
    EXPECT_EQ(Axis(), 25);
    EXPECT_EQ(TextItem("2").X, 10);
    EXPECT_EQ(TextItem("2").Y, 0);
    const std::vector<const TDrawItem*> corner = Items(TDrawKind::Line);
    ASSERT_EQ(corner.size(), 2u);
    // Both lines start at the corner point (9, 20): one runs right below the factor, the other up
    // along its left side.
    EXPECT_EQ((std::vector<int>{corner[0]->X, corner[0]->Y, corner[0]->X2, corner[0]->Y2}),
              (std::vector<int>{9, 20, 17, 20}));
    EXPECT_EQ((std::vector<int>{corner[1]->X, corner[1]->Y, corner[1]->X2, corner[1]->Y2}),
              (std::vector<int>{9, 20, 9, 10}));
    ExpectCell(Cell(2), C(9, 10, 0, 0, 35, 25, 9, 0), "@");
    ExpectCell(Cell(4), C(19, 19, 0, 0, 35, 9, 25, 0), "}");
}

// ---------------------------------------------------------------- input boxes

TEST_F(FormulaLayoutTest, EmptyBoxIsFramedInTheTypingModes)
{
    Style.BoxCodes = {0};
    for (const int mode : {1, 4, 6, 7}) {
        SCOPED_TRACE(mode);
        Style.EditMode = mode;
        Draw("??");
        // The contents take 8 pixels, and each side adds a margin of 3 and 2 more outside the
        // frame. In mode 4 the only coded box is also the last, so the 26 pixels of the ellipsis
        // are added.
        EXPECT_EQ(Width(), 8 + 10 + (mode == 4 ? 26 : 0));
        EXPECT_EQ(Height(), 25);
        EXPECT_EQ(Axis(), 12);
        const std::vector<const TDrawItem*> frame = Items(TDrawKind::Rectangle);
        ASSERT_EQ(frame.size(), 1u);
        // 14 wide, the 8 of the contents and twice the margin of 3, and 19 + 6 = 25 high.
        EXPECT_EQ(frame[0]->Rect, (TDrawRect{2, 0, 16, 25}));
        EXPECT_EQ(frame[0]->Back, 0x0033FFFFu);
        EXPECT_EQ(frame[0]->Color, Style.FontNormal.Color);
        const std::vector<const TDrawItem*> contents = Items(TDrawKind::Picture);
        ASSERT_EQ(contents.size(), 1u);
        EXPECT_TRUE(contents[0]->AndCopy);
        EXPECT_EQ(contents[0]->Rect, (TDrawRect{5, 3, 13, 22}));
        ExpectCell(Cell(0), C(0, 5, 5, 3, 19, 9, 9, 3), "opening");
        // An empty box has no character to own its inside, so the closing mark takes the 8 pixels
        // as well as its own 5.
        ExpectCell(Cell(1), C(5, 18, 13, 3, 19, 9, 9, 3), "closing covers the inside");
    }
    // In these modes the box leaves only the placeholder's 8 x 19, and its marks have no width.
    for (const int mode : {0, 2, 3, 5}) {
        SCOPED_TRACE(mode);
        Style.EditMode = mode;
        Draw("??");
        EXPECT_EQ(Width(), 8);
        EXPECT_EQ(Height(), 19);
        EXPECT_TRUE(Items(TDrawKind::Rectangle).empty());
        ExpectCell(Cell(0), C(0, 0, 0, 0, 19, 9, 9, 0), "opening");
        ExpectCell(Cell(1), C(8, 8, 0, 0, 19, 9, 9, 0), "closing");
    }
}

TEST_F(FormulaLayoutTest, BoxMarginGrowsWithItsContents)
{
    Style.EditMode = 1;
    Style.BoxCodes = {0};
    // Contents 30 high keep the least margin 3; 40 high get 4.
    for (const auto& [size, margin] : {std::pair{23, 3}, std::pair{33, 4}}) {
        Style.FontNormal.Size = size;
        Draw("??");
        // Twice the margin, plus 2 pixels outside the frame on each side. The opening cell is one
        // such side, margin + 2 wide.
        EXPECT_EQ(Width(), TFakeFontMetrics::CharWidth(size) + 2 * margin + 4) << size;
        ExpectCell(Cell(0), C(0, margin + 2, margin + 2, margin, TFakeFontMetrics::LineHeight(size),
                              TFakeFontMetrics::LineHeight(size) / 2, TFakeFontMetrics::LineHeight(size) / 2,
                              margin),
                   "opening");
    }
}

TEST_F(FormulaLayoutTest, FilledBoxCellsAndTail)
{
    Style.EditMode = 1;
    Style.BoxCodes = {1};
    Draw("?12?+3");
    // The box is 18 + 10 = 28 wide, followed by the plus and the 3.
    EXPECT_EQ(Width(), 18 + 10 + 16 + 9);
    ExpectCell(Cell(0), C(0, 5, 5, 3, 19, 9, 9, 3), "opening");
    ExpectCell(Cell(1), C(5, 14, 9, 3, 19, 9, 9, 3), "1");
    // With characters inside, the closing mark covers only its own side of 5 pixels, from 23 to
    // 28.
    ExpectCell(Cell(3), C(23, 28, 5, 3, 19, 9, 9, 3), "closing");
    EXPECT_EQ(Cell(4).Left, 28);
    // Contents in the unknown colour, inside the AND copy; the tail in the font's.
    const std::vector<const TDrawItem*> contents = Items(TDrawKind::Picture);
    ASSERT_EQ(contents.size(), 1u);
    ASSERT_EQ(contents[0]->Picture->Items.size(), 2u);
    EXPECT_EQ(contents[0]->Picture->Items[0].Color, Style.UnknownColor);
    EXPECT_EQ(TextItem("3").Font.Color, Style.FontNormal.Color);
    EXPECT_EQ(Items(TDrawKind::Rectangle)[0]->Back, 0x006AE8EAu);

    Style.EditMode = 2;
    Draw("?12?+3");
    EXPECT_EQ(Width(), 18 + 16 + 9);
    // Without a frame the contents lie directly in the main list, so TextItem can find the 1; in
    // mode 1 it sat in the nested picture.
    EXPECT_EQ(TextItem("1").Font.Color, Style.UnknownColor);
    ExpectCell(Cell(3), C(18, 18, 0, 0, 19, 9, 9, 0), "plain closing");
}

TEST_F(FormulaLayoutTest, BoxColourAndHeightFollowItsCode)
{
    Style.EditMode = 1;
    Style.BoxCodes = {3};
    Draw("??");
    // Trunc(0.29 x 19) = 5 off the top and the bottom.
    EXPECT_EQ(Items(TDrawKind::Rectangle)[0]->Rect, (TDrawRect{2, 5, 16, 20}));
    EXPECT_EQ(Items(TDrawKind::Rectangle)[0]->Back, 0x0000FFCCu);

    // The third box has no code of its own: colour of code 0, full height.
    Style.BoxCodes = {2, 5};
    Draw("??+??+??");
    const std::vector<const TDrawItem*> frames = Items(TDrawKind::Rectangle);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->Back, 0x0050E0C9u);
    EXPECT_EQ(frames[1]->Back, 0x00AAFFDDu);
    EXPECT_EQ(frames[1]->Rect.Height(), 25 - 10);
    EXPECT_EQ(frames[2]->Back, 0x0033FFFFu);
    EXPECT_EQ(frames[2]->Rect.Height(), 25);
}

TEST_F(FormulaLayoutTest, LastBoxOfTheConstructModeCarriesAnEllipsis)
{
    Style.EditMode = 4;
    Style.BoxCodes = {17, 17};
    Draw("??+??x");
    // The second box is the last coded one: "..." (3 x 8 + 2 wide) after it,
    // the tail right of the dots.
    const std::vector<TShownText> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].Text, "...");
    // Box, plus and box end at 18 + 16 + 18 = 52. The dots start one pixel later, and the x
    // follows at 52 + 26 = 78.
    EXPECT_EQ(texts[1].X, 18 + 16 + 18 + 1);
    EXPECT_EQ(texts[1].Font, Style.FontNormal);
    EXPECT_EQ(Cell(5).Left, 18 + 16 + 18 + 26);

    // With three codes and two boxes the last coded box never comes, so no dots are drawn. Mode 1
    // below draws none even when the counts agree.
    Style.BoxCodes = {17, 17, 17};
    Draw("??+??x");
    EXPECT_EQ(Texts().size(), 2u);
    Style.EditMode = 1;
    Style.BoxCodes = {17, 17};
    Draw("??+??x");
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(FormulaLayoutTest, BoxStyleTable)
{
    // Codes from 0 to 24 have a colour; the values just outside, -1 and 25, give black instead of
    // reading past the table.
    EXPECT_EQ(Style.BoxColor(-1), kColorBlack);
    EXPECT_EQ(Style.BoxColor(25), kColorBlack);
    EXPECT_EQ(Style.BoxColor(24), 0x006AE8EAu);
    EXPECT_EQ(Style.BoxColor(9), 0x00AAFFDDu);
    EXPECT_EQ(Style.BoxColor(2), 0x0050E0C9u);
}

// A long formula keeps its constructs to its end: each of its 2,000
// fractions has its bar and each power its small exponent, and the
// characters stand left to right in one row.
TEST_F(FormulaLayoutTest, LongFormulaIsDrawnWholeToItsEnd)
{
    std::string text;
    for (int i = 1; i <= 2000; ++i) {
        // The remainder keeps the number to one digit, so each term has the same shape. The
        // std::string is needed because two plain literals can't be joined with +.
        text += (i > 1 ? "+" : "") + std::string("{1/x}+(a-") + std::to_string(i % 10) + ")^{2}";
    }
    Draw(text);
    // An exact count works because only the fraction bars make lines in this text.
    EXPECT_EQ(Items(TDrawKind::Line).size(), 2000u);
    size_t small = 0;
    for (const TDrawItem& item : Picture.List.Items) {
        small += item.Kind == TDrawKind::Text && item.Font == Style.FontSub ? 1 : 0;
    }
    EXPECT_EQ(small, 2000u);
    // The first and the last plus both stand between a fraction and a bracket, outside any
    // construct, so their tops must agree.
    const size_t last = text.rfind('+');
    EXPECT_GT(Cell(last).Left, Cell(text.find('+')).Left);
    EXPECT_EQ(Cell(last).Top, Cell(text.find('+')).Top);
}

// ---------------------------------------------------------------- texts that are not well formed

TEST_F(FormulaLayoutTest, MalformedTextsDrawWithoutFailing)
{
    // Covers marks left open, closed without an opening or holding nothing, bytes that aren't
    // valid UTF-8, and runs of up to 3000 marks that test how deep the nesting may go.
    const std::vector<std::string> texts = {
        "{", "}{", "{1/", "{1/2", "x^", "^{", "x^{2", "^{}", "((", ")(", "(x]", "???", "?{1/2",
        "{1#", "{#}", "{@}", "{_}", "{6#3", "{x@2", "&", "&&", "|", "||", " ", "  ", "x ",
        "{1/2}^{", "?(?", "{{{{", "[(])", "<=", ">=", "==", "x<=", "\xB7", "\xFF\xFE\xC2",
        "{/}/{/}", "{a/b/c}", "a&|b", "?&?", "x^{2}^{3}", "(((x)))^{{{1/2}}}",
        std::string(3000, '(') + "x", std::string(3000, '{') + "/", std::string(2000, '?'),
        "x" + std::string(2000, '^'), std::string(1500, ' '), std::string(1500, '&'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        Draw(text);
        // Even here the table must have a cell for each byte and one for the end, since callers
        // index it by position in the text. The shapes themselves aren't checked.
        EXPECT_EQ(Layout.size(), text.size() + 1);
        EXPECT_GE(Width(), 0);
        EXPECT_GE(Height(), 0);
    }
}

}  // namespace
}  // namespace kolvik
