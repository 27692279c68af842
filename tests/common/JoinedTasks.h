#pragma once

// Long tasks made of a short one joined to itself, as the bars' tests and
// the sweep of long tasks (tests/tools/BarSweep.cpp) make them.
#include <string>

namespace kolvik::test {

// `part` followed by `times - 1` more of it, each after `joint`, in
// brackets when `bracketed`.
inline std::string JoinedBy(const std::string& part, int times, const std::string& joint, bool bracketed)
{
    std::string text = part;
    for (int i = 1; i < times; ++i)
        text += joint + (bracketed ? "(" + part + ")" : part);
    return text;
}

// A relation whose sides are each joined to itself `times` times by "+" in
// brackets: 3+11s-11+(3+11s-11)+...=-5s+8+(-5s+8)+...
inline std::string JoinedSides(const std::string& left, const std::string& sign, const std::string& right, int times)
{
    return JoinedBy(left, times, "+", true) + sign + JoinedBy(right, times, "+", true);
}

// A polynomial divided by a monomial (type 14), `parts` times joined by "+".
inline std::string JoinedDivisions(int parts)
{
    return JoinedBy("(64xt-72xt^{2}+56x^{3}t+16x^{3}t^{2}):(8xt)", parts, "+", false);
}

}  // namespace kolvik::test
