#pragma once

#include <QPainter>
#include <QRect>

#include <string>
#include <vector>

#include "editor/FormulaLayout.h"
#include "editor/FormulaStyle.h"
#include "editor/QtFontMetrics.h"

namespace kolvik {

// A formula laid out once per change of its text or style and painted in
// pieces: a window that shows a long formula paints only the area it
// exposes, and the items of that area are found without going through the
// whole picture.
class TFormulaSheet {
public:
    enum class TUpdate { Failed, Same, Changed };

    // Lays the text out unless it and the style are those of the last
    // layout. A layout that fails keeps the last one.
    TUpdate Update(const std::string& text, const TFormulaStyle& style, const TQtFontMetrics& metrics);
    void Clear();

    // The layout table; the end of the text's cell stands where a next
    // character would.
    const TLayout& Layout() const { return Layout_; }
    const TFormulaPicture& Picture() const { return Picture_; }
    // The picture's size as a rendered image has it (at least one pixel).
    int Width() const;
    int Height() const;

    // Paints the items that meet area (in pixels of the formula) with the
    // formula's corner at origin; clips nothing and fills nothing.
    void Paint(QPainter& painter, const QRect& area, QPoint origin, const TQtFontMetrics& metrics) const;

private:
    void BuildColumns();

    std::string Text;
    TFormulaStyle Style;
    bool Valid = false;
    TLayout Layout_;
    TFormulaPicture Picture_;
    // The items by columns of kColumn pixels, each in drawing order; items
    // wider than many columns are kept in Wide.
    std::vector<std::vector<int>> Columns;
    std::vector<int> Wide;
};

}  // namespace kolvik
