#pragma once

#include <cstdint>
#include <functional>

#include "model/AmbientScope.h"

namespace kolvik {

// Hears, while it lives, the steps of the automatic solutions made on its
// thread, as each is made: the units it spent besides its search (its facts
// pass, marking, rule and parse), what a solving that takes the same step
// without searching for it will spend (the teacher's preview after the task
// check foresees its work so). The hearing runs on the working thread,
// within the work; it may not charge work itself. Scopes nest: the
// innermost one hears.
class TSolverStepsHeard : public TAmbientScope<TSolverStepsHeard> {
public:
    using THear = std::function<void(uint64_t work)>;
    explicit TSolverStepsHeard(THear hear);

    // Tells the scope active on this thread, if any, of a step that spent
    // `work` besides its search.
    static void Tell(uint64_t work);

private:
    THear hear_;
};

}  // namespace kolvik
