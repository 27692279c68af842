#include "problems/AcceptedWork.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/WorkBound.h"

namespace kolvik {

TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report)
{
    TBarReport bar(report);
    const double weight = then.Work ? std::max(then.Weight, 0.0) : 0.0;
    const uint64_t before = TWorkBound::SpentOnThread();
    TTaskVerdict check;
    {
        const TWorkProgress within([&](uint64_t done, uint64_t limit) {
            if (limit > 0)
                bar(std::min(done, limit), limit + static_cast<uint64_t>(static_cast<double>(limit) * weight));
        });
        check = CheckTask(problemType, expression, parameterText, build);
    }
    if (!check.Accepted || !then.Work)
        return check;
    const uint64_t checked = TWorkBound::SpentOnThread() - before;
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    then.Work(std::move(check.Problem), expression, parameterText,
              [&bar, checked](uint64_t done, uint64_t total) { bar(checked + done, checked + total); });
    return check;
}

}  // namespace kolvik
