/*
 * Connects the general record list to the error records: it tells how many there are, which ones
 * pass a cell's filter and what each one shows. Record numbers run from 1 to RecordCount, and
 * Record turns number n into index n - 1 without a range check. The errors are held by reference
 * and must outlive the window.
 */
#include "recordviews/ErrorListForm.h"

#include "files/ErrorCategories.h"
#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

const TRecordListForm::TNames kErrorListNames{"GroupBoxVead",     "ListBoxVead", "LabelVead",
                                               "EditVeaTyyp",      "LabelVeaTyyp", "LabelVeateadeIse",
                                               "LabelVeateade",    "ScrollBoxVeateade", "ScrollBoxVeaKirjeldus"};

}  // namespace

TVeadViewForm::TVeadViewForm(const TUserErrorList& errors, std::span<const TSolutionTask> tasks,
                             std::string solverName, QWidget* parent)
    : TRecordListForm(tasks, std::move(solverName), kErrorListNames, 330, 315, parent), errors_(errors)
{
    setObjectName("VeadViewForm");
}

int TVeadViewForm::RecordCount() const
{
    return static_cast<int>(errors_.size());
}

bool TVeadViewForm::Passes(int n, const TGridCell& cell) const
{
    const TUserError& error = Record(n);
    const int32_t category = error.ErrorCategory();
    // Row and column must both match. Cell (5, 4) passes errors of category 2 with task index 2;
    // row 1 or column 1 drops its condition, and row 0 passes nothing.
    const bool rowPasses = cell.Row == 1 || (cell.Row == 2 && IsSubjectErrorCategory(category)) ||
                           (cell.Row >= 3 && category == cell.Row - 3);
    return rowPasses && (cell.Column == 1 || error.GetTaskIndex() == cell.Column - 2);
}

TRecordListForm::TShownFields TVeadViewForm::Fields(int n) const
{
    const TUserError& error = Record(n);
    return {FormatDateTime(error.GetTime()), error.GetTaskIndex(), error.ErrorCategory(),
            error.GetRuleId(),              error.GetMode(),      error.GetMessage()};
}

std::string TVeadViewForm::TypeText(int32_t type) const
{
    return TableText(ID_ERROR_TYPE, type);
}

void TVeadViewForm::ShowRecordViews(int n, QWidget* parent)
{
    details_.ShowDetails(Record(n), parent);
}

bool TVeadViewForm::Tinted(int n) const
{
    // The number is checked first, since Record would index outside the list for 0 or for a number
    // past the end.
    return n >= 1 && n <= RecordCount() && IsSubjectErrorCategory(Record(n).ErrorCategory());
}

}  // namespace kolvik
