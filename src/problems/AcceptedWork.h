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
// which it may tell how far it has come, of a total of its own. Weight is
// what it is expected to spend, in units of what the check spends, for the
// bar while the check runs.
struct TAcceptedWork {
    std::function<void(std::unique_ptr<TProblem> problem, const std::string& expression,
                       const std::string& parameters, const TWorkReport& report)>
        Work;
    double Weight = 0;
};

// What the bar of a task check expects it to spend in all, having spent
// `spent` units of a check expected (ExpectedCheckUnits) to spend
// `expected`, by the bars' one estimate (EstimatedTotal: the type's work
// for the task's length at the rate CheckExpectationLean, trusted to
// CheckExpectationTrust of it, the whole check under way): a share of the
// estimate while the check is within half of that share, then as much
// again as it has spent. The check's work is known only once it is done,
// and the estimate measured on generated tasks may be far from a teacher's
// own task of the same length: a check that spends from under a third of
// the estimate to eight times it is seen at nine tenths of its bar before
// it ends, its bar never standing for a fifth of its work. A solving to the
// end without the check's solution takes the type's work alike.
double CheckExpectation(double expected, double spent);
inline constexpr double CheckExpectationLean = 0.1;
inline constexpr double CheckExpectationTrust = 0.5;

// CheckTask and, when the task is accepted, `then` on the problem it built,
// as one work with one bar (`report`, through the bar's one rule
// TBarReport): while the check runs, its units of what it is expected to
// spend (CheckExpectation) and of `then`'s weight of that; once it has
// ended, `then` fills the rest of the bar from where the check left it as
// its own reports fill theirs (a work that reports nothing leaves the bar
// where the check left it); the bar is full once both have ended, or the
// check has refused the task. `then` has no work bound of its own: it runs
// under one that never runs out and only counts. The verdict keeps its
// problem unless `then` took it.
TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report);

}  // namespace kolvik
