#pragma once

#include <string_view>

#include "LayoutCell.h"

namespace kolvik {

// The caret position (0..length) for a point of a drawn formula. x and y are
// pixels of the formula (the picture without the editor's frame); negative
// values count as 0. The layout holds one cell per character of the text
// plus the end cell; a layout of another size gives 0.
int PointToCharIndex(std::string_view text, const TLayout& layout, int x, int y);

}  // namespace kolvik
