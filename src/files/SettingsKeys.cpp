/*
 * Builds the key names under which window placement and panel state are kept in the settings file;
 * values already saved under a key are no longer found once its suffix changes.
 */
#include "files/SettingsKeys.h"

namespace kolvik {

std::string PlacementKey(const std::string& prefix, const std::string& windowName,
                         TPlacementValue value) {
    const char* suffix = "_LEFT";
    switch (value) {
    case TPlacementValue::Left: suffix = "_LEFT"; break;
    case TPlacementValue::Top: suffix = "_TOP"; break;
    case TPlacementValue::Width: suffix = "_WIDTH"; break;
    case TPlacementValue::Height: suffix = "_HEIGHT"; break;
    }
    return prefix + "_" + windowName + suffix;
}

std::string PanelKey(const std::string& windowName, TPanelValue value) {
    switch (value) {
    case TPanelValue::LeftVisible: return windowName + "_PanelLeft_VISIBLE";
    case TPanelValue::RightVisible: return windowName + "_PanelRight_VISIBLE";
    case TPanelValue::LeftWidth: return windowName + "_PanelLeft_WIDTH";
    }
    // Reached only for a value outside the enumerators; the bare window name is then the key.
    return windowName;
}

}  // namespace kolvik
