/*
 * Lays out a modal window with a table of counts above two buttons, and opens a list of the
 * records behind the selected cell. Derived classes supply the cells, tints, column texts and the
 * list; the order in which they are used is set here. FormShow sets the texts and then fills the
 * grid, while OpenList builds a list through MakeList and runs it. The tasks are held as a span,
 * so the caller's array must outlive the window.
 */
#include "recordviews/CounterForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

// The hooks that supply the cells are pure virtual here, so the grid stays empty during
// construction and is filled in FormShow, once the derived object exists.
TCounterForm::TCounterForm(std::span<const TSolutionTask> tasks, std::string solverName, const TTexts& texts,
                           const char* gridName, const char* showName, QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tasks_(tasks),
      solverName_(std::move(solverName)),
      texts_(texts)
{
    setModal(true);
    setMinimumSize(800, 560);
    resize(800, 560);

    Grid = new TCounterGrid(this);
    Grid->setObjectName(QString::fromLatin1(gridName));
    ShowButton = new QPushButton(this);
    ShowButton->setObjectName(QString::fromLatin1(showName));
    ShowButton->setDefault(true);
    ShowButton->setMinimumSize(140, 25);
    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName("ButtonOk");
    ButtonOk->setMinimumSize(105, 25);

    // The two buttons side by side, 8 pixels apart, centred as a pair.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(ShowButton);
    buttons->addWidget(ButtonOk);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);

    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(ShowButton, &QPushButton::clicked, this, &TCounterForm::OpenList);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OpenList(); });
}

void TCounterForm::RakendaKeel()
{
    auto hint = [](QWidget* widget, int index) { widget->setToolTip(ToQString(TableText(MSG, index))); };
    setWindowTitle(ToQString(CaptionWithSolver(TableText(MSG, texts_.Caption), solverName_)));
    hint(Grid, texts_.GridHint);
    ButtonOk->setText(ToQString(TableText(MSG, texts_.Ok)));
    hint(ButtonOk, texts_.OkHint);
    ShowButton->setText(ToQString(TableText(MSG, texts_.Show)));
    hint(ShowButton, texts_.ShowHint);
}

void TCounterForm::FillGrid()
{
    // The lambdas capture this, which is enough because SetGrid calls them only while it runs and
    // keeps no copy.
    Grid->SetGrid(
        Cells(), FixedRows(), 2, [this](int row, int column) { return CellColour(row, column); },
        [this](int column) { return MinimumText(column); });
}

void TCounterForm::FormShow()
{
    RakendaKeel();
    FillGrid();
}

std::unique_ptr<TRecordListForm> TCounterForm::MakeList()
{
    std::unique_ptr<TRecordListForm> list = NewList();
    const int row = Grid->SelectedRow();
    const int column = Grid->SelectedColumn();
    // A selection of -1, row 0 or column 0 leaves the filter as NewList made it. So does a window
    // that is not on screen, even if its grid has a selected cell.
    if (isVisible() && row >= 1 && column >= 1)
        list->Filter = TGridCell{row, column};
    return list;
}

void TCounterForm::OpenList()
{
    std::unique_ptr<TRecordListForm> list = MakeList();
    // exec returns when the list is closed, and the unique_ptr then deletes it.
    list->exec();
}

}  // namespace kolvik
