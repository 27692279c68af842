#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemMessages.h"

namespace kolvik {

// Runs work (the task check, a whole solution) under a work bound scaled
// with the problem's WorkBoundLength of the measured expression; inside the
// task check the check's own bound counts instead. Past the bound the task
// is too long to check (ETaskTooLongException), also when the work turned
// the bound's exception into an answer of its own; every other exception
// passes on. Returns what work returns.
template <class F>
decltype(auto) WithinWorkBound(const TProblem& problem, const TAvaldis& measured, F&& work)
{
    std::optional<TWorkBound> bound;
    try {
        bound.emplace(TWorkBound::LimitForLength(problem.WorkBoundLength(measured)));
        if constexpr (std::is_void_v<decltype(std::forward<F>(work)())>) {
            std::forward<F>(work)();
            if (bound->Exceeded())
                RaiseTaskTooLong(problem.ProblemType());
        } else {
            auto result = std::forward<F>(work)();
            if (bound->Exceeded())
                RaiseTaskTooLong(problem.ProblemType());
            return result;
        }
    } catch (const EWorkBoundExceeded&) {
        RaiseTaskTooLong(problem.ProblemType());
    } catch (...) {
        if (bound && bound->Exceeded())
            RaiseTaskTooLong(problem.ProblemType());
        throw;
    }
}

}  // namespace kolvik
