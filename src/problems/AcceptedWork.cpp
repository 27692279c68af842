#include "problems/AcceptedWork.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/WorkBound.h"

namespace kolvik {

TTaskVerdict CheckTaskThen(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           const TProblemBuilder& build, const TAcceptedWork& then, const TWorkReport& report)
{
    // The bar is told shares, in parts of TBarReport::Parts.
    TBarReport bar(report);
    const auto tell = [&bar](double share) {
        bar(static_cast<uint64_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(TBarReport::Parts)),
            TBarReport::Parts);
    };
    const double weight = then.Work ? std::max(then.Weight, 0.0) : 0.0;
    TTaskVerdict check;
    {
        const TWorkProgress within([&](uint64_t done, uint64_t limit) {
            if (limit > 0)
                tell(static_cast<double>(std::min(done, limit)) / (static_cast<double>(limit) * (1 + weight)));
        });
        check = CheckTask(problemType, expression, parameterText, build);
    }
    if (!check.Accepted || !then.Work)
        return check;
    const double checked = bar.Share();
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    then.Work(std::move(check.Problem), expression, parameterText, [&tell, checked](uint64_t done, uint64_t total) {
        tell(checked + (1 - checked) * static_cast<double>(done) / static_cast<double>(std::max<uint64_t>(total, 1)));
    });
    return check;
}

}  // namespace kolvik
