#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kolvik {

// The slope of log(time) over log(size), fitted by least squares: 1 for
// work that grows with the size, 2 for work that grows with its square.
// Times of 0 count as a nanosecond.
inline double LogLogSlope(const std::vector<double>& sizes, const std::vector<double>& times)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const std::size_t count = std::min(sizes.size(), times.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double x = std::log(sizes[i]);
        const double y = std::log(std::max(times[i], 1e-9));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(count);
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace kolvik
