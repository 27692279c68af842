#include "model/WorkBound.h"

#include <algorithm>
#include <limits>

namespace kolvik {

namespace work_bound_internal {

constinit thread_local uint64_t remaining = std::numeric_limits<uint64_t>::max();

namespace {
// The units the closed bounds of this thread spent.
constinit thread_local uint64_t spentByClosedBounds = 0;
}  // namespace

void Exhaust(uint64_t units)
{
    TWorkBound* activeBound = TWorkBound::Active();
    if (activeBound == nullptr) {
        // Without a bound the count only runs down after an absurd amount
        // of work: start it afresh.
        remaining = std::numeric_limits<uint64_t>::max();
        return;
    }
    while (remaining < units && activeBound->reserve_ > 0) {
        const uint64_t share = std::min(activeBound->reserve_, TWorkBound::ShareUnits);
        remaining += share;
        activeBound->reserve_ -= share;
        if (const TWorkProgress* progress = TWorkProgress::Active())
            progress->Report(activeBound->limit_ - TWorkBound::Left(), activeBound->limit_);
    }
    if (remaining >= units)
        return;
    activeBound->exceeded_ = true;
    remaining = 0;
    throw EWorkBoundExceeded();
}

}  // namespace work_bound_internal

using work_bound_internal::remaining;

TWorkBound::TWorkBound(uint64_t limit)
{
    Open([](const TWorkBound&) { return true; });
    if (Defers()) {
        startLeft_ = Left();
        return;
    }
    limit_ = limit;
    remaining = std::min(limit, ShareUnits);
    reserve_ = limit - remaining;
    startLeft_ = limit;
}

TWorkBound::~TWorkBound()
{
    if (Defers())
        return;
    work_bound_internal::spentByClosedBounds += Spent();
    remaining = std::numeric_limits<uint64_t>::max();
}

uint64_t TWorkBound::Left()
{
    const TWorkBound* activeBound = Active();
    return activeBound == nullptr ? remaining : remaining + activeBound->reserve_;
}

uint64_t TWorkBound::LimitForLength(std::size_t length)
{
    const uint64_t characters = std::max<uint64_t>(length, 1);
    const uint64_t room = std::min(BaseUnits, BaseUnits * RoomKneeLength / characters);
    return room + UnitsPerCharacter * static_cast<uint64_t>(length);
}

uint64_t TWorkBound::SpentOnThread()
{
    const TWorkBound* activeBound = Active();
    return work_bound_internal::spentByClosedBounds + (activeBound == nullptr ? 0 : activeBound->Spent());
}

bool TWorkBound::Exceeded() const
{
    return Defers() ? Effective().Exceeded() : exceeded_;
}

uint64_t TWorkBound::Spent() const
{
    const uint64_t left = Left();
    return startLeft_ >= left ? startLeft_ - left : 0;
}

TWorkProgress::TWorkProgress(TReport report) : report_(std::move(report))
{
    Open([](const TWorkProgress&) { return false; });
}

void TWorkProgress::Report(uint64_t spent, uint64_t limit) const
{
    if (report_)
        report_(spent, limit);
}

}  // namespace kolvik
