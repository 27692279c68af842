#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/BarReport.h"
#include "problems/Problem.h"
#include "problems/TaskCheck.h"

namespace kolvik {

// A work that follows an accepted task check in the same work (the
// teacher's answer or solution preview), given the problem the check built
// and the expression and parameter text it checked, and a report through
// which it may tell how far it has come, of a total of its own. Expected is
// what it is expected to spend, in units, told by the problem the check has
// built and solved; without it, as much as the check spent. While the check
// runs, the bar foresees a work with Expected as the work of the check's
// own solution's steps besides their searches, as they are made (a preview
// takes those steps without searching for them), and one without it not at
// all.
struct TAcceptedWork {
    std::function<void(std::unique_ptr<TProblem> problem, const std::string& expression,
                       const std::string& parameters, const TWorkReport& report)>
        Work;
    std::function<double(const TProblem& problem)> Expected;
};

// CheckTask and, when the task is accepted, `then` on the problem it built,
// as one work with one bar (`report`, through the bar's one rule
// TBarReport): while the check runs, its units of what it is expected to
// spend (TWorkEstimate: the type's work for the task's length, at the rate
// OtherWorkLean, read once); once it has
// ended, `then` fills the rest of the bar from where the check left it as
// its own reports fill theirs (a work that reports nothing leaves the bar
// where the check left it); the bar is full once both have ended, or the
// check has refused the task. `then` has no work bound of its own: it runs
// under one that never runs out and only counts. The verdict keeps its
// problem unless `then` took it.
TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report);

}  // namespace kolvik
