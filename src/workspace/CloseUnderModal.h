#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QWidget;

namespace kolvik {

// Hears the window manager's close of a top-level window (its title bar's
// close button, Alt+F4: the WM_DELETE_WINDOW message) while a modal window
// is over it, which the toolkit drops, and hands it to `closed` on the
// windows' thread once the message has been handled. Off a display with
// such messages (the offscreen platform) it hears nothing: a close sent
// there reaches the window as any close does.
class TCloseUnderModal : public QAbstractNativeEventFilter {
public:
    TCloseUnderModal(QWidget& window, std::function<void()> closed);
    ~TCloseUnderModal() override;
    TCloseUnderModal(const TCloseUnderModal&) = delete;
    TCloseUnderModal& operator=(const TCloseUnderModal&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> closed_;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t deleteAtom_ = 0;
};

}  // namespace kolvik
