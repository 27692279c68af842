#pragma once

#include <string>

class QWidget;

namespace kolvik {

class TSettingsFile;

// The settings file of the running main window (null when there is none);
// every other window stores its placement there.
void SetActiveSettingsFile(TSettingsFile* settings);
TSettingsFile* ActiveSettingsFile();

// Reads the window's left, top, width and height from section "Forms" (keys
// prefix + "_" + object name + "_LEFT" and so on), each defaulting to the
// current value, and applies them. A position that would put the window
// wholly off every screen is not applied, so the window stays reachable.
// Nothing happens without a settings file; failures are ignored.
void RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix = {});
// Writes the four values to the settings file; failures are ignored.
void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix = {});

}  // namespace kolvik
