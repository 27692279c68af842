#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/FontMetrics.h"

namespace kolvik {

// A rectangle in pixels; Right and Bottom are exclusive.
struct TDrawRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TDrawRect&, const TDrawRect&) = default;
};

struct TDisplayList;

// One drawing operation of a formula picture.
enum class TDrawKind {
    Text,       // Text in Font at (X, Y) = top-left of its line, clipped to Rect;
                // Rect is first filled with Back when Opaque
    Line,       // from (X, Y) to (X2, Y2) in Color, the end point not drawn
    Fill,       // Rect filled with Color
    Rectangle,  // Rect outlined with a one-pixel pen in Color and filled with Back
    Picture,    // the Source area of Picture copied into Rect (stretched when the
                // sizes differ); with AndCopy the copy is ANDed onto what lies below
};

struct TDrawItem {
    TDrawKind Kind = TDrawKind::Fill;
    TDrawRect Rect;
    int X = 0;
    int Y = 0;
    int X2 = 0;
    int Y2 = 0;
    TColor Color = kColorBlack;
    TColor Back = kColorWhite;
    bool Opaque = false;
    TFontSpec Font;
    std::string Text;
    std::shared_ptr<const TDisplayList> Picture;
    TDrawRect Source;
    bool AndCopy = false;
};

// The area an item may paint in: its clip or rectangle, or the pixels its
// line passes through.
inline TDrawRect ItemBounds(const TDrawItem& item)
{
    if (item.Kind == TDrawKind::Line) {
        return {std::min(item.X, item.X2), std::min(item.Y, item.Y2), std::max(item.X, item.X2) + 1,
                std::max(item.Y, item.Y2) + 1};
    }
    return item.Rect;
}

// A formula picture as a list of drawing operations, in drawing order, on a
// Width x Height area filled with Background. It does not depend on any
// graphics library; a back end replays it.
struct TDisplayList {
    int Width = 0;
    int Height = 0;
    TColor Background = kColorWhite;
    std::vector<TDrawItem> Items;
};

}  // namespace kolvik
