// The two-dimensional constructs of the formula layout: fractions, powers,
// brackets, and the reduction and expansion marks of a fraction.
#include <algorithm>

#include "editor/FormulaLayout.h"
#include "editor/FormulaLayoutInternal.h"
#include "model/AvaldisStrings.h"

namespace kolvik {


namespace {

// The brace group that opens text is closed at m.
bool BraceGroupClosed(const TFormulaTextIndex& index, std::string_view text, int m)
{
    // The characters at 1 and m are not proof enough: m must also be the brace that
    // FindClosingBrace pairs with position 1. Otherwise a '}' that closes an inner group could
    // pass for the end of the outer one.
    return formula::At(text, 1) == '{' && formula::At(text, m) == '}' && index.FindClosingBrace(1, text) == m;
}

}  // namespace

// The text is cut into numerator, denominator and rest, which are laid out apart and joined round
// the bar. Positions in text count from 1 and s is the cell of the first character, so position p
// has the cell s + p - 1. In "{a/b}c" k is 3 and m is 5: the numerator is position 2 (cell s + 1),
// the denominator position 4 (cell s + k), and the rest starts at position 6 (cell s + m).
TFormulaLayout::TPart TFormulaLayout::DrawFraction(std::string_view text, int s, TFlags flags)
{
    const int k = Index.PosAtDepthZero('/', 1, text, true);
    const int m = Index.MatchingBracketPos(1, text);
    const bool closed = BraceGroupClosed(Index, text, m);
    // An unclosed fraction takes the rest of the text as its denominator.
    const int denominatorEnd = closed ? m - 1 : static_cast<int>(text.size());
    const std::string_view nText = formula::Sub(text, 2, k - 1);
    const std::string_view dText = formula::Sub(text, k + 1, denominatorEnd);
    // An unclosed denominator has already taken the remaining characters, so the rest must be
    // empty or they would be laid out twice.
    const std::string_view rText = closed ? formula::Sub(text, m + 1, static_cast<int>(text.size())) : "";
    TPart n = DrawAvaldis(nText, s + 1, flags);
    TPart d = DrawAvaldis(dText, s + k, flags);
    // The lambda holds copies of the parts and is mutable so that it can move them into the
    // picture, which makes one copy of it good for one call. The sizes are read into constants
    // first, because Append takes the parts away.
    auto compose = [=, this](TPart r) mutable -> TPart {
    const int wn = n.Size.Width;
    const int hn = n.Size.Height;
    const int an = n.Axis;
    const int wd = d.Size.Width;
    const int hd = d.Size.Height;
    const int ad = d.Axis;
    const int ar = r.Axis;
    const int widest = std::max(wn, wd);
    // The axis is the row of the bar, with one blank row between it and the numerator. With hn and
    // hd 16 and a rest of height 16 and axis 8, the axis is 18 and the height 18 + 17 = 35: the
    // numerator starts at row 1, the bar is row 18 and the denominator starts at row 19.
    const int axis = std::max(hn + 2, ar);
    const int height = axis + std::max(hd + 1, r.Size.Height - ar);
    TPart picture = NewPart(widest + 8 + r.Size.Width, height, axis);
    AddLine(picture, Style.FontNormal.Color, 1, axis, widest + 7, axis);
    // The narrower part is centred over or under the wider one. For widths 8 and 20 the numerator
    // starts at 10 and the denominator at 4, and the rest follows at 28.
    const int xn = (widest - wn) / 2 + 4;
    const int xd = (widest - wd) / 2 + 4;
    Append(picture, std::move(n), xn, axis - 1 - hn);
    Append(picture, std::move(d), xd, axis + 1);
    Append(picture, std::move(r), widest + 8, axis - ar);

    SetCell(picture, s, formula::Cell(0, xn, 0, 0, height, axis, an, axis - 1 - hn));
    SetCell(picture, s + k - 1, formula::Cell(xn + wn, 0, 0, 0, height, an, ad, axis + 1));
    // A missing '}' has no character in the text and so no cell; setting one here would overwrite
    // a cell that belongs to something else.
    if (closed) {
        SetCell(picture, s + m - 1, formula::Cell(xd + wd, widest + 7, 0, axis + 1, hd, ad, axis, 0));
    }
    return picture;
    };
    return rText.empty() ? compose(EmptyTail(flags)) : WithRest(rText, s + m, flags, compose);
}

TFormulaLayout::TPart TFormulaLayout::DrawPower(std::string_view text, int s, TFlags flags)
{
    const int k = Index.PosAtDepthZero('^', 0, text, false);
    const int m = Index.MatchingBracketPos(k + 1, text);
    const bool closed = formula::At(text, k + 1) == '{' && formula::At(text, m) == '}' &&
                        Index.FindClosingBrace(k + 1, text) == m;
    const std::string_view bText = formula::Sub(text, 1, k - 1);
    // The exponent keeps its own braces, unlike the parts of a fraction, so its first cell s + k
    // is that of the '{'. In "x^{12}y" k is 2 and m is 6: the exponent is positions 3 to 6 and the
    // rest starts at position 7.
    const std::string_view eText = formula::Sub(text, k + 1, m);
    const std::string_view rText = formula::Sub(text, m + 1, static_cast<int>(text.size()));
    TFlags small = flags;
    small.Small = true;
    TPart b = DrawAvaldis(bText, s, flags);
    TPart e = DrawAvaldis(eText, s + k, small);
    // The lambda reads text again for the brace, and text is only a view, so the characters must
    // still exist when it runs.
    auto compose = [=, this](TPart r) mutable -> TPart {
    // The exponent's bottom edge stands a fraction of the line height of
    // the base's font above the bottom of a line of that font at the base's
    // top, and the exponent follows the base without the pixel that
    // separates characters.
    const int line = TextHeight(FontOf(flags), "0");
    const int overlap = line - formula::Trunc(0.4, line);
    const int wb = b.Size.Width;
    // The max keeps a base of width 0 from putting the exponent at -1.
    const int xe = std::max(wb - 1, 0);
    const int ab = b.Axis;
    const int we = e.Size.Width;
    const int he = e.Size.Height;
    const int ae = e.Axis;
    const int ar = r.Axis;
    // The exponent's bottom edge lies overlap rows below the base's top. With overlap 12, he 14,
    // ab 10 and a lower rest, the axis is 12, the base starts at row 2 and the exponent covers
    // rows 0 to 13. A rest with a higher axis moves both down together.
    const int axis = std::max(ar, he + ab - overlap);
    const int height = axis + std::max(b.Size.Height - ab, r.Size.Height - ar);
    const int exponentTop = axis - ab + overlap - he;
    TPart picture = NewPart(xe + we + r.Size.Width, height, axis);
    Append(picture, std::move(b), 0, axis - ab);
    Append(picture, std::move(e), xe, exponentTop);
    Append(picture, std::move(r), xe + we, axis - ar);

    SetCell(picture, s + k - 1, formula::Cell(xe, xe, 0, 0, height, axis, axis, 0));
    if (formula::At(text, k + 1) == '{') {
        SetCell(picture, s + k, formula::Cell(xe, xe, 0, 0, height, axis, ae, exponentTop));
    }
    if (closed) {
        SetCell(picture, s + m - 1, formula::Cell(xe + we, xe + we, 0, exponentTop, height, ae, axis, 0));
    }
    return picture;
    };
    return rText.empty() ? compose(EmptyTail(flags)) : WithRest(rText, s + m, flags, compose);
}

TFormulaLayout::TPart TFormulaLayout::DrawBrackets(std::string_view text, int s, TFlags flags)
{
    TFlags rows = flags;
    rows.RowsOnly = true;
    const int m = Index.MatchingBracketPos(1, text);
    const char close = formula::At(text, m);
    const bool closed = (text.front() == '(' && close == ')') || (text.front() == '[' && close == ']');
    const std::string_view iText = formula::Sub(text, 2, closed ? m - 1 : m);
    const std::string_view rText = formula::Sub(text, m + 1, static_cast<int>(text.size()));
    // Each bracket is laid out as a text of one character, so that its picture can be stretched
    // apart from the contents.
    TPart o = DrawAvaldis(text.substr(0, 1), s, rows);
    TPart in = DrawAvaldis(iText, s + 1, rows);
    TPart c = closed ? DrawAvaldis(formula::Sub(text, m, m), s + m - 1, rows) : EmptyTail(rows);
    auto compose = [=, this](TPart r) mutable -> TPart {
    const int wo = o.Size.Width;
    const int ho = o.Size.Height;
    const int ao = o.Axis;
    const int wi = in.Size.Width;
    const int hi = in.Size.Height;
    const int ai = in.Axis;
    const int wc = c.Size.Width;
    const int hc = c.Size.Height;
    const int ac = c.Axis;
    const int ar = r.Axis;
    const int axis = std::max({ao, ai, ac, ar});
    const int height = axis + std::max({ho - ao, hi - ai, hc - ac, r.Size.Height - ar});
    TPart picture = NewPart(wo + wi + wc + r.Size.Width, height, axis);

    // The opening bracket is stretched from the higher of the two tops to the lower of the two
    // bottoms, its own and the contents'. A bracket of height 16 and axis 8 beside contents of
    // height 35 and axis 18 goes from row 0 to 35; low contents leave it at its own height. The
    // closing bracket follows the same rule.
    const int to = std::min(axis - ao, axis - ai);
    const int bo = std::max(axis - ao + ho, axis - ai + hi);
    const int tc = std::min(axis - ac, axis - ai);
    const int bc = std::max(axis - ac + hc, axis - ai + hi);
    AddPicture(picture, std::move(o), TDrawRect{0, 0, wo, ho}, TDrawRect{0, to, wo, bo}, false);
    Append(picture, std::move(in), wo, axis - ai);
    AddPicture(picture, std::move(c), TDrawRect{0, 0, wc, hc},
                            TDrawRect{wo + wi, tc, wo + wi + wc, bc}, false);
    Append(picture, std::move(r), wo + wi + wc, axis - ar);

    SetCell(picture, s, formula::Cell(0, wo, wo, to, bo - to, axis - to, ao, axis - ao));
    if (closed) {
        SetCell(picture, s + m - 1, formula::Cell(wo + wi, wo + wi + wc, wc, tc, bc - tc, axis - tc, ac, axis - ac));
    }
    return picture;
    };
    return rText.empty() ? compose(EmptyTail(rows)) : WithRest(rText, s + m, rows, compose);
}

TFormulaLayout::TPart TFormulaLayout::DrawCancelAbove(std::string_view text, int s, TFlags flags)
{
    return DrawCancel(text, s, flags, false);
}

TFormulaLayout::TPart TFormulaLayout::DrawCancelBelow(std::string_view text, int s, TFlags flags)
{
    return DrawCancel(text, s, flags, true);
}

// A reduced factor of the numerator ("#", the value raised at its right like
// an exponent) or of the denominator ("_", the value lowered).
TFormulaLayout::TPart TFormulaLayout::DrawCancel(std::string_view text, int s, TFlags flags, bool below)
{
    TFlags rows = flags;
    rows.RowsOnly = true;
    const int k = Index.PosAtDepthZero(below ? '_' : '#', 1, text, false);
    const int m = Index.MatchingBracketPos(1, text);
    const bool closed = BraceGroupClosed(Index, text, m);
    const std::string_view xText = formula::Sub(text, 2, k - 1);
    const std::string_view yText = formula::Sub(text, k + 1, m);
    const std::string_view rText = formula::Sub(text, m + 1, static_cast<int>(text.size()));
    TPart x = DrawAvaldis(xText, s + 1, rows);
    TPart y = DrawAvaldis(yText, s + k, rows);
    const int ax = x.Axis;
    auto compose = [=, this](TPart r) mutable -> TPart {

    const int wx = x.Size.Width;
    const int hx = x.Size.Height;
    // The stroke is drawn into the factor's own picture, from corner to corner, and so must come
    // before the factor is moved into the whole.
    AddLine(x, FontOf(flags).Color, 0, 0, wx - 1, hx - 1);
    const int overlap = FontOf(flags).Size / 2;
    const int wy = y.Size.Width;
    const int hy = y.Size.Height;
    const int ay = y.Axis;
    const int ar = r.Axis;
    const int hr = r.Size.Height;
    // The value overlaps the factor by half the font size, 6 rows for size 12. With factor and
    // value 16 high and axes of 8, a raised value gives axis 18, the factor at row 10 and the
    // value at rows 0 to 15. A lowered one leaves the axis at 8 and starts the value at row 10.
    const int axis = below ? std::max(ax, ar) : std::max(ar, hy + ax - overlap);
    const int height = axis + (below ? std::max(hr - ar, hx - ax + hy - overlap) : std::max(hx - ax, hr - ar));
    const int valueTop = below ? axis - ax + hx - overlap : axis - ax + overlap - hy;
    TPart picture = NewPart(wx + wy + r.Size.Width, height, axis);
    Append(picture, std::move(x), 0, axis - ax);
    Append(picture, std::move(y), wx, valueTop);
    Append(picture, std::move(r), wx + wy, axis - ar);

    SetCell(picture, s, formula::Cell(0, 0, 0, 0, height, axis, axis, 0));
    SetCell(picture, s + k - 1, formula::Cell(wx, wx, 0, 0, height, axis, ay, valueTop));
    if (closed) {
        SetCell(picture, s + m - 1, formula::Cell(wx + wy, wx + wy, 0, valueTop, height, ay, axis, 0));
    }
    return picture;
    };
    if (!rText.empty()) {
        return WithRest(rText, s + m, rows, compose);
    }
    // For a lowered value the empty rest takes the factor's own axis, so it cannot push the common
    // axis beyond ax.
    return compose(below ? NewPart(0, 0, ax) : EmptyTail(rows));
}

TFormulaLayout::TPart TFormulaLayout::DrawExpansion(std::string_view text, int s, TFlags flags)
{
    TFlags rows = flags;
    rows.RowsOnly = true;
    const int k = Index.PosAtDepthZero('@', 1, text, false);
    const int m = Index.MatchingBracketPos(1, text);
    const bool closed = BraceGroupClosed(Index, text, m);
    const std::string_view xText = formula::Sub(text, 2, k - 1);
    // An unclosed mark takes the rest of the text as its factor.
    const std::string_view yText = formula::Sub(text, k + 1, closed ? m - 1 : static_cast<int>(text.size()));
    const std::string_view rText = closed ? formula::Sub(text, m + 1, static_cast<int>(text.size())) : "";
    TPart x = DrawAvaldis(xText, s + 1, rows);
    TPart y = DrawAvaldis(yText, s + k, rows);
    const int ax = x.Axis;
    auto compose = [=, this](TPart r) mutable -> TPart {

    const int corner = formula::Trunc(0.4, FontOf(flags).Size);
    const int wx = x.Size.Width;
    const int hx = x.Size.Height;
    const int wy = y.Size.Width;
    const int hy = y.Size.Height;
    const int ay = y.Axis;
    const int ar = r.Axis;
    // The factor ends one blank row above the corner's horizontal line. With corner 4, ax 8 and hy
    // 10 the axis is 15, the factor covers rows 0 to 9 and the line is at row 11.
    const int axis = std::max(ar, hy + ax - corner + 1);
    const int height = axis + std::max(hx - ax, r.Size.Height - ar);
    const int factorTop = axis - ax + corner - 1 - hy;
    // The extra pixel of width is the column at wx that holds the corner's upright; the factor
    // starts just after it.
    TPart picture = NewPart(wx + wy + r.Size.Width + 1, height, axis);
    Append(picture, std::move(x), 0, axis - ax);
    Append(picture, std::move(y), wx + 1, factorTop);
    Append(picture, std::move(r), wx + wy + 1, axis - ar);
    const int cornerY = axis - ax + corner;
    const TColor pen = FontOf(flags).Color;
    // Both arms of the corner are at most 10 pixels long and shrink with a small factor: one 6
    // wide gets an arm of 5.
    AddLine(picture, pen, wx, cornerY, wx + std::min(10, wy - 1), cornerY);
    AddLine(picture, pen, wx, cornerY, wx, cornerY - std::min(10, hy - 1));

    SetCell(picture, s, formula::Cell(0, 0, 0, 0, height, axis, axis, 0));
    SetCell(picture, s + k - 1, formula::Cell(wx, wx + 1, 0, 0, height, axis, ay, factorTop));
    if (closed) {
        SetCell(picture, s + m - 1, formula::Cell(wx + wy + 1, wx + wy + 1, 0, factorTop, height, ay, axis, 0));
    }
    return picture;
    };
    return rText.empty() ? compose(NewPart(0, 0, ax)) : WithRest(rText, s + m, rows, compose);
}

}  // namespace kolvik
