#pragma once

#include <optional>
#include <string_view>

namespace kolvik {

// The brace groups of the linear notation as the keys "{", "}" and "/" meet
// them: an exponent "^{...}" and a fraction "{a/b}". Positions are 0-based
// caret positions and character indices.

// A brace group: the indices of its "{" and of its "}".
struct TBraceGroup {
    int Open = -1;
    int Close = -1;
};

// The innermost closed brace group that holds the caret position (after its
// "{", up to its "}"); none outside every group or in a group left open.
std::optional<TBraceGroup> BraceGroupAround(std::string_view text, int caret);
// The group is an exponent that holds nothing yet: only the marks of an
// empty input box, if any.
bool IsEmptyExponent(std::string_view text, TBraceGroup group);
// The index of the group's own "/" (the bar of a fraction, at the group's
// depth); -1 when the group is no fraction.
int FractionBar(std::string_view text, TBraceGroup group);

}  // namespace kolvik
