#pragma once

#include "files/RecordCounts.h"
#include "recordviews/RecordListForm.h"

namespace kolvik {

// The error list (TVeadViewForm): the numbers of the error records of the
// filter's cell of the error counters (row 1 all, row 2 the subject errors,
// row 3 + c category c; column 1 every task, column k + 2 task k) or of all
// records, the rows of subject errors tinted, and the chosen error's details.
class TVeadViewForm : public TRecordListForm {
    Q_OBJECT

public:
    TVeadViewForm(const TUserErrorList& errors, std::span<const TSolutionTask> tasks, std::string solverName = {},
                  QWidget* parent = nullptr);

protected:
    int RecordCount() const override;
    bool Passes(int n, const TGridCell& cell) const override;
    TShownFields Fields(int n) const override;
    std::string TypeText(int32_t type) const override;
    void ShowRecordViews(int n, QWidget* parent) override;
    bool Tinted(int n) const override;

private:
    const TUserError& Record(int n) const { return *errors_[static_cast<std::size_t>(n - 1)]; }

    const TUserErrorList& errors_;
};

}  // namespace kolvik
