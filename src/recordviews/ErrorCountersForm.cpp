/*
 * Supplies the error counter window with its cells, tints, minimum texts and record list, all
 * drawn from one error list. The errors and the tasks are only referred to, so both must outlive
 * the window.
 */
#include "recordviews/ErrorCountersForm.h"

#include "files/ErrorCategories.h"
#include "recordviews/ErrorListForm.h"
#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

TFormVead::TFormVead(const TUserErrorList& errors, std::span<const TSolutionTask> tasks, std::string solverName,
                     QWidget* parent)
    : TCounterForm(tasks, std::move(solverName), {329, 309, 307, 308, 313, 314}, "StringGridVead",
                   "BitBtnNaitaVead", parent),
      errors_(errors)
{
    setObjectName("FormVead");
}

TTextGrid TFormVead::Cells() const
{
    return ErrorCounterGrid(tasks_, errors_);
}

std::optional<QColor> TFormVead::CellColour(int row, int column) const
{
    // Row 2 is tested first because cell (2, 1) also meets the next test, which would give it the
    // colour of the totals.
    if (row == 2 && column >= 1)
        return QColor(255, 255, 85);
    if ((row == 1 && column >= 1) || (column == 1 && row >= 1))
        return QColor(224, 255, 255);
    // Row 3 + c stands for category c, so row 5 asks about category 2.
    if (column >= 2 && row >= 3 && IsSubjectErrorCategory(row - 3))
        return QColor(255, 255, 170);
    return std::nullopt;
}

QString TFormVead::MinimumText(int column) const
{
    if (column == 0)
        return {};
    return column == 1 ? ToQString(TableText(MSG, 305)) : QStringLiteral("WW");
}

std::unique_ptr<TRecordListForm> TFormVead::NewList() const
{
    // The cast only lets this const method pass the window as the list's parent.
    return std::make_unique<TVeadViewForm>(errors_, tasks_, solverName_, const_cast<TFormVead*>(this));
}

}  // namespace kolvik
