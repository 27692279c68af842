#pragma once

// For the window tests that close a main window while a work runs: the
// window system's close, questions that open as real modal boxes answered
// by a user's click, a loop run as the program's own, and a watchdog that
// ends a test the program would hang.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "workspace/MessageService.h"
#include "workspace/Progress.h"
#include "workspace/QtMessageService.h"

namespace kolvik::test {

// How the window system asks a window to close: the window's own close (as
// the title bar's button does) or a close event posted to it.
enum class TCloseBy { WindowClose, PostedEvent };

inline void SendWindowSystemClose(QWidget& window, TCloseBy by)
{
    QWindow* handle = window.windowHandle();
    if (by == TCloseBy::WindowClose)
        handle->close();
    else
        QCoreApplication::postEvent(handle, new QCloseEvent);
}

// Records every message as its base does; a standard box (MessageDlg) opens
// as a real modal box and is answered by a click on its button (a question
// with Answers' next answer, any other box with OK), tried every 50 ms as
// a user would (a modal window over the box, or the hold of a work, keeps
// the click from it). For each question it notes whether a work was running
// and what State said then.
class TClickingMessageService : public TAnsweringMessageService {
public:
    struct Question {
        std::string Text;
        bool DuringWork = false;
        int State = 0;
    };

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
        QTimer clicker;
        clicker.setInterval(50);
        QObject::connect(&clicker, &QTimer::timeout, box.get(), [&box, standard] {
            // Through the box's window, as the window system delivers it, so
            // that a modal window over the box keeps it away.
            QAbstractButton* button = box->button(standard);
            if (box->isVisible() && button != nullptr && box->windowHandle() != nullptr)
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                                  button->mapTo(box.get(), button->rect().center()));
        });
        clicker.start();
        box->exec();
        return ModalResultOf(*box);
    }

    std::vector<TModalResult> Answers;
    std::function<int()> State;
    std::vector<Question> Questions;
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

}  // namespace kolvik::test
