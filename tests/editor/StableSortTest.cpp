#include "editor/StableSort.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kolvik {
namespace {

// Each element is a key letter and a tag; sorting by the key must keep the
// tags of equal keys in their first order.
TEST(StableSortTest, SortsByKeyAndKeepsEqualKeysInOrder)
{
    struct TCase {
        std::string Input;   // pairs: key, tag
        std::string Sorted;  // pairs after sorting by key
    };
    const TCase cases[] = {
        {"", ""},
        {"a1", "a1"},
        {"a1b1c1", "a1b1c1"},
        {"c1b1a1", "a1b1c1"},
        {"b1a1b2a2b3", "a1a2b1b2b3"},
        {"a1a2a3a4", "a1a2a3a4"},
        // sorted but for the last element, as after adding a mark
        {"a1c1d1e1b1", "a1b1c1d1e1"},
        // the last element moved into a gap, as after removing a mark
        {"a1e1c1d1c2", "a1c1c2d1e1"},
    };
    for (const TCase& c : cases) {
        std::vector<std::pair<char, char>> items;
        for (size_t i = 0; i + 1 < c.Input.size(); i += 2) {
            items.emplace_back(c.Input[i], c.Input[i + 1]);
        }
        StableSort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string sorted;
        for (const auto& [key, tag] : items) {
            sorted += key;
            sorted += tag;
        }
        EXPECT_EQ(sorted, c.Sorted) << c.Input;
    }
}

}  // namespace
}  // namespace kolvik
