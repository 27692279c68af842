#pragma once

#include <cstdint>
#include <vector>

namespace kolvik {

// Where one character of a formula's text stands in its picture, in pixels of
// the formula (without the editor's frame). The layout table holds one cell per
// character of the text and one more for the position after the last.
struct TLayoutCell {
    int32_t Left = 0;
    int32_t Right = 0;      // Left + Width as drawn; the end cell takes it as its Left
    int32_t Width = 0;
    int32_t Top = 0;
    int32_t Height = 0;
    int32_t Axis = 0;       // the alignment line, measured from Top
    int32_t AxisAfter = 0;  // the axis where the next character would stand
    int32_t TopAfter = 0;   // the top where the next character would stand
};

using TLayout = std::vector<TLayoutCell>;

}  // namespace kolvik
