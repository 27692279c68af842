#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

class QWidget;

namespace kolvik {

class TSettingsFile;

// The settings file of the running main window (null when there is none);
// every other window stores its placement there, its keys under the
// program's prefix for its small windows (empty for the student program).
void SetActiveSettingsFile(TSettingsFile* settings, std::string smallWindowPrefix = {});
TSettingsFile* ActiveSettingsFile();
const std::string& SmallWindowPrefix();

// A window's placement (the top left corner of its frame, the size inside
// the frame) fitted to the area with the frame round it: no larger than the
// area leaves (never below the minimum), then moved until the whole frame
// lies on the area.
QRect FitWithinArea(const QRect& placement, const QSize& minimum, const QMargins& frame, const QRect& area);

// The window a small window belongs to: its parent's window, else the
// active window, else a shown main window; null when there is none.
QWidget* OwnerWindow(const QWidget& window);

// Reads the window's left, top, width and height from section "Forms" (keys
// prefix + "_" + object name + "_LEFT" and so on), each defaulting to the
// current value, and applies them fitted to the available area of the
// screen, frame included (a frame not yet there is taken from another
// shown window, or guessed); the frame's corner is put where it was stored
// (PlaceFrame). Without a stored left and top, a window given
// a shown `owner` is centred over it. A stored position wholly off every
// screen is not taken, so the window stays reachable. Without a settings
// file the current placement is fitted; failures are ignored. Returns the
// placement asked for: the frame's corner and the size inside the frame.
QRect RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix = {},
                           const QWidget* owner = nullptr);
// The corner of a window's frame as the window manager has put it, when the
// toolkit knows it: once the window has been exposed with a frame round it
// in this showing (up to the moment it is hidden); not before, when the
// toolkit may still tell the frame of an earlier showing, nor for a window
// without a frame.
std::optional<QPoint> KnownFrameCorner(const QWidget& window);
// Puts the corner of the window's frame at `corner`. The window manager puts
// the frame there itself, also where the frame is not known (the window not
// yet shown, or shown again after its frame was taken away on hiding).
void PlaceFrame(QWidget& window, const QPoint& corner);
// Gives a window the size (no larger than the available area leaves with the
// frame round it) and moves it as little as keeps the whole frame on the area.
void ResizeWithinScreen(QWidget& window, const QSize& size);
// Writes the four values to the settings file; failures are ignored.
void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix = {});
// As SaveFormPlacement, with the placement given (the frame's corner and
// the size inside the frame).
void SaveFormPlacementAt(const QWidget& window, const QRect& placement, TSettingsFile* settings,
                         const std::string& prefix = {});

}  // namespace kolvik
