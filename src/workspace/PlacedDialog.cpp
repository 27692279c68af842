#include "workspace/PlacedDialog.h"

#include <QHideEvent>
#include <QMoveEvent>
#include <QPalette>
#include <QShowEvent>

#include "workspace/FormRestorer.h"

namespace kolvik {

void TPlacedDialog::setVisible(bool visible) {
    // Restored once per showing, before the window is shown.
    if (visible && !isVisible()) {
        given_ = RestoreFormPlacement(*this, ActiveSettingsFile(), SmallWindowPrefix(), OwnerWindow(*this));
        place_ = given_.topLeft();
    }
    QDialog::setVisible(visible);
}

void TPlacedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TPlacedDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Moved by the program: the frame's corner is where it asked (the
    // window manager's moves come as spontaneous events).
    if (!event->spontaneous()) {
        place_ = pos();
    }
}

QRect TPlacedDialog::PlacementToStore() const {
    return QRect(KnownFrameCorner(*this).value_or(place_), size());
}

void TPlacedDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        // The frame is still known here: the window manager takes it away
        // only after the window is hidden.
        const QRect placement = PlacementToStore();
        SaveFormPlacementAt(*this, placement, ActiveSettingsFile(), SmallWindowPrefix());
        FormClose();
    }
}

void TPlacedDialog::MakeWhite(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace kolvik
