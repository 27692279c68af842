// The input boxes of a result template in the formula layout: framed and
// coloured by their constraint code where the learner types into them, plain
// elsewhere.
#include <algorithm>

#include "editor/FormulaLayout.h"
#include "editor/FormulaLayoutInternal.h"
#include "model/AvaldisStrings.h"

namespace kolvik {


namespace {

// Tells whether a box with this constraint code gets a frame that is pulled in at top and bottom.
// The caller asks this just for boxes that have a code.
bool LowFrame(int code)
{
    return code == 3 || code == 5 || code == 9 || code == 10 || code == 11;
}

}  // namespace

// The text begins with the opening question mark, and the formula helpers count positions from 1.
// With "?12?+3" at s, k is 4: the contents "12" are drawn at s + 1 and the rest "+3" at s + 4. The
// contents are drawn first and kept in compose, which runs once the size and axis of the rest are
// known.
TFormulaLayout::TPart TFormulaLayout::DrawInputBox(std::string_view text, int s, TFlags flags)
{
    const int length = static_cast<int>(text.size());
    const int k = StepToBoxMark(1, text, +1);
    const bool closed = k > 1 && formula::At(text, k) == '?';
    // A box without its closing mark takes the rest of the text.
    const std::string_view cText = formula::Sub(text, 2, closed ? k - 1 : length);
    const std::string_view rText = closed ? formula::Sub(text, k + 1, length) : "";
    TFlags unknown = flags;
    unknown.Unknown = true;
    TPart c = DrawAvaldis(cText, s + 1, unknown);
    auto compose = [=, this](TPart r) mutable -> TPart {

    const int wc = c.Size.Width;
    const int hc = c.Size.Height;
    const int ac = c.Axis;
    const int wr = r.Size.Width;
    const int hr = r.Size.Height;
    const int ar = r.Axis;

    if (!Style.FramedBoxes()) {
        const int axis = std::max(ac, ar);
        const int height = axis + std::max(hc - ac, hr - ar);
        TPart picture = NewPart(wc + wr, height, axis);
        Append(picture, std::move(c), 0, axis - ac);
        Append(picture, std::move(r), wc, axis - ar);
        SetCell(picture, s, formula::Cell(0, 0, 0, axis - ac, hc, ac, ac, axis - ac));
        if (closed) {
            SetCell(picture, s + k - 1, formula::Cell(wc, wc, 0, axis - ac, hc, ac, ac, axis - ac));
        }
        return picture;
    }

    // The boxes before this one, counted in the editor's whole text.
    const size_t before = std::min(static_cast<size_t>(std::max(s, 0)), Whole.size());
    // A box has two marks, so half the marks before s give its number from 0: after four marks
    // comes number 2.
    const size_t number = Index.BoxMarksBefore(before) / 2;
    const TConstraintCodes& codes = Style.BoxCodes;
    const bool coded = number < codes.size();
    const int colorCode = coded ? codes[number] : 0;
    const bool low = coded && LowFrame(colorCode);
    const bool ellipsis = Style.EditMode == 4 && !codes.empty() && number == codes.size() - 1;

    TPart dots = EmptyTail(flags);
    if (ellipsis) {
        const TFontSpec& font = Style.FontNormal;
        const int height = TextHeight(font, "...");
        const int width = TextWidth(font, "...") + 2;
        dots = NewPart(width, height, height / 2);
        AddText(dots, font, 1, 0, TDrawRect{0, 0, width, height}, "...");
    }
    const int we = dots.Size.Width;
    const int ae = dots.Axis;

    // The frame keeps 2 free on either side. With wc and hc both 20 the margin is 3, the frame
    // runs from x = 2 to 28, the contents from 5 to 25, and the dots or the rest begin at 30.
    const int margin = std::max(3, formula::Trunc(0.1, hc));
    const int width = wc + 2 * margin + 4 + we + wr;
    const int axis = std::max(ar, margin + ac);
    const int height = axis + std::max(hr - ar, hc - ac + margin);
    TPart picture = NewPart(width, height, axis);

    const int cut = low ? formula::Trunc(0.29, hc) : 0;
    AddRectangle(picture, Style.FontNormal.Color, Style.BoxColor(colorCode),
                              TDrawRect{2, axis - ac - margin + cut, wc + 2 * margin + 2,
                                        axis - ac + hc + margin - cut});
    // The contents are ANDed onto the box: its fill shows through their
    // background and their text stays on top.
    Attach(picture, c, margin + 2, axis - ac);
    // An AND copy moves the contents' items into a display list of their own and sets no parent,
    // so the Attach above is what lets Draw shift their cells along with the box.
    AddPicture(picture, std::move(c), TDrawRect{0, 0, wc, hc},
               TDrawRect{margin + 2, axis - ac, margin + 2 + wc, axis - ac + hc}, true);
    Append(picture, std::move(dots), width - wr - we, axis - ae);
    Append(picture, std::move(r), width - wr, axis - ar);

    SetCell(picture, s, formula::Cell(0, margin + 2, margin + 2, axis - ac, hc, ac, ac, axis - ac));
    if (closed) {
        if (k == 2) {
            SetCell(picture, s + 1, formula::Cell(margin + 2, wc + 2 * margin + 4, wc + margin + 2, axis - ac, hc, ac, ac,
                                axis - ac));
        } else {
            SetCell(picture, s + k - 1, formula::Cell(wc + margin + 2, wc + 2 * margin + 4, margin + 2, axis - ac, hc, ac, ac,
                                    axis - ac));
        }
    }
    return picture;
    };
    // An empty rest must not go through WithRest: it would be drawn as a placeholder as wide as
    // "0" and leave a gap after the box.
    return rText.empty() ? compose(EmptyTail(flags)) : WithRest(rText, s + k, flags, compose);
}

}  // namespace kolvik
