#include "workspace/PlacedDialog.h"

#include <QHideEvent>
#include <QShowEvent>

#include "workspace/FormRestorer.h"

namespace kolvik {

void TPlacedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        RestoreFormPlacement(*this, ActiveSettingsFile());
        FormShow();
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
