/*
 * Finds the brace group around a caret and examines a group as an exponent or a fraction. The two
 * tests use the group's bounds unchecked, so they need a group that was found in the same text.
 */
#include "NotationBraces.h"

#include <algorithm>

namespace kolvik {

std::optional<TBraceGroup> BraceGroupAround(std::string_view text, int caret)
{
    const int length = static_cast<int>(text.size());
    caret = std::clamp(caret, 0, length);
    // Backwards to the first "{" not closed on the way, then forwards to
    // the first "}" not opened on the way.
    int open = caret - 1;
    for (int depth = 0; open >= 0; --open) {
        const char c = text[static_cast<size_t>(open)];
        if (c == '{' && depth == 0) {
            break;
        }
        // In "{a/{b}c}" with the caret at 7, the "}" at 5 raises the depth and the "{" at 3 lowers
        // it again, so the search ends at 0.
        depth += c == '}' ? 1 : c == '{' ? -1 : 0;
    }
    if (open < 0) {
        return std::nullopt;
    }
    for (int close = caret, depth = 0; close < length; ++close) {
        const char c = text[static_cast<size_t>(close)];
        if (c == '}' && depth == 0) {
            return TBraceGroup{open, close};
        }
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    }
    return std::nullopt;
}

bool IsEmptyExponent(std::string_view text, TBraceGroup group)
{
    if (group.Open < 1 || text[static_cast<size_t>(group.Open - 1)] != '^') {
        return false;
    }
    const std::string_view inside = text.substr(static_cast<size_t>(group.Open + 1),
                                                static_cast<size_t>(group.Close - group.Open - 1));
    return inside.find_first_not_of('?') == std::string_view::npos;
}

int FractionBar(std::string_view text, TBraceGroup group)
{
    for (int i = group.Open + 1, depth = 0; i < group.Close; ++i) {
        const char c = text[static_cast<size_t>(i)];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '/' && depth == 0) {
            // For "{{a/b}/c}" this is 6; the "/" at 3 lies at depth 1.
            return i;
        }
    }
    return -1;
}

}  // namespace kolvik
