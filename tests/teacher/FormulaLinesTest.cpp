// The lines a formula too wide for the page is cut into, on formulas laid out
// with the fonts the task list uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/FormulaSheet.h"
#include "teacher/FormulaLines.h"

namespace kolvik {
namespace {

constexpr int kPage = 601;

std::string Repeated(const std::string& part, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += part;
    return text;
}

struct LaidOut {
    TFormulaSheet Sheet;
    std::vector<TDrawRect> Lines;

    LaidOut(const std::string& text, int width) {
        static const TQtFontMetrics metrics;
        EXPECT_EQ(Sheet.Update(text, TFormulaStyle{}, metrics), TFormulaSheet::TUpdate::Changed);
        Lines = FormulaLines(text, Sheet.Layout(), Sheet.Picture().List, width);
    }
    const TDisplayList& List() const { return Sheet.Picture().List; }
    // Whether some drawn item has pixels on both sides of column boundary x.
    bool Cuts(int x) const {
        for (const TDrawItem& item : List().Items) {
            const TDrawRect area = ItemBounds(item);
            if (area.Width() > 0 && area.Height() > 0 && area.Left < x && x < area.Right)
                return true;
        }
        return false;
    }
    // The character of the text that begins at column x; -1 when none.
    int CharacterAt(int x) const {
        const TLayout& layout = Sheet.Layout();
        for (std::size_t i = 0; i + 1 < layout.size(); ++i)
            if (layout[i].Width > 0 && layout[i].Left == x)
                return static_cast<int>(i);
        return -1;
    }
};

// Bracket depth of the text before position i.
int DepthAt(const std::string& text, int i) {
    int depth = 0;
    for (int k = 0; k < i; ++k) {
        const char c = text[static_cast<std::size_t>(k)];
        depth += (c == '(' || c == '[' || c == '{') ? 1 : (c == ')' || c == ']' || c == '}') ? -1 : 0;
    }
    return depth;
}

TEST(FormulaLines, AFormulaThatFitsIsTheWholePicture) {
    for (const std::string text : {"{x/4}+2=7", "", "3(x+2)-5(2x-1)"}) {
        const LaidOut formula(text, kPage);
        const TDisplayList& list = formula.List();
        ASSERT_EQ(formula.Lines.size(), 1u) << text;
        EXPECT_EQ(formula.Lines[0], (TDrawRect{0, 0, list.Width, list.Height})) << text;
        // Exactly as wide as the page still fits.
        EXPECT_EQ(LaidOut(text, list.Width).Lines.size(), 1u) << text;
    }
}

// Whatever the formula, the lines follow one another over the whole picture,
// each within the width; where a line ends tells how good a place was found.
TEST(FormulaLines, LinesCoverThePictureAndEndWhereNothingDrawnIsCut) {
    enum class Ends { BeforeASignOutsideBrackets, BetweenCharacters, AtTheWidth, AtTheWidthOrACharacter };
    struct Case {
        const char* name;
        std::string text;
        int width;
        Ends ends;
    };
    const Case cases[] = {
        {"a long equation", Repeated("3(x+2)-5(2x-1)+{x/4}+", 2080) + "x=7", kPage, Ends::BeforeASignOutsideBrackets},
        {"relations and a sign after one", Repeated("2x-7<=-3+x^{2}-", 900) + "1", kPage, Ends::BeforeASignOutsideBrackets},
        {"one bracket wider than the page", "2(" + Repeated("x+1-", 600) + "x)", kPage, Ends::BetweenCharacters},
        {"digits alone", Repeated("1234567890", 700), kPage, Ends::BetweenCharacters},
        {"a fraction wider than the page", "{" + Repeated("1234567890", 300) + "/7}", kPage, Ends::AtTheWidth},
        {"a width narrower than a character", "x+y", 2, Ends::AtTheWidthOrACharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaidOut formula(c.text, c.width);
        const TDisplayList& list = formula.List();
        ASSERT_GT(list.Width, c.width);
        ASSERT_GT(formula.Lines.size(), 1u);
        EXPECT_EQ(formula.Lines.front().Left, 0);
        EXPECT_EQ(formula.Lines.back().Right, list.Width);
        for (std::size_t k = 0; k < formula.Lines.size(); ++k) {
            const TDrawRect& line = formula.Lines[k];
            SCOPED_TRACE(k);
            EXPECT_GT(line.Width(), 0);
            EXPECT_LE(line.Width(), c.width);
            EXPECT_GT(line.Height(), 0);
            EXPECT_TRUE(line.Top >= 0 && line.Bottom <= list.Height);
            if (k + 1 == formula.Lines.size())
                continue;
            const int end = line.Right;
            EXPECT_EQ(formula.Lines[k + 1].Left, end);
            const int character = formula.CharacterAt(end);
            switch (c.ends) {
                case Ends::BeforeASignOutsideBrackets:
                    ASSERT_GE(character, 0);
                    EXPECT_NE(std::string("+-=<").find(c.text[static_cast<std::size_t>(character)]),
                              std::string::npos);
                    EXPECT_EQ(DepthAt(c.text, character), 0);
                    EXPECT_EQ(std::string("<=-^").find(c.text[static_cast<std::size_t>(character) - 1]),
                              std::string::npos)
                        << "a relation, a sign's sign and an exponent stay whole";
                    EXPECT_FALSE(formula.Cuts(end));
                    EXPECT_GT(line.Width(), c.width / 2) << "a line is filled";
                    break;
                case Ends::BetweenCharacters:
                    EXPECT_GE(character, 0);
                    EXPECT_FALSE(formula.Cuts(end));
                    EXPECT_GT(line.Width(), c.width * 9 / 10) << "a line is filled";
                    break;
                case Ends::AtTheWidth:
                    EXPECT_EQ(line.Width(), c.width);
                    break;
                case Ends::AtTheWidthOrACharacter:
                    EXPECT_TRUE(line.Width() == c.width || (character >= 0 && !formula.Cuts(end)));
                    break;
            }
        }
    }
}

// A line is as tall as what is drawn in it: the lines after a tall fraction
// at the start are those of plain text.
TEST(FormulaLines, EachLineTakesTheRowsOfItsOwnDrawing) {
    const LaidOut formula("{{1/2}/{3/4}}" + Repeated("+x", 800), kPage);
    const int plainHeight = LaidOut("x+x", kPage).List().Height;
    ASSERT_GT(formula.Lines.size(), 2u);
    EXPECT_EQ(formula.Lines.front().Height(), formula.List().Height);
    for (std::size_t k = 1; k < formula.Lines.size(); ++k) {
        EXPECT_EQ(formula.Lines[k].Height(), plainHeight) << k;
        EXPECT_LT(formula.Lines[k].Height(), formula.List().Height) << k;
    }
}

}  // namespace
}  // namespace kolvik
