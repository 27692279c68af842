#include "session/WorkHold.h"

namespace kolvik {

namespace {

std::atomic<uint64_t> gWorkHoldBreaches{0};

}  // namespace

uint64_t TWorkHold::Breaches() { return gWorkHoldBreaches.load(); }

void TWorkHold::CheckHeld() const
{
    if (Held())
        ++gWorkHoldBreaches;
}

TWorkHold::THeld::THeld(TWorkHold& hold) : hold_(hold) { ++hold_.holds_; }

TWorkHold::THeld::~THeld() { --hold_.holds_; }

TWorkHold::TWorking::TWorking(TWorkHold& hold)
    : hold_(hold), before_(hold.worker_.exchange(std::this_thread::get_id()))
{
}

TWorkHold::TWorking::~TWorking() { hold_.worker_.store(before_); }

}  // namespace kolvik
