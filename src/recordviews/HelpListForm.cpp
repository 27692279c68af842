/*
 * Connects the general record list to the help records: their count, filter, shown fields and
 * detail views. Numbers run from 1, and Record reads index n - 1 without a range check, so n must
 * stay within RecordCount. The value from HelpSituation serves both for the filter's row and as
 * the type shown.
 */
#include "recordviews/HelpListForm.h"

#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

const TRecordListForm::TNames kHelpListNames{"GroupBoxAbid",      "ListBoxAbid", "LabelAbid",
                                             "EditAbiTyyp",       "LabelAbiTyyp", "LabelAbiteadeIse",
                                             "LabelAbiteade",     "ScrollBoxAbiteade", "ScrollBoxAbiKirjeldus"};

}  // namespace

TAbidViewForm::TAbidViewForm(const TUserHelpList& helps, std::span<const TSolutionTask> tasks,
                             std::string solverName, QWidget* parent)
    : TRecordListForm(tasks, std::move(solverName), kHelpListNames, 350, 351, parent), helps_(helps)
{
    setObjectName("AbidViewForm");
}

int TAbidViewForm::RecordCount() const
{
    return static_cast<int>(helps_.size());
}

bool TAbidViewForm::Passes(int n, const TGridCell& cell) const
{
    const TUserHelp& help = Record(n);
    // Cell (4, 3) passes helps of situation 2 with task index 1. Row 1 skips the situation test,
    // and row 0 passes nothing.
    const bool rowPasses = cell.Row == 1 || (cell.Row >= 2 && HelpSituation(help) == cell.Row - 2);
    return rowPasses && (cell.Column == 1 || help.GetTaskIndex() == cell.Column - 2);
}

TRecordListForm::TShownFields TAbidViewForm::Fields(int n) const
{
    const TUserHelp& help = Record(n);
    return {FormatDateTime(help.GetTime()), help.GetTaskIndex(), HelpSituation(help),
            help.GetRuleId(),              help.GetMode(),      help.GetHelpText()};
}

std::string TAbidViewForm::TypeText(int32_t type) const
{
    return TableText(ID_HELP_TYPE, type);
}

void TAbidViewForm::ShowRecordViews(int n, QWidget* parent)
{
    details_.ShowDetails(Record(n), parent);
}

}  // namespace kolvik
