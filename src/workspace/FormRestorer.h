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
// every other window stores its placement there.
void SetActiveSettingsFile(TSettingsFile* settings);
TSettingsFile* ActiveSettingsFile();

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
// shown window, or guessed). Without a stored left and top, a window given
// a shown `owner` is centred over it. A stored position wholly off every
// screen is not taken, so the window stays reachable. Without a settings
// file the current placement is fitted; failures are ignored. Returns the
// placement asked for: the frame's corner and the size inside the frame.
QRect RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix = {},
                           const QWidget* owner = nullptr);
// The corner of a shown window's frame, when the toolkit knows it for
// sure: not while the window manager has not (or, as far as the toolkit
// has heard, not yet) put its frame round the window, when the window's
// position is that of its inner corner, nor while the frame is still to
// be moved where it was asked to go.
std::optional<QPoint> KnownFrameCorner(const QWidget& window);
// Whether a shown window's frame is still to be moved where it was asked
// to go (its position until then is its inner corner's).
bool FrameCornerPending(const QWidget& window);
// Once a shown window's frame is known (looked for again a few times while
// the window manager has not put it round the window): the frame's corner
// goes where RestoreFormPlacement meant it to be, and a frame reaching off
// the available area is fitted to it (the window manager may place a new
// window otherwise than asked).
void KeepFrameOnScreen(QWidget& window);
// How long after showing a window KeepFrameOnScreen looks at it.
inline constexpr int kFrameSettleMs = 250;
// How often, and how far apart, a shown window is looked at again while the
// window manager puts its frame round it.
inline constexpr int kFrameTries = 20;
inline constexpr int kFrameRetryMs = 100;
// How long after showing a window its frame may still be moved into place
// (by the window manager or KeepFrameOnScreen).
inline constexpr int kFramePlacingMs = kFrameSettleMs + kFrameTries * kFrameRetryMs;
// Gives a window the size (no larger than the available area leaves with the
// frame round it) and moves it as little as keeps the whole frame on the area.
void ResizeWithinScreen(QWidget& window, const QSize& size);
// Writes the four values to the settings file; failures are ignored.
void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix = {});
// As SaveFormPlacement, with the frame's corner given.
void SaveFormPlacementAt(const QWidget& window, const QPoint& corner, TSettingsFile* settings,
                         const std::string& prefix = {});

}  // namespace kolvik
