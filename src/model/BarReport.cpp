#include "model/BarReport.h"

#include <algorithm>
#include <utility>

namespace kolvik {

namespace {

// The bar's last place but one, where it stands at most until the work has ended.
constexpr double TopShare = static_cast<double>(BarPlaces - 1) / static_cast<double>(BarPlaces);

}  // namespace

double EstimatedTotal(const TWorkEstimate& estimate)
{
    const double ahead = std::max(estimate.Ahead, 0.0);
    const double measured = std::max(estimate.Behind, 0.0) + ahead;
    const double rate = measured > 0 ? (estimate.SpentThen + estimate.Rate * ahead) / measured : estimate.Rate;
    const double underWay = std::max(estimate.Spent - estimate.SpentThen, 0.0);
    const double expected = rate * ahead;
    return estimate.Spent + (underWay > estimate.Trust * expected ? underWay : expected - underWay);
}

TBarReport::TBarReport(TWorkReport to) : to_(std::move(to)) {}

void TBarReport::operator()(uint64_t done, uint64_t total)
{
    if (total > 0 || done > 0) {
        total = std::max(total, done);
        // A report of a smaller count (a report on another scale) moves
        // nothing by itself.
        const uint64_t moved = done > lastDone_ ? done - lastDone_ : 0;
        lastDone_ = done;
        const uint64_t rest = total - done;
        double share = share_;
        if (moved > 0)
            share += (1 - share) * static_cast<double>(moved) / static_cast<double>(moved + rest);
        share = std::max(share, static_cast<double>(done) / static_cast<double>(total));
        share_ = std::min(1.0, share);
    }
    Tell(std::min(share_, TopShare));
}

void TBarReport::End() { Tell(1); }

void TBarReport::Tell(double share)
{
    shown_ = std::max(shown_, share);
    if (to_)
        to_(static_cast<uint64_t>(shown_ * static_cast<double>(Parts)), Parts);
}

}  // namespace kolvik
