#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

namespace kolvik {

// A dialog that takes its stored placement from the active settings file
// (under the program's prefix for its small windows) each time it is shown
// and stores it each time it is hidden or closed.
// Without a stored place it opens centred over the window it belongs to.
// It stores the corner of its frame where the window manager has it when
// hidden (moved by the person or not); hidden before it was framed, the
// place it was given (or moved to by the program).
class TPlacedDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Each showing takes the stored placement before the window is shown,
    // so that the window manager puts the frame there itself.
    void setVisible(bool visible) override;

protected:
    // Run when the dialog is shown, after its placement is restored.
    virtual void FormShow() {}
    // Run when the dialog is hidden, after its placement is stored.
    virtual void FormClose() {}

    // The placement given when the dialog was last shown: its frame's
    // corner and the size inside the frame.
    QRect Given() const { return given_; }
    // What is stored when the dialog is hidden: the frame's corner as the
    // window manager has it (else where it was given or moved to by the
    // program), and the size.
    virtual QRect PlacementToStore() const;

    // Fills a widget's background with white (the formula boxes of the
    // answer and parameter windows).
    static void MakeWhite(QWidget& widget);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QRect given_;
    // Where the program last put the frame's corner.
    QPoint place_;
};

}  // namespace kolvik
