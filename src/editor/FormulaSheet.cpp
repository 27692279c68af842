/*
 * Keeps one laid-out formula and repaints pieces of it. Update draws the text into a picture and a
 * cell table, then BuildColumns sorts the picture's items into vertical strips. Paint gathers the
 * strips an exposed area touches and hands their item indices to the painter. Until an Update has
 * succeeded Columns is empty and Paint draws nothing.
 */
#include "editor/FormulaSheet.h"

#include <algorithm>

#include "editor/QtFormulaPainter.h"

namespace kolvik {

namespace {

constexpr int kColumn = 256;
constexpr int kWideColumns = 64;

}  // namespace

TFormulaSheet::TUpdate TFormulaSheet::Update(const std::string& text, const TFormulaStyle& style,
                                             const TQtFontMetrics& metrics)
{
    if (Valid && text == Text && style == Style) {
        return TUpdate::Same;
    }
    // Built in locals: the members are assigned only after the last failure return, so text,
    // picture and columns keep matching each other.
    TLayout layout;
    TFormulaPicture picture;
    try {
        TFormulaLayout formula(style, metrics);
        picture = formula.Draw(text, layout);
    } catch (...) {
        return TUpdate::Failed;
    }
    if (layout.size() != text.size() + 1) {
        return TUpdate::Failed;
    }
    // The end of the text stands where the next character would.
    if (layout.size() > 1) {
        TLayoutCell& end = layout.back();
        const TLayoutCell& last = layout[layout.size() - 2];
        end.Left = last.Right;
        end.Axis = last.AxisAfter;
        end.Top = last.TopAfter;
    }
    Text = text;
    Style = style;
    Layout_ = std::move(layout);
    Picture_ = std::move(picture);
    Valid = true;
    // Columns and Wide hold indices into Picture_.List.Items, so they must be rebuilt whenever the
    // picture is replaced.
    BuildColumns();
    return TUpdate::Changed;
}

void TFormulaSheet::Clear()
{
    *this = TFormulaSheet();
}

int TFormulaSheet::Width() const
{
    return std::max(Picture_.List.Width, 1);
}

int TFormulaSheet::Height() const
{
    return std::max(Picture_.List.Height, 1);
}

void TFormulaSheet::BuildColumns()
{
    Columns.assign(static_cast<size_t>(Width() / kColumn + 1), {});
    Wide.clear();
    const int last = static_cast<int>(Columns.size()) - 1;
    const std::vector<TDrawItem>& items = Picture_.List.Items;
    for (size_t i = 0; i < items.size(); ++i) {
        const TDrawRect bounds = ItemBounds(items[i]);
        const int left = bounds.Left;
        const int right = bounds.Right;
        const int first = std::clamp(left / kColumn, 0, last);
        // Right is exclusive: an item ending at 256 stays in column 0, one ending at 257 reaches
        // column 1. The clamp keeps items beyond the picture's edge in an outer column.
        const int end = std::clamp((right - 1) / kColumn, 0, last);
        // Such an item is listed once in Wide, which every Paint includes, instead of in more than
        // 65 columns.
        if (end - first > kWideColumns) {
            Wide.push_back(static_cast<int>(i));
            continue;
        }
        for (int c = first; c <= end; ++c) {
            Columns[static_cast<size_t>(c)].push_back(static_cast<int>(i));
        }
    }
}

void TFormulaSheet::Paint(QPainter& painter, const QRect& area, QPoint origin, const TQtFontMetrics& metrics) const
{
    if (Columns.empty() || area.isEmpty()) {
        return;
    }
    const int last = static_cast<int>(Columns.size()) - 1;
    const int first = std::clamp(area.left() / kColumn, 0, last);
    const int end = std::clamp(area.right() / kColumn, 0, last);
    std::vector<int> shown(Wide);
    for (int c = first; c <= end; ++c) {
        const std::vector<int>& column = Columns[static_cast<size_t>(c)];
        shown.insert(shown.end(), column.begin(), column.end());
    }
    // An item crossing several columns was collected once for each. Sorting the indices restores
    // drawing order, which decides what covers what, and brings duplicates together as std::unique
    // needs.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    TQtFormulaPainter(metrics).Paint(painter, Picture_.List, shown, origin);
}

}  // namespace kolvik
