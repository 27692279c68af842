#include "model/BarReport.h"

#include <algorithm>
#include <utility>

namespace kolvik {

namespace {

// The bar's last place but one, where it stands at most until the work has ended.
constexpr double TopShare = static_cast<double>(BarPlaces - 1) / static_cast<double>(BarPlaces);
// Where a work with a tenth as much again as it has spent still to come stands.
constexpr double TailShare = 10.0 / 11.0;

}  // namespace

TWorkEstimate::TWorkEstimate(double ahead, double rate, double before)
    : ahead_(std::max(ahead, 0.0)), before_(before), spentThen_(before), rate_(rate), told_(before)
{
}

void TWorkEstimate::Read(double ahead, double spent)
{
    ahead = std::max(ahead, 0.0);
    if (ahead < ahead_) {
        behind_ += ahead_ - ahead;
        spentThen_ = spent;
    }
    ahead_ = ahead;
}

void TWorkEstimate::Remeasure(double ahead, double rate, double spent)
{
    ahead_ = std::max(ahead, 0.0);
    before_ = spent;
    behind_ = 0;
    spentThen_ = spent;
    rate_ = rate;
}

double TWorkEstimate::Total(double spent, double shown)
{
    const double measured = behind_ + ahead_;
    const double rate = measured > 0 ? (spentThen_ - before_ + rate_ * ahead_) / measured : rate_;
    const double rest = rate * ahead_ - std::max(spent - spentThen_, 0.0);
    const double moved = std::max(spent - told_, 0.0);
    told_ = spent;
    if (tail_ || shown >= TailShare) {
        tail_ = true;
        return spent + std::max(rest, 3 * spent);
    }
    // The rest at which the bar's rule would take the bar from where it
    // stands to ten elevenths with this report: no nearer its top.
    const double landing = std::max(spent / 10, moved * ((1 - shown) / (TailShare - shown) - 1));
    if (rest < landing) {
        tail_ = true;
        return spent + landing;
    }
    return spent + rest;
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
