#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/AmbientScope.h"

namespace kolvik {

// Hears, while it lives, the steps of the automatic solutions made on its
// thread, as each is made: the length of its result's text and the units
// it spent besides its search (its facts pass, marking, rule and parse), so
// that a work whose bar waits on a solution (the task check) can read how
// far it has come, and what a solving that takes the same steps without
// searching for them will spend. The hearing runs on the working thread, within the
// work; it may not charge work itself. Scopes nest: the innermost one
// hears.
class TSolverStepsHeard : public TAmbientScope<TSolverStepsHeard> {
public:
    using THear = std::function<void(std::size_t length, uint64_t work)>;
    explicit TSolverStepsHeard(THear hear);

    // Tells the scope active on this thread, if any, of a step whose result
    // is `length` characters long, having spent `work` besides its search.
    static void Tell(std::size_t length, uint64_t work);

private:
    THear hear_;
};

}  // namespace kolvik
