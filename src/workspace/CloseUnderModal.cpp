/*
 * Catches the window manager's request to close a window while another modal window is active, and
 * runs a callback for it. The constructor looks up two X11 atoms and installs the object as a
 * native event filter; nativeEventFilter then picks out matching messages for window_. The class
 * closes nothing itself: that is left to closed_.
 */
#include "workspace/CloseUnderModal.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <utility>

#include <xcb/xcb.h>

namespace kolvik {

namespace {

xcb_atom_t InternedAtom(xcb_connection_t* connection, const char* name)
{
    // The reply is null on failure, which gives XCB_ATOM_NONE. It is allocated with malloc, hence
    // free, which accepts null.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

TCloseUnderModal::TCloseUnderModal(QWidget& window, std::function<void()> closed)
    : window_(window), closed_(std::move(closed))
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // On a platform other than X11 no filter is installed and the object stays idle.
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    protocolsAtom_ = InternedAtom(x11->connection(), "WM_PROTOCOLS");
    deleteAtom_ = InternedAtom(x11->connection(), "WM_DELETE_WINDOW");
    if (protocolsAtom_ != XCB_ATOM_NONE && deleteAtom_ != XCB_ATOM_NONE)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TCloseUnderModal::~TCloseUnderModal()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TCloseUnderModal::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as these are: 161 & 0x7f gives 33,
    // XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // Unlike winId, this doesn't create a native window; 0 means there is none yet.
    const WId id = window_.internalWinId();
    if (id == 0 || client->window != id || client->format != 32 || client->type != protocolsAtom_
        || client->data.data32[0] != deleteAtom_)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &window_)
        return false;  // the toolkit hands it on
    // Queued, so the callback runs from the event loop and not inside the filter, and is dropped
    // if window_ is destroyed first.
    QMetaObject::invokeMethod(&window_, closed_, Qt::QueuedConnection);
    return true;
}

}  // namespace kolvik
