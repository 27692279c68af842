#include "problems/MarksTheBoxReplaces.h"

#include <algorithm>
#include <cstddef>

namespace kolvik {

TSelections MarksTheBoxReplaces(const std::string& text, const std::string& pattern, TSelections marks)
{
    const std::size_t box = pattern.find("??");
    if (marks.empty() || box == std::string::npos || pattern.find("??", box + 2) != std::string::npos)
        return marks;
    // The text the box stands between, and the stretch of `text` it takes.
    const std::size_t before = box;
    const std::size_t after = pattern.size() - (box + 2);
    if (before + after > text.size() || text.compare(0, before, pattern, 0, before) != 0
        || text.compare(text.size() - after, after, pattern, box + 2, after) != 0)
        return marks;
    const std::size_t start = before;
    const std::size_t end = text.size() - after;
    TSelection& first = marks.front();
    // A stretch starting at or after the first mark leaves nothing to add.
    if (first.Start < 0 || start >= static_cast<std::size_t>(first.Start)
        || end != static_cast<std::size_t>(marks.back().End))
        return marks;
    const auto sign = [](char c) { return c == '+' || c == '-' || c == '*' || c == ':'; };
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + first.Start, sign))
        return marks;
    first.Start = static_cast<int32_t>(start);
    return marks;
}

}  // namespace kolvik
