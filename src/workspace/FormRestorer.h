#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <string>

class QWidget;

namespace kolvik {

class TSettingsFile;

// The settings file of the running main window (null when there is none);
// every other window stores its placement there.
void SetActiveSettingsFile(TSettingsFile* settings);
TSettingsFile* ActiveSettingsFile();

// A window's placement (the top left corner of its frame, the size inside
// the frame) fitted to the area with the frame round it: no larger than the
// area leaves (never below the minimum), then moved until the whole frame
// lies on the area.
QRect FitWithinArea(const QRect& placement, const QSize& minimum, const QMargins& frame, const QRect& area);

// Reads the window's left, top, width and height from section "Forms" (keys
// prefix + "_" + object name + "_LEFT" and so on), each defaulting to the
// current value, and applies them fitted to the available area of the
// screen, frame included (a frame not yet there is taken from another
// shown window, or guessed). A stored position wholly off every screen is
// not taken, so the window stays reachable. Without a settings file the
// current placement is fitted; failures are ignored.
void RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix = {});
// Once a shown window's frame is known (looked for again a few times while
// the window manager has not put it round the window): the frame's corner
// goes where RestoreFormPlacement meant it to be, and a frame reaching off
// the available area is fitted to it (the window manager may place a new
// window otherwise than asked).
void KeepFrameOnScreen(QWidget& window);
// How long after showing a window KeepFrameOnScreen looks at it.
inline constexpr int kFrameSettleMs = 250;
// Gives a window the size (no larger than the available area leaves with the
// frame round it) and moves it as little as keeps the whole frame on the area.
void ResizeWithinScreen(QWidget& window, const QSize& size);
// Writes the four values to the settings file; failures are ignored.
void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix = {});

}  // namespace kolvik
