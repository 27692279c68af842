#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace kolvik {

// The rule of the long works, kept here for both programs. A work that the
// windows' thread hands to another thread (the program's opening thread, see
// TFormProgress::RunWork) owns what it writes until it has ended: meanwhile
// no code of the windows' thread reads or writes any of it, by any path (a
// resize and the layout it runs, a repaint, a timer, the state of a menu or
// a button). What the windows show of it is taken in once the work has
// ended, by the code that started the work.
//
// What a work writes is either its caller's own (the locals a caller hands
// to the work and reads once it has ended: a file's outcomes, a checked
// task, the generated examples, a solution preview), which no window code
// can reach, or an object the windows keep showing: a task's session, which
// solving to the end writes (its steps, its problem, its clock). Such an
// object keeps a TWorkHold. The caller holds it (THeld) from before it hands
// the object to the work until the work has ended; the work marks the
// thread it runs on (TWorking). The object's members call Check(): a call
// from any other thread while the object is held breaks the rule, and is
// counted (Breaches()). Every window test program fails when a breach was
// counted: the Qt Test programs (tests/common/QtTestMain.h) and the
// GoogleTest programs of the window folders (tests/common/GuiGTestMain.cpp).
// The window code that runs whatever the person does (laying out, a timer)
// asks Held() first and leaves the object alone while it is held; it is
// brought up to date after the work, as after any action.
//
// Each of these says something of its own while a work runs; none stands
// for another:
// - TWorkHold, for a session TTaskSession::HeldByWork(): the object is the
//   work's. Only the work's thread may touch it; the window code asks it
//   before it reads the object (the task frame's layout of the steps, the
//   rule panel's tab order, the main window's clock).
// - The session's quiet flag (TTaskSession, set by its work of solving to
//   the end): the session makes its steps without telling its ports (no
//   view, message or host call), on whatever thread the work runs; the
//   views are made anew when the work has ended.
// - TFormProgress::WorkRunning(): a work of a progress window (RunWork)
//   runs, whatever it is (an opening, a check, a session's): a window asked
//   to close meanwhile waits for the work's end.
// - The progress window's input hold (in Progress.cpp, for the same span):
//   the mouse, the wheel and the keys reach no window, so no action of the
//   person starts while a work runs.
// - The task frame's batching flag is no work's: many steps come at once
//   (activation, the steps taken in after solving to the end) and are laid
//   out once, at the end.
class TWorkHold {
public:
    TWorkHold() = default;
    TWorkHold(const TWorkHold&) = delete;
    TWorkHold& operator=(const TWorkHold&) = delete;

    // Whether a work holds the object and the calling thread is not the
    // work's: the caller must leave the object alone.
    bool Held() const
    {
        return holds_.load(std::memory_order_acquire) > 0 &&
               worker_.load(std::memory_order_acquire) != std::this_thread::get_id();
    }
    // Called by each member of the object that reads or writes what a work
    // may hold: a call on a thread other than the work's while the object
    // is held is counted as a breach of the rule.
    void Check() const
    {
        if (holds_.load(std::memory_order_relaxed) > 0)
            CheckHeld();
    }
    // The breaches of the rule seen in this process.
    static uint64_t Breaches();

    // The caller hands the object to a work: held while this lives, which is
    // from before the hand-over until the work has ended.
    class THeld {
    public:
        explicit THeld(TWorkHold& hold);
        ~THeld();
        THeld(const THeld&) = delete;
        THeld& operator=(const THeld&) = delete;

    private:
        TWorkHold& hold_;
    };

    // The work itself, on the thread that runs it (which may be the caller's
    // own when nothing runs it elsewhere): while this lives, that thread
    // uses the object freely.
    class TWorking {
    public:
        explicit TWorking(TWorkHold& hold);
        ~TWorking();
        TWorking(const TWorking&) = delete;
        TWorking& operator=(const TWorking&) = delete;

    private:
        TWorkHold& hold_;
        std::thread::id before_;
    };

private:
    void CheckHeld() const;

    std::atomic<int> holds_{0};
    std::atomic<std::thread::id> worker_{};
};

}  // namespace kolvik
