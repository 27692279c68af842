/*
 * Supplies the starting fill colours of input boxes, looks a colour up by constraint code, and
 * tells from the edit mode whether boxes are framed.
 */
#include "editor/FormulaStyle.h"

namespace kolvik {

std::array<TColor, kBoxColorCount> DefaultBoxColors()
{
    constexpr TColor kFree = 0x0033FFFF;
    constexpr TColor kNumber = 0x006AE8EA;
    constexpr TColor kLetter = 0x0050E0C9;
    constexpr TColor kSign = 0x0000FFCC;
    constexpr TColor kRelation = 0x00AAFFDD;
    // The position is the constraint code, so entries must not be reordered: code 3 gets kSign,
    // code 5 kRelation and code 24 kNumber.
    return {
        kFree,    kNumber, kLetter, kSign,   kFree,    kRelation, kNumber, kNumber, kNumber,
        kRelation, kSign,  kSign,   kFree,   kNumber,  kNumber,   kNumber, kNumber, kFree,
        kFree,    kNumber, kNumber, kFree,   kFree,    kFree,     kNumber,
    };
}

TColor TFormulaStyle::BoxColor(int code) const
{
    if (code < 0 || code >= kBoxColorCount) {
        return kColorBlack;
    }
    return BoxColors[static_cast<size_t>(code)];
}

bool TFormulaStyle::FramedBoxes() const
{
    return EditMode == 1 || EditMode == 4 || EditMode == 6 || EditMode == 7;
}

}  // namespace kolvik
