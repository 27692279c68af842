#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/BarReport.h"

namespace kolvik {
namespace {

using TReports = std::vector<std::pair<uint64_t, uint64_t>>;

// What a bar is told of a work's reports, in turn, as shares: the units
// done since the last report take their share of the way left as they
// stand to the units still expected, a share of the total the bar catches
// up with; it never goes back and stands at most at its last place but one
// until the work has ended (End, -1 in the table).
TEST(BarReport, MovesWithTheWorkNeverBackAndFullOnlyAtTheEnd)
{
    constexpr double Top = 0.999;
    constexpr uint64_t End = UINT64_MAX;
    struct Case {
        const char* name;
        TReports given;
        std::vector<double> shown;
    };
    const Case cases[] = {
        {"a fixed total", {{10, 100}, {40, 100}, {99, 100}}, {0.1, 0.4, 0.99}},
        {"at and past the total", {{100, 100}, {250, 200}}, {Top, Top}},
        // 10 of 150 left, then 70 of 140.
        {"a total revised up slows the bar", {{50, 100}, {60, 200}, {130, 200}}, {0.5, 0.5 + 0.5 / 15, 0.7666667}},
        {"a total revised down: the bar catches up", {{30, 100}, {30, 50}}, {0.3, 0.6}},
        {"a total revised up with nothing done holds the bar", {{20, 100}, {20, 400}}, {0.2, 0.2}},
        // 1 of 9 left.
        {"a smaller count moves nothing by itself", {{20, 100}, {1, 10}, {2, 10}}, {0.2, 0.2, 0.2 + 0.8 / 9}},
        {"no total", {{0, 0}, {5, 0}}, {0, Top}},
        {"the end", {{10, 100}, {End, 0}, {20, 100}}, {0.1, 1, 1}},
    };
    for (const Case& c : cases) {
        TReports told;
        TBarReport bar([&told](uint64_t done, uint64_t total) { told.emplace_back(done, total); });
        for (const auto& [done, total] : c.given) {
            if (done == End)
                bar.End();
            else
                bar(done, total);
        }
        ASSERT_EQ(told.size(), c.shown.size()) << c.name;
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].second, TBarReport::Parts) << c.name << ", report " << i;
            EXPECT_NEAR(static_cast<double>(told[i].first) / static_cast<double>(TBarReport::Parts), c.shown[i], 1e-6)
                << c.name << ", report " << i;
        }
        EXPECT_NEAR(bar.Share(), c.shown.back(), 1e-6) << c.name;
    }
}

// Another bar told the shares of a bar shows them as they are.
TEST(BarReport, ABarToldTheSharesOfAnotherShowsThemAsTheyAre)
{
    std::vector<uint64_t> outer;
    TBarReport second([&outer](uint64_t done, uint64_t) { outer.push_back(done); });
    std::vector<uint64_t> inner;
    TBarReport first([&](uint64_t done, uint64_t total) {
        inner.push_back(done);
        second(done, total);
    });
    for (const auto& [done, total] : TReports{{5, 100}, {30, 120}, {90, 300}, {200, 300}, {400, 300}})
        first(done, total);
    for (std::size_t i = 0; i < inner.size(); ++i)
        EXPECT_NEAR(static_cast<double>(outer[i]), static_cast<double>(inner[i]), 2.0) << i;
}

// The estimate on the case its header works by hand, and its tail: begun
// by a rest under a tenth of the units spent, or by a bar at ten elevenths;
// in it a new reading counts only where it expects more than three times
// the units spent. A reading that rises passes no work.
TEST(WorkEstimate, ReadsTheRestAtTheRateTheWorkBehindCost)
{
    TWorkEstimate estimate(100, 1);
    EXPECT_DOUBLE_EQ(estimate.Total(10, 0), 100);
    estimate.Read(60, 80);
    EXPECT_DOUBLE_EQ(estimate.Total(90, 0), 164);   // rate 1.4, rest 84 - 10
    EXPECT_DOUBLE_EQ(estimate.Total(150, 0), 165);  // rest 14, under 15: the tail
    EXPECT_DOUBLE_EQ(estimate.Total(200, 0), 800);
    estimate.Read(1000, 200);
    EXPECT_DOUBLE_EQ(estimate.Total(200, 0), 200 + (80 + 1000.0) / 1040 * 1000 - 120);

    TWorkEstimate rising(100, 1);
    rising.Read(150, 50);  // the text grew: nothing passed, nothing under way ended
    EXPECT_DOUBLE_EQ(rising.Total(60, 0), 150);

    TWorkEstimate shown(1000, 1);
    EXPECT_DOUBLE_EQ(shown.Total(100, 10.0 / 11), 1000);
    EXPECT_DOUBLE_EQ(shown.Total(500, 0), 2000);

    // 300 units came before the first reading: they are not of its work.
    TWorkEstimate after(100, 1, 300);
    EXPECT_DOUBLE_EQ(after.Total(320, 0), 400);
    after.Read(50, 350);  // 50 passed at 50 units
    EXPECT_DOUBLE_EQ(after.Total(350, 0), 400);

    // Read anew in another measure: the rate of 3 the first one showed (120
    // units for 40) is not this one's.
    TWorkEstimate remeasured(100, 1);
    remeasured.Read(60, 120);
    EXPECT_DOUBLE_EQ(remeasured.Total(120, 0), 120 + 60 * (120 + 60.0) / 100);
    remeasured.Remeasure(50, 1, 130);
    EXPECT_DOUBLE_EQ(remeasured.Total(140, 0), 180);
    remeasured.Read(30, 150);  // 20 passed at 20 units
    EXPECT_DOUBLE_EQ(remeasured.Total(150, 0), 180);
}

}  // namespace
}  // namespace kolvik
