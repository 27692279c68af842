#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/BarReport.h"

namespace kolvik {
namespace {

using TReports = std::vector<std::pair<uint64_t, uint64_t>>;

// What a bar is told of a work's reports, in turn: each at most a hundredth
// short of its total; one that would stand as a smaller share than the last
// one passed on passes that one on again, whatever its total.
TEST(BarReport, NeverBackAndFullOnlyAtTheEnd)
{
    struct Case {
        const char* name;
        TReports given;
        TReports told;
    };
    const Case cases[] = {
        {"forward", {{10, 100}, {40, 100}, {99, 100}}, {{10, 100}, {40, 100}, {99, 100}}},
        {"past the total", {{100, 100}, {250, 200}, {5000, 1000}}, {{99, 100}, {198, 200}, {990, 1000}}},
        {"a total revised up", {{50, 100}, {60, 200}, {130, 200}}, {{50, 100}, {50, 100}, {130, 200}}},
        {"a total revised down", {{30, 100}, {30, 50}}, {{30, 100}, {30, 50}}},
        {"the same share again", {{20, 100}, {40, 200}, {10, 100}}, {{20, 100}, {40, 200}, {40, 200}}},
        {"no total", {{0, 0}, {5, 0}}, {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        TReports told;
        TBarReport bar([&told](uint64_t done, uint64_t total) { told.emplace_back(done, total); });
        for (const auto& [done, total] : c.given)
            bar(done, total);
        EXPECT_EQ(told, c.told) << c.name;
    }
}

}  // namespace
}  // namespace kolvik
