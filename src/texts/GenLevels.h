#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kolvik {

// The generators' highest level index per problem type 0..60; -1 for a type
// without a generator. The generator level texts hold GenMaxLevel[t] + 1
// texts for type t.
inline constexpr std::array<std::int32_t, 61> GenMaxLevel = {
    -1, 3,  3,  1,  2, 3,  2, 2, 4, 2, 15, 12, 12, 2, 2, 6, 15, 7, 3, 3, 4,
    4,  2,  1,  2,  10, 28, 2, 2, 5, 2, 1,  12, 5,  10, 3, 4, 3, 1, 1, 1, 3,
    3,  4,  3,  3,  6,  13, 13, 3, 3, 2, 3,  1,  1,  2,  2, 4, 15, 3, 3};

// Number of generator levels over all problem types.
inline constexpr std::size_t GenLevelCount() {
    std::size_t n = 0;
    for (std::int32_t m : GenMaxLevel) {
        n += static_cast<std::size_t>(m + 1);
    }
    return n;
}

static_assert(GenLevelCount() == 352);

}  // namespace kolvik
