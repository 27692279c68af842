#include "teacher/FormulaLines.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace kolvik {

namespace {

// The length of the sign that begins text at i (a line may begin with it);
// 0 when none does.
std::size_t SignLength(std::string_view text, std::size_t i) {
    static constexpr std::string_view kSigns[] = {"\xE2\x89\xA4", "\xE2\x89\xA5", "\xC2\xB7", "+", "-", "=",
                                                  "<",            ">",            ":",        "*", " "};
    const std::string_view rest = text.substr(i);
    for (const std::string_view sign : kSigns) {
        if (rest.starts_with(sign))
            return sign.size();
    }
    return 0;
}

// The places a line may end at, in pixels of the picture: `preferred` before a
// sign outside any bracket that does not follow another sign or a power mark
// (a relation of two characters, a sign's own sign and an exponent stay
// whole), `any` at the left of every drawn character. Both ascending.
void Candidates(std::string_view text, const TLayout& layout, std::vector<int>& preferred, std::vector<int>& any) {
    int depth = 0;
    bool afterSign = true;  // nothing comes before the first character
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t sign = SignLength(text, i);
        if (i < layout.size() && layout[i].Width > 0) {
            any.push_back(layout[i].Left);
            if (sign > 0 && depth == 0 && !afterSign)
                preferred.push_back(layout[i].Left);
        }
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        afterSign = sign > 0 || c == '^';
        i += std::max<std::size_t>(sign, 1);
    }
    for (std::vector<int>* places : {&preferred, &any}) {
        std::sort(places->begin(), places->end());
        places->erase(std::unique(places->begin(), places->end()), places->end());
    }
}

// The largest place in (from, to], or `none`.
int LastIn(const std::vector<int>& places, int from, int to, int none) {
    auto it = std::upper_bound(places.begin(), places.end(), to);
    if (it == places.begin() || *(it - 1) <= from)
        return none;
    return *(it - 1);
}

}  // namespace

std::vector<TDrawRect> FormulaLines(std::string_view text, const TLayout& layout, const TDisplayList& list,
                                    int width) {
    const int pictureWidth = std::max(list.Width, 0);
    const int pictureHeight = std::max(list.Height, 0);
    width = std::max(width, 1);
    if (pictureWidth <= width)
        return {TDrawRect{0, 0, pictureWidth, pictureHeight}};

    std::vector<TDrawRect> bounds;
    bounds.reserve(list.Items.size());
    for (const TDrawItem& item : list.Items) {
        const TDrawRect area = ItemBounds(item);
        if (area.Width() > 0 && area.Height() > 0)
            bounds.push_back(area);
    }

    // crossed[x]: the items drawn on both sides of the column boundary x.
    std::vector<int> crossed(static_cast<std::size_t>(pictureWidth) + 2, 0);
    for (const TDrawRect& area : bounds) {
        const int from = std::clamp(area.Left + 1, 0, pictureWidth + 1);
        const int to = std::clamp(area.Right, 0, pictureWidth + 1);
        if (from < to) {
            ++crossed[static_cast<std::size_t>(from)];
            --crossed[static_cast<std::size_t>(to)];
        }
    }
    for (std::size_t x = 1; x < crossed.size(); ++x)
        crossed[x] += crossed[x - 1];

    std::vector<int> preferred;
    std::vector<int> any;
    Candidates(text, layout, preferred, any);
    for (std::vector<int>* places : {&preferred, &any}) {
        std::erase_if(*places, [&](int x) {
            return x <= 0 || x >= pictureWidth || crossed[static_cast<std::size_t>(x)] != 0;
        });
    }

    // Each line is as long as fits. A preferred end that would leave the
    // line shorter than a third of the width gives way to a later place
    // between characters.
    std::vector<int> starts;
    for (int start = 0; start < pictureWidth;) {
        starts.push_back(start);
        const int limit = start + width;
        if (limit >= pictureWidth)
            break;
        int end = LastIn(preferred, start, limit, -1);
        if (end < start + width / 3)
            end = std::max(end, LastIn(any, start, limit, -1));
        start = end > start ? end : limit;
    }

    std::vector<TDrawRect> lines;
    lines.reserve(starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int right = k + 1 < starts.size() ? starts[k + 1] : pictureWidth;
        lines.push_back({starts[k], std::numeric_limits<int>::max(), right, std::numeric_limits<int>::min()});
    }
    // Each line's rows are those of the items drawn in it and of the boxes
    // the layout gave its characters (a fraction's box holds the room
    // around its parts).
    std::vector<TDrawRect> rows = bounds;
    for (std::size_t i = 0; i < text.size() && i < layout.size(); ++i) {
        const TLayoutCell& cell = layout[i];
        if (cell.Height > 0)
            rows.push_back({cell.Left, cell.Top, cell.Left + std::max(cell.Width, 1), cell.Top + cell.Height});
    }
    for (const TDrawRect& area : rows) {
        auto it = std::upper_bound(starts.begin(), starts.end(), area.Left);
        std::size_t k = it == starts.begin() ? 0 : static_cast<std::size_t>(it - starts.begin() - 1);
        for (; k < lines.size() && lines[k].Left < area.Right; ++k) {
            if (lines[k].Right <= area.Left)
                continue;
            lines[k].Top = std::min(lines[k].Top, area.Top);
            lines[k].Bottom = std::max(lines[k].Bottom, area.Bottom);
        }
    }
    for (TDrawRect& line : lines) {
        if (line.Top >= line.Bottom) {
            line.Top = 0;
            line.Bottom = pictureHeight;
        }
        line.Top = std::clamp(line.Top, 0, pictureHeight);
        line.Bottom = std::clamp(line.Bottom, line.Top, pictureHeight);
    }
    return lines;
}

}  // namespace kolvik
