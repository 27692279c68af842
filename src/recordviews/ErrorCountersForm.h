#pragma once

#include "files/RecordCounts.h"
#include "recordviews/CounterForm.h"

namespace kolvik {

// The error counters (TFormVead): errors by category (rows 3..22) and by task
// (columns 2..), with the totals and the subject errors in rows 1 and 2 and
// column 1; "Näita vead" opens the error list of the selected cell.
class TFormVead : public TCounterForm {
    Q_OBJECT

public:
    TFormVead(const TUserErrorList& errors, std::span<const TSolutionTask> tasks, std::string solverName = {},
              QWidget* parent = nullptr);

protected:
    TTextGrid Cells() const override;
    int FixedRows() const override { return 3; }
    std::optional<QColor> CellColour(int row, int column) const override;
    QString MinimumText(int column) const override;
    std::unique_ptr<TRecordListForm> NewList() const override;

private:
    const TUserErrorList& errors_;
};

}  // namespace kolvik
