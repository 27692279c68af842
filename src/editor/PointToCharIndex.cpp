/*
 * Turns a point of a drawn formula into a caret position. Locate first looks for a character cell
 * under the point. If none is hit, it picks the line of the system, settles points left or right
 * of that line, and lets CloseIn narrow the range of positions, stepping into exponents and
 * fractions. All steps read the same text and layout, which the locator refers to without copying.
 */
#include "PointToCharIndex.h"

#include "CaretMovement.h"

#include <algorithm>
#include <vector>

namespace kolvik {

namespace {

class PointLocator {
public:
    PointLocator(std::string_view text, const TLayout& layout, int x, int y)
        : t_(text), cells_(layout), n_(static_cast<int>(text.size())), x_(std::max(x, 0)), y_(std::max(y, 0))
    {
    }

    int Locate()
    {
        if (const int hit = DirectHit(); hit >= 0) {
            return hit;
        }
        auto [i, j] = Line();
        if (x_ <= Cell(i).Left) {
            return i;
        }
        if (x_ >= Cell(j).Left + Cell(j).Width) {
            return j;
        }
        return CloseIn(i, j);
    }

private:
    char At(int i) const { return i >= 0 && i < n_ ? t_[static_cast<size_t>(i)] : '\0'; }
    // The clamp lets callers ask for the cell after the last character, or beyond it, and get the
    // end cell. It relies on the layout having n_ + 1 cells.
    const TLayoutCell& Cell(int i) const { return cells_[static_cast<size_t>(std::clamp(i, 0, n_))]; }

    // Never between "<" or ">" and a following "=".
    int PastRelation(int r) const { return (At(r - 1) == '<' || At(r - 1) == '>') && At(r) == '=' ? r + 1 : r; }

    // The "}" closing the "{" at i; -1 when none.
    int ClosingBrace(int i) const
    {
        // PairedBracketPos counts positions from 1, hence the + 1 going in and the - 1 coming out.
        const int close = PairedBracketPos(i + 1, t_) - 1;
        return close > i && At(close) == '}' ? close : -1;
    }
    // The "/" of the group opened at i, at the group's own level; -1 when none.
    int FractionBar(int i) const
    {
        const int bar = GroupCharPos('/', i + 2, t_, +1);
        return bar == -1 ? -1 : bar - 1;
    }
    // The "{" opening the group that the "}" at close ends, or the "^" in
    // front of it; -1 when none.
    int GroupStart(int close) const
    {
        const int open = PairedBracketPos(close + 1, t_) - 1;
        return open < close && (At(open) == '{' || At(open) == '^') ? open : -1;
    }

    int DirectHit() const
    {
        for (int i = 0; i < n_; ++i) {
            const TLayoutCell& c = cells_[static_cast<size_t>(i)];
            // Edges count as inside, so where two cells touch, the earlier character wins. A "/"
            // is passed over; a point that hits nothing else is left to CloseIn, which chooses
            // between the two parts of the fraction.
            if (At(i) == '/' || x_ < c.Left || x_ > c.Left + c.Width || y_ < c.Top || y_ > c.Top + c.Height) {
                continue;
            }
            int r = c.Left + c.Width / 2 < x_ ? i + 1 : i;
            if (At(i - 1) == '?' && std::count(t_.begin(), t_.begin() + i + 1, '?') % 2 == 0 &&
                x_ < c.Left + c.Width * 9 / 10) {
                r = i;
            }
            return PastRelation(r);
        }
        return -1;
    }

    // The first and the end position of the line of a system the point is on.
    std::pair<int, int> Line() const
    {
        struct Span {
            int first, end, top, bottom;
        };
        std::vector<Span> lines;
        int first = 0;
        for (int k = 0; k <= n_; ++k) {
            if (k == n_ || At(k) == '&') {
                // A later line begins at the top stored with the "&" in front of it.
                const int top = first == 0 ? 0 : Cell(first - 1).TopAfter;
                int bottom = top;
                for (int m = first; m < k; ++m) {
                    bottom = std::max(bottom, Cell(m).Top + Cell(m).Height);
                }
                lines.push_back({first, k, top, bottom});
                first = k + 1;
            }
        }
        size_t chosen = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            const Span& l = lines[k];
            const bool within = y_ >= l.top && y_ <= l.bottom;
            // The gap between two lines is split at its middle. With a bottom at 20 and the next
            // top at 30, y = 24 belongs to the upper line; y = 25 matches both, and the later line
            // wins because the loop runs on.
            const bool upperGap = k > 0 && y_ >= (lines[k - 1].bottom + l.top) / 2 && y_ <= l.bottom;
            const bool lowerGap = k + 1 < lines.size() && y_ >= l.top && y_ <= (l.bottom + lines[k + 1].top) / 2;
            if (within || upperGap || lowerGap) {
                chosen = k;
            }
        }
        return {lines[chosen].first, lines[chosen].end};
    }

    int CloseIn(int i, int j) const
    {
        // Each pass moves i right, j left or into a part of a fraction, so
        // the walk ends; the guard only keeps a broken layout harmless.
        for (int guard = 0; i < j && guard <= 4 * (n_ + 1); ++guard) {
            if (At(i) != '{' && x_ >= Cell(i + 1).Left) {
                ++i;
                continue;
            }
            if (At(j - 1) != '}' && x_ < Cell(j).Left) {
                --j;
                continue;
            }
            const int close = At(i) == '{' ? ClosingBrace(i) : -1;
            if (close >= 0 && x_ >= Cell(close + 1).Left) {
                i = close + 1;
                continue;
            }
            if (const int open = At(j - 1) == '}' ? GroupStart(j - 1) : -1; open >= 0 && x_ < Cell(open).Left) {
                j = open;
                continue;
            }
            const int slash = close >= 0 ? FractionBar(i) : -1;
            if (close >= 0 && slash < 0) {
                ++i;  // into an exponent or a reduction group
                continue;
            }
            if (close >= 0) {
                // Four pixels at either end of a fraction put the caret before or after the whole
                // fraction, not into one of its parts.
                if (x_ < Cell(i).Left + 4) {
                    return i;
                }
                if (x_ > Cell(close + 1).Left - 4) {
                    return close + 1;
                }
                if (y_ > Cell(i).Top + Cell(i).Axis) {
                    i = slash + 1;  // the denominator
                    j = close;
                    if (i >= j) {
                        return i;
                    }
                } else {
                    i = i + 1;  // the numerator
                    // The range ends at the numerator's last character; the half-width test after
                    // the loop can still step past it. In "{a/b}" both i and j become 1, and the
                    // result is 1 or 2.
                    j = slash - 1;
                    // An empty numerator, as in "{/b}", gives j = 0 and i = 1, so the caret goes
                    // just before the bar.
                    if (j < i) {
                        return i;
                    }
                }
                continue;
            }
            return PastRelation(i);
        }
        if (i < n_ && At(i) != '}' && x_ >= Cell(i).Left + Cell(i).Width / 2) {
            return PastRelation(i + 1);
        }
        return PastRelation(std::min(i, n_));
    }

    std::string_view t_;
    const TLayout& cells_;
    int n_;
    int x_;
    int y_;
};

}  // namespace

int PointToCharIndex(std::string_view text, const TLayout& layout, int x, int y)
{
    // Checked first because the locator reads a cell for each character and the end cell.
    if (layout.size() != text.size() + 1) {
        return 0;
    }
    return PointLocator(text, layout, x, y).Locate();
}

}  // namespace kolvik
