/*
 * Supplies the help counter window with its cells, tints, minimum texts and record list, all drawn
 * from one help list held by reference, which must outlive the window.
 */
#include "recordviews/HelpCountersForm.h"

#include "recordviews/HelpListForm.h"
#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

TFormAbid::TFormAbid(const TUserHelpList& helps, std::span<const TSolutionTask> tasks, std::string solverName,
                     QWidget* parent)
    : TCounterForm(tasks, std::move(solverName), {340, 341, 342, 343, 344, 345}, "StringGridAbid",
                   "BitBtnNaitaAbid", parent),
      helps_(helps)
{
    setObjectName("FormAbid");
}

TTextGrid TFormAbid::Cells() const
{
    return HelpCounterGrid(tasks_, helps_);
}

std::optional<QColor> TFormAbid::CellColour(int row, int column) const
{
    // Cell (0, 1) meets neither test, so SetGrid paints it like any untinted fixed cell; the tint
    // of column 1 starts at row 1.
    if ((row == 1 && column >= 1) || (column == 1 && row >= 1))
        return QColor(224, 255, 255);
    return std::nullopt;
}

QString TFormAbid::MinimumText(int column) const
{
    if (column == 0)
        return {};
    return column == 1 ? ToQString(TableText(MSG, 346)) : QStringLiteral("WW");
}

std::unique_ptr<TRecordListForm> TFormAbid::NewList() const
{
    // The list gets this window as its parent, and the cast is needed because the method is const.
    return std::make_unique<TAbidViewForm>(helps_, tasks_, solverName_, const_cast<TFormAbid*>(this));
}

}  // namespace kolvik
