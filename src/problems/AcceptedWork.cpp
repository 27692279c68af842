#include "problems/AcceptedWork.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/WorkBound.h"

namespace kolvik {

double CheckExpectation(double expected, double spent)
{
    // The bars' one estimate (EstimatedTotal): the check shows no progress
    // of its own, so all of it is under way, with the type's work for the
    // task's length still to come at the rate of CheckExpectationLean.
    // Leaning low: a bar that expects too little slows down and still
    // moves; one that expects too much is left short of its end, where it
    // jumps. Past half of that share of the estimate the check is thought
    // to have as much again to come as it has spent: the bar's distance
    // from its top then halves as the work doubles.
    return EstimatedTotal({spent, 0, 0, expected, CheckExpectationLean, CheckExpectationTrust});
}

TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report)
{
    // The bar is told units: the check's own as it spends them, of what it
    // is expected to spend in all (CheckExpectation) and `then`'s weight of
    // that; once the check has ended, its units and `then`'s weight of
    // them, `then`'s share of its own reports moving the bar over its part.
    TBarReport bar(report);
    const auto tell = [&bar](double done, double total) {
        bar(static_cast<uint64_t>(done + 0.5), static_cast<uint64_t>(std::max(total, done) + 0.5));
    };
    const double weight = then.Work ? std::max(then.Weight, 0.0) : 0.0;
    const double expected =
        static_cast<double>(ExpectedCheckUnits(problemType, expression.size() + parameterText.size()));
    const uint64_t before = TWorkBound::SpentOnThread();
    TTaskVerdict check;
    {
        const TWorkProgress within([&](uint64_t, uint64_t) {
            const auto spent = static_cast<double>(TWorkBound::SpentOnThread() - before);
            tell(spent, CheckExpectation(expected, spent) * (1 + weight));
        });
        check = CheckTask(problemType, expression, parameterText, build);
    }
    if (!check.Accepted || !then.Work) {
        bar.End();
        return check;
    }
    // What the check spent and `then`'s part after it (as much again when
    // it has no weight: only its shares move the bar over the rest).
    const double checked = std::max(1.0, static_cast<double>(TWorkBound::SpentOnThread() - before));
    const double part = checked * (weight > 0 ? weight : 1);
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    then.Work(std::move(check.Problem), expression, parameterText,
              [&tell, checked, part](uint64_t done, uint64_t total) {
                  const double share = static_cast<double>(std::min(done, total))
                                       / static_cast<double>(std::max<uint64_t>(total, 1));
                  tell(checked + part * share, checked + part);
              });
    bar.End();
    return check;
}

}  // namespace kolvik
