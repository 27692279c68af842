#include "model/WorkBound.h"

#include <algorithm>
#include <limits>

namespace kolvik {

namespace work_bound_internal {

constinit thread_local uint64_t remaining = std::numeric_limits<uint64_t>::max();

namespace {
constexpr uint64_t Unlimited = std::numeric_limits<uint64_t>::max();
// The units the closed bounds of this thread spent.
constinit thread_local uint64_t spentByClosedBounds = 0;
// The TWorkPause scopes open on this thread.
constinit thread_local int32_t openPauses = 0;
// The units charged with no bound active and no pause open, up to the
// last time the count of such work started afresh from Unlimited.
constinit thread_local uint64_t unboundedBefore = 0;

// No bound counts and no pause is open: the count runs down from
// Unlimited for work that nothing bounds.
bool Unbounded()
{
    return TWorkBound::Active() == nullptr && openPauses == 0;
}

// The unbounded work counted so far is kept; the count starts afresh.
void KeepUnboundedCount()
{
    if (Unbounded())
        unboundedBefore += Unlimited - remaining;
}
}  // namespace

void Exhaust(uint64_t units)
{
    TWorkBound* activeBound = TWorkBound::Active();
    if (activeBound == nullptr || activeBound->pauses_ > 0) {
        // Without a counting bound the count only runs down after an absurd
        // amount of work: start it afresh.
        KeepUnboundedCount();
        remaining = Unlimited;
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
    work_bound_internal::KeepUnboundedCount();
    // A bound opened while the active one is paused is one of its own.
    Open([](const TWorkBound& active) { return active.pauses_ == 0; });
    if (Defers()) {
        startLeft_ = Left();
        startWithheld_ = Effective().withheld_;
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
    if (activeBound == nullptr)
        return remaining;
    return (activeBound->pauses_ > 0 ? activeBound->pausedLeft_ : remaining) + activeBound->reserve_;
}

uint64_t TWorkBound::LimitForLength(std::size_t length)
{
    const uint64_t characters = std::max<uint64_t>(length, 1);
    const uint64_t room = std::min(BaseUnits, BaseUnits * RoomKneeLength / characters);
    return room + UnitsPerCharacter * static_cast<uint64_t>(length);
}

void TWorkBound::RaiseLimit(uint64_t limit)
{
    if (Defers() || exceeded_ || limit <= limit_)
        return;
    reserve_ += limit - limit_;
    startLeft_ += limit - limit_;
    limit_ = limit;
}

void TWorkBound::Withhold(uint64_t units)
{
    TWorkBound* bound = Active();
    if (bound == nullptr || bound->pauses_ > 0 || units == 0)
        return;
    // From the reserve first, then from the share in hand.
    const uint64_t taken = std::min(units, Left());
    const uint64_t fromReserve = std::min(taken, bound->reserve_);
    bound->reserve_ -= fromReserve;
    remaining -= taken - fromReserve;
    bound->withheld_ += taken;
    if (taken < units) {
        bound->exceeded_ = true;
        throw EWorkBoundExceeded();
    }
}

uint64_t TWorkBound::SpentOnThread()
{
    const TWorkBound* activeBound = Active();
    return work_bound_internal::spentByClosedBounds + (activeBound == nullptr ? 0 : activeBound->Spent());
}

uint64_t TWorkBound::UnboundedOnThread()
{
    using namespace work_bound_internal;
    return unboundedBefore + (Unbounded() ? Unlimited - remaining : 0);
}

bool TWorkBound::Exceeded() const
{
    return Defers() ? Effective().Exceeded() : exceeded_;
}

uint64_t TWorkBound::Spent() const
{
    const uint64_t gone = startLeft_ + startWithheld_;
    const uint64_t left = Left() + Effective().withheld_;
    return gone >= left ? gone - left : 0;
}

TWorkPause::TWorkPause() : paused_(TWorkBound::Active()), savedRemaining_(remaining)
{
    using namespace work_bound_internal;
    if (Unbounded()) {
        KeepUnboundedCount();
        savedRemaining_ = Unlimited;
    }
    if (paused_ != nullptr && paused_->pauses_++ == 0)
        paused_->pausedLeft_ = remaining;
    ++openPauses;
    remaining = Unlimited;
}

TWorkPause::~TWorkPause()
{
    --work_bound_internal::openPauses;
    if (paused_ != nullptr)
        --paused_->pauses_;
    remaining = savedRemaining_;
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
