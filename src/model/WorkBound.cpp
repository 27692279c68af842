#include "model/WorkBound.h"

#include <limits>

namespace kolvik {

namespace work_bound_internal {

constinit thread_local uint64_t remaining = std::numeric_limits<uint64_t>::max();

void Exhaust()
{
    TWorkBound* activeBound = TWorkBound::Active();
    if (activeBound == nullptr) {
        // Without a bound the count only runs down after an absurd amount
        // of work: start it afresh.
        remaining = std::numeric_limits<uint64_t>::max();
        return;
    }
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
        startRemaining_ = remaining;
        return;
    }
    limit_ = limit;
    remaining = limit;
    startRemaining_ = limit;
}

TWorkBound::~TWorkBound()
{
    if (Defers())
        return;
    remaining = std::numeric_limits<uint64_t>::max();
}

uint64_t TWorkBound::LimitForLength(std::size_t length)
{
    return BaseUnits + UnitsPerCharacter * static_cast<uint64_t>(length);
}

bool TWorkBound::Exceeded() const
{
    return Defers() ? Effective().Exceeded() : exceeded_;
}

uint64_t TWorkBound::Spent() const
{
    return startRemaining_ >= remaining ? startRemaining_ - remaining : 0;
}

}  // namespace kolvik
