#pragma once

#include "files/RecordCounts.h"
#include "recordviews/CounterForm.h"

namespace kolvik {

// The help counters (TFormAbid): helps by situation (rows 2..8) and by task
// (columns 2..), with the totals in row 1 and column 1; "Näita
// detailandmed" opens the help list of the selected cell.
class TFormAbid : public TCounterForm {
    Q_OBJECT

public:
    TFormAbid(const TUserHelpList& helps, std::span<const TSolutionTask> tasks, std::string solverName = {},
              QWidget* parent = nullptr);

protected:
    TTextGrid Cells() const override;
    int FixedRows() const override { return 2; }
    std::optional<QColor> CellColour(int row, int column) const override;
    QString MinimumText(int column) const override;
    std::unique_ptr<TRecordListForm> NewList() const override;

private:
    const TUserHelpList& helps_;
};

}  // namespace kolvik
