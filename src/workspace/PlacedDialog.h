#pragma once

#include <QDialog>

namespace kolvik {

// A dialog that takes its stored placement from the active settings file
// each time it is shown and stores it each time it is hidden or closed.
class TPlacedDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // The first showing takes the stored placement before the window
    // exists, so that the window manager puts the frame there itself.
    void setVisible(bool visible) override;

protected:
    // Run when the dialog is shown, after its placement is restored.
    virtual void FormShow() {}
    // Run when the dialog is hidden, after its placement is stored.
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

}  // namespace kolvik
