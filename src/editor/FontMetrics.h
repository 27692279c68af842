#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvik {

// A colour as 0x00BBGGRR: blue, green and red bytes.
using TColor = uint32_t;

inline constexpr TColor kColorBlack = 0x00000000;
inline constexpr TColor kColorWhite = 0x00FFFFFF;

// A font as the formula names it: a family name, a size in points, bold or
// regular, and the colour its text is drawn in. The names are those of the
// formula's own settings ("Times New Roman", "Symbol"); a drawing back end maps
// them to the fonts it has.
struct TFontSpec {
    std::string Name;
    int Size = 12;
    bool Bold = false;
    TColor Color = kColorBlack;

    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

// Measures text for the formula layout. Texts are UTF-8; sizes are pixels.
// The height is the height of a line of the font (ascent and descent).
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual int TextWidth(const TFontSpec& font, std::string_view text) const = 0;
    virtual int TextHeight(const TFontSpec& font, std::string_view text) const = 0;
};

}  // namespace kolvik
