/*
 * Shows a grid of texts in which the leading rows and columns serve as captions. SetGrid rebuilds
 * everything: it sizes the table, limits the fixed area, creates one item per cell, sets the
 * widths and selects the first free cell. The limits it stores in fixedRows_ and fixedColumns_ are
 * read again by SelectCell and by the handler that reacts to a change of the current cell.
 */
#include "recordviews/CounterGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>

#include <algorithm>

#include "workspace/QtText.h"

namespace kolvik {

TCounterGrid::TCounterGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(20);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    // A fixed cell never becomes the selected one: a click on it keeps the
    // cell selected before.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int oldColumn) {
        // Row -1 means no current cell and is let through. Setting the old cell again raises this
        // signal a second time, but that cell is not fixed, so the handler stops there.
        const bool fixed = row >= 0 && (row < fixedRows_ || column < fixedColumns_);
        if (fixed && oldRow >= fixedRows_ && oldColumn >= fixedColumns_)
            setCurrentCell(oldRow, oldColumn);
    });
}

void TCounterGrid::SetGrid(const TTextGrid& grid, int fixedRows, int fixedColumns, const TCellColour& colour,
                           const TMinimumText& minimumText)
{
    clear();
    const int rows = static_cast<int>(grid.size());
    int columns = 0;
    for (const auto& row : grid)
        columns = std::max(columns, static_cast<int>(row.size()));
    setRowCount(rows);
    setColumnCount(columns);
    // At least one row stays free: 3 fixed rows in a grid of 2 become 1. An empty grid gives
    // min(3, -1) = -1, which is raised to 0.
    fixedRows_ = std::max(0, std::min(fixedRows, rows - 1));
    fixedColumns_ = std::max(0, std::min(fixedColumns, columns - 1));

    const QColor fixedColour = palette().color(QPalette::Button);
    const QFontMetrics metrics(font());
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    // Each width starts from the minimum text and can only grow below: a minimum text of 24 pixels
    // gives 34, and a cell text of 40 then raises the column to 50.
    for (int c = 0; c < columns; ++c)
        widths[static_cast<std::size_t>(c)] = minimumText ? metrics.horizontalAdvance(minimumText(c)) + 10 : 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const auto& row = grid[static_cast<std::size_t>(r)];
            // A row shorter than the widest one gets blank items, so that its cells still have
            // flags and a tint.
            const QString text = static_cast<std::size_t>(c) < row.size() ? ToQString(row[static_cast<std::size_t>(c)])
                                                                          : QString();
            auto* item = new QTableWidgetItem(text);
            const bool fixed = r < fixedRows_ || c < fixedColumns_;
            // Without the selectable flag a cell can still become the current one, which the
            // constructor's handler deals with.
            if (fixed)
                item->setFlags(Qt::ItemIsEnabled);
            else
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The colour rule comes before the grey of fixed cells, so a tinted total keeps its
            // tint.
            const std::optional<QColor> tint = colour ? colour(r, c) : std::nullopt;
            if (tint)
                item->setBackground(*tint);
            else if (fixed)
                item->setBackground(fixedColour);
            if (c >= 1)
                item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
            auto& width = widths[static_cast<std::size_t>(c)];
            width = std::max(width, metrics.horizontalAdvance(text) + 10);
        }
    }
    for (int c = 0; c < columns; ++c)
        setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    for (int r = 0; r < rows; ++r)
        setRowHeight(r, 20);
    // The first cell that is not fixed is selected, as a grid starts.
    if (fixedRows_ < rows && fixedColumns_ < columns)
        SelectCell(fixedRows_, fixedColumns_);
}

int TCounterGrid::SelectedRow() const
{
    return currentItem() != nullptr ? currentRow() : -1;
}

int TCounterGrid::SelectedColumn() const
{
    return currentItem() != nullptr ? currentColumn() : -1;
}

void TCounterGrid::SelectCell(int row, int column)
{
    if (row < fixedRows_ || column < fixedColumns_ || row >= rowCount() || column >= columnCount())
        return;
    setCurrentCell(row, column);
}

QString TCounterGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

QColor TCounterGrid::CellColour(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // An item without a background has the style NoBrush. Fixed cells without a tint were given
    // the button colour by SetGrid, so they report that colour.
    if (cell == nullptr || cell->background().style() == Qt::NoBrush)
        return {};
    return cell->background().color();
}

}  // namespace kolvik
