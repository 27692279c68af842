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
// solving to the end, the teacher's check), made anew at each report from
// the readings of the work still to come (Ahead), each taken where the work
// stands, in a measure of work (the check's own solution of the task, or
// the type's work for a text's length):
//   Behind = the sum of the readings' falls (the work passed)
//   rate   = (SpentThen + Rate * Ahead) / (Behind + Ahead)
//   rest   = rate * Ahead - (Spent - SpentThen)
//   total  = Spent + rest, and in the work's tail Spent + max(rest, 3 * Spent)
// SpentThen is the units spent when the reading last fell (at first, those
// spent before the first reading, which count in the rate from its first
// fall on): the rate is what the work behind cost, the work to come taken
// at the rate assumed before the work shows its own (Rate). The tail begins
// at the first report whose rest is under a tenth of the units spent, or
// that would take the bar past ten elevenths by the bar's rule (TBarReport),
// or whose bar already stands there (where a work with a tenth as much
// again to come stands); that report's total takes the bar no further. A
// work seen so near its end either ends soon or was read too low, and
// nothing tells which: its bar stands at ten elevenths or more
// when the last twentieth of an exact estimate begins, and after that
// creeps on as the cube root of the units spent (from ten elevenths, a work
// three hundred times over still moves the bar a place in every fifth of
// its units). On a case: 40 passed at 80 units, 60 ahead, 90 spent now,
// Rate 1: rate (80 + 60) / 100 = 1.4, rest 84 - 10 = 74, total 164; at 150
// spent, rest 84 - 70 = 14, under 15: the tail, total 165; at 200 spent,
// total 800.
class TWorkEstimate {
public:
    // The first reading, `ahead`, at the rate `rate` assumed, taken when
    // the work had spent `before` units on what came before (of which no
    // work was measured).
    TWorkEstimate(double ahead, double rate, double before = 0);
    // A new reading, `spent` units spent.
    void Read(double ahead, double spent);
    // A new reading in another measure, at the rate `rate` assumed, `spent`
    // units spent: the work is read anew from it, what was spent before it
    // being no work of that measure (the rate learned in the other measure
    // says nothing of this one). A tail begun stays.
    void Remeasure(double ahead, double rate, double spent);
    // What the work will spend in all, `spent` units spent, its bar showing
    // `shown` (0 to 1).
    double Total(double spent, double shown);

private:
    double ahead_ = 0;
    double before_ = 0;
    double behind_ = 0;
    double spentThen_ = 0;
    double rate_ = 1;
    double told_ = 0;    // the units spent at the last total
    bool tail_ = false;  // the last total was in the work's tail
};

// The rate at which a work takes a reading made on other tasks to cost,
// before it shows its own: the type's work for a task of the text's length
// (the teacher's check; a solving to the end without the check's
// solution). The check's solution of the task itself is read at 1 (see
// TSolveToEndProgress). The type's work is far from a task's at times,
// either way: the checks of the long tasks of every type spent from 0.58
// to 4 times it. A bar that expects too little slows down and still moves
// (the tail above); one that expects too much is left short of its end,
// where it jumps: the rate is the low end, half.
inline constexpr double OtherWorkLean = 0.5;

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
