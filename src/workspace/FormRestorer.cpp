#include "workspace/FormRestorer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"

namespace kolvik {

namespace {

TSettingsFile* gActiveSettings = nullptr;

// The frame a window manager puts round a window not yet shown, when no
// shown window tells the real one: a title bar and thin borders. Guessed on
// the large side, so a window fits even under a thicker frame.
constexpr QMargins GuessedFrame(6, 34, 6, 6);

QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The frame the window has or will have: its own once shown, else that of
// another shown window (the main window, for a dialog), else the guess.
QMargins ExpectedFrame(const QWidget& window) {
    if (window.isVisible() && !FrameOf(window).isNull()) {
        return FrameOf(window);
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->isWindow() && !FrameOf(*other).isNull()) {
            return FrameOf(*other);
        }
    }
    return GuessedFrame;
}

// The available area of the screen the placement lies on most, else of the
// window's own screen.
QRect AvailableArea(const QWidget& window, const QRect& placement) {
    QRect best;
    int bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(placement);
        const int area = common.isEmpty() ? 0 : common.width() * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen->availableGeometry();
        }
    }
    if (bestArea > 0) {
        return best;
    }
    if (const QScreen* screen = window.screen()) {
        return screen->availableGeometry();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        return screen->availableGeometry();
    }
    return {};
}

// The frame corner a window is to have once its frame is known.
constexpr const char* kWantedFrameCorner = "kolvikWantedFrameCorner";
// The placement a window was given before it existed.
constexpr const char* kPlacedUncreated = "kolvikPlacedUncreated";
// A stored value that is missing (or not a number).
constexpr int kNotStored = std::numeric_limits<int>::min();

void SettleFrame(QWidget& window, int triesLeft, const QMargins& seen);

}  // namespace

QRect FitWithinArea(const QRect& placement, const QSize& minimum, const QMargins& frame, const QRect& area) {
    if (area.isEmpty()) {
        return placement;
    }
    const int width =
        std::max(std::min(placement.width(), area.width() - frame.left() - frame.right()), minimum.width());
    const int height =
        std::max(std::min(placement.height(), area.height() - frame.top() - frame.bottom()), minimum.height());
    const int outerWidth = width + frame.left() + frame.right();
    const int outerHeight = height + frame.top() + frame.bottom();
    // Right and bottom edges first, so a window larger than the area keeps
    // its top left corner (and its title bar) on it.
    const int left = std::max(std::min(placement.left(), area.left() + area.width() - outerWidth), area.left());
    const int top = std::max(std::min(placement.top(), area.top() + area.height() - outerHeight), area.top());
    return QRect(left, top, width, height);
}

namespace {

// The frame's corner where it was meant to be (else where it is), and the
// whole frame on the available area.
void PlaceFrame(QWidget& window, const QMargins& frame) {
    const QVariant wanted = window.property(kWantedFrameCorner);
    const QPoint corner = wanted.isValid() ? wanted.toPoint() : window.pos();
    const QRect outer(corner, window.frameGeometry().size());
    const QRect area = AvailableArea(window, outer);
    const QRect fitted = area.isEmpty() || area.contains(outer)
                             ? QRect(corner, window.size())
                             : FitWithinArea(QRect(corner, window.size()), window.minimumSize(), frame, area);
    if (fitted.size() != window.size()) {
        window.resize(fitted.size());
    }
    if (fitted.topLeft() != window.pos()) {
        window.move(fitted.topLeft());
    }
}

// Each time the frame the toolkit tells changes while the window manager
// puts its frame round the window (it may first tell a passing one, the new
// size at the old corner), the frame is placed again; the last look places
// it once more and ends the watch.
void SettleFrame(QWidget& window, int triesLeft, const QMargins& seen) {
    if (!window.isVisible() || window.isMaximized() || window.isFullScreen()) {
        window.setProperty(kWantedFrameCorner, QVariant());
        return;
    }
    const QMargins frame = FrameOf(window);
    if (frame != seen || triesLeft == 0) {
        PlaceFrame(window, frame);
    }
    if (triesLeft == 0) {
        window.setProperty(kWantedFrameCorner, QVariant());
        return;
    }
    QPointer<QWidget> guarded(&window);
    QTimer::singleShot(kFrameRetryMs, &window, [guarded, triesLeft, frame] {
        if (guarded) {
            SettleFrame(*guarded, triesLeft - 1, frame);
        }
    });
}

}  // namespace

void SetActiveSettingsFile(TSettingsFile* settings) { gActiveSettings = settings; }

TSettingsFile* ActiveSettingsFile() { return gActiveSettings; }

QWidget* OwnerWindow(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget()) {
        if (parent->window()->isVisible()) {
            return parent->window();
        }
    }
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != &window && active->isVisible()) {
        return active;
    }
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && qobject_cast<QMainWindow*>(other) != nullptr) {
            return other;
        }
    }
    return nullptr;
}

QRect RestoreFormPlacement(QWidget& window, const TSettingsFile* settings, const std::string& prefix,
                           const QWidget* owner) {
    QRect placement(window.pos(), window.size());
    bool placeStored = false;
    if (settings != nullptr) {
        const std::string name = window.objectName().toStdString();
        const int left = settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Left), kNotStored);
        const int top = settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Top), kNotStored);
        placeStored = left != kNotStored && top != kNotStored;
        placement = QRect(
            placeStored ? left : placement.x(), placeStored ? top : placement.y(),
            std::max(settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Width),
                                           placement.width()),
                     1),
            std::max(settings->ReadInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Height),
                                           placement.height()),
                     1));
    }
    if (!placeStored && owner != nullptr && owner != &window && owner->isVisible()) {
        // No place of its own yet: the frame centred over the owner's frame.
        const QMargins frame = ExpectedFrame(window);
        const QSize outer = placement.size().grownBy(frame);
        const QRect over = owner->frameGeometry();
        placement.moveTopLeft(over.topLeft() +
                              QPoint((over.width() - outer.width()) / 2, (over.height() - outer.height()) / 2));
    }
    // A position off every screen (another monitor, a hand-edited file) is
    // not taken: the window stays where it is, within the screen.
    bool onSomeScreen = QGuiApplication::screens().isEmpty();
    for (const QScreen* screen : QGuiApplication::screens()) {
        onSomeScreen = onSomeScreen || screen->availableGeometry().intersects(placement);
    }
    if (!onSomeScreen) {
        placement.moveTopLeft(window.pos());
    }
    const QRect fitted =
        FitWithinArea(placement, window.minimumSize(), ExpectedFrame(window), AvailableArea(window, placement));
    window.resize(fitted.size());
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        // Before the window exists the point is the frame's corner, and the
        // window manager puts the frame there itself.
        window.move(fitted.topLeft());
        window.setProperty(kPlacedUncreated, fitted);
        return fitted;
    }
    const QVariant placed = window.property(kPlacedUncreated);
    window.setProperty(kPlacedUncreated, QVariant());
    const bool frameKnown = !FrameOf(window).isNull();
    if (!frameKnown && placed.isValid() && placed.toRect() == fitted) {
        return fitted;  // asked for already, before the window existed
    }
    if (frameKnown) {
        window.move(fitted.topLeft());
        return fitted;
    }
    // A window being shown whose frame the window manager has not put round
    // it yet: a point given now is the client area's, and the frame would
    // start above it (off the screen at the top). The client area goes where
    // the expected frame leaves it, and the frame's corner is put where it
    // was stored once the frame is known (KeepFrameOnScreen).
    const QMargins frame = ExpectedFrame(window);
    window.setGeometry(QRect(fitted.topLeft() + QPoint(frame.left(), frame.top()), fitted.size()));
    window.setProperty(kWantedFrameCorner, fitted.topLeft());
    return fitted;
}

std::optional<QPoint> KnownFrameCorner(const QWidget& window) {
    // While the window manager reframes a new window the toolkit may for a
    // moment tell a frame inside the window: no frame is known then either.
    const QMargins frame = FrameOf(window);
    const bool framed = !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                        frame.bottom() >= 0;
    if (!framed || window.property(kWantedFrameCorner).isValid()) {
        return std::nullopt;
    }
    return window.pos();
}

bool FrameCornerPending(const QWidget& window) { return window.property(kWantedFrameCorner).isValid(); }

void KeepFrameOnScreen(QWidget& window) { SettleFrame(window, kFrameTries, QMargins()); }

void ResizeWithinScreen(QWidget& window, const QSize& size) {
    const QRect wanted(window.pos(), size);
    const QRect fitted =
        FitWithinArea(wanted, window.minimumSize(), ExpectedFrame(window), AvailableArea(window, wanted));
    window.resize(fitted.size());
    if (fitted.topLeft() != window.pos()) {
        window.move(fitted.topLeft());
    }
}

void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix) {
    SaveFormPlacementAt(window, window.pos(), settings, prefix);
}

void SaveFormPlacementAt(const QWidget& window, const QPoint& corner, TSettingsFile* settings,
                         const std::string& prefix) {
    if (settings == nullptr) {
        return;
    }
    const std::string name = window.objectName().toStdString();
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Left), corner.x());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Top), corner.y());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Width), window.width());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Height), window.height());
}

}  // namespace kolvik
