#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <vector>

#include "editor/DisplayList.h"
#include "editor/QtFontMetrics.h"

namespace kolvik {

// QColor of a 0x00BBGGRR colour.
QColor QtColorOf(TColor color);

// Replays formula pictures with a QPainter.
class TQtFormulaPainter {
public:
    explicit TQtFormulaPainter(const TQtFontMetrics& metrics);

    // Draws the items of list with its top-left corner at origin; the area is
    // not filled first.
    void Paint(QPainter& painter, const TDisplayList& list, QPoint origin = {}) const;
    // The same for the items of list with the given indexes, in that order.
    void Paint(QPainter& painter, const TDisplayList& list, const std::vector<int>& items, QPoint origin) const;
    // A new image of the list's size filled with its background, the list drawn
    // on it.
    QImage Render(const TDisplayList& list) const;

private:
    // What the painter was last set to, so that a run of texts in one font
    // and colour sets them once.
    struct TPainterState {
        const TFontSpec* Font = nullptr;
        TColor Pen = 0;
        bool PenSet = false;
        bool OuterClip = false;
    };
    void PaintItem(QPainter& painter, const TDrawItem& item, QPoint origin, TPainterState& state) const;

    const TQtFontMetrics& Metrics;
};

}  // namespace kolvik
