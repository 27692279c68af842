#include "workspace/Progress.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "texts/keeled.h"
#include "workspace/OpeningThread.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// While held, the mouse, the wheel and the keys reach no widget of the
// program, and the pointer shows that the program is busy.
class TInputHold : public QObject {
public:
    ~TInputHold() override { Release(); }
    void Hold()
    {
        if (held_)
            return;
        held_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::instance()->installEventFilter(this);
    }
    void Release()
    {
        if (!held_)
            return;
        held_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    bool held_ = false;
};

// The works running now, on the windows' thread (a work may run while
// another one's window waits).
int gRunningWorks = 0;

// Counts a work as running while it lives.
struct TRunningWork {
    TRunningWork() { ++gRunningWorks; }
    ~TRunningWork() { --gRunningWorks; }
    TRunningWork(const TRunningWork&) = delete;
    TRunningWork& operator=(const TRunningWork&) = delete;
};

}  // namespace

bool TFormProgress::WorkRunning() { return gRunningWorks > 0; }

TFormProgress::TFormProgress(QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("FormProgress");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setFixedSize(320, 80);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFormProgress::Timer1Timer);
    RakendaKeel();
}

void TFormProgress::RunWork(const std::function<void(const TReport& report)>& work) {
    RunWork(work, std::chrono::milliseconds(0));
}

void TFormProgress::RunWork(const std::function<void(const TReport& report)>& work,
                            std::chrono::milliseconds showAfter, TWorkTitle title) {
    struct TShared {
        // The bar's share in parts of TBarReport::Parts: one value, so that
        // a poll never reads half of a report.
        std::atomic<uint64_t> Share{0};
        std::exception_ptr Fault;
        std::promise<void> Ended;
    };
    auto shared = std::make_shared<TShared>();
    std::future<void> ended = shared->Ended.get_future();
    title_ = title;
    StartProgress(static_cast<int>(BarPlaces));
    Timer1->stop();  // the bar is full only when the work has ended
    ProgressBar1->setValue(0);
    // No window takes the mouse or the keys while the work runs, shown or not.
    // The window is not modal: a modal window would have the toolkit drop
    // the window system's close of the windows under it, where the windows
    // hold it until the work has ended (see WorkRunning).
    setWindowModality(Qt::NonModal);
    TInputHold hold;
    hold.Hold();
    TRunningWork counted;
    QTimer showing;
    showing.setSingleShot(true);
    QObject::connect(&showing, &QTimer::timeout, this, [this] {
        show();
        raise();
    });
    if (showAfter.count() <= 0) {
        show();
        raise();
    } else {
        showing.start(showAfter);
    }

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(40);
    const auto follow = [this, &shared] {
        ProgressBar1->setValue(static_cast<int>(shared->Share.load() * BarPlaces / TBarReport::Parts));
    };
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        follow();
        if (ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            loop.quit();
    });
    TOpeningThread::Instance().Start([shared, &work, &loop] {
        try {
            // Every report passes through the bar's one rule (never back,
            // full only at the end, which the work does not tell here).
            TBarReport bar([&shared](uint64_t share, uint64_t) { shared->Share.store(share); });
            work([&bar](uint64_t done, uint64_t total) { bar(done, total); });
        } catch (...) {
            shared->Fault = std::current_exception();
        }
        // A short work ends the wait at once rather than at the next poll;
        // asked before the end is told, while the loop surely still exists.
        // Asked by name, so that the posted call is made, run and freed by
        // the toolkit alone, none of it by this thread's code.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        shared->Ended.set_value();
    });
    poll.start();
    loop.exec();
    // The loop may also end with the program; the work is waited for all the
    // same, as it uses what the caller holds.
    // The hand-over back: the work's results and Fault are read only after this wait.
    ended.wait();
    poll.stop();
    showing.stop();
    hold.Release();
    follow();
    if (shared->Fault)
        std::rethrow_exception(shared->Fault);
}

void TFormProgress::RakendaKeel() {
    if (title_ == TWorkTitle::CheckingTask) {
        setWindowTitle(ToQString(AddedMsg(TAddedMsg::TaskCheckTitle)));
        Label1->setText(ToQString(AddedMsg(TAddedMsg::TaskCheckLabel)));
    } else if (title_ == TWorkTitle::SolvingTask) {
        setWindowTitle(ToQString(AddedMsg(TAddedMsg::TaskSolvingTitle)));
        Label1->setText(ToQString(AddedMsg(TAddedMsg::TaskSolvingLabel)));
    } else {
        setWindowTitle(ToQString(Msg(35)));
        Label1->setText(ToQString(Msg(36)));
    }
}

void TFormProgress::StartProgress(int count) {
    RakendaKeel();
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(count <= 0 ? 1 : count);
    ProgressBar1->setValue(0);
    Timer1->start();
}

bool TFormProgress::Full() const { return ProgressBar1->value() >= ProgressBar1->maximum(); }

void TFormProgress::SetProgress(int position) {
    ProgressBar1->setValue(std::clamp(position, ProgressBar1->minimum(), ProgressBar1->maximum()));
    show();
    raise();
    repaint();
    if (Full() && isVisible()) {
        close();
    }
}

void TFormProgress::Timer1Timer() {
    if (Full() && isVisible()) {
        close();
    }
}

void TFormProgress::reject() {
    if (!WorkRunning())
        TPlacedDialog::reject();
}

void TFormProgress::closeEvent(QCloseEvent* event) {
    // The close is never accepted: an accepted close has the toolkit take
    // the window's native window away, and a window manager's close sent for
    // the shown window that comes in after that is dropped unseen.
    event->ignore();
    if (event->spontaneous()) {
        // The window system's close, which only the person gives (the
        // program's own closes are not spontaneous): the person closes the
        // program, held until the work and what its caller does with the
        // result are over. It may come in as the window goes or after it
        // went, and reach the hidden window.
        emit ProgramCloseAsked();
        return;
    }
    // The program's close (the work's caller, the timer of a full bar)
    // hides the window, unless a work runs.
    if (!WorkRunning())
        hide();
}

void TFormProgress::FormShow() {
    const QWidget* owner = Owner();
    giveBack_ = owner != nullptr && owner->isActiveWindow();
}

void TFormProgress::FormClose() {
    RakendaKeel();
    Timer1->stop();
    // The window it covered takes the keys and the mouse again when it had
    // them, or when this one has them as it goes, as a desktop gives them
    // back to a closed dialog's owner. (The window is hidden, not taken
    // away: a platform without a window manager would leave the keys with
    // it.)
    QWidget* owner = Owner();
    const bool hasKeys = windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle();
    if ((giveBack_ || hasKeys) && owner != nullptr && owner->isVisible())
        owner->activateWindow();
    giveBack_ = false;
}

QWidget* TFormProgress::Owner() const {
    return parentWidget() != nullptr ? parentWidget()->window() : nullptr;
}

}  // namespace kolvik
