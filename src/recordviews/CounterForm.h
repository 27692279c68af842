#pragma once

#include <memory>
#include <span>
#include <string>

#include "files/SolutionFile.h"
#include "recordviews/CounterGrid.h"
#include "recordviews/RecordListForm.h"
#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QPushButton;

namespace kolvik {

// The common window of the error and the help counters: the grid of counts
// by type and task, a button that opens the list of the selected cell's
// records (so does a double click on the grid) and "Tagasi". Rebuilt from the
// records every time it is shown.
class TCounterForm : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    // Fills the grid (zeros blank, tinted) from the current records.
    void FillGrid();
    // The list of the selected cell's records (or of all when no cell is
    // selected), not yet shown.
    std::unique_ptr<TRecordListForm> MakeList();
    // Shows that list modally.
    void OpenList();
    void RakendaKeel() override;

    TCounterGrid* Grid = nullptr;
    QPushButton* ShowButton = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    // Texts by MSG index: caption, grid hint, "Tagasi" and its hint, the list
    // button and its hint.
    struct TTexts {
        int Caption;
        int GridHint;
        int Ok;
        int OkHint;
        int Show;
        int ShowHint;
    };

    TCounterForm(std::span<const TSolutionTask> tasks, std::string solverName, const TTexts& texts,
                 const char* gridName, const char* showName, QWidget* parent);

    virtual TTextGrid Cells() const = 0;
    virtual int FixedRows() const = 0;
    virtual std::optional<QColor> CellColour(int row, int column) const = 0;
    // The minimum text of a column: the total's caption, "WW" for a task.
    virtual QString MinimumText(int column) const = 0;
    virtual std::unique_ptr<TRecordListForm> NewList() const = 0;

    void FormShow() override;

    std::span<const TSolutionTask> tasks_;
    std::string solverName_;

private:
    TTexts texts_;
};

}  // namespace kolvik
