// The bar of the teacher's task check and of its answer: the check reports
// its units against an estimate made before it is done (ExpectedCheckUnits),
// which may be a few times too high or too low for a teacher's own task,
// and the bar must follow the work all the same.

#include <gtest/gtest.h>

#include <cstdint>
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

// A check expected to spend `expected` units that spends `spent`, reporting
// after each share of its bound as the check does, through the bar's rule.
test::TBarReadings CheckBar(uint64_t expected, uint64_t spent)
{
    test::TBarReadings bar;
    uint64_t at = 0;
    TBarReport report([&bar, &at](uint64_t done, uint64_t total) { bar.Readings.push_back({done, total, at}); });
    for (at = TWorkBound::ShareUnits; at <= spent; at += TWorkBound::ShareUnits) {
        const auto units = static_cast<double>(at);
        report(at, static_cast<uint64_t>(CheckExpectation(static_cast<double>(expected), units)));
    }
    bar.Work = spent;
    return bar;
}

// From under a third of the estimate to eight times it, the bar is seen at nine
// tenths or more at the end, never goes back and never stands.
TEST(CheckBar, FollowsAWorkFarFromItsEstimate)
{
    constexpr uint64_t Expected = 20000000;
    for (const double times : {0.3, 0.5, 1.0, 2.0, 4.0, 8.0}) {
        const auto spent = static_cast<uint64_t>(times * Expected);
        const test::TBarCourse course = test::CourseOf(CheckBar(Expected, spent));
        EXPECT_EQ(test::BarFault(course), "") << times << " times the estimate: " << course.Text();
    }
}

// The teacher's "Näita vastust" on the long type 3 task: the check and the
// answer as one work; the bar is seen near its end before the work ends.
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
                                   0};
    test::TBarReadings bar;
    bar.Start();
    const TTaskVerdict check = CheckTaskThen(3, task, "", {}, findAnswer, bar.Report());
    bar.End();
    ASSERT_TRUE(check.Accepted) << check.Reason;
    EXPECT_FALSE(answer.empty());
    const test::TBarCourse course = test::CourseOf(bar);
    EXPECT_EQ(test::BarFault(course), "") << course.Text();
}

}  // namespace
}  // namespace kolvik
