/*
 * Turns the text of a formula into a display list and a table of cells, one per byte, that tells
 * where the characters lie in the picture. Draw is the entry: it resets the shared working lists
 * and calls DrawAvaldis, which has ShapeOf choose a shape and the matching method split the text
 * and draw the pieces in turn. Pieces are nodes with an offset to their parent, so a whole piece
 * is moved by one offset, and Draw sums the offsets at the end. As the lists are members, an
 * object can work on one text at a time.
 */
#include "editor/FormulaLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/FormulaLayoutInternal.h"
#include "model/AvaldisStrings.h"

namespace kolvik {


namespace {

// Beyond this nesting a text is drawn character by character, so that no
// pasted text can exhaust the stack.
constexpr int kMaxDepth = 120;

constexpr std::string_view kMiddleDot = "\xC2\xB7";
constexpr std::string_view kLessEqual = "\xE2\x89\xA4";
constexpr std::string_view kGreaterEqual = "\xE2\x89\xA5";

// Marks of the notation that take up a byte of the text but no width in the picture when drawn by
// themselves.
bool IsHiddenMark(char c)
{
    return std::string_view("{}/@&^#_?").find(c) != std::string_view::npos;
}

// Compares the whole text, so "<" and "<=" are told apart and "=5" is not a sign.
bool IsSign(std::string_view text)
{
    static constexpr std::string_view kSigns[] = {"+", "-", "*", kMiddleDot, ":", "|",
                                                  "<", ">", "=", "<=", ">="};
    return std::find(std::begin(kSigns), std::end(kSigns), text) != std::end(kSigns);
}

// The length of the character that begins at text[0]: a whole UTF-8 sequence
// is one character of a drawing, a stray byte one of its own.
size_t CharLength(std::string_view text)
{
    // The text must not be empty. A byte that cannot begin a sequence, such as 0x80 or 0xC0, keeps
    // the length 1.
    const auto lead = static_cast<unsigned char>(text.front());
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A sequence cut off by the end of the text, or broken by a byte not of the form 10xxxxxx,
    // counts as one stray byte. The result thus lies between 1 and the size of the text.
    if (length > text.size()) {
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}


}  // namespace

TFormulaLayout::TFormulaLayout(const TFormulaStyle& style, const IFontMetrics& metrics)
    : Style(style), Metrics(metrics)
{
    // The slot is small * 2 + unknown, the same index that FontOf works out from the flags: 0
    // normal, 1 normal unknown, 2 small, 3 small unknown. Both places must change together.
    for (int small = 0; small < 2; ++small) {
        for (int unknown = 0; unknown < 2; ++unknown) {
            TFontSpec font = small != 0 ? style.FontSub : style.FontNormal;
            if (unknown != 0) {
                font.Color = style.UnknownColor;
            }
            Fonts[static_cast<size_t>(small * 2 + unknown)] = font;
        }
    }
}

TFormulaPicture TFormulaLayout::Draw(std::string_view text, TLayout& layout)
{
    // One cell per byte and one more for the position after the last byte, where an empty end of
    // the text has its placeholder.
    layout.assign(text.size() + 1, TLayoutCell{});
    Whole = text;
    Index.Build(text);
    Cells = &layout;
    CellNodes.assign(layout.size(), -1);
    Nodes.clear();
    Entries.clear();
    Items.clear();
    // Parts, nodes and entries refer to each other by index, so the lists may grow past these
    // sizes without breaking a link.
    Nodes.reserve(2 * text.size() + 8);
    Entries.reserve(3 * text.size() + 8);
    Items.reserve(text.size() + 8);
    Depth = 0;
    const TPart root = DrawAvaldis(text, 0, TFlags{});
    TFormulaPicture picture;
    picture.Axis = root.Axis;
    picture.List.Width = root.Size.Width;
    picture.List.Height = root.Size.Height;
    picture.List.Background = Style.BackgroundColor;
    // The items are put in drawing order where they are, so that a long
    // formula's items are not held twice.
    const std::vector<int> order = PlaceItems(root.Node);
    {
        std::vector<int> at(Items.size());   // the item now at each index
        std::vector<int> where(Items.size());  // the index of each item
        for (size_t i = 0; i < Items.size(); ++i) {
            at[i] = static_cast<int>(i);
            where[i] = static_cast<int>(i);
        }
        // Each round swaps the wanted item into the slot at placed. With items A B C and the order
        // 2, 0, 1 the list becomes C B A, then C A B, and the last item is already in its slot.
        size_t placed = 0;
        for (const int item : order) {
            const auto from = static_cast<size_t>(where[static_cast<size_t>(item)]);
            if (from < placed) {
                continue;  // drawn once only
            }
            if (from != placed) {
                std::swap(Items[placed], Items[from]);
                where[static_cast<size_t>(at[placed])] = static_cast<int>(from);
                at[from] = at[placed];
            }
            at[placed] = item;
            where[static_cast<size_t>(item)] = static_cast<int>(placed);
            ++placed;
        }
        // Items the root does not reach lie behind placed by now and are dropped, such as those
        // whose contents Flatten has moved into a nested picture.
        Items.resize(placed);
        picture.List.Items = std::move(Items);
    }

    // Every node's place in the root, each worked out once.
    std::vector<int> dx(Nodes.size(), 0);
    std::vector<int> dy(Nodes.size(), 0);
    std::vector<char> known(Nodes.size(), 0);
    std::vector<int> path;
    // A node's place needs its parent's place first. The path climbs to an ancestor already
    // placed, or to a node without a parent, and is then worked off from the top down. Using a
    // list avoids recursion, however deep the nesting is.
    for (size_t i = 0; i < Nodes.size(); ++i) {
        int n = static_cast<int>(i);
        while (n >= 0 && known[static_cast<size_t>(n)] == 0) {
            path.push_back(n);
            n = Nodes[static_cast<size_t>(n)].Parent;
        }
        for (; !path.empty(); path.pop_back()) {
            const auto k = static_cast<size_t>(path.back());
            const int parent = Nodes[k].Parent;
            dx[k] = Nodes[k].Dx + (parent >= 0 ? dx[static_cast<size_t>(parent)] : 0);
            dy[k] = Nodes[k].Dy + (parent >= 0 ? dy[static_cast<size_t>(parent)] : 0);
            known[k] = 1;
        }
    }
    for (size_t i = 0; i < layout.size(); ++i) {
        // -1 means that no drawing method gave this byte a cell; it keeps the default values.
        const int node = CellNodes[i];
        if (node < 0) {
            continue;
        }
        TLayoutCell& cell = layout[i];
        // A cell is stored relative to the node that set it. Its edges and tops move by that
        // node's place; its other values do not depend on the position.
        cell.Left += dx[static_cast<size_t>(node)];
        cell.Right += dx[static_cast<size_t>(node)];
        cell.Top += dy[static_cast<size_t>(node)];
        cell.TopAfter += dy[static_cast<size_t>(node)];
    }
    // Cells points to the caller's table and Whole to the caller's text, so neither may be kept
    // beyond this call.
    Cells = nullptr;
    Whole = {};
    Index.Clear();
    Nodes.clear();
    Entries.clear();
    Items.clear();
    CellNodes.clear();
    return picture;
}

// The order of the tests is the precedence of the notation: the first that fits wins, so a space
// splits the text before & does, and & before |. What fits no test is one character, shown as it
// is.
TFormulaLayout::TShape TFormulaLayout::ShapeOf(std::string_view text, TFlags flags) const
{
    // Has to come first, since the tests below read text.front().
    if (text.empty() || text == "{}") {
        return TShape::EmptyCell;
    }
    if (Index.Contains(text, ' ')) {
        return TShape::Sequence;
    }
    if (Index.Contains(text, '&')) {
        // DrawSystem passes the same text down again with RowsOnly set. Without this choice it
        // would land in DrawSystem once more and never end.
        return flags.RowsOnly ? TShape::SystemRows : TShape::System;
    }
    // A lone bar must fall through to Sign: DrawAction draws its bar with DrawAvaldis("|") and
    // would otherwise call itself without end.
    if (Index.Contains(text, '|') && text != "|") {
        return TShape::Action;
    }
    if (text.front() == '{') {
        // The mark has to stand inside the group that opens the text, so one found behind the
        // closing bracket at m does not count.
        const int m = Index.MatchingBracketPos(1, text);
        for (const auto& [mark, shape] : {std::pair{'#', TShape::CancelAbove},
                                          std::pair{'_', TShape::CancelBelow},
                                          std::pair{'@', TShape::Expansion}}) {
            const int k = Index.PosAtDepthZero(mark, 1, text, false);
            if (k > 0 && k < m) {
                return shape;
            }
        }
    }
    const int power = Index.PosAtDepthZero('^', 0, text, false);
    if (power > 0 && Index.IsAtom(formula::Sub(text, 1, power - 1))) {
        return TShape::Power;
    }
    // Comes after the power test, so a brace group that IsAtom accepts as a base goes to DrawPower
    // when ^ follows it, even with a slash inside the group.
    if (text.front() == '{') {
        const int k = Index.PosAtDepthZero('/', 1, text, true);
        if (k > 0 && k < Index.MatchingBracketPos(1, text)) {
            return TShape::Fraction;
        }
    }
    // The size tests from here on let a lone bracket fall through to Character, a lone ? to
    // HiddenMark and a bare <= to Sign.
    if (text.size() >= 2 && (text.front() == '(' || text.front() == '[')) {
        return TShape::Brackets;
    }
    if (text.size() >= 2 && text.front() == '?') {
        return TShape::InputBox;
    }
    if (text.size() >= 3 && (text.starts_with("<=") || text.starts_with(">="))) {
        return TShape::RelationPrefix;
    }
    if (IsSign(text)) {
        return TShape::Sign;
    }
    // One character of several bytes is not split; it goes on to Character.
    if (text.size() >= 2 && CharLength(text) < text.size()) {
        return TShape::HeadAndRest;
    }
    if (text.size() == 1 && IsHiddenMark(text.front())) {
        return TShape::HiddenMark;
    }
    return TShape::Character;
}

TFormulaLayout::TPart TFormulaLayout::DrawAvaldis(std::string_view text, int start, TFlags flags)
{
    // Depth counts nested calls and not rounds of the loop, so a long row of boxes comes no closer
    // to kMaxDepth.
    struct TDepthGuard {
        int& Depth;
        explicit TDepthGuard(int& depth) : Depth(depth) { ++Depth; }
        ~TDepthGuard() { --Depth; }
        TDepthGuard(const TDepthGuard&) = delete;
        TDepthGuard& operator=(const TDepthGuard&) = delete;
    } guard(Depth);
    struct TSlotGuard {
        TDeferred*& Slot;
        TDeferred* Outer;
        TSlotGuard(TDeferred*& slot, TDeferred* mine) : Slot(slot), Outer(slot) { Slot = mine; }
        ~TSlotGuard() { Slot = Outer; }
        TSlotGuard(const TSlotGuard&) = delete;
        TSlotGuard& operator=(const TSlotGuard&) = delete;
    };
    std::vector<TCompose> pending;
    TPart part;
    for (;;) {
        TDeferred slot;
        {
            // The slot is open just while DrawShape runs. Nested calls put in a slot of their own
            // and restore this one when they leave.
            const TSlotGuard slotGuard(Deferred, &slot);
            part = DrawShape(text, start, flags);
        }
        if (!slot.Set) {
            break;
        }
        pending.push_back(std::move(slot.Compose));
        text = slot.Text;
        start = slot.Start;
        flags = slot.Flags;
    }
    // The outer slot is in force again here, so a compose function must not call WithRest: its
    // rest could be handed to the wrong loop.
    for (auto compose = pending.rbegin(); compose != pending.rend(); ++compose) {
        part = (*compose)(part);
    }
    return part;
}

// Leaves the rest to the loop in DrawAvaldis, or draws and composes it at once if no loop is
// waiting or its slot is taken. In the first case the returned part is blank, so the caller must
// return it untouched and do all work that needs the real picture in compose.
TFormulaLayout::TPart TFormulaLayout::WithRest(std::string_view rest, int start, TFlags flags, TCompose compose)
{
    if (Deferred == nullptr || Deferred->Set) {
        return compose(DrawAvaldis(rest, start, flags));
    }
    Deferred->Set = true;
    Deferred->Text = rest;
    Deferred->Start = start;
    Deferred->Flags = flags;
    Deferred->Compose = std::move(compose);
    return TPart{};
}

TFormulaLayout::TPart TFormulaLayout::DrawShape(std::string_view text, int start, TFlags flags)
{
    const TShape shape = ShapeOf(text, flags);
    // HeadAndRest is let through because its heads are single characters and its rest is drawn at
    // the same depth. That rest passes this test again and turns flat if it has a nested shape.
    if (Depth > kMaxDepth && text.size() > 1 && shape != TShape::HeadAndRest) {
        return DrawFlat(text, start, flags);
    }
    switch (shape) {
    case TShape::EmptyCell: return DrawEmptyCell(text, start, flags);
    case TShape::Sequence: return DrawSequence(text, start, flags);
    case TShape::System: return DrawSystem(text, start, flags);
    case TShape::SystemRows: return DrawSystemRows(text, start, flags);
    case TShape::Action: return DrawAction(text, start, flags);
    case TShape::CancelAbove: return DrawCancelAbove(text, start, flags);
    case TShape::CancelBelow: return DrawCancelBelow(text, start, flags);
    case TShape::Expansion: return DrawExpansion(text, start, flags);
    case TShape::Power: return DrawPower(text, start, flags);
    case TShape::Fraction: return DrawFraction(text, start, flags);
    case TShape::Brackets: return DrawBrackets(text, start, flags);
    case TShape::InputBox: return DrawInputBox(text, start, flags);
    case TShape::RelationPrefix: return DrawRelationPrefix(text, start, flags);
    case TShape::HeadAndRest: return DrawHeadAndRest(text, start, flags);
    case TShape::Sign: return DrawSign(text, start, flags);
    case TShape::Character: return DrawCharacter(text, start, flags);
    case TShape::HiddenMark: return DrawHiddenMark(text, start, flags);
    }
    return DrawHiddenMark(text, start, flags);
}

// ---------------------------------------------------------------- helpers

const TFontSpec& TFormulaLayout::FontOf(TFlags flags) const
{
    return Fonts[static_cast<size_t>((flags.Small ? 2 : 0) + (flags.Unknown ? 1 : 0))];
}

int TFormulaLayout::TextWidth(const TFontSpec& font, std::string_view text) const
{
    return Metrics.TextWidth(font, text);
}

int TFormulaLayout::TextHeight(const TFontSpec& font, std::string_view text) const
{
    return Metrics.TextHeight(font, text);
}

// Registers a node that has no entries yet. The axis is the distance from the top of the part to
// the line on which neighbours are aligned, which is why rows place a part at the common axis
// minus its own.
TFormulaLayout::TPart TFormulaLayout::NewPart(int width, int height, int axis)
{
    TPart part;
    part.Size.Width = width;
    part.Size.Height = height;
    part.Axis = axis;
    part.Node = static_cast<int>(Nodes.size());
    Nodes.emplace_back();
    return part;
}

// Takes the place of a missing rest: no width and no cell, but the height and axis of a digit. An
// empty text given to DrawAvaldis would become a placeholder with a width instead.
TFormulaLayout::TPart TFormulaLayout::EmptyTail(TFlags flags)
{
    const int height = TextHeight(FontOf(flags), "0");
    return NewPart(0, height, height / 2);
}

void TFormulaLayout::SetCell(const TPart& part, int index, const TLayoutCell& cell)
{
    // An index outside the table is ignored. The last call for an index wins, so a row can replace
    // the cells its parts have set.
    if (Cells != nullptr && index >= 0 && static_cast<size_t>(index) < Cells->size()) {
        (*Cells)[static_cast<size_t>(index)] = cell;
        CellNodes[static_cast<size_t>(index)] = part.Node;
    }
}

// Sets the offset without adding the part to the drawing order. A node has one parent, so a later
// call replaces an earlier one.
void TFormulaLayout::Attach(TPart& target, const TPart& part, int x, int y)
{
    TNode& node = Nodes[static_cast<size_t>(part.Node)];
    node.Parent = target.Node;
    node.Dx = x;
    node.Dy = y;
}

// A node chains its entries in the order they are added, and that is the drawing order. Values
// from 0 up are item indexes. A child node n is stored as ~n, which is negative even for node 0:
// node 3 becomes -4, and ~(-4) gives 3 again.
void TFormulaLayout::AddEntry(int node, int value)
{
    const int entry = static_cast<int>(Entries.size());
    Entries.push_back(TEntry{value, -1});
    TNode& n = Nodes[static_cast<size_t>(node)];
    if (n.Last >= 0) {
        Entries[static_cast<size_t>(n.Last)].Next = entry;
    } else {
        n.First = entry;
    }
    n.Last = entry;
}

// A part may be appended once. PlaceItems would otherwise visit it twice and shift its items
// twice.
void TFormulaLayout::Append(TPart& target, TPart&& part, int x, int y)
{
    Attach(target, part, x, y);
    AddEntry(target.Node, ~part.Node);
}

void TFormulaLayout::AddItem(TPart& part, TDrawItem&& item)
{
    // The entry needs the index the item is about to get, so it is made before the item is added.
    AddEntry(part.Node, static_cast<int>(Items.size()));
    Items.push_back(std::move(item));
}

void TFormulaLayout::AddText(TPart& part, const TFontSpec& font, int x, int y, const TDrawRect& clip,
                             std::string text)
{
    TDrawItem item;
    item.Kind = TDrawKind::Text;
    // Rect is the clip and X, Y the origin of the text, so DrawSign can raise a glyph without
    // moving its clip.
    item.Rect = clip;
    item.X = x;
    item.Y = y;
    item.Color = font.Color;
    item.Back = Style.BackgroundColor;
    item.Opaque = true;
    item.Font = font;
    item.Text = std::move(text);
    AddItem(part, std::move(item));
}

void TFormulaLayout::AddLine(TPart& part, TColor color, int x1, int y1, int x2, int y2)
{
    TDrawItem item;
    item.Kind = TDrawKind::Line;
    item.X = x1;
    item.Y = y1;
    item.X2 = x2;
    item.Y2 = y2;
    item.Color = color;
    AddItem(part, std::move(item));
}

void TFormulaLayout::AddRectangle(TPart& part, TColor pen, TColor brush, const TDrawRect& rect)
{
    TDrawItem item;
    item.Kind = TDrawKind::Rectangle;
    item.Rect = rect;
    item.Color = pen;
    item.Back = brush;
    AddItem(part, std::move(item));
}

// The source is measured in the picture, the target in the part. A whole picture at its own size
// is simply appended and its items stay in the common list. Cropping, stretching or an AND copy
// needs a separate display list; the items are moved into it, so the picture cannot be placed
// again.
void TFormulaLayout::AddPicture(TPart& part, TPart&& picture, const TDrawRect& source, const TDrawRect& target,
                                bool andCopy)
{
    const TDrawRect whole{0, 0, picture.Size.Width, picture.Size.Height};
    if (!andCopy && source == whole && target.Width() == source.Width() && target.Height() == source.Height()) {
        Append(part, std::move(picture), target.Left, target.Top);
        return;
    }
    TDrawItem item;
    item.Kind = TDrawKind::Picture;
    item.Rect = target;
    item.Source = source;
    item.AndCopy = andCopy;
    item.Picture = std::make_shared<const TDisplayList>(Flatten(picture.Node, picture.Size.Width, picture.Size.Height));
    AddItem(part, std::move(item));
}

// The offset of the node itself is left out, so its items are measured from the corner of the new
// list even if the node is already attached to a parent.
TDisplayList TFormulaLayout::Flatten(int node, int width, int height)
{
    TDisplayList list;
    list.Width = width;
    list.Height = height;
    list.Background = Style.BackgroundColor;
    const std::vector<int> order = PlaceItems(node);
    list.Items.reserve(order.size());
    for (const int item : order) {
        list.Items.push_back(std::move(Items[static_cast<size_t>(item)]));
    }
    return list;
}

// Walks the tree in drawing order with a stack of its own and shifts the items where they are. An
// item may therefore be reached by one walk in a whole drawing; a second would add the offsets
// again.
std::vector<int> TFormulaLayout::PlaceItems(int node)
{
    struct TFrame {
        int Entry;
        int Dx;
        int Dy;
    };
    std::vector<int> order;
    std::vector<TFrame> stack{{Nodes[static_cast<size_t>(node)].First, 0, 0}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.Entry < 0) {
            stack.pop_back();
            continue;
        }
        const TEntry entry = Entries[static_cast<size_t>(frame.Entry)];
        // The frame is moved on and its offsets are copied before the push below, since a growing
        // stack leaves the reference to the frame dangling.
        frame.Entry = entry.Next;
        const int dx = frame.Dx;
        const int dy = frame.Dy;
        if (entry.Value < 0) {
            const TNode& child = Nodes[static_cast<size_t>(~entry.Value)];
            stack.push_back({child.First, dx + child.Dx, dy + child.Dy});
            continue;
        }
        TDrawItem& item = Items[static_cast<size_t>(entry.Value)];
        // Source is not shifted, as it is measured inside the nested picture.
        item.Rect.Left += dx;
        item.Rect.Right += dx;
        item.Rect.Top += dy;
        item.Rect.Bottom += dy;
        item.X += dx;
        item.Y += dy;
        item.X2 += dx;
        item.Y2 += dy;
        order.push_back(entry.Value);
    }
    return order;
}

// ---------------------------------------------------------------- single characters

TFormulaLayout::TPart TFormulaLayout::DrawEmptyCell(std::string_view text, int start, TFlags flags)
{
    // No item is drawn; the part just keeps the room of a digit free.
    const TFontSpec& font = FontOf(flags);
    const int width = TextWidth(font, "0");
    const int height = TextHeight(font, "0");
    const int axis = height / 2;
    const TLayoutCell cell = formula::Cell(0, width, width, 0, height, axis, axis, 0);
    TPart part = NewPart(width, height, axis);
    SetCell(part, start, cell);
    // Both braces share one cell. For an empty text the cell belongs to the position at start.
    if (text == "{}") {
        SetCell(part, start + 1, cell);
    }
    return part;
}

// A point is shown, and measured, as a comma. The bytes of one character get equal cells, so a
// position inside a sequence has a place too.
TFormulaLayout::TPart TFormulaLayout::DrawCharacter(std::string_view text, int start, TFlags flags)
{
    const TFontSpec& font = FontOf(flags);
    const std::string shown = text == "." ? std::string(",") : std::string(text);
    const int width = TextWidth(font, shown) + 1;
    const int height = TextHeight(font, shown);
    const int axis = height / 2;
    TPart part = NewPart(width, height, axis);
    AddText(part, font, 0, 0, TDrawRect{0, 0, width, height}, shown);
    for (size_t i = 0; i < text.size(); ++i) {
        SetCell(part, start + static_cast<int>(i), formula::Cell(0, width, width, 0, height, axis, axis, 0));
    }
    return part;
}

// Adds a cell but no item, so the mark keeps a place in the table although it takes no width.
TFormulaLayout::TPart TFormulaLayout::DrawHiddenMark(std::string_view, int start, TFlags flags)
{
    const int height = TextHeight(FontOf(flags), "0");
    const int axis = height / 2;
    TPart part = NewPart(0, height, axis);
    SetCell(part, start, formula::Cell(0, 0, 0, 0, height, axis, axis, 0));
    return part;
}

TFormulaLayout::TPart TFormulaLayout::DrawSign(std::string_view text, int start, TFlags flags)
{
    // A copy, because the name of the font may be changed for this sign.
    TFontSpec font = FontOf(flags);
    std::string shown(text);
    if (text == "*" || text == kMiddleDot) {
        shown = kMiddleDot;
    } else if (text == "<=" || text == ">=") {
        shown = text == "<=" ? kLessEqual : kGreaterEqual;
        font.Name = "Symbol";
    }
    int width = TextWidth(font, shown) + 8;
    int height = TextHeight(font, shown);
    int axis = height / 2;
    const bool relation = text == "<" || text == ">" || text == "=" || text == "<=" || text == ">=";
    const bool question = Style.QuestionOverSign && relation;
    int q = 0;
    // The question mark goes above the sign and overlaps it by 6. With both 20 high the part
    // becomes 34 high, the sign starts at y = 14 and the axis moves from 10 to 24, so the sign
    // stays level with its neighbours.
    if (question) {
        q = TextHeight(font, "?");
        height += q - 6;
        width = std::max(width, TextWidth(font, "?") + 8);
        axis += q - 6;
    }
    // Moves the glyph up inside its clip, by 2 for an axis of 10. None of these signs is a
    // relation, so raise is 0 whenever the question mark is drawn.
    const int raise = (text == "-" || text == "|" || text == ":") ? -formula::Trunc(0.23, axis) : 0;
    TPart part = NewPart(width, height, axis);
    if (!question) {
        AddText(part, font, 4, raise, TDrawRect{4, 0, width - 4, height}, shown);
    } else {
        AddText(part, font, 4, raise + q - 6, TDrawRect{4, q - 6, width - 4, height}, shown);
        TFontSpec mark = font;
        mark.Color = Style.QuestMarkOverColor;
        mark.Bold = true;
        const int markHeight = TextHeight(mark, "?");
        AddText(part, mark, 4, 0, TDrawRect{4, 0, width - 4, markHeight}, "?");
    }
    const TLayoutCell cell = formula::Cell(0, width, width, 0, height, axis, axis, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        SetCell(part, start + static_cast<int>(i), cell);
    }
    return part;
}

// ---------------------------------------------------------------- running text

TFormulaLayout::TPart TFormulaLayout::DrawHeadAndRest(std::string_view text, int start, TFlags flags)
{
    // A run of heads, each one character, is composed in one row: the same
    // picture and cells as composing each head with the rest after it.
    struct THead {
        TPart Part;
        int Start;
        size_t Count;
    };
    std::vector<THead> heads;
    size_t position = 0;
    std::string_view rest = text;
    // ShapeOf has found a head here, so the first round needs no test. The rest cannot become
    // empty, because HeadAndRest requires bytes after the head. For "12?3?" the heads are 1 and 2
    // and the rest is "?3?".
    do {
        const size_t length = CharLength(rest);
        heads.push_back({DrawAvaldis(rest.substr(0, length), start + static_cast<int>(position), flags),
                         start + static_cast<int>(position), length});
        position += length;
        rest = text.substr(position);
    } while (ShapeOf(rest, flags) == TShape::HeadAndRest);
    return WithRest(rest, start + static_cast<int>(position), flags,
                    [this, heads = std::move(heads)](TPart last) mutable -> TPart {
    // The greatest extent above the axis and the greatest below it may come from different parts:
    // two parts 20 high with axes 12 and 8 make a row 24 high with axis 12.
    int axis = last.Axis;
    int below = last.Size.Height - last.Axis;
    int width = last.Size.Width;
    for (const THead& head : heads) {
        axis = std::max(axis, head.Part.Axis);
        below = std::max(below, head.Part.Size.Height - head.Part.Axis);
        width += head.Part.Size.Width;
    }
    TPart picture = NewPart(width, axis + below, axis);
    int x = 0;
    for (THead& head : heads) {
        const int w = head.Part.Size.Width;
        const int h = head.Part.Size.Height;
        const int a = head.Part.Axis;
        Append(picture, std::move(head.Part), x, axis - a);
        for (size_t i = 0; i < head.Count; ++i) {
            // Replaces the cell the head set for itself by one measured in the row.
            SetCell(picture, head.Start + static_cast<int>(i), formula::Cell(x, x + w, w, axis - a, h, a, a, axis - a));
        }
        x += w;
    }
    const int lastAxis = last.Axis;
    Append(picture, std::move(last), x, axis - lastAxis);
    return picture;
    });
}

// Takes two bytes as the head, since CharLength would part < from =. ShapeOf sends a text here if
// something follows the sign, so the rest is not empty.
TFormulaLayout::TPart TFormulaLayout::DrawRelationPrefix(std::string_view text, int start, TFlags flags)
{
    TPart sign = DrawAvaldis(text.substr(0, 2), start, flags);
    return WithRest(text.substr(2), start + 2, flags, [this, sign, start](TPart rest) mutable -> TPart {
    const int axis = std::max(sign.Axis, rest.Axis);
    const int height = axis + std::max(sign.Size.Height - sign.Axis, rest.Size.Height - rest.Axis);
    const int ws = sign.Size.Width;
    const int hs = sign.Size.Height;
    const int as = sign.Axis;
    TPart picture = NewPart(ws + rest.Size.Width, height, axis);
    Append(picture, std::move(sign), 0, axis - as);
    const int ar = rest.Axis;
    Append(picture, std::move(rest), ws, axis - ar);
    const TLayoutCell cell = formula::Cell(0, ws, ws, axis - as, hs, as, as, axis - as);
    SetCell(picture, start, cell);
    SetCell(picture, start + 1, cell);
    return picture;
    });
}

// ---------------------------------------------------------------- sequences, actions, systems

TFormulaLayout::TPart TFormulaLayout::DrawSequence(std::string_view text, int start, TFlags flags)
{
    // The first space splits the text; later ones are met when the right side is drawn. A side may
    // be empty, as in "a ", and then becomes a placeholder.
    const size_t p = text.find(' ');
    const std::string_view leftText = text.substr(0, p);
    const std::string_view rightText = text.substr(p + 1);
    TPart left = DrawAvaldis(leftText, start, flags);
    TPart right = DrawAvaldis(rightText, start + static_cast<int>(p) + 1, flags);
    const int gap = 4 * TextWidth(FontOf(flags), " ");
    const int axis = std::max(left.Axis, right.Axis);
    const int height =
        axis + std::max(left.Size.Height - left.Axis, right.Size.Height - right.Axis);
    const int wl = left.Size.Width;
    TPart picture = NewPart(wl + gap + right.Size.Width, height, axis);
    const int al = left.Axis;
    const int ar = right.Axis;
    Append(picture, std::move(left), 0, axis - al);
    Append(picture, std::move(right), wl + gap, axis - ar);
    // The cell of the space spans the gap over the full height of the row.
    SetCell(picture, start + static_cast<int>(p), formula::Cell(wl, wl + gap, gap, 0, height, axis, axis, 0));
    return picture;
}

// The gap stands before the bar, with none added after it. With wl 30, gap 16 and wb 10 the bar is
// drawn at 46 and the right side at 56.
TFormulaLayout::TPart TFormulaLayout::DrawAction(std::string_view text, int start, TFlags flags)
{
    const size_t p = text.find('|');
    const int barStart = start + static_cast<int>(p);
    const std::string_view leftText = text.substr(0, p);
    const std::string_view rightText = text.substr(p + 1);
    TPart left = DrawAvaldis(leftText, start, flags);
    TPart bar = DrawAvaldis("|", barStart, flags);
    TPart right = DrawAvaldis(rightText, barStart + 1, flags);
    const int gap = 4 * TextWidth(FontOf(flags), " ");
    const int axis = std::max({left.Axis, bar.Axis, right.Axis});
    const int height = axis + std::max({left.Size.Height - left.Axis, bar.Size.Height - bar.Axis,
                                        right.Size.Height - right.Axis});
    const int wl = left.Size.Width;
    const int wb = bar.Size.Width;
    const int hb = bar.Size.Height;
    const int ab = bar.Axis;
    TPart picture = NewPart(wl + gap + wb + right.Size.Width, height, axis);
    const int al = left.Axis;
    const int ar = right.Axis;
    Append(picture, std::move(left), 0, axis - al);
    Append(picture, std::move(bar), wl + gap, axis - ab);
    Append(picture, std::move(right), wl + gap + wb, axis - ar);
    // Replaces the cell set while drawing the bar, so that the gap belongs to it as well: 30 to 56
    // with the numbers above.
    SetCell(picture, barStart, formula::Cell(wl, wl + wb + gap, wb + gap, axis - ab, hb, ab, ab, axis - ab));
    return picture;
}

// Splits at the first &; further rows come out of the lower part, which is drawn with the same
// flag. Two rows 20 high, 10 apart, give a height of 50 with the lower one at y = 30.
TFormulaLayout::TPart TFormulaLayout::DrawSystemRows(std::string_view text, int start, TFlags flags)
{
    const size_t p = text.find('&');
    const std::string_view upperText = text.substr(0, p);
    const std::string_view lowerText = text.substr(p + 1);
    TFlags rows = flags;
    rows.RowsOnly = true;
    TPart upper = DrawAvaldis(upperText, start, rows);
    TPart lower = DrawAvaldis(lowerText, start + static_cast<int>(p) + 1, rows);
    const int wu = upper.Size.Width;
    const int hu = upper.Size.Height;
    const int au = upper.Axis;
    const int hl = lower.Size.Height;
    const int al = lower.Axis;
    TPart picture = NewPart(std::max(wu, lower.Size.Width), hu + hl + 10, (hu + hl) / 2);
    Append(picture, std::move(upper), 0, 0);
    Append(picture, std::move(lower), 0, hu + 10);
    // The & lies between two rows: its cell begins at the right end of the upper row, while its
    // right edge and second top lie at the start of the lower one.
    SetCell(picture, start + static_cast<int>(p), formula::Cell(wu - 1, 0, 0, 0, hu, au, al, hu + 10));
    return picture;
}

// Draws the same text again as rows and puts one brace before them, however many rows there are.
// The brace has no byte in the text, so it sets no cell.
TFormulaLayout::TPart TFormulaLayout::DrawSystem(std::string_view text, int start, TFlags flags)
{
    TFlags rowsFlags = flags;
    rowsFlags.RowsOnly = true;
    TPart rows = DrawAvaldis(text, start, rowsFlags);

    TFontSpec braceFont = Style.FontNormal;
    braceFont.Size = formula::Trunc(2.5, braceFont.Size);
    const int bw = TextWidth(braceFont, "{");
    const int bh = TextHeight(braceFont, "{");
    TPart brace = NewPart(bw, bh, 0);
    AddText(brace, braceFont, 0, 0, TDrawRect{0, 0, bw, bh}, "{");

    const int height = rows.Size.Height;
    TPart picture = NewPart(bw + 10 + rows.Size.Width, height, height / 2);
    // The top fifth of the enlarged glyph is cut off and what remains is stretched to the height
    // of the rows: with bh 40, the strip from 8 to 40.
    AddPicture(picture, std::move(brace), TDrawRect{0, formula::Trunc(0.2, bh), bw, bh}, TDrawRect{0, 0, bw, height},
               false);
    Append(picture, std::move(rows), bw + 10, 0);
    return picture;
}

// ---------------------------------------------------------------- guard against deep nesting

TFormulaLayout::TPart TFormulaLayout::DrawFlat(std::string_view text, int start, TFlags flags)
{
    // Calls just the two methods for single characters and not DrawAvaldis, so the nesting ends
    // here. Marks of the notation lose their meaning and take no width.
    std::vector<TPart> parts;
    parts.reserve(text.size());
    int axis = 0;
    int below = 0;
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view c = text.substr(i, 1);
        TPart part = IsHiddenMark(c.front()) ? DrawHiddenMark(c, start + static_cast<int>(i), flags)
                                             : DrawCharacter(c, start + static_cast<int>(i), flags);
        axis = std::max(axis, part.Axis);
        below = std::max(below, part.Size.Height - part.Axis);
        width += part.Size.Width;
        parts.push_back(std::move(part));
    }
    TPart picture = NewPart(width, axis + below, axis);
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int w = parts[i].Size.Width;
        const int a = parts[i].Axis;
        // The cells stay tied to the small parts, which Append links to the row, so they need not
        // be set again here.
        Append(picture, std::move(parts[i]), x, axis - a);
        x += w;
    }
    return picture;
}

}  // namespace kolvik
