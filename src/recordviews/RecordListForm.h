#pragma once

#include <optional>
#include <span>
#include <string>

#include "files/SolutionFile.h"
#include "recordviews/RecordDetails.h"
#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace kolvik {

class TFrameAvaldis;

// A cell of a counters grid: the list shows the records it counts.
struct TGridCell {
    int Row = 1;
    int Column = 1;
};

// The common window of the error list and the help list: the numbers of the
// records on the left, the details of the chosen one on the right (number,
// time, task number, type, rule, input mode, the task's text and initial
// expression, the message shown, and the record's own formula views).
// Rebuilt from the records every time it is shown.
class TRecordListForm : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    // The fields of one record, as shown.
    struct TShownFields {
        std::string Time;
        int32_t TaskIndex = -1;
        int32_t Type = -1;  // category or situation
        int32_t RuleId = -1;
        int32_t Mode = -1;
        std::string Message;
    };
    // Names of the controls that differ between the two lists ("Vead"/"Abid"
    // and the type, message and description controls).
    struct TNames {
        const char* Group;
        const char* List;
        const char* LabelList;
        const char* EditTyyp;
        const char* LabelTyyp;
        const char* LabelTeadeIse;
        const char* LabelTeade;
        const char* ScrollTeade;
        const char* ScrollKirjeldus;
    };

    // The grid cell whose records are listed; nothing lists every record.
    std::optional<TGridCell> Filter;

    // Lists the records that pass the filter (numbers 1, 2, ...; one empty
    // row when none passes), selects the first row and shows its details.
    void FillList();
    // Shows the details of the selected row's record (nothing shown for no
    // row or an empty one), freeing the previous record's views first.
    void ShowDetails();
    // The current row, -1 none; the record number in it, -1 for an empty row.
    int SelectedRow() const;
    int SelectedNr() const;
    // The number whose details are shown: -1 none, -2 right after a fill.
    int ShownNr() const { return shownNr_; }
    const TRecordDetails& Details() const { return details_; }
    void RakendaKeel() override;

    QGroupBox* GroupBox = nullptr;
    QLabel* LabelList = nullptr;
    QListWidget* List = nullptr;
    QLineEdit* EditNr = nullptr;
    QLineEdit* EditAeg = nullptr;
    QLineEdit* EditYlsNr = nullptr;
    QLabel* EditTyyp = nullptr;    // wraps a long type name
    QLabel* EditReegel = nullptr;  // and a long rule name
    QLineEdit* EditReziim = nullptr;
    QLabel* LabelYlTekstIse = nullptr;
    QLabel* LabelTeadeIse = nullptr;
    QScrollArea* ScrollBoxAvaldis = nullptr;
    TFrameAvaldis* FrameAvaldisUlesanne = nullptr;
    QScrollArea* ScrollBoxKirjeldus = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    // Texts: MSG[caption]; MSG[first] the list's label, then its hint, the
    // labels of task number, number, time, type, rule, mode, task text,
    // initial expression, message, description, and the button and its hint.
    TRecordListForm(std::span<const TSolutionTask> tasks, std::string solverName, const TNames& names,
                    int captionIndex, int firstIndex, QWidget* parent);

    virtual int RecordCount() const = 0;
    // Whether record n (1-based) passes the filter's cell.
    virtual bool Passes(int n, const TGridCell& cell) const = 0;
    virtual TShownFields Fields(int n) const = 0;
    // The caption of a type (category or situation); empty for -1.
    virtual std::string TypeText(int32_t type) const = 0;
    virtual void ShowRecordViews(int n, QWidget* parent) = 0;
    // Whether row of record n is tinted light yellow.
    virtual bool Tinted(int /*n*/) const { return false; }

    void FormShow() override;
    void reject() override;

    TRecordDetails details_;

private:
    void ClearFields();
    void ButtonOkClick();

    std::span<const TSolutionTask> tasks_;
    std::string solverName_;
    int captionIndex_;
    int firstIndex_;
    int shownNr_ = -1;
    QWidget* kirjeldus_ = nullptr;  // the parent of the record's views
    std::vector<QLabel*> labels_;   // the captions in text order
};

}  // namespace kolvik
