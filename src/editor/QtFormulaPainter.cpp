/*
 * Draws a display list with a QPainter, item by item in list order, shifted by an origin. A state
 * record passed from item to item remembers the font and pen already set and whether the painter
 * was clipping at the start, so text items set only what changed. Nested pictures are rendered to
 * an image of their own by the same code and then copied in.
 */
#include "editor/QtFormulaPainter.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace kolvik {

QColor QtColorOf(TColor color)
{
    // Red is in the lowest byte and blue in the third: 0x0000FF is pure red. Higher bits are
    // ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

QRect QtRectOf(const TDrawRect& rect, QPoint origin)
{
    return QRect(rect.Left + origin.x(), rect.Top + origin.y(), rect.Width(), rect.Height());
}

// A line from (x1, y1) to (x2, y2) without its end point, as a pixel grid
// draws it.
void DrawLineWithoutEnd(QPainter& painter, QPoint from, QPoint to)
{
    // Without this return, steps would be 0 and the divisions below would fail.
    if (from == to) {
        return;
    }
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // From (0,0) to (4,2) there are 4 steps, so the last point is (3, 2 * 3 / 4) = (3, 1). Qt
    // draws both end points, which is why the line is shortened beforehand.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The last pixel before the end along the major direction.
    const QPoint last(from.x() + dx * (steps - 1) / steps, from.y() + dy * (steps - 1) / steps);
    painter.drawLine(from, last);
}

}  // namespace

// The metrics are referred to, not copied, so they must outlive the painter.
TQtFormulaPainter::TQtFormulaPainter(const TQtFontMetrics& metrics) : Metrics(metrics) {}

void TQtFormulaPainter::Paint(QPainter& painter, const TDisplayList& list, QPoint origin) const
{
    TPainterState state;
    // This must be read before the first item, since text items set a clip of their own. Pen, font
    // and brush are not put back at the end; a caller that needs them saves the painter first.
    state.OuterClip = painter.hasClipping();
    for (const TDrawItem& item : list.Items) {
        PaintItem(painter, item, origin, state);
    }
    if (!state.OuterClip) {
        painter.setClipping(false);
    }
}

void TQtFormulaPainter::Paint(QPainter& painter, const TDisplayList& list, const std::vector<int>& items,
                              QPoint origin) const
{
    TPainterState state;
    state.OuterClip = painter.hasClipping();
    for (const int i : items) {
        // Indices outside the list are skipped. The rest are painted in the order given, so a
        // later index covers an earlier one.
        if (i >= 0 && static_cast<size_t>(i) < list.Items.size()) {
            PaintItem(painter, list.Items[static_cast<size_t>(i)], origin, state);
        }
    }
    if (!state.OuterClip) {
        painter.setClipping(false);
    }
}

void TQtFormulaPainter::PaintItem(QPainter& painter, const TDrawItem& item, QPoint origin,
                                  TPainterState& state) const
{
    switch (item.Kind) {
    case TDrawKind::Fill:
        // Removes the clip the last text item left behind, which would otherwise cut this fill.
        if (!state.OuterClip) {
            painter.setClipping(false);
        }
        painter.fillRect(QtRectOf(item.Rect, origin), QtColorOf(item.Color));
        break;
    case TDrawKind::Text: {
        const QRect clip = QtRectOf(item.Rect, origin);
        if (clip.isEmpty()) {
            break;
        }
        // Within a painter that clips already, the text's clip is added to
        // it and taken off again; else it replaces the last text's clip.
        if (state.OuterClip) {
            painter.save();
            painter.setClipRect(clip, Qt::IntersectClip);
            state = TPainterState{nullptr, 0, false, true};
        } else {
            painter.setClipRect(clip);
        }
        if (item.Opaque) {
            painter.fillRect(clip, QtColorOf(item.Back));
        }
        if (state.Font == nullptr || !(*state.Font == item.Font)) {
            painter.setFont(Metrics.Font(item.Font));
            // The record points into the display list, so the list must not change while it is
            // painted.
            state.Font = &item.Font;
        }
        if (!state.PenSet || state.Pen != item.Color) {
            painter.setPen(QtColorOf(item.Color));
            state.Pen = item.Color;
            state.PenSet = true;
        }
        // Qt places text by its baseline, while Y is the top of the line: a Y of 10 with an ascent
        // of 15 puts the baseline at 25, plus the origin.
        painter.drawText(QPoint(item.X + origin.x(), item.Y + origin.y() + Metrics.Ascent(item.Font)),
                         QString::fromUtf8(item.Text.data(), static_cast<qsizetype>(item.Text.size())));
        if (state.OuterClip) {
            painter.restore();
            // restore() brought back the font and pen from before this item, so the record forgets
            // them and the next text sets both again.
            state = TPainterState{nullptr, 0, false, true};
        }
        break;
    }
    case TDrawKind::Line:
        if (!state.OuterClip) {
            painter.setClipping(false);
        }
        painter.setPen(QPen(QtColorOf(item.Color), 0));
        // The pen was changed without noting its colour, so the next text item has to set its own.
        state.PenSet = false;
        DrawLineWithoutEnd(painter, QPoint(item.X + origin.x(), item.Y + origin.y()),
                           QPoint(item.X2 + origin.x(), item.Y2 + origin.y()));
        break;
    case TDrawKind::Rectangle: {
        const QRect rect = QtRectOf(item.Rect, origin);
        if (rect.isEmpty()) {
            break;
        }
        if (!state.OuterClip) {
            painter.setClipping(false);
        }
        painter.fillRect(rect, QtColorOf(item.Back));
        painter.setPen(QPen(QtColorOf(item.Color), 0));
        state.PenSet = false;
        // Without this, drawRect would fill the inside again with whatever brush the painter
        // holds.
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For a
        // width of 10 from 0, the reduced rectangle draws its sides at columns 0 and 9.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    }
    case TDrawKind::Picture: {
        if (!item.Picture || item.Source.Width() <= 0 || item.Source.Height() <= 0 ||
            item.Rect.Width() <= 0 || item.Rect.Height() <= 0) {
            break;
        }
        const QImage image = Render(*item.Picture);
        const QRect source(item.Source.Left, item.Source.Top, item.Source.Width(), item.Source.Height());
        if (!state.OuterClip) {
            painter.setClipping(false);
        }
        painter.save();
        if (item.AndCopy) {
            // Combines the colour bits of picture and target with AND: white parts of the picture
            // leave the target as it is, black parts turn it black.
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QtRectOf(item.Rect, origin), image, source);
        painter.restore();
        break;
    }
    }
}

QImage TQtFormulaPainter::Render(const TDisplayList& list) const
{
    // A QImage without width or height is null and cannot be painted on, so an empty list still
    // gives one pixel of background.
    QImage image(std::max(list.Width, 1), std::max(list.Height, 1), QImage::Format_RGB32);
    image.fill(QtColorOf(list.Background));
    QPainter painter(&image);
    Paint(painter, list);
    painter.end();
    return image;
}

}  // namespace kolvik
