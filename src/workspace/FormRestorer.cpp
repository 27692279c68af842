#include "workspace/FormRestorer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"

namespace kolvik {

namespace {

TSettingsFile* gActiveSettings = nullptr;
std::string gSmallWindowPrefix;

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

// A stored value that is missing (or not a number).
constexpr int kNotStored = std::numeric_limits<int>::min();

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

void SetActiveSettingsFile(TSettingsFile* settings, std::string smallWindowPrefix) {
    gActiveSettings = settings;
    gSmallWindowPrefix = std::move(smallWindowPrefix);
}

TSettingsFile* ActiveSettingsFile() { return gActiveSettings; }

const std::string& SmallWindowPrefix() { return gSmallWindowPrefix; }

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
    PlaceFrame(window, fitted.topLeft());
    return fitted;
}

std::optional<QPoint> KnownFrameCorner(const QWidget& window) {
    // The window manager has framed a shown window by the time it is
    // exposed; before, the toolkit may still tell the frame of an earlier
    // showing round the place asked for now. A frame the toolkit tells
    // inside the window is none.
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
        return std::nullopt;
    }
    const QMargins frame = handle->frameMargins();
    const bool framed = !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                        frame.bottom() >= 0;
    if (!framed) {
        return std::nullopt;
    }
    return handle->framePosition();
}

void PlaceFrame(QWidget& window, const QPoint& corner) {
    // Before the window exists the toolkit takes the point for the frame's
    // corner. Once it exists, a point given the widget is the inner
    // corner's while no frame is known (after hiding, the frame is taken
    // away): the window's own frame position is given as well, and the
    // window manager puts the frame's corner there.
    window.move(corner);
    if (QWindow* handle = window.windowHandle()) {
        // The window takes a hidden widget's new size only when shown: it is
        // given the size first, or it would be placed again by its inner
        // corner when shown.
        if (handle->size() != window.size()) {
            handle->resize(window.size());
        }
        handle->setFramePosition(corner);
    }
}

void ResizeWithinScreen(QWidget& window, const QSize& size) {
    const QRect wanted(window.pos(), size);
    const QRect fitted =
        FitWithinArea(wanted, window.minimumSize(), ExpectedFrame(window), AvailableArea(window, wanted));
    window.resize(fitted.size());
    if (fitted.topLeft() != window.pos()) {
        PlaceFrame(window, fitted.topLeft());
    }
}

void SaveFormPlacement(const QWidget& window, TSettingsFile* settings, const std::string& prefix) {
    SaveFormPlacementAt(window, QRect(window.pos(), window.size()), settings, prefix);
}

void SaveFormPlacementAt(const QWidget& window, const QRect& placement, TSettingsFile* settings,
                         const std::string& prefix) {
    if (settings == nullptr) {
        return;
    }
    const std::string name = window.objectName().toStdString();
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Left), placement.x());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Top), placement.y());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Width), placement.width());
    settings->WriteInteger(SectionForms, PlacementKey(prefix, name, TPlacementValue::Height), placement.height());
}

}  // namespace kolvik
