#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>

namespace kolvik {

// A dialog that takes its stored placement from the active settings file
// each time it is shown and stores it each time it is hidden or closed.
// Without a stored place it opens centred over the window it belongs to.
// Closed where it was put it stores the place it was given; moved by the
// program, the place asked for; moved by the person (by the window manager
// once its frame has settled), the corner of its frame as last known.
class TPlacedDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Each showing takes the stored placement before the window exists
    // (a hidden dialog's window is made anew), so that the window manager
    // puts the frame there itself.
    void setVisible(bool visible) override;

protected:
    // Run when the dialog is shown, after its placement is restored.
    virtual void FormShow() {}
    // Run when the dialog is hidden, after its placement is stored.
    virtual void FormClose() {}

    // The frame's corner the dialog stores when hidden.
    QPoint Place() const { return place_; }
    // Puts the dialog back at `corner` (its frame's): it is stored there.
    void PutBack(const QPoint& corner);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPoint place_;
    QElapsedTimer shown_;
};

}  // namespace kolvik
