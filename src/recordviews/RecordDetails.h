#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "files/ErrorRecords.h"
#include "files/HelpRecords.h"
#include "model/CommonTypes.h"

class QWidget;

namespace kolvik {

class TFrameAvaldis;

// The formula views of one shown record, made inside a parent control by
// ShowDetails and freed by HideDetails. Each view is a read-only formula
// frame at left 2, the first at top 2, each further one 4 pixels below the
// previous. The records themselves hold no windows, so the list windows keep
// the views of the one record they show here.
class TRecordDetails {
public:
    TRecordDetails() = default;
    TRecordDetails(const TRecordDetails&) = delete;
    TRecordDetails& operator=(const TRecordDetails&) = delete;
    ~TRecordDetails();

    // The views of an error record: its expression with the marked parts and
    // the error range (kinds 1, 2), the typed rows with the rejected box
    // (kinds 5, 6, 7), the answer (kind 9); kinds 0 and 4 have none.
    void ShowDetails(const TUserError& error, QWidget* parent);
    // The views of a help record: the expression with the learner's marks,
    // then the rows the program marked, filled, extended or solved.
    void ShowDetails(const TUserHelp& help, QWidget* parent);
    // Frees the views; harmless when none exist.
    void HideDetails();

    // The views shown, top to bottom.
    std::vector<TFrameAvaldis*> Views() const;

private:
    // A view of mode 2 (view only) or 7 (view without the button panel),
    // placed below the previous one.
    TFrameAvaldis* AddView(QWidget* parent, const char* name, const std::string& text, int mode,
                           const TSelections* marks = nullptr, const TConstraintCodes* codes = nullptr);

    // Guarded: a view freed with its parent is not freed again.
    std::vector<QPointer<TFrameAvaldis>> views_;
    int nextTop_ = 2;
};

}  // namespace kolvik
