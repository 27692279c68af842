// The verdict the bars' tests and sweep give a bar over its work
// (BarReadings.h), on bar courses made by hand: the reports' shares at the
// units spent when each came.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/BarReadings.h"

namespace kolvik {
namespace {

using test::TBarReadings;

// A bar's reports, each (units spent, share), over a work of `work` units.
TBarReadings Readings(const std::vector<std::pair<uint64_t, double>>& reports, uint64_t work)
{
    TBarReadings bar;
    for (const auto& [spent, share] : reports)
        bar.Readings.push_back({static_cast<uint64_t>(share * 1e9), 1000000000, spent});
    bar.Work = work;
    return bar;
}

// A report every tenth of a percent of the work, the share following the
// spent units as `share` gives it.
template <class F>
TBarReadings Steady(uint64_t work, F&& share)
{
    std::vector<std::pair<uint64_t, double>> reports;
    for (uint64_t i = 1; i <= 1000; ++i)
        reports.emplace_back(work * i / 1000, share(static_cast<double>(i) / 1000));
    return Readings(reports, work);
}

constexpr uint64_t Long = 20000000;

using test::TBarEnd;

struct TCase {
    const char* Name;
    TBarReadings Bar;
    TBarEnd End;
    std::string Fault;  // the start of the verdict's words; empty: it follows its work
};

TEST(BarVerdict, JudgesHandMadeCourses)
{
    // Seen at 0.85 when the window last looks, then at its top with the
    // last report.
    const auto jumps = [](double x) { return x < 1 ? std::min(0.85, 0.9 * x) : 0.999; };
    const std::vector<TCase> cases = {
        {"follows its work", Steady(Long, [](double x) { return 0.95 * x; }), TBarEnd::Seen, ""},
        {"closes on its top but keeps moving", Steady(Long, [](double x) { return 0.99 * (1 - (1 - x) * (1 - x)); }),
         TBarEnd::Seen, ""},
        // At its top after a tenth of the work, there for the rest of it.
        {"stands at its top for nine tenths", Steady(Long, [](double x) { return x < 0.1 ? 9.99 * x : 0.999; }),
         TBarEnd::Seen, "stands still 90 %"},
        // Still a little over a fifth of the work in the middle.
        {"stands still a little over a fifth",
         Steady(Long, [](double x) { return x < 0.4 ? x : x < 0.61 ? 0.4 : 0.95 * x; }), TBarEnd::Seen,
         "stands still 21 %"},
        {"a long work standing from its start",
         Readings({{Long * 9 / 10, 0.5}, {Long * 92 / 100, 0.91}, {Long, 0.95}}, Long),
         TBarEnd::Seen, "stands still 90 %"},
        {"goes back once", Readings({{Long / 4, 0.25}, {Long / 2, 0.5}, {Long / 2 + 1, 0.4999}, {Long, 0.95}}, Long),
         TBarEnd::Seen, "goes back at report 2"},
        {"ends at 0.85", Steady(Long, [](double x) { return 0.85 * x / 0.95; }), TBarEnd::Seen, "ends at 0.850"},
        {"jumps to its top with its last report", Steady(Long, jumps), TBarEnd::Seen, "ends at 0.850"},
        // Held to its last report only: the jump counts, the last report does.
        {"jumps to its top, held to its last report", Steady(Long, jumps), TBarEnd::LastReport, ""},
        {"ends at 0.85, held to its last report", Steady(Long, [](double x) { return 0.85 * x; }),
         TBarEnd::LastReport, "ends at 0.850"},
        // A check alone cannot know its total: its end is not judged; its
        // going back and standing still are.
        {"not held to its end", Steady(Long, [](double x) { return 0.7 * x; }), TBarEnd::NotHeld, ""},
        {"not held to its end, going back", Readings({{Long / 2, 0.5}, {Long, 0.3}}, Long), TBarEnd::NotHeld,
         "goes back"},
        // Over before the window shows: its last report is its end, and its
        // standing still is not judged.
        {"a short work ending at its top", Readings({{400000, 0.5}, {800000, 0.999}}, 800000), TBarEnd::Seen, ""},
        {"a short work ending short of it", Readings({{400000, 0.5}, {800000, 0.85}}, 800000), TBarEnd::Seen,
         "ends at 0.850"},
        {"a short work standing", Readings({{1000, 0.95}}, test::MinJudgedUnits - 1), TBarEnd::Seen, ""},
        {"no report", Readings({}, Long), TBarEnd::Seen, "ends at 0.000"},
    };
    for (const TCase& c : cases) {
        const test::TBarCourse course = test::CourseOf(c.Bar);
        const std::string fault = test::BarFault(course, c.End);
        if (c.Fault.empty())
            EXPECT_EQ(fault, "") << c.Name << ": " << course.Text();
        else
            EXPECT_EQ(fault.rfind(c.Fault, 0), 0u) << c.Name << ": " << fault;
    }
}

}  // namespace
}  // namespace kolvik
