#pragma once

#include <string_view>
#include <vector>

#include "editor/DisplayList.h"
#include "editor/LayoutCell.h"

namespace kolvik {

// Cuts the picture of a formula wider than `width` pixels into lines of at
// most that width, so that a page shows a long formula at the size of a short
// one. The answer is the area of each line in pixels of the picture, left to
// right; together they cover the picture's whole width, each line only the
// rows its drawing and its characters' boxes use. A picture no wider than `width` is one line: the whole
// picture.
//
// A line ends where nothing drawn is cut: preferably before a sign or blank
// outside any bracket or fraction (the next line begins with the sign), else
// between any two characters, and only when no such place fits, at the width
// itself. `text` and `layout` are the formula's text and its layout table, as
// drawn into `list`.
std::vector<TDrawRect> FormulaLines(std::string_view text, const TLayout& layout, const TDisplayList& list,
                                    int width);

}  // namespace kolvik
