#include "model/BarReport.h"

#include <algorithm>
#include <utility>

namespace kolvik {

TBarReport::TBarReport(TWorkReport to) : to_(std::move(to)) {}

void TBarReport::operator()(uint64_t done, uint64_t total)
{
    if (!to_)
        return;
    total = std::max<uint64_t>(total, 1);
    done = std::min(done, total - total / 100);
    // The share as a bar computes it from the report, so that the shares
    // passed on never fall in that reckoning either.
    const double share = static_cast<double>(done) / static_cast<double>(total);
    if (share >= lastShare_) {
        lastDone_ = done;
        lastTotal_ = total;
        lastShare_ = share;
    }
    to_(lastDone_, lastTotal_);
}

}  // namespace kolvik
