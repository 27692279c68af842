#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/DisplayList.h"
#include "editor/FontMetrics.h"
#include "editor/FormulaStyle.h"
#include "editor/FormulaTextIndex.h"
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
    // last the cell of the end of the text, which the formula sheet fills. A
    // text that is not well formed is drawn as far as its shape allows; a
    // nesting too deep for the stack is drawn character by character.
    TFormulaPicture Draw(std::string_view text, TLayout& layout);

private:
    struct TFlags {
        bool RowsOnly = false;
        bool Small = false;
        bool Unknown = false;
    };
    // A part under construction: its size and axis, and the node of the
    // layout's picture tree that holds its drawing. Placing a part into
    // another links the nodes with the offset, so that nothing already laid
    // out is copied or moved again; Draw puts every item and cell at its
    // place in one pass at the end.
    struct TPartSize {
        int Width = 0;
        int Height = 0;
    };
    struct TPart {
        TPartSize Size;
        int Axis = 0;
        int Node = -1;
    };
    // One node: where it stands in its parent, and its drawing in order as a
    // chain of entries, each an item (index >= 0) or a child node (~index).
    struct TNode {
        int Parent = -1;
        int Dx = 0;
        int Dy = 0;
        int First = -1;  // the first and last entry of the chain
        int Last = -1;
    };
    struct TEntry {
        int Value = 0;
        int Next = -1;
    };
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
    TPart DrawShape(std::string_view text, int start, TFlags flags);

    // The rest of a construct (what follows its closing character) is drawn
    // by the DrawAvaldis that drew the construct, after it and in the same
    // loop, and then composed with it: a long run of constructs is drawn
    // without one call nested in another for each of them.
    using TCompose = std::function<TPart(TPart)>;
    struct TDeferred {
        bool Set = false;
        std::string_view Text;
        int Start = 0;
        TFlags Flags;
        TCompose Compose;
    };
    TPart WithRest(std::string_view rest, int start, TFlags flags, TCompose compose);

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
    TPart EmptyTail(TFlags flags);
    TPart NewPart(int width, int height, int axis);
    // The cell of a character, in pixels of part.
    void SetCell(const TPart& part, int index, const TLayoutCell& cell);
    // Puts part into target at (x, y); the cells of its characters go with it.
    void Append(TPart& target, TPart&& part, int x, int y);
    // The cells of part stand at (x, y) of target, its drawing elsewhere.
    void Attach(TPart& target, const TPart& part, int x, int y);
    void AddItem(TPart& part, TDrawItem&& item);
    void AddText(TPart& part, const TFontSpec& font, int x, int y, const TDrawRect& clip, std::string text);
    void AddLine(TPart& part, TColor color, int x1, int y1, int x2, int y2);
    void AddRectangle(TPart& part, TColor pen, TColor brush, const TDrawRect& rect);
    // Copies the source area of picture into target; a copy of the same size
    // without AND is merged into the part.
    void AddPicture(TPart& part, TPart&& picture, const TDrawRect& source, const TDrawRect& target, bool andCopy);
    void AddEntry(int node, int value);
    // The drawing of a node with its children, in pixels of the node.
    TDisplayList Flatten(int node, int width, int height);
    // The items of a node with its children in drawing order, each moved to
    // its place in the node's pixels where it stands.
    std::vector<int> PlaceItems(int node);

    const TFormulaStyle& Style;
    const IFontMetrics& Metrics;
    std::array<TFontSpec, 4> Fonts;  // [Small * 2 + Unknown]
    std::string_view Whole;
    TFormulaTextIndex Index;
    TLayout* Cells = nullptr;
    std::vector<int> CellNodes;  // the node each cell is given in; -1 when not set
    std::vector<TNode> Nodes;
    std::vector<TEntry> Entries;
    std::vector<TDrawItem> Items;
    int Depth = 0;
    TDeferred* Deferred = nullptr;  // the slot of the DrawAvaldis drawing now
};

}  // namespace kolvik
