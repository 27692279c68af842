#include "problems/AcceptedWork.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "model/WorkBound.h"
#include "problems/SolverStepsHeard.h"
#include "problems/TaskCheck.h"

namespace kolvik {

TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report)
{
    // The bar is told units: the check's own as it spends them, of what it
    // is expected to spend in all (TWorkEstimate) and what `then` is
    // foreseen to spend; once the check has ended, the units of both, of
    // what the check spent and what `then`'s bar has left of its part.
    TBarReport bar(report);
    const auto tell = [&bar](double done, double total) {
        bar(static_cast<uint64_t>(done + 0.5), static_cast<uint64_t>(std::max(total, done) + 0.5));
    };
    const double expected =
        static_cast<double>(ExpectedCheckUnits(problemType, expression.size() + parameterText.size()));
    const uint64_t before = TWorkBound::SpentOnThread();
    TTaskVerdict check;
    {
        // The check's work is read once, from the task: the type's work for
        // a task of its length. Its solution's texts on the way are no
        // reading of the work still to come (a text a step has made longer,
        // its brackets opened, is near its end; one many steps shorter may
        // be far from it). A work that follows a preview (Expected) is
        // foreseen as the work of those steps besides their searches so far.
        TWorkEstimate estimate(expected, OtherWorkLean);
        double foreseen = 0;
        const auto report = [&] {
            const auto spent = static_cast<double>(TWorkBound::SpentOnThread() - before);
            tell(spent, estimate.Total(spent, bar.Share()) + foreseen);
        };
        const TWorkProgress within([&](uint64_t, uint64_t) { report(); });
        const TSolverStepsHeard steps([&](uint64_t work) {
            if (!then.Expected)
                return;
            foreseen += static_cast<double>(work);
            report();
        });
        check = CheckTask(problemType, expression, parameterText, build);
    }
    if (!check.Accepted || !then.Work) {
        bar.End();
        return check;
    }
    // What the check spent and `then`'s part after it, the work still to
    // come read anew from what `then`'s own bar has left of that part: one
    // estimate over the whole work, whose tail goes on from the check's
    // when the check's bar has come so far.
    const double checked = std::max(1.0, static_cast<double>(TWorkBound::SpentOnThread() - before));
    const double part = then.Expected ? std::max(then.Expected(*check.Problem), 1.0) : checked;
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    TWorkEstimate estimate(part, 1, checked);
    then.Work(std::move(check.Problem), expression, parameterText, [&](uint64_t done, uint64_t total) {
        const double share =
            static_cast<double>(std::min(done, total)) / static_cast<double>(std::max<uint64_t>(total, 1));
        const auto spent = std::max(checked, static_cast<double>(TWorkBound::SpentOnThread() - before));
        estimate.Read(part * (1 - share), spent);
        tell(spent, estimate.Total(spent, bar.Share()));
    });
    bar.End();
    return check;
}

}  // namespace kolvik
