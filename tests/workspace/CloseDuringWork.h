#pragma once

// For the window tests that close a main window while a work runs: the
// window system's close, questions that open as real modal boxes answered
// by a user's click, a loop run as the program's own, and a watchdog that
// ends a test the program would hang.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "workspace/MessageService.h"
#include "workspace/Progress.h"
#include "workspace/QtMessageService.h"

namespace kolvik::test {

// Whether the closes are the window manager's own: on a display (the xcb
// platform, as in the test command's window-manager stage).
inline bool WindowManagerCloses() { return QGuiApplication::platformName() == "xcb"; }

// Sends the close a window manager sends for its close button or Alt+F4:
// the WM_DELETE_WINDOW message, through the X server to the window. It comes
// back to the program as any window system close does, and the toolkit drops
// it for a window under a modal one. False off a display.
inline bool SendWindowManagerClose(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !WindowManagerCloses())
        return false;
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// How a window is asked to close where there is no window manager (the
// offscreen platform): the window's own close, as the title bar's button
// does (the toolkit's QWindow::close, which a widget cannot tell from the
// program's own close), or a close event posted to it, which comes as the
// window system's (the only one a progress window takes for the person's).
enum class TCloseBy { WindowClose, PostedEvent };

// The window system's close of `window` (a main window, or a progress
// window over one): the window manager's own on a display, else as `by` says.
inline void SendWindowSystemClose(QWidget& window, TCloseBy by)
{
    if (SendWindowManagerClose(window))
        return;
    QWindow* handle = window.windowHandle();
    if (by == TCloseBy::WindowClose)
        handle->close();
    else
        QCoreApplication::postEvent(handle, new QCloseEvent);
}

// Records every message as its base does; a standard box (MessageDlg) and
// an error open as real modal boxes, each answered by a click on its button
// (a question with Answers' next answer, any other box with OK), tried
// every 50 ms as a user would (a modal window over the box, or the hold of
// a work, keeps the click from it). For each question it notes whether a
// work was running and what State said then; OpenBoxes counts the boxes
// not yet answered.
class TClickingMessageService : public TAnsweringMessageService {
public:
    struct Question {
        std::string Text;
        bool DuringWork = false;
        int State = 0;
    };

    void ShowError(const std::string& text, int waitSeconds) override
    {
        TAnsweringMessageService::ShowError(text, waitSeconds);
        Click(*CreateMessageDlg(text, TMsgDlgType::Error, mbOK), QMessageBox::Ok);
    }

    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) override
    {
        TAnsweringMessageService::MessageDlg(text, type, buttons);
        // A box that asks nothing is answered with its OK.
        QMessageBox::StandardButton standard = QMessageBox::Ok;
        if (type == TMsgDlgType::Confirmation) {
            Questions.push_back({text, TFormProgress::WorkRunning(), State ? State() : 0});
            const TModalResult answer = Answers.empty() ? TModalResult::Cancel : Answers.front();
            if (!Answers.empty())
                Answers.erase(Answers.begin());
            standard = answer == TModalResult::Yes ? QMessageBox::Yes
                       : answer == TModalResult::No ? QMessageBox::No
                                                    : QMessageBox::Cancel;
        }
        const auto box = CreateMessageDlg(text, type, buttons);
        Click(*box, standard);
        return ModalResultOf(*box);
    }

    std::vector<TModalResult> Answers;
    std::function<int()> State;
    std::vector<Question> Questions;
    int OpenBoxes = 0;

private:
    void Click(QMessageBox& box, QMessageBox::StandardButton standard)
    {
        QTimer clicker;
        clicker.setInterval(50);
        QObject::connect(&clicker, &QTimer::timeout, &box, [&box, standard] {
            // Through the box's window, as the window system delivers it, so
            // that a modal window over the box keeps it away.
            QAbstractButton* button = box.button(standard);
            if (box.isVisible() && button != nullptr && box.windowHandle() != nullptr)
                QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, button->mapTo(&box, button->rect().center()));
        });
        clicker.start();
        ++OpenBoxes;
        box.exec();
        --OpenBoxes;
    }
};

// Started with a time; when it passes the test has hung: Fired is set and
// every message box is rejected, again every 100 ms, so that the waits under
// them end and the test fails instead of hanging.
struct TWatchdog {
    explicit TWatchdog(int milliseconds)
    {
        Timer.setSingleShot(false);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            Fired = true;
            Timer.setInterval(100);
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                    box->reject();
        });
        Timer.start(milliseconds);
    }
    QTimer Timer;
    bool Fired = false;
};

// Runs an event loop, as the program's own runs, until `done` holds or the
// time has passed; whether `done` holds.
inline bool RunLoopUntil(const std::function<bool()>& done, int milliseconds)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// Calls `seen` for each event of `type` that reaches `watched` while it
// lives (the window's close asked for, its hiding).
struct TEventWatch : QObject {
    TEventWatch(QObject& watched, QEvent::Type type, std::function<void()> seen)
        : Watched(watched), Type(type), Seen(std::move(seen))
    {
        Watched.installEventFilter(this);
    }
    ~TEventWatch() override { Watched.removeEventFilter(this); }
    TEventWatch(const TEventWatch&) = delete;
    TEventWatch& operator=(const TEventWatch&) = delete;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == Type)
            Seen();
        return false;
    }
    QObject& Watched;
    QEvent::Type Type;
    std::function<void()> Seen;
};

// Counts the closes that have reached a window (its close event, before the
// window acts on it); a work's builder waits for them, so that the work runs
// until the test's closes are in, whatever the machine's speed, and tells
// that the work has come to it (Reached), so that the closes can be sent
// when the work is there. A close the toolkit drops never comes: the wait
// then ends after five seconds.
struct TCloseGate {
    std::atomic<int> Seen{0};
    std::atomic<bool> Reached{false};
    // Called on the work's thread.
    void WaitFor(int closes)
    {
        Reached = true;
        for (int waited = 0; waited < 5000 && Seen.load() < closes; waited += 10)
            QThread::msleep(10);
    }
};

// Sends the test's closes on the windows' thread, each as soon as it is due:
// a timer looks every 10 ms whether `due(i)` holds for the next one (i
// counts those sent) and then calls `send(i)`. A close due when the work
// has come to its gate (TCloseGate::Reached) is so sent during the work
// however slowly the work starts or runs, and not before it.
struct TCloseSender {
    TCloseSender(int count, std::function<bool(int)> due, std::function<void(int)> send)
    {
        QObject::connect(&Poll, &QTimer::timeout, [this, count, due = std::move(due), send = std::move(send)] {
            if (Sent < count && due(Sent))
                send(Sent++);
        });
        Poll.start(10);
    }
    QTimer Poll;
    int Sent = 0;
};

// Whether a window is on the screen: shown and exposed (on a display,
// mapped and framed by the window manager), where a person could close it.
inline bool OnScreen(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

// Tells a work's builder, on the work's thread, when a window is on the
// screen (OnScreen), so that a close is sent to a window a person could
// have closed; a timer on the windows' thread looks. A window that never
// shows ends the wait after five seconds.
struct TOnScreenGate {
    explicit TOnScreenGate(QWidget& window)
    {
        QObject::connect(&Poll, &QTimer::timeout, [this, &window] {
            if (test::OnScreen(window))
                OnScreen = true;
        });
        Poll.start(10);
    }
    // Called on the work's thread.
    void Wait() const
    {
        for (int waited = 0; waited < 5000 && !OnScreen.load(); waited += 10)
            QThread::msleep(10);
    }
    QTimer Poll;
    std::atomic<bool> OnScreen{false};
};

}  // namespace kolvik::test
