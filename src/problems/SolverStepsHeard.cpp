/*
 * Hands reported work to the callback of the scope active on the calling thread.
 */
#include "problems/SolverStepsHeard.h"

#include <utility>

namespace kolvik {

TSolverStepsHeard::TSolverStepsHeard(THear hear) : hear_(std::move(hear))
{
    Open([](const TSolverStepsHeard&) { return false; });
}

void TSolverStepsHeard::Tell(uint64_t work)
{
    // Calling an empty hear_ would throw std::bad_function_call, so such a scope drops the step.
    if (const TSolverStepsHeard* heard = Active(); heard != nullptr && heard->hear_)
        heard->hear_(work);
}

}  // namespace kolvik
