#pragma once

// Small helpers of the formula layout routines (positions are 1-based, as the
// notation helpers of the model count them).
#include <algorithm>
#include <string_view>

#include "editor/LayoutCell.h"

namespace kolvik::formula {

// Positions from to to (inclusive) of text; empty when to < from.
inline std::string_view Sub(std::string_view text, int from, int to)
{
    const int length = static_cast<int>(text.size());
    from = std::max(from, 1);
    to = std::min(to, length);
    if (to < from) {
        return {};
    }
    return text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
}

// The character at a 1-based position; '\0' outside the text.
inline char At(std::string_view text, int position)
{
    if (position < 1 || position > static_cast<int>(text.size())) {
        return '\0';
    }
    return text[static_cast<size_t>(position - 1)];
}

inline TLayoutCell Cell(int left, int right, int width, int top, int height, int axis,
                        int axisAfter, int topAfter)
{
    return TLayoutCell{left, right, width, top, height, axis, axisAfter, topAfter};
}

// Trunc(factor * value), as the layout's fractional sizes are taken.
inline int Trunc(double factor, int value)
{
    return static_cast<int>(factor * value);
}

}  // namespace kolvik::formula
