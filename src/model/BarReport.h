#pragma once

#include <cstdint>
#include <functional>

namespace kolvik {

// How far a long work has come, as the work tells it: `done` of `total`
// units, the total being what the work expects to spend in all as it now
// knows it (it may change from one report to the next). Called on the
// working thread, within the work; it may not charge work itself.
using TWorkReport = std::function<void(uint64_t done, uint64_t total)>;

// The one rule of a bar's reports, whoever makes them and whoever shows the
// bar: a report is passed on at most a hundredth short of its total (the bar
// is full only when its work has ended, which the work's window tells), and
// never standing as a smaller share of its total than the one passed on
// before it (the bar never goes back); such a report passes on the one
// before it again.
class TBarReport {
public:
    explicit TBarReport(TWorkReport to);

    void operator()(uint64_t done, uint64_t total);

private:
    TWorkReport to_;
    uint64_t lastDone_ = 0;
    uint64_t lastTotal_ = 1;
    double lastShare_ = 0;
};

}  // namespace kolvik
