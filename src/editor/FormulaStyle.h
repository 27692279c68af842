#pragma once

#include <array>

#include "editor/FontMetrics.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Number of constraint codes that have a box colour (0 to 24).
inline constexpr int kBoxColorCount = 25;

// The box colour of each constraint code as an editor starts with it.
std::array<TColor, kBoxColorCount> DefaultBoxColors();

// What the formula drawing reads from the editor it draws for: fonts,
// colours, the edit mode and the constraint codes of the input boxes.
struct TFormulaStyle {
    TFontSpec FontNormal{"Times New Roman", 12, true, kColorBlack};
    TFontSpec FontSub{"Times New Roman", 8, false, kColorBlack};
    TColor BackgroundColor = kColorWhite;
    TColor UnknownColor = 0x00008000;
    bool QuestionOverSign = false;
    TColor QuestMarkOverColor = 0x00B91CA9;
    int EditMode = 2;
    TConstraintCodes BoxCodes;
    std::array<TColor, kBoxColorCount> BoxColors = DefaultBoxColors();

    // The fill of a box with the code; black for a code outside the table.
    TColor BoxColor(int code) const;
    // Boxes are drawn framed and coloured in edit modes 1, 4, 6 and 7.
    bool FramedBoxes() const;

    // Field by field, so that a new field takes part on its own.
    friend bool operator==(const TFormulaStyle&, const TFormulaStyle&) = default;
};

}  // namespace kolvik
