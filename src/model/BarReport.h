#pragma once

#include <cstdint>
#include <functional>

namespace kolvik {

// How far a long work has come, as the work tells it: `done` of `total`
// units, the total being what the work expects to spend in all as it now
// knows it (it may change from one report to the next). Called on the
// working thread, within the work; it may not charge work itself.
using TWorkReport = std::function<void(uint64_t done, uint64_t total)>;

// The places a bar shows, from empty to full.
inline constexpr int64_t BarPlaces = 1000;

// The one rule of a bar, whoever reports to it and whoever shows it: the
// works' own reports (an opening, a task's check and what follows it,
// solving to the end) and the progress window all pass through it.
//
// - It moves with the work: the units done since the last report take their
//   share of the way the bar has left, as they stand to the units expected
//   still to come (done since the last report plus total less done). A total
//   revised up slows the bar down rather than stopping it; one revised down
//   speeds it up. When the shares say more is done than the bar shows, the
//   bar catches up with them.
// - It never goes back.
// - It is full only when the work has ended (End): until then it stands at
//   most at its last place but one (of BarPlaces).
//
// What it tells `to` is the bar's share in parts of Parts (the total of
// every report it passes on), so that a bar told the shares of another
// TBarReport shows them as they are.
class TBarReport {
public:
    static constexpr uint64_t Parts = 1000000000;

    explicit TBarReport(TWorkReport to);

    void operator()(uint64_t done, uint64_t total);
    // The work has ended: the bar is full.
    void End();
    // The share the bar stands at, 0 to 1.
    double Share() const { return shown_; }

private:
    void Tell(double share);

    TWorkReport to_;
    uint64_t lastDone_ = 0;
    double share_ = 0;  // what the reports say, up to 1
    double shown_ = 0;  // what the bar shows
};

}  // namespace kolvik
