#pragma once

#include "workspace/FormTeade.h"

namespace kolvik {

// The error box: its wait is set by the caller (ShowErrorMessage).
class TFormError1 : public TFormTeade1 {
    Q_OBJECT

public:
    explicit TFormError1(QWidget* parent = nullptr);

protected:
    void PrepareFields() override;
};

// The warning box: "&Parandan" (OK, do not go on) and "&Jätkan nii" (Cancel,
// also Esc: go on as it is), both usable after one second.
class TFormWarning1 : public TFormTeade1 {
    Q_OBJECT

public:
    explicit TFormWarning1(QWidget* parent = nullptr);
    void RakendaKeel() override;

    QPushButton* BitBtnCancel = nullptr;

protected:
    void PrepareFields() override;
};

// The help box: usable at once.
class TFormHelp1 : public TFormTeade1 {
    Q_OBJECT

public:
    explicit TFormHelp1(QWidget* parent = nullptr);

protected:
    void PrepareFields() override;
};

}  // namespace kolvik
