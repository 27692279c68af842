#pragma once

// Font metrics with fixed character sizes, so that layout values can be worked
// out by hand: every character of a font of size s is s * 2 / 3 pixels wide and
// every line s + 7 pixels high (12 points: 8 x 19; 8 points: 5 x 15).
#include <string_view>

#include "editor/FontMetrics.h"

namespace kolvik::test {

class TFakeFontMetrics : public IFontMetrics {
public:
    static int CharWidth(int size) { return size * 2 / 3; }
    static int LineHeight(int size) { return size + 7; }

    int TextWidth(const TFontSpec& font, std::string_view text) const override
    {
        int characters = 0;
        for (const char c : text) {
            // Count UTF-8 sequences, not bytes.
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return characters * CharWidth(font.Size);
    }
    int TextHeight(const TFontSpec& font, std::string_view) const override
    {
        return LineHeight(font.Size);
    }
};

}  // namespace kolvik::test
