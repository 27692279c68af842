#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "model/BarReport.h"
#include "workspace/PlacedDialog.h"

#include "workspace/LanguageAware.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace kolvik {

// The progress window shown while the tasks of a file are opened; it closes
// itself when the bar is full. While a work runs (RunWork) no window of the
// program takes the mouse or the keys.
class TFormProgress : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    explicit TFormProgress(QWidget* parent = nullptr);

    // Tells how far a work has come: `done` of `total`, the total revised as
    // the work learns what it will spend; called on the work's thread. The
    // bar shows it through the bar's one rule (TBarReport): it moves with
    // the work, never goes back and is never full while the work runs.
    using TReport = TWorkReport;
    // What the window says the work is, in its title and label: the opening
    // of a file's tasks, the check of one task, or a task solved to the end.
    enum class TWorkTitle { OpeningTasks, CheckingTask, SolvingTask };
    // Runs `work` on the program's opening thread and waits for it with the
    // events of every window going on, so that the windows repaint: the
    // window is shown at once and its bar follows what the work reports
    // (a tenth of a second or less behind). Returns when the work has ended,
    // the window still shown with its bar at the work's last report;
    // whatever the work threw is thrown here. The work may touch no widget
    // and nothing the windows show; it owns what it writes until it has
    // ended, and no window code reads that meanwhile (the rule and how a
    // session the windows show is held: session/WorkHold.h).
    void RunWork(const std::function<void(const TReport& report)>& work);
    // RunWork for a work that is mostly short (a task's check): the window
    // is shown only when the work is still running after `showAfter`. While
    // any work runs the mouse and the keys reach no window of the program.
    // The window is titled for `title`.
    void RunWork(const std::function<void(const TReport& report)>& work, std::chrono::milliseconds showAfter,
                 TWorkTitle title = TWorkTitle::OpeningTasks);
    // Whether a work of RunWork (of any progress window) is running: a
    // window asked to close meanwhile waits for its end (the work's caller
    // still takes its result in).
    static bool WorkRunning();

    // Takes the language, empties the bar and sets its maximum (1 when
    // `count` <= 0); starts the timer that closes the full window.
    void StartProgress(int count);
    // Sets the bar, shows the window in front, repaints it at once, and
    // closes it when the bar is full.
    void SetProgress(int position);
    void RakendaKeel() override;
    // One tick of the timer: closes the window when the bar is full.
    void Timer1Timer();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // While a work runs the window stays: neither Escape nor its close
    // button takes it away (the windows under it would take input again).
    void reject() override;

signals:
    // The window system closed this window (its close button, or Alt+F4:
    // the window manager gives this window the keys when it shows): the
    // person closes the program. The window has no other purpose, so any
    // such close is this one, whenever it comes: during a work, after it
    // while the caller still shows the window, or as the window goes (a
    // close sent for a window just hidden still reaches it).
    void ProgramCloseAsked();

protected:
    void FormShow() override;
    void FormClose() override;
    // The program's close hides the window (not while a work runs) and keeps
    // its native window, where a late close of the window manager arrives;
    // the window system's close asks for the program's close.
    void closeEvent(QCloseEvent* event) override;

private:
    bool Full() const;
    // The window this one covers.
    QWidget* Owner() const;

    TWorkTitle title_ = TWorkTitle::OpeningTasks;
    bool giveBack_ = false;  // the owner had the keys when this window was shown
};

}  // namespace kolvik
