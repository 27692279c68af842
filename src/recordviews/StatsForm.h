#pragma once

#include <span>
#include <string>

#include "files/RecordCounts.h"
#include "recordviews/CounterGrid.h"
#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QPushButton;

namespace kolvik {

// The solution statistics (TFormStats): per task whether it is solved, its
// errors, subject errors and helps, whether the program solved it to the
// end, its steps, when its solving began and ended and the time spent, with
// the totals in column 1; good values light green, others pink. Rebuilt every
// time it is shown; nothing is blanked.
class TFormStats : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    TFormStats(const TUserErrorList& errors, const TUserHelpList& helps, std::span<const TSolutionTask> tasks,
               std::string solverName = {}, QWidget* parent = nullptr);

    void FillGrid();
    void RakendaKeel() override;

    TCounterGrid* StringGridStats = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    void FormShow() override;

private:
    std::optional<QColor> CellColour(const TTextGrid& grid, int row, int column) const;

    const TUserErrorList& errors_;
    const TUserHelpList& helps_;
    std::span<const TSolutionTask> tasks_;
    std::string solverName_;
};

}  // namespace kolvik
