// The bar of the teacher's task check and of its answer: the check reports
// its units against an estimate made before it is done (ExpectedCheckUnits),
// which may be a few times too high or too low for a teacher's own task,
// and the bar must follow the work all the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/BarReadings.h"
#include "common/RepeatedTasks.h"
#include "common/Sanitized.h"
#include "model/BarReport.h"
#include "model/WorkBound.h"
#include "problems/AcceptedWork.h"
#include "problems/Problem.h"
#include "problems/TaskCheck.h"

namespace kolvik {
namespace {

// A work of `steps` steps of `perStep` units each, its estimate read first
// as `first` at the rate `rate` and again after each step as `reading`
// gives it, reporting after each share of units and at each step.
test::TBarReadings SteppedWork(double first, double rate, int steps, uint64_t perStep,
                               const std::function<double(int)>& reading)
{
    test::TBarReadings bar;
    uint64_t at = 0;
    TBarReport report([&bar, &at](uint64_t done, uint64_t total) { bar.Readings.push_back({done, total, at}); });
    TWorkEstimate estimate(first, rate);
    const auto tell = [&] {
        report(at, static_cast<uint64_t>(estimate.Total(static_cast<double>(at), report.Share())));
    };
    for (int step = 1; step <= steps; ++step) {
        const uint64_t end = at + perStep;
        for (at = (at / TWorkBound::ShareUnits + 1) * TWorkBound::ShareUnits; at < end; at += TWorkBound::ShareUnits)
            tell();
        at = end;
        if (step < steps) {
            estimate.Read(reading(step), static_cast<double>(at));
            tell();
        }
    }
    bar.Work = at;
    return bar;
}

// From half the estimate (the low end of the type's measure) to three
// hundred times it, the bar is seen at nine tenths or more at the end,
// never goes back and never stands.
TEST(CheckBar, FollowsAWorkFarFromItsEstimate)
{
    constexpr uint64_t Expected = 20000000;
    for (const double times : {0.5, 0.6, 1.0, 2.0, 8.0, 300.0}) {
        const auto spent = static_cast<uint64_t>(times * Expected);
        // A check that makes no step: its estimate is never read again.
        const test::TBarCourse course =
            test::CourseOf(SteppedWork(static_cast<double>(Expected), OtherWorkLean, 1, spent, {}));
        EXPECT_EQ(test::BarFault(course), "") << times << " times the estimate: " << course.Text();
    }
}

// A work read once that meets its reading or spends up to a hundred times
// it; a work read at each of a hundred equal steps whose readings fall with
// the square of what is left (the type's work for a text's length, where
// the steps take as much each), read low or high from the start: each bar
// is seen at nine tenths or more at the end, never goes back and never
// stands for a fifth of its work.
TEST(CheckBar, FollowsWorksTheirReadingsMisjudge)
{
    constexpr double Reading = 2000000;
    for (const double times : {1.0, 1.5, 3.0, 10.0, 100.0}) {
        const test::TBarCourse course =
            test::CourseOf(SteppedWork(Reading, 1, 1, static_cast<uint64_t>(times * Reading), {}));
        EXPECT_EQ(test::BarFault(course), "") << "read once, " << times << " times its reading: " << course.Text();
    }
    for (const double rate : {0.1, 1.0, 10.0}) {
        const auto squared = [](int step) {
            const double left = 1 - step / 100.0;
            return Reading * left * left;
        };
        const test::TBarCourse course = test::CourseOf(SteppedWork(Reading, rate, 100, 20000, squared));
        EXPECT_EQ(test::BarFault(course), "") << "readings falling as a square, rate " << rate << ": " << course.Text();
    }
}

// The teacher's "Näita vastust" on the long type 3 task: the check and the
// answer as one work, of which the check's first step comes after four
// fifths; the bar opens low (under a half at a tenth of the work, where
// the window first shows it) and is seen near its end before the work ends.
TEST(CheckBar, TheAnswerOfALongEquationEndsNearFull)
{
#ifdef KOLVIK_TEST_SANITIZED
    constexpr int Times = 64;
#else
    constexpr int Times = 256;
#endif
    const std::string task = test::SidesRepeated("3+11s-11", "=", "-5s+8", Times);
    std::string answer;
    const TAcceptedWork findAnswer{[&answer](std::unique_ptr<TProblem> problem, const std::string&,
                                             const std::string&,
                                             const TWorkReport&) { answer = problem->CheckedAnswerText(); },
                                   {}};
    test::TBarReadings bar;
    bar.Start();
    const TTaskVerdict check = CheckTaskThen(3, task, "", {}, findAnswer, bar.Report());
    bar.End();
    ASSERT_TRUE(check.Accepted) << check.Reason;
    EXPECT_FALSE(answer.empty());
    const test::TBarCourse course = test::CourseOf(bar);
    EXPECT_EQ(test::BarFault(course), "") << course.Text();
    double atATenth = 0;
    for (const test::TBarReadings::TReading& reading : bar.Readings) {
        if (10 * reading.Spent <= bar.Work)
            atATenth = reading.Share();
    }
    EXPECT_LT(atATenth, 0.5) << course.Text();
}

}  // namespace
}  // namespace kolvik
