#pragma once

#include <array>
#include <string_view>

#include "editor/DisplayList.h"
#include "editor/FontMetrics.h"
#include "editor/FormulaStyle.h"
#include "editor/LayoutCell.h"

namespace kolvik {

// A drawn formula: its picture and the line on which it aligns with its
// neighbours (the axis, in pixels from the top).
struct TFormulaPicture {
    TDisplayList List;
    int Axis = 0;
};

// Lays a text of the linear notation out as a two-dimensional formula:
// fractions stacked over a bar, exponents raised in the small font, brackets
// grown to their contents, systems behind a brace, the reduction and expansion
// marks, and the input boxes of a template framed or plain as the edit mode
// says. Every construct is cut into parts that are drawn on their own and
// composed on a common axis; each character of the text gets its cell in the
// layout table. Texts are measured through the given metrics, so the layout
// needs no graphics library.
class TFormulaLayout {
public:
    TFormulaLayout(const TFormulaStyle& style, const IFontMetrics& metrics);

    // Draws the whole text of an editor with the style's fonts, colours, edit
    // mode and box codes. The layout table becomes text.size() + 1 cells: one
    // per character (byte) of the text, in pixels of the returned picture, and
    // last the cell of the end of the text, which is the editor's to fill. A
    // text that is not well formed is drawn as far as its shape allows; a
    // nesting too deep for the stack is drawn character by character.
    TFormulaPicture Draw(std::string_view text, TLayout& layout);

private:
    struct TFlags {
        bool RowsOnly = false;
        bool Small = false;
        bool Unknown = false;
    };
    using TPart = TFormulaPicture;
    enum class TShape {
        EmptyCell,
        Sequence,
        System,
        SystemRows,
        Action,
        CancelAbove,
        CancelBelow,
        Expansion,
        Power,
        Fraction,
        Brackets,
        InputBox,
        RelationPrefix,
        HeadAndRest,
        Sign,
        Character,
        HiddenMark,
    };

    TShape ShapeOf(std::string_view text, TFlags flags) const;
    TPart DrawAvaldis(std::string_view text, int start, TFlags flags);

    TPart DrawEmptyCell(std::string_view text, int start, TFlags flags);
    TPart DrawCharacter(std::string_view text, int start, TFlags flags);
    TPart DrawHiddenMark(std::string_view text, int start, TFlags flags);
    TPart DrawSign(std::string_view text, int start, TFlags flags);
    TPart DrawHeadAndRest(std::string_view text, int start, TFlags flags);
    TPart DrawRelationPrefix(std::string_view text, int start, TFlags flags);
    TPart DrawSequence(std::string_view text, int start, TFlags flags);
    TPart DrawAction(std::string_view text, int start, TFlags flags);
    TPart DrawSystemRows(std::string_view text, int start, TFlags flags);
    TPart DrawSystem(std::string_view text, int start, TFlags flags);
    TPart DrawFraction(std::string_view text, int start, TFlags flags);
    TPart DrawPower(std::string_view text, int start, TFlags flags);
    TPart DrawBrackets(std::string_view text, int start, TFlags flags);
    TPart DrawCancelAbove(std::string_view text, int start, TFlags flags);
    TPart DrawCancelBelow(std::string_view text, int start, TFlags flags);
    TPart DrawCancel(std::string_view text, int start, TFlags flags, bool below);
    TPart DrawExpansion(std::string_view text, int start, TFlags flags);
    TPart DrawInputBox(std::string_view text, int start, TFlags flags);
    // Too deep a nesting: every character side by side, nothing built.
    TPart DrawFlat(std::string_view text, int start, TFlags flags);

    // Helpers shared by the routines.
    const TFontSpec& FontOf(TFlags flags) const;
    int TextWidth(const TFontSpec& font, std::string_view text) const;
    int TextHeight(const TFontSpec& font, std::string_view text) const;
    TPart EmptyTail(TFlags flags) const;
    TPart NewPart(int width, int height, int axis) const;
    void SetCell(int index, const TLayoutCell& cell);
    void MoveCells(int start, size_t count, int dx, int dy);
    // Copies part into target at (x, y) and moves the cells of its count
    // characters from start.
    void Place(TPart& target, TPart&& part, int x, int y, int start, size_t count);

    const TFormulaStyle& Style;
    const IFontMetrics& Metrics;
    std::array<TFontSpec, 4> Fonts;  // [Small * 2 + Unknown]
    std::string_view Whole;
    TLayout* Cells = nullptr;
    int Depth = 0;
};

}  // namespace kolvik
