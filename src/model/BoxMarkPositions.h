#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/CommonTypes.h"

namespace kolvik {

// The places of the "?" marks of a text whose boxes are written in it, to
// move selections between the text with the marks and the text without
// them: found once, so that each of a step's many marks is moved without a
// walk of the text (SelectionWithoutBoxMarks, SelectionWithBoxMarks).
class TBoxMarkPositions {
public:
    explicit TBoxMarkPositions(std::string_view text);

    // The same characters in the text without "?" marks.
    TSelection Without(TSelection selection) const;
    // A selection of the text without marks, in positions of the text with
    // them; a selection that starts at a box starts inside it.
    TSelection With(TSelection selection) const;

private:
    std::string_view text_;
    std::vector<int64_t> marks_;  // 1-based positions, ascending
};

}  // namespace kolvik
