// Renders a gallery of formulas, covering every construct, input boxes in each
// edit mode and the fraction marks, to PNG files in the build folder, and
// checks that every drawn character's cell lies inside its picture.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPaintEvent>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "FormulaGallery.h"
#include "common/QtTestMain.h"
#include "editor/FormulaLayout.h"
#include "editor/QtFormulaPainter.h"

namespace {

using namespace kolvik;

// Lays out formulas under the real Qt font metrics and turns them into pixels in two ways. The
// first slot takes each gallery entry through TFormulaLayout to a display list and a table of
// cells, renders the list to an image, saves it, and checks the cells against the picture's size.
// Its images, plain and with the cells outlined, are collected in entry order and joined into two
// sheets. The second slot paints one formula through a widget and compares the pixels with a
// direct render; it saves into the folder that the first slot creates.
QString FileName(size_t index)
{
    // Pads to two digits so that files sort by entry: index 7 gives formula-07.png, while 100
    // keeps its three digits.
    return QStringLiteral("formula-%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

// A widget that replays a formula picture in its paint event, 4 pixels in
// from its corner.
class TFormulaWidget : public QWidget {
public:
    TFormulaWidget(const TQtFormulaPainter& painter, const TDisplayList& list)
        : Painter(painter), List(list)
    {
        // The 8 extra pixels are the 4-pixel offset used in paintEvent, once on each side.
        setFixedSize(list.Width + 8, list.Height + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        Painter.Paint(painter, List, QPoint(4, 4));
    }

private:
    // Both are references, so the painter and the display list must outlive the widget.
    const TQtFormulaPainter& Painter;
    const TDisplayList& List;
};

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared; SaveSheet stands under
// plain private and is therefore not run as one.
class FormulaGalleryQtTest : public QObject {
    Q_OBJECT

private slots:
    void rendersGallery()
    {
        const QString folder = QStringLiteral(KOLVIK_TEST_OUTPUT "/gallery");
        // mkpath also succeeds when the folder is already there, so repeated runs overwrite the
        // earlier pictures.
        QVERIFY(QDir().mkpath(folder));
        const TQtFontMetrics metrics;
        const TQtFormulaPainter painter(metrics);
        const std::vector<TGalleryEntry> entries = Gallery();

        std::vector<QImage> pictures;
        std::vector<QImage> withCells;
        for (size_t i = 0; i < entries.size(); ++i) {
            const TGalleryEntry& entry = entries[i];
            // Style and layout are made anew for each entry, so no mode, box code or cell carries
            // over from the one before.
            TFormulaStyle style;
            style.EditMode = entry.EditMode;
            style.BoxCodes = entry.Codes;
            style.QuestionOverSign = entry.QuestionOverSign;
            TLayout layout;
            TFormulaLayout formula(style, metrics);
            const TFormulaPicture picture = formula.Draw(entry.Text, layout);
            const QImage image = painter.Render(picture.List);
            QVERIFY(!image.isNull());
            QVERIFY(image.save(folder + "/" + FileName(i)));
            // Four times as large, pixel for pixel, for looking at details.
            QVERIFY(image.scaled(image.size() * 4).save(folder + "/x4-" + FileName(i)));
            // One cell for each byte of the text and one more for its end. The loop below indexes
            // by byte and relies on this.
            QCOMPARE(layout.size(), entry.Text.size() + 1);

            QImage cells = image.copy();
            QPainter cellPainter(&cells);
            cellPainter.setPen(QColor(255, 0, 0, 110));
            for (size_t c = 0; c < entry.Text.size(); ++c) {
                const TLayoutCell& cell = layout[c];
                const QString where = QString::fromStdString(entry.Text) + " @" + QString::number(c);
                QVERIFY2(cell.Left >= 0 && cell.Left <= picture.List.Width, qPrintable(where));
                // Top plus axis is checked for zero-width marks too, because their height may
                // reach below the picture. With the fake metrics of the layout tests, the closing
                // brace of {6_3} has top 13 and height 32 in a picture 32 high, yet 13 + 9 = 22
                // lies inside.
                QVERIFY2(cell.Top >= 0 && cell.Top + cell.Axis <= picture.List.Height, qPrintable(where));
                // The zero-width marks of an exponent or a reduced value keep
                // the height of the whole construct below their own top.
                if (cell.Width > 0) {
                    QVERIFY2(cell.Top + cell.Height <= picture.List.Height, qPrintable(where));
                    QVERIFY2(cell.Left + cell.Width <= picture.List.Width, qPrintable(where));
                    // A one-pixel outline covers one pixel more than the size given, hence the -
                    // 1: a cell 9 wide at 0 marks columns 0 to 8.
                    cellPainter.drawRect(cell.Left, cell.Top, cell.Width - 1, cell.Height - 1);
                }
            }
            cellPainter.end();
            // Both lists grow by one image per entry, which keeps index i valid for entries and
            // pictures alike in SaveSheet.
            pictures.push_back(image);
            withCells.push_back(cells);
        }
        QVERIFY(SaveSheet(folder + "/gallery.png", entries, pictures));
        QVERIFY(SaveSheet(folder + "/gallery-cells.png", entries, withCells));
    }

    // The same picture on a widget as in an image.
    void paintsOnAWidget()
    {
        const TQtFontMetrics metrics;
        const TQtFormulaPainter painter(metrics);
        TFormulaStyle style;
        style.EditMode = 1;
        style.BoxCodes = {1, 17};
        TLayout layout;
        TFormulaLayout formula(style, metrics);
        const TFormulaPicture picture =
            formula.Draw("({1/2})^{2}+?3?x=??&x^{2}<=4|:2", layout);
        // Both images are brought to one format, since QImage compares unequal when the formats
        // differ.
        const QImage image = painter.Render(picture.List).convertToFormat(QImage::Format_RGB32);

        TFormulaWidget widget(painter, picture.List);
        // grab runs the paint event without the widget being shown.
        const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shot.save(QStringLiteral(KOLVIK_TEST_OUTPUT "/gallery/widget.png")));
        QCOMPARE(shot.size(), image.size() + QSize(8, 8));
        // Cuts off the 4-pixel margin, leaving the area the formula itself was painted on.
        QCOMPARE(shot.copy(4, 4, image.width(), image.height()), image);
    }

private:
    // Works in two passes over the pictures: the first adds up the column heights to size the
    // sheet, the second draws. It needs an entry for each picture at the same index.
    static bool SaveSheet(const QString& file, const std::vector<TGalleryEntry>& entries,
                          const std::vector<QImage>& pictures)
    {
        constexpr int kLabelWidth = 260;
        constexpr int kColumnWidth = 520;
        // Rounds up, so an odd picture goes to the left column: 5 pictures split into 3 and 2.
        const size_t half = (pictures.size() + 1) / 2;
        int columnHeight[2] = {0, 0};
        for (size_t i = 0; i < pictures.size(); ++i) {
            columnHeight[i < half ? 0 : 1] += pictures[i].height() + 12;
        }
        QImage sheet(2 * kColumnWidth, std::max(columnHeight[0], columnHeight[1]) + 8,
                     QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        QFont label(QStringLiteral("Liberation Mono"));
        label.setPixelSize(11);
        painter.setFont(label);
        int y[2] = {4, 4};
        for (size_t i = 0; i < pictures.size(); ++i) {
            const int column = i < half ? 0 : 1;
            const int x = column * kColumnWidth;
            const TGalleryEntry& entry = entries[i];
            // The formula text is put in last, so a percent sign with a digit inside it can't be
            // taken for a placeholder by a later arg call.
            QString text = QStringLiteral("%1 m%2 %3").arg(i).arg(entry.EditMode).arg(QString::fromStdString(entry.Text));
            if (entry.QuestionOverSign) {
                text += QStringLiteral(" [?]");
            }
            painter.setPen(Qt::darkGray);
            painter.drawText(QRect(x + 4, y[column], kLabelWidth - 8, pictures[i].height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            // One pixel larger than the picture on each side, so that its extent shows on the
            // white sheet.
            painter.fillRect(QRect(x + kLabelWidth - 1, y[column] - 1, pictures[i].width() + 2,
                                   pictures[i].height() + 2),
                             QColor(200, 200, 255));
            painter.drawImage(x + kLabelWidth, y[column], pictures[i]);
            y[column] += pictures[i].height() + 12;
        }
        painter.end();
        return sheet.save(file);
    }
};

KOLVIK_QTEST_MAIN(FormulaGalleryQtTest)

#include "FormulaGalleryQtTest.moc"
