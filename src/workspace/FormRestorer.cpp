#include "workspace/FormRestorer.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"

namespace kolvik {

namespace {

TSettingsFile* gActiveSettings = nullptr;

bool OnSomeScreen(const QRect& rect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return true;
    }
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(rect)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetActiveSettingsFile(TSettingsFile* settings) { gActiveSettings = settings; }

TSettingsFile* ActiveSettingsFile() { return gActiveSettings; }

void RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix) {
    if (settings == nullptr) {
        return;
    }
    const std::string name = window.objectName().toStdString();
    const int left = settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Left), window.x());
    const int top = settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Top), window.y());
    const int width =
        settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Width), window.width());
    const int height =
        settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Height), window.height());
    if (OnSomeScreen(QRect(left, top, std::max(width, 1), std::max(height, 1)))) {
        window.move(left, top);
    }
    window.resize(width, height);
}

void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix) {
    if (settings == nullptr) {
        return;
    }
    const std::string name = window.objectName().toStdString();
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Left), window.x());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Top), window.y());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Width), window.width());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Height), window.height());
}

}  // namespace kolvik
