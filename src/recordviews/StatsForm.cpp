/*
 * Shows a modal window with one coloured grid of statistics, a column for each task. Each showing
 * sets the texts in the current language and then computes the grid anew from the records. The
 * cell colours come partly from the finished cell texts and partly from the records themselves.
 * The error and help lists are held by reference and the tasks by span, so all three must outlive
 * the window.
 */
#include "recordviews/StatsForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

const QColor kCyan(224, 255, 255);
const QColor kGreen(204, 255, 204);
const QColor kPink(255, 204, 255);

}  // namespace

TFormStats::TFormStats(const TUserErrorList& errors, const TUserHelpList& helps, std::span<const TSolutionTask> tasks,
                       std::string solverName, QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      errors_(errors),
      helps_(helps),
      tasks_(tasks),
      solverName_(std::move(solverName))
{
    setObjectName("FormStats");
    setModal(true);
    setMinimumSize(800, 560);
    resize(800, 560);
    StringGridStats = new TCounterGrid(this);
    StringGridStats->setObjectName("StringGridStats");
    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName("ButtonOk");
    ButtonOk->setDefault(true);
    ButtonOk->setMinimumSize(105, 25);
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(1); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOk);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGridStats, 1);
    layout->addLayout(buttons);
}

void TFormStats::RakendaKeel()
{
    setWindowTitle(ToQString(CaptionWithSolver(TableText(MSG, 366), solverName_)));
    StringGridStats->setToolTip(ToQString(TableText(MSG, 367)));
    ButtonOk->setText(ToQString(TableText(MSG, 368)));
    ButtonOk->setToolTip(ToQString(TableText(MSG, 369)));
}

// Gives no colour to row 0 and column 0, cyan to column 1, and green or pink to the task cells.
std::optional<QColor> TFormStats::CellColour(const TTextGrid& grid, int row, int column) const
{
    if (row < 1 || column < 1)
        return std::nullopt;
    if (column == 1)
        return kCyan;
    // Tasks start at column 2, so column 2 is task 0 and column 5 is task 3. A column past the
    // last task stays uncoloured.
    const std::size_t k = static_cast<std::size_t>(column - 2);
    if (k >= tasks_.size())
        return std::nullopt;
    const std::string& text = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    bool good = false;
    // The row numbers must match the row order that StatsGrid produces. The tests compare the
    // displayed text, so a change of format there, such as another form of "0:00", changes the
    // colours.
    switch (row) {
    case 1: good = tasks_[k].Solved; break;
    case 2:
    case 3:
    case 4: good = text == "0"; break;
    case 5: good = !IsYlsLahendaLopuni(helps_, static_cast<int32_t>(k)); break;
    // Inverted: a task that the program solved to the end counts as pink.
    case 6: good = text != "0"; break;
    case 11: good = text != "0:00"; break;
    default: good = !text.empty(); break;
    }
    return good ? kGreen : kPink;
}

void TFormStats::FillGrid()
{
    const TTextGrid grid = StatsGrid(tasks_, errors_, helps_);
    // The colour callback refers to the local grid, so it is valid only until FillGrid returns.
    StringGridStats->SetGrid(
        grid, 1, 2, [this, &grid](int row, int column) { return CellColour(grid, row, column); },
        [](int) { return QStringLiteral("WWW"); });
}

void TFormStats::FormShow()
{
    RakendaKeel();
    FillGrid();
}

}  // namespace kolvik
