#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <stdexcept>
#include <string>

#include "FormulaGallery.h"
#include "editor/FormulaSheet.h"
#include "editor/QtFormulaPainter.h"

namespace kolvik {
namespace {

TFormulaStyle StyleOf(const TGalleryEntry& entry)
{
    TFormulaStyle style;
    style.EditMode = entry.EditMode;
    style.BoxCodes = entry.Codes;
    style.QuestionOverSign = entry.QuestionOverSign;
    return style;
}

// The sheet's picture painted tile by tile, each tile clipped to itself, as
// a window paints the areas it exposes.
QImage PaintInTiles(const TFormulaSheet& sheet, const TQtFontMetrics& metrics, int tileWidth, int tileHeight)
{
    QImage image(sheet.Width(), sheet.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int top = 0; top < sheet.Height(); top += tileHeight) {
        for (int left = 0; left < sheet.Width(); left += tileWidth) {
            const QRect tile(left, top, tileWidth, tileHeight);
            painter.save();
            painter.setClipRect(tile);
            sheet.Paint(painter, tile, QPoint(), metrics);
            painter.restore();
        }
    }
    return image;
}

// A long formula of every construct, some thousand pixels wide, so that
// its items fall into many of the sheet's columns.
std::string LongFormula()
{
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += i == 0 ? "" : "+";
        text += "3(x-" + std::to_string(i) + ")^{2}-{" + std::to_string(i + 1) + "/7}+[2{6#3}-?" +
                std::to_string(i) + "?]";
    }
    return text + "=x^{{1/2}}";
}

TEST(FormulaSheet, PaintedInTilesGivesThePixelsOfTheWholePicture)
{
    const TQtFontMetrics metrics;
    const TQtFormulaPainter painter(metrics);
    std::vector<TGalleryEntry> entries = Gallery();
    entries.push_back(Entry(LongFormula(), 1, TConstraintCodes(60, 17)));
    for (const TGalleryEntry& entry : entries) {
        TFormulaSheet sheet;
        ASSERT_EQ(sheet.Update(entry.Text, StyleOf(entry), metrics), TFormulaSheet::TUpdate::Changed) << entry.Text;
        const QImage whole = painter.Render(sheet.Picture().List).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(whole.size(), QSize(sheet.Width(), sheet.Height())) << entry.Text;
        // Tiles narrower than a character, tiles of the sheet's column
        // width, and tiles across the columns' edges.
        for (const QSize tile : {QSize(7, 5), QSize(256, 1000), QSize(300, 13)}) {
            EXPECT_EQ(PaintInTiles(sheet, metrics, tile.width(), tile.height()), whole)
                << entry.Text << " in tiles of " << tile.width() << "x" << tile.height();
        }
    }
}

// Metrics that fail while a switch is on.
class TFailingMetrics : public TQtFontMetrics {
public:
    int TextWidth(const TFontSpec& font, std::string_view text) const override
    {
        if (Fail) {
            throw std::runtime_error("no font");
        }
        return TQtFontMetrics::TextWidth(font, text);
    }
    bool Fail = false;
};

TEST(FormulaSheet, AnUpdateSaysWhetherThePictureChanged)
{
    TFailingMetrics metrics;
    TFormulaSheet sheet;
    TFormulaStyle style;
    using U = TFormulaSheet::TUpdate;
    EXPECT_EQ(sheet.Update("x^{2}+1", style, metrics), U::Changed);
    const TLayout layout = sheet.Layout();
    const int width = sheet.Width();
    EXPECT_EQ(sheet.Update("x^{2}+1", style, metrics), U::Same);

    // The end of the text stands where a next character would.
    ASSERT_EQ(layout.size(), 8u);
    EXPECT_EQ(layout.back().Left, layout[6].Right);
    EXPECT_EQ(layout.back().Top, layout[6].TopAfter);
    EXPECT_EQ(layout.back().Axis, layout[6].AxisAfter);

    // A failed layout keeps the last picture and table.
    metrics.Fail = true;
    EXPECT_EQ(sheet.Update("x^{2}+12", style, metrics), U::Failed);
    EXPECT_EQ(sheet.Layout().size(), layout.size());
    EXPECT_EQ(sheet.Width(), width);
    metrics.Fail = false;
    EXPECT_EQ(sheet.Update("x^{2}+1", style, metrics), U::Same);
    EXPECT_EQ(sheet.Update("x^{2}+12", style, metrics), U::Changed);
    EXPECT_GT(sheet.Width(), width);

    // Every field of the style counts.
    TFormulaStyle other = style;
    other.BoxColors[3] ^= 1;
    EXPECT_EQ(sheet.Update("x^{2}+12", other, metrics), U::Changed);
    other.QuestMarkOverColor ^= 1;
    EXPECT_EQ(sheet.Update("x^{2}+12", other, metrics), U::Changed);
    EXPECT_EQ(sheet.Update("x^{2}+12", other, metrics), U::Same);

    sheet.Clear();
    EXPECT_EQ(sheet.Update("x^{2}+12", other, metrics), U::Changed);
}

}  // namespace
}  // namespace kolvik
