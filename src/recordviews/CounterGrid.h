#pragma once

#include <QColor>
#include <QTableWidget>

#include <functional>
#include <optional>

#include "files/RecordCounts.h"

namespace kolvik {

// The grid of the counter and statistics windows: the cell texts of a
// TTextGrid, the first rows and columns fixed (grey, not selectable), the
// cells tinted by a colour rule, every column at least its minimum width and
// as wide as its widest text plus 10 pixels, rows 20 pixels high.
class TCounterGrid : public QTableWidget {
    Q_OBJECT

public:
    // The tint of a cell (row, column); nothing keeps the grid's own look.
    using TCellColour = std::function<std::optional<QColor>(int row, int column)>;
    // The minimum text of a column, whose width plus 10 the column keeps.
    using TMinimumText = std::function<QString(int column)>;

    explicit TCounterGrid(QWidget* parent = nullptr);

    // Fixed rows and columns are limited to one less than the grid has.
    void SetGrid(const TTextGrid& grid, int fixedRows, int fixedColumns, const TCellColour& colour,
                 const TMinimumText& minimumText);
    int FixedRows() const { return fixedRows_; }
    int FixedColumns() const { return fixedColumns_; }
    // The selected cell (column, row as in the grid); (-1, -1) when none.
    int SelectedRow() const;
    int SelectedColumn() const;
    void SelectCell(int row, int column);
    QString CellText(int row, int column) const;
    // The tint drawn in a cell (invalid when the cell keeps the grid's look).
    QColor CellColour(int row, int column) const;

private:
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
};

}  // namespace kolvik
