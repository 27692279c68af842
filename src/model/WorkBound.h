#pragma once

#include <cstddef>
#include <cstdint>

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
// Raises EWorkBoundExceeded for the active bound; without one it starts the
// count afresh.
void Exhaust();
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

    // The bound for an input of this many characters: BaseUnits and
    // UnitsPerCharacter for each character. The check and solution of a
    // generated task take at most about 130,000 units; an equation of 512
    // bracketed terms (3,600 characters) about 33 million and one of 640
    // (4,500 characters) about 51 million, a work that grows with the square
    // of the brackets. The base leaves room for such a teacher's own long
    // task; a task at the 100,000 character bound that needs more is
    // refused within a few seconds.
    static uint64_t LimitForLength(std::size_t length);
    static constexpr uint64_t BaseUnits = 100000000;
    static constexpr uint64_t UnitsPerCharacter = 100;

    // Counts work against the active bound; raises EWorkBoundExceeded when
    // it is spent.
    static void Charge(uint64_t units)
    {
        if (work_bound_internal::remaining < units)
            work_bound_internal::Exhaust();
        work_bound_internal::remaining -= units;
    }

    // This bound (or the outer one it defers to) ran out.
    bool Exceeded() const;
    // Units charged since this bound was opened.
    uint64_t Spent() const;
private:
    friend void work_bound_internal::Exhaust();

    uint64_t limit_ = 0;
    uint64_t startRemaining_ = 0;
    bool exceeded_ = false;
};

}  // namespace kolvik
