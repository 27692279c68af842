#include "model/BoxMarkPositions.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace kolvik {

namespace {

int32_t ClampedPosition(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TBoxMarkPositions::TBoxMarkPositions(std::string_view text)
    : text_(text.substr(0, std::min<std::size_t>(text.size(), std::numeric_limits<int>::max())))
{
    for (std::size_t at = text_.find('?'); at != std::string_view::npos; at = text_.find('?', at + 1))
        marks_.push_back(static_cast<int64_t>(at) + 1);
}

TSelection TBoxMarkPositions::Without(TSelection selection) const
{
    // The marks among the first s characters, and among characters s+1 to e.
    const auto upTo = [this](int64_t position) {
        return static_cast<int64_t>(std::upper_bound(marks_.begin(), marks_.end(), position) - marks_.begin());
    };
    const int64_t s = selection.Start;
    const int64_t e = selection.End;
    const int64_t n = upTo(s);
    const int64_t m = e > s ? upTo(e) - n : 0;
    return TSelection{ClampedPosition(s - n), ClampedPosition(e - n - m)};
}

TSelection TBoxMarkPositions::With(TSelection selection) const
{
    // Walking the text, a mark at or before the end reached so far moves
    // that end on by one. The k-th mark (from 0) is passed over when its
    // position is at most the end plus the k marks before it; position
    // minus k never falls along the marks, so the first mark that is not
    // passed over is found by halving.
    const auto firstNotPassed = [this](std::size_t from, int64_t end) {
        std::size_t low = from;
        std::size_t high = marks_.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (marks_[middle] - static_cast<int64_t>(middle) > end)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    const std::size_t beforeStart = firstNotPassed(0, selection.Start);
    int64_t s = int64_t{selection.Start} + static_cast<int64_t>(beforeStart);
    const int64_t e = int64_t{selection.End} + static_cast<int64_t>(firstNotPassed(beforeStart, selection.End));
    if (s >= 0 && s < static_cast<int64_t>(text_.size()) && text_[static_cast<std::size_t>(s)] == '?')
        ++s;
    return TSelection{ClampedPosition(s), ClampedPosition(e)};
}

}  // namespace kolvik
