#include "workspace/PlacedDialog.h"

#include <QHideEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTimer>

#include "workspace/FormRestorer.h"

namespace kolvik {

void TPlacedDialog::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        place_ = RestoreFormPlacement(*this, ActiveSettingsFile(), {}, OwnerWindow(*this)).topLeft();
    }
    QDialog::setVisible(visible);
}

void TPlacedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        place_ = RestoreFormPlacement(*this, ActiveSettingsFile(), {}, OwnerWindow(*this)).topLeft();
        shown_.start();
        FormShow();
        // The window manager's frame and placement are known a moment later.
        QTimer::singleShot(kFrameSettleMs, this, [this] { KeepFrameOnScreen(*this); });
    }
}

void TPlacedDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (!isVisible()) {
        return;
    }
    if (!event->spontaneous()) {
        // Moved by the program: its frame's corner is where it was asked to
        // go (unless its inner corner was placed, for a frame to come).
        if (!FrameCornerPending(*this)) {
            place_ = pos();
        }
        return;
    }
    // Only a move by the window manager after the frame has settled is the
    // person's: before, the toolkit may tell the inner corner, or a frame
    // not yet where it goes.
    if (shown_.isValid() && shown_.elapsed() > kFramePlacingMs) {
        if (const auto corner = KnownFrameCorner(*this)) {
            place_ = *corner;
        }
    }
}

void TPlacedDialog::PutBack(const QPoint& corner) {
    move(corner);
    place_ = corner;
}

void TPlacedDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        // The place is not read from the window now: closed soon after
        // showing, it may tell its inner corner, and the stored place would
        // creep down by the frame's title bar at each showing.
        SaveFormPlacementAt(*this, place_, ActiveSettingsFile());
        FormClose();
        // The next showing is a first one again: the window is made anew and
        // placed before it exists, where the window manager puts the frame's
        // corner itself (a window shown again would be placed by its inner
        // corner, under a frame the toolkit may no longer know).
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && testAttribute(Qt::WA_WState_Created)) {
                destroy();
            }
        });
    }
}

}  // namespace kolvik
