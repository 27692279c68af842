#pragma once

#include "files/RecordCounts.h"
#include "recordviews/RecordListForm.h"

namespace kolvik {

// The help list (TAbidViewForm): the numbers of the help records of the
// filter's cell of the help counters (row 1 all, row 2 + s situation s;
// column 1 every task, column k + 2 task k) or of all records, and the chosen
// help's details.
class TAbidViewForm : public TRecordListForm {
    Q_OBJECT

public:
    TAbidViewForm(const TUserHelpList& helps, std::span<const TSolutionTask> tasks, std::string solverName = {},
                  QWidget* parent = nullptr);

protected:
    int RecordCount() const override;
    bool Passes(int n, const TGridCell& cell) const override;
    TShownFields Fields(int n) const override;
    std::string TypeText(int32_t type) const override;
    void ShowRecordViews(int n, QWidget* parent) override;

private:
    const TUserHelp& Record(int n) const { return *helps_[static_cast<std::size_t>(n - 1)]; }

    const TUserHelpList& helps_;
};

}  // namespace kolvik
