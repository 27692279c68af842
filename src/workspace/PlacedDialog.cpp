#include "workspace/PlacedDialog.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

#include "workspace/FormRestorer.h"

namespace kolvik {

void TPlacedDialog::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        RestoreFormPlacement(*this, ActiveSettingsFile());
    }
    QDialog::setVisible(visible);
}

void TPlacedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        RestoreFormPlacement(*this, ActiveSettingsFile());
        FormShow();
        // The window manager's frame and placement are known a moment later.
        QTimer::singleShot(kFrameSettleMs, this, [this] { KeepFrameOnScreen(*this); });
    }
}

void TPlacedDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        SaveFormPlacement(*this, ActiveSettingsFile());
        FormClose();
    }
}

}  // namespace kolvik
