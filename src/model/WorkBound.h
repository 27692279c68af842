#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/AmbientScope.h"
#include "model/Exception.h"

namespace kolvik {

// A work bound ran out: raised by TWorkBound::Charge once the active bound's
// units are spent, and by every later charge while that bound lives (so a
// caller that swallows it gets it again at its next step of work). The owner
// of the bound turns it into its own refusal.
class EWorkBoundExceeded : public Exception {
public:
    EWorkBoundExceeded() : Exception("work bound exceeded") {}
};

namespace work_bound_internal {
// The units the active bound has left on this thread; with no bound active
// there is no end to them.
extern constinit thread_local uint64_t remaining;
// Called when fewer than `units` are left in the thread's share: gives the
// active bound's next shares, or raises EWorkBoundExceeded when it has no
// more; without a bound it starts the count afresh.
void Exhaust(uint64_t units);
}  // namespace work_bound_internal

// A total bound on the work done on this thread while it lives, counted in
// units of about one node visited, one character printed or parsed or one
// shape test: the tree operations (copying, printing, marking, the recursive
// queries), the parser and the rule searches charge what they do. The solver
// and the task check open one scaled with the input, so that every input
// ends in time proportional to its length.
//
// Bounds nest by the rule of TAmbientScope, the thread's work being the
// subject of every bound: one opened while another is active defers to it,
// one total for the whole task check. Outside any bound charging costs
// nothing but the count.
class TWorkBound : public TAmbientScope<TWorkBound> {
public:
    explicit TWorkBound(uint64_t limit);
    ~TWorkBound();

    // The bound for an input of this many characters: UnitsPerCharacter
    // for each character, and a room for work that grows faster than the
    // input: BaseUnits up to RoomKneeLength characters, then shrinking so
    // that room times length stays BaseUnits * RoomKneeLength. The check
    // and solution of a generated task take at most about 130,000 units;
    // a long sum of like terms or an equation of them about 50 to 100 units
    // a character; an equation of 512 bracketed terms (3,600 characters)
    // about 27 million and one of 640 (4,500 characters) about 43 million,
    // a work that grows with the square of the brackets: the solution opens
    // them one step each, and every step reads and writes the whole
    // equation. The linear equation 3(x+2)-5(2x-1)+{x/4}+...=7 takes 33
    // million units at 5,000 characters, 100.7 million at 8,716 and 132
    // million at 10,000. The room leaves space for such a teacher's own long
    // task.
    //
    // Which lengths it refuses: a task of up to 9,000 characters is refused
    // only when its work passes 100 million units and 150 a character, so
    // every task up to 9,040 characters that the earlier bound of 100
    // million units and 100 a character accepted is accepted (the linear
    // equation above up to 8,737 characters; from 8,758 on it is refused).
    // Past 9,000 characters the room shrinks: at 10,000 characters a task
    // is refused past 91.5 million units, at 20,000 past 48 million, at
    // 100,000 past 24 million (of which 15 million are the characters'
    // share). A unit costs more time in a larger tree (its nodes no longer
    // fit the processor's caches: about 9 ns at 5,000 characters, 20 to 23
    // ns at 7,500 to 10,000, 52 ns at 100,000 on a loaded machine), so
    // that a task of any length is accepted or refused within about 2 to
    // 2.5 s at those costs, the longest near the knee, where at most
    // 101.35 million units are spent.
    static uint64_t LimitForLength(std::size_t length);
    static constexpr uint64_t BaseUnits = 100000000;
    static constexpr uint64_t UnitsPerCharacter = 150;
    static constexpr uint64_t RoomKneeLength = 9000;

    // Counts work against the active bound; raises EWorkBoundExceeded when
    // it is spent.
    static void Charge(uint64_t units)
    {
        if (work_bound_internal::remaining < units)
            work_bound_internal::Exhaust(units);
        work_bound_internal::remaining -= units;
    }

    // Raises this bound's limit to `limit` where that is more (a work that
    // learns only on its way how much it may spend): the units already
    // spent stay spent. A bound that defers to an outer one, or that ran
    // out, is left as it is.
    void RaiseLimit(uint64_t limit);

    // Takes units from the active bound without counting them as spent
    // (Spent, SpentOnThread): a work that learns on its way that its units
    // cost more time than the bound reckoned them at (a unit on a tree
    // longer than the one the bound was sized for) gives the difference up.
    // Raises EWorkBoundExceeded where fewer are left; with no bound active,
    // or the active one paused, it does nothing.
    static void Withhold(uint64_t units);

    // This bound (or the outer one it defers to) ran out.
    bool Exceeded() const;
    // Units charged since this bound was opened.
    uint64_t Spent() const;
    // Units charged on this thread under work bounds so far: what the bounds
    // that closed spent and what the active one has spent. Work charged
    // outside every bound is not counted.
    static uint64_t SpentOnThread();
    // Units charged on this thread so far with no bound active and no
    // TWorkPause open: work that nothing bounds (the tests count it across
    // the actions that must run bounded).
    static uint64_t UnboundedOnThread();

    // The units a bound gives its thread at a time; TWorkProgress hears of
    // each share used. A share is about a millisecond of work, so that a
    // bar moves with a work of a few hundredths of a second too.
    static constexpr uint64_t ShareUnits = 65536;
private:
    friend void work_bound_internal::Exhaust(uint64_t units);
    friend class TWorkPause;

    // The units of this thread's work still open: those it may charge
    // before the next share and the active bound's reserve.
    static uint64_t Left();

    uint64_t limit_ = 0;
    uint64_t startLeft_ = 0;
    uint64_t reserve_ = 0;  // the units not yet given out in shares
    bool exceeded_ = false;
    uint64_t withheld_ = 0;  // the units Withhold took from this bound
    uint64_t startWithheld_ = 0;  // the effective bound's withheld_ when this one opened
    int32_t pauses_ = 0;  // the TWorkPause scopes open on this bound
    uint64_t pausedLeft_ = 0;  // its share's units left when the first of them opened
};

// Stops the count of the active bound while it lives: the work done
// meanwhile (a window's: the session's ports, a rule's parameter window, a
// problem's answer window) is neither counted nor interrupted, whether the
// bound has run out or not, and is no unbounded work either
// (UnboundedOnThread). A bound opened meanwhile is one of its own, not
// deferring to the paused one. When it ends the paused bound counts on
// where it stood.
class TWorkPause {
public:
    TWorkPause();
    ~TWorkPause();
    TWorkPause(const TWorkPause&) = delete;
    TWorkPause& operator=(const TWorkPause&) = delete;

private:
    TWorkBound* paused_ = nullptr;
    uint64_t savedRemaining_ = 0;
};

// Hears, while it lives, how far the work bounds opened on its thread have
// come: after every ShareUnits units charged the active bound reports the
// units spent and its limit. The report runs on the working thread, within
// the work; it may not charge work itself. Scopes nest: the innermost
// one hears.
class TWorkProgress : public TAmbientScope<TWorkProgress> {
public:
    using TReport = std::function<void(uint64_t spent, uint64_t limit)>;
    explicit TWorkProgress(TReport report);

    void Report(uint64_t spent, uint64_t limit) const;
private:
    TReport report_;
};

}  // namespace kolvik
