/*
 * Builds the drawing operations of a formula picture: the Add functions fill one item and append
 * it, so the order of calls is the order of drawing. A finished part is merged by Append with its
 * coordinates shifted. AddPicture uses the same merge for a plain whole copy and keeps a nested
 * picture otherwise.
 */
#include "editor/DisplayList.h"

#include <utility>

namespace kolvik {

namespace {

void Move(TDrawRect& rect, int dx, int dy)
{
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
}

}  // namespace

void TDisplayList::Append(TDisplayList&& part, int dx, int dy)
{
    Items.reserve(Items.size() + part.Items.size());
    for (TDrawItem& item : part.Items) {
        // Source is not shifted: it counts in the nested picture's own pixels, not in those of
        // this list.
        Move(item.Rect, dx, dy);
        item.X += dx;
        item.Y += dy;
        item.X2 += dx;
        item.Y2 += dy;
        Items.push_back(std::move(item));
    }
    part.Items.clear();
}

// Takes Background as it stands at the call, so it must be set before the text is added.
void TDisplayList::AddText(const TFontSpec& font, int x, int y, const TDrawRect& clip,
                           std::string text)
{
    TDrawItem item;
    item.Kind = TDrawKind::Text;
    item.Rect = clip;
    item.X = x;
    item.Y = y;
    item.Color = font.Color;
    item.Back = Background;
    item.Opaque = true;
    item.Font = font;
    item.Text = std::move(text);
    Items.push_back(std::move(item));
}

void TDisplayList::AddLine(TColor color, int x1, int y1, int x2, int y2)
{
    TDrawItem item;
    item.Kind = TDrawKind::Line;
    item.X = x1;
    item.Y = y1;
    item.X2 = x2;
    item.Y2 = y2;
    item.Color = color;
    Items.push_back(std::move(item));
}

void TDisplayList::AddFill(TColor color, const TDrawRect& rect)
{
    TDrawItem item;
    item.Kind = TDrawKind::Fill;
    item.Rect = rect;
    item.Color = color;
    Items.push_back(std::move(item));
}

void TDisplayList::AddRectangle(TColor pen, TColor brush, const TDrawRect& rect)
{
    TDrawItem item;
    item.Kind = TDrawKind::Rectangle;
    item.Rect = rect;
    item.Color = pen;
    item.Back = brush;
    Items.push_back(std::move(item));
}

// A 20 x 10 picture copied whole to a 20 x 10 target at (5, 3) is merged with the offset (5, 3). A
// 40 x 20 target, a partial source or AndCopy needs a nested item.
void TDisplayList::AddPicture(TDisplayList&& picture, const TDrawRect& source,
                              const TDrawRect& target, bool andCopy)
{
    const TDrawRect whole{0, 0, picture.Width, picture.Height};
    if (!andCopy && source == whole && target.Width() == source.Width() &&
        target.Height() == source.Height()) {
        Append(std::move(picture), target.Left, target.Top);
        return;
    }
    TDrawItem item;
    item.Kind = TDrawKind::Picture;
    item.Rect = target;
    item.Source = source;
    item.AndCopy = andCopy;
    item.Picture = std::make_shared<const TDisplayList>(std::move(picture));
    Items.push_back(std::move(item));
}

}  // namespace kolvik
