#pragma once

#include <cstdint>
#include <functional>

namespace kolvik {

// How far a long work has come, as the work tells it: `done` of `total`
// units, the total being what the work expects to spend in all as it now
// knows it (it may change from one report to the next). Called on the
// working thread, within the work; it may not charge work itself.
using TWorkReport = std::function<void(uint64_t done, uint64_t total)>;

// The one estimate of what a long work will spend in all, for its bar (a
// solving to the end, the teacher's check), made anew at each report:
//   rate  = (SpentThen + Rate * Ahead) / (Behind + Ahead)
//   rest  = rate * Ahead - UnderWay,  UnderWay = Spent - SpentThen,
//           or, once UnderWay passes Trust of rate * Ahead, UnderWay
//   total = Spent + rest
// Ahead is the work still to come as read from where the work stands, in a
// measure of work (the check's own solution of the task, or the type's
// work for a text's length); Behind is the work it has passed, the sum of
// the falls of that reading. The rate is what the work behind cost, the
// work to come taken at the rate assumed before the work shows its own
// (Rate). The units spent since the reading last fell are under way: a
// work past Trust of what was expected of it is thought to have as much
// again to come as it has spent since, so that its bar's distance from
// the top halves as those units double. On a case: 40 passed at 80 units,
// 60 ahead, 90 spent now, Rate 1, Trust 0.95: rate (80 + 60) / 100 = 1.4,
// rest 84 - 10 = 74, total 164.
struct TWorkEstimate {
    double Spent = 0;      // units spent so far
    double SpentThen = 0;  // of them, when the reading last fell (0 when it never did)
    double Behind = 0;     // the work passed
    double Ahead = 0;      // the work still to come, as read now
    double Rate = 1;       // units a measure of work is taken to cost before the work shows its own
    double Trust = 0.95;   // the share of the rest expected that the work under way is trusted to
};
double EstimatedTotal(const TWorkEstimate& estimate);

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
