#pragma once

// The long linear equation of the long-task tests and benches:
// 3(x+2)-5(2x-1)+{x/4}+...=7, the one part repeated as often as a text of
// at most `length` characters holds.
#include <cstddef>
#include <string>

namespace kolvik::test {

inline std::string LongEquation(std::size_t length)
{
    const std::string unit = "3(x+2)-5(2x-1)+{x/4}";
    std::string equation = unit;
    while (equation.size() + unit.size() + 1 + 2 <= length)
        equation += "+" + unit;
    return equation + "=7";
}

}  // namespace kolvik::test
