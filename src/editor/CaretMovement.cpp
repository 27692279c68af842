/*
 * Computes where the caret and selection go in the linear text of a formula when a cursor or
 * delete key is pressed. A caret position p has p characters to its left, so Ch(text, p) stands
 * before it and Ch(text, p + 1) after it; "?" marks in pairs enclose input boxes. HandleCursorKey
 * finds the raw target, with CaretUpPos and CaretDownPos for the vertical keys, can bring it into
 * a box with KeepCaretInBoxes, and widens or narrows a Shift selection to whole structures with
 * AdjustSelectionToParts. HandleDeleteKey uses the same adjustment to select a structure before it
 * is deleted. No state is kept between calls.
 */
#include "CaretMovement.h"

#include <algorithm>
#include <vector>

namespace kolvik {

namespace {

int Len(std::string_view text)
{
    return static_cast<int>(text.size());
}

// Character at a 1-based index; '\0' outside the text.
char Ch(std::string_view text, int index)
{
    return index >= 1 && index <= Len(text) ? text[static_cast<size_t>(index - 1)] : '\0';
}

bool OneOf(char c, std::string_view set)
{
    // The '\0' that Ch gives outside the text belongs to no set, so callers can look past either
    // end without a range check.
    return c != '\0' && set.find(c) != std::string_view::npos;
}

int Clamp1(int index, std::string_view text)
{
    // The inner max keeps the bounds in order for an empty text, for which the result is 1.
    return std::clamp(index, 1, std::max(1, Len(text)));
}

// 1-based indices of the "?" marks.
std::vector<int> BoxMarks(std::string_view text)
{
    std::vector<int> marks;
    for (int i = 1; i <= Len(text); ++i) {
        if (Ch(text, i) == '?') {
            marks.push_back(i);
        }
    }
    return marks;
}

// An odd count means that the caret has passed an opening mark but not its closing one, so it is
// inside a box.
int MarksBefore(std::string_view text, int position)
{
    const int end = std::clamp(position, 0, Len(text));
    return static_cast<int>(std::count(text.begin(), text.begin() + end, '?'));
}

// The box whose contents hold the position: the 1-based indices of its
// opening and closing marks; {0, 0} when the position lies outside every box
// (an unpaired last mark makes no box).
struct BoxSpan {
    // Indices start at 1, which leaves 0 free to mean that no box was found.
    int Open = 0;
    int Close = 0;
    bool Found() const { return Open != 0; }
};

BoxSpan BoxAround(std::string_view text, int position)
{
    const std::vector<int> marks = BoxMarks(text);
    for (size_t k = 0; k + 1 < marks.size(); k += 2) {
        // In "?12?" the marks are at 1 and 4, so carets 1 to 3 are inside, while 0 and 4 are
        // outside.
        if (marks[k] <= position && position <= marks[k + 1] - 1) {
            return {marks[k], marks[k + 1]};
        }
    }
    return {};
}

// A walk from index (inclusive) in the direction that stays at the brace level
// where it starts: the first character c at that level, and the brace that
// leaves the level (-1 for what is not met).
struct LevelScan {
    int Found = -1;
    int Leave = -1;
};

// The starting character counts. In "{a/{b}}" a walk left for '/' from the "}" at 6 skips the
// inner group and finds 3, but from the "b" at 5 it leaves at the "{" at 4. Braces are tested
// before c, so a brace can't be searched for.
LevelScan ScanLevel(char c, int index, std::string_view text, int direction)
{
    const char deeper = direction < 0 ? '}' : '{';
    const char out = direction < 0 ? '{' : '}';
    const int step = direction < 0 ? -1 : 1;
    int depth = 0;
    for (int k = index; k >= 1 && k <= Len(text); k += step) {
        const char ch = Ch(text, k);
        if (ch == deeper) {
            ++depth;
        } else if (ch == out) {
            if (depth == 0) {
                return {-1, k};
            }
            --depth;
        } else if (ch == c && depth == 0) {
            return {k, -1};
        }
    }
    return {};
}

// The target "?" mark (1-based count) of a box step; 0 when there is none.
int BoxTarget(TBoxDirection direction, std::string_view text, EditSelection sel)
{
    const int n = MarksBefore(text, sel.Caret);
    const int count = static_cast<int>(BoxMarks(text).size());
    int target = 0;
    // Odd marks open a box and even ones close it. To the left the target is the last closing mark
    // before the caret's own box, to the right the next opening mark. In "?a?+?b?" caret 4 has n =
    // 2: left gives mark 2, right gives mark 3. From caret 2, inside the first box, n = 1 gives 0
    // to the left, which means none.
    if (direction == TBoxDirection::Left) {
        target = n % 2 == 0 ? n : n - 1;
    } else {
        target = n % 2 == 0 ? n + 1 : n + 2;
    }
    return target >= 1 && target <= count ? target : 0;
}

// The mark must lie between 1 and the number of marks, as a nonzero result of BoxTarget does; the
// index is not checked here.
EditSelection CaretAtMark(std::string_view text, int mark)
{
    const int index = BoxMarks(text)[static_cast<size_t>(mark - 1)];
    // An opening mark (odd): start of its box; a closing one: end of its box.
    return EditSelection::At(mark % 2 == 1 ? index : index - 1);
}

// Widens or narrows a selection until it cuts no structure in two. The selection covers the
// characters s_ + 1 to e_; d_ is the direction in which the caret moved, and with 0 no partner is
// fetched.
class PartAdjuster {
public:
    PartAdjuster(std::string_view text, EditSelection sel, int direction)
        : text_(text), s_(sel.SelStart), e_(sel.SelEnd), c_(sel.Caret), d_(direction)
    {
    }

    EditSelection Run()
    {
        // A change can bring in new structural characters, so the passes repeat until one changes
        // nothing. The guard ends the loop if the bounds should never settle.
        const int guard = 4 * (Len(text_) + 2);
        for (int pass = 0; pass < guard; ++pass) {
            const EditSelection before = Current();
            BracketsAndPowers();
            SeparatedGroups();
            SeparatedParts();
            // Narrowing can carry one end past the other.
            if (e_ < s_) {
                std::swap(s_, e_);
            }
            RelationSigns();
            if (Current() == before) {
                break;
            }
        }
        return Current();
    }

private:
    EditSelection Current() const { return {s_, e_, c_}; }
    bool Inside(int o) const { return s_ < o && o <= e_; }
    int Last() const { return std::min(e_, Len(text_)); }

    // The partner o of the selected character p lies outside the selection.
    bool Partner(int o, int p)
    {
        if (d_ == 0 || Inside(o)) {
            return false;
        }
        const EditSelection before = Current();
        const bool caretAtStart = c_ == s_;
        // The end with the caret follows the move: going outward it takes the partner in, going
        // inward it lets p go as well. The other end just widens. In "x^{2}" Shift+Left from 5
        // first selects "}", whose partner is the "^" at 2, so the selection becomes 1 to 5.
        // Shift+Right from there leaves "}" without its partner and gives up the whole power.
        if (o <= s_) {
            if (caretAtStart) {
                s_ = c_ = d_ < 0 ? o - 1 : p;
            } else {
                s_ = o - 1;
            }
        } else if (caretAtStart) {
            e_ = o;
        } else {
            e_ = c_ = d_ < 0 ? p - 1 : o;
        }
        return !(Current() == before);
    }

    void BracketsAndPowers()
    {
        for (int p = s_ + 1; p <= Last(); ++p) {
            // Returns after the first change, since the bounds of the loop are then out of date;
            // the next pass scans again.
            if (OneOf(Ch(text_, p), "^{}") && Partner(PairedBracketPos(p, text_), p)) {
                return;
            }
        }
    }

    void SeparatedGroups()
    {
        for (int p = s_ + 1; p <= Last(); ++p) {
            // These separators stand between the parts of a brace group, so they need both braces.
            // Selecting "/" in "{a/b}" fetches the brace at 1 in one pass and the one at 5 in a
            // later one.
            if (OneOf(Ch(text_, p), "#/@_") &&
                (Partner(EnclosingBracePos(p, text_, -1), p) || Partner(EnclosingBracePos(p, text_, +1), p))) {
                return;
            }
        }
    }

    void SeparatedParts()
    {
        for (int p = s_ + 1; p <= Last(); ++p) {
            const char c = Ch(text_, p);
            if (!OneOf(c, " &|")) {
                continue;
            }
            // A "|" needs just what follows it, up to the next "&"; passing p as its own partner
            // makes the left test do nothing. In "a|x&b|y" the first "|" widens to "|x". A space
            // or "&" takes the parts on both sides.
            const int left = c == '|' ? p : PartBoundPos(p, text_, -1);
            if (Partner(left, p) || Partner(PartBoundPos(p, text_, +1), p)) {
                return;
            }
        }
    }

    // An end between "<" or ">" and "=" moves outward by one, and the caret goes along when it is
    // on that end. This can just widen the selection, whatever the direction.
    void RelationSigns()
    {
        if (InsideRelationSign(text_, s_)) {
            if (c_ != e_) {
                c_ = s_ - 1;
            }
            --s_;
        }
        if (InsideRelationSign(text_, e_)) {
            if (c_ != s_) {
                c_ = e_ + 1;
            }
            ++e_;
        }
    }

    std::string_view text_;
    int s_;
    int e_;
    int c_;
    int d_;
};

}  // namespace

bool InsideRelationSign(std::string_view text, int position)
{
    return OneOf(Ch(text, position), "<>") && Ch(text, position + 1) == '=';
}

bool InsidePowerJoint(std::string_view text, int position)
{
    return Ch(text, position) == '^' && Ch(text, position + 1) == '{';
}

// Pairs "^" with the character after it and an opener with its closer, but the "}" of a power with
// the "^" before its "{", so that the power is taken whole. In "x^{2}" index 2 gives 3, 3 gives 5
// and 5 gives 2. Brackets of other kinds are ignored while counting. Without a partner the result
// is the last index, so callers that need a real match check the character there.
int PairedBracketPos(int index, std::string_view text)
{
    const char c = Ch(text, index);
    if (c == '^') {
        return Clamp1(index + 1, text);
    }
    // Both strings must keep the same order, as a position in one is used in the other.
    static constexpr std::string_view Openers = "([{";
    static constexpr std::string_view Closers = ")]}";
    if (OneOf(c, Closers)) {
        const char open = Openers[Closers.find(c)];
        int depth = 0;
        for (int k = index - 1; k >= 1; --k) {
            if (Ch(text, k) == c) {
                ++depth;
            } else if (Ch(text, k) == open) {
                if (depth == 0) {
                    return open == '{' && Ch(text, k - 1) == '^' ? k - 1 : k;
                }
                --depth;
            }
        }
    } else if (OneOf(c, Openers)) {
        const char close = Closers[Openers.find(c)];
        int depth = 0;
        for (int k = index + 1; k <= Len(text); ++k) {
            if (Ch(text, k) == c) {
                ++depth;
            } else if (Ch(text, k) == close) {
                if (depth == 0) {
                    return k;
                }
                --depth;
            }
        }
    }
    return Clamp1(Len(text), text);
}

int EnclosingBracePos(int index, std::string_view text, int direction)
{
    // With '\0' as the wanted character the walk goes on to the brace that leaves the level. If
    // there is none, the end of the text in that direction stands in for it, or 1 for an empty
    // text.
    const int brace = ScanLevel('\0', index, text, direction).Leave;
    return brace != -1 ? brace : Clamp1(direction < 0 ? 1 : Len(text), text);
}

// Starts beside index and pays no heed to braces, unlike GroupCharPos, which includes index and
// stays at its level.
int NextCharPos(char c, int index, std::string_view text, int direction)
{
    const int step = direction < 0 ? -1 : 1;
    for (int k = index + step; k >= 1 && k <= Len(text); k += step) {
        if (Ch(text, k) == c) {
            return k;
        }
    }
    return -1;
}

int GroupCharPos(char c, int index, std::string_view text, int direction)
{
    return ScanLevel(c, index, text, direction).Found;
}

// In "a&b&c" the "&" at 2 gives 1 to the left and 3 to the right. An empty part gives index
// itself, which the selection already holds.
int PartBoundPos(int index, std::string_view text, int direction)
{
    const char sep = Ch(text, index) == '|' ? '&' : Ch(text, index);
    const int next = NextCharPos(sep, index, text, direction);
    if (direction < 0) {
        return next == -1 ? 1 : next + 1;
    }
    return next == -1 ? Len(text) : next - 1;
}

int CaretUpPos(int p, std::string_view text)
{
    const char before = Ch(text, p);  // the character before the caret
    const char after = Ch(text, p + 1);
    // Goes over the sign into the raised part. After "^" this stops in front of "{", and
    // HandleCursorKey moves it one further: Up from 1 in "x^{2}" ends at 3.
    if (OneOf(after, "#@^")) {
        return p + 1;
    }
    if (before == '}') {
        if (Ch(text, PairedBracketPos(p, text)) == '^') {
            return p - 1;
        }
        // The search starts at p - 1 to look inside the group that ends here; from p it would
        // begin on the "}" and skip that group.
        if (GroupCharPos('#', p - 1, text, -1) != -1 || GroupCharPos('@', p - 1, text, -1) != -1) {
            return p - 1;
        }
    }
    if (p < 2) {
        return p;
    }
    if (before == '_') {
        return p - 1;
    }
    if (GroupCharPos('_', p, text, -1) != -1) {
        return EnclosingBracePos(p + 1, text, +1);
    }
    // From the start of a denominator to the start of the numerator, and from further inside to
    // the numerator's end: in "{a/b}" 3 goes to 1 and 4 goes to 2.
    if (before == '/') {
        return EnclosingBracePos(p, text, -1);
    }
    if (const int slash = GroupCharPos('/', p, text, -1); slash != -1) {
        return slash - 1;
    }
    // Passing p + 1 makes the search begin with the character just before the caret. The result is
    // the end of the part before the "&".
    if (const int amp = NextCharPos('&', p + 1, text, -1); amp != -1) {
        return amp - 1;
    }
    return p;
}

int CaretDownPos(int p, std::string_view text)
{
    const char before = Ch(text, p);
    const char after = Ch(text, p + 1);
    if (after == '_') {
        return p + 1;
    }
    if (before == '}' && GroupCharPos('_', p - 1, text, -1) != -1) {
        return p - 1;
    }
    if (p >= 2 && OneOf(before, "#@")) {
        return p - 1;
    }
    // From the start of an exponent back to just before its "^".
    if (p >= 3 && Ch(text, p - 1) == '^' && before == '{') {
        return p - 2;
    }
    if (p >= 2) {
        if (GroupCharPos('#', p, text, -1) != -1 || GroupCharPos('@', p, text, -1) != -1) {
            return EnclosingBracePos(p + 1, text, +1);
        }
        const int open = EnclosingBracePos(p, text, -1);
        // The brace is checked because EnclosingBracePos answers 1 when the caret is in no group.
        // From within an exponent the caret goes behind the power: 4 to 5 in "x^{2}".
        if (Ch(text, open) == '{' && Ch(text, open - 1) == '^' && open <= p) {
            const int close = PairedBracketPos(open, text);
            if (Ch(text, close) == '}') {
                return close;
            }
        }
    }
    // The mirror of CaretUpPos: the numerator's end leads to the denominator's end, other places
    // in it to the denominator's start. In "{a/b}" 2 goes to 4 and 1 goes to 3.
    if (after == '/') {
        return EnclosingBracePos(p + 1, text, +1) - 1;
    }
    if (const int slash = GroupCharPos('/', p + 1, text, +1); slash != -1) {
        return slash;
    }
    if (const int amp = NextCharPos('&', p, text, +1); amp != -1) {
        return amp;
    }
    return p;
}

EditSelection MoveToBox(TBoxDirection direction, std::string_view text, EditSelection sel)
{
    // Shares BoxTarget with HasBoxInDirection, so the two agree on whether there is a step.
    // Without one the selection stays as it was; otherwise it collapses to the new caret.
    const int target = BoxTarget(direction, text, sel);
    return target == 0 ? sel : CaretAtMark(text, target);
}

bool HasBoxInDirection(TBoxDirection direction, std::string_view text, EditSelection sel)
{
    return BoxTarget(direction, text, sel) != 0;
}

EditSelection AdjustSelectionToParts(std::string_view text, EditSelection sel, int direction)
{
    if (sel.Empty()) {
        return sel;
    }
    return PartAdjuster(text, sel, direction).Run();
}

// Takes the caret before the key and the place the key would lead to, and gives a caret inside a
// box where it can. With fewer than two marks there is no box and the target stands.
int KeepCaretInBoxes(TCaretKey key, int old, int target, std::string_view text)
{
    old = std::clamp(old, 0, Len(text));
    target = std::clamp(target, 0, Len(text));
    if (BoxMarks(text).size() < 2) {
        return target;
    }
    const bool endOrHome = key == TCaretKey::End || key == TCaretKey::Home;
    if (const BoxSpan box = BoxAround(text, old); endOrHome && box.Found()) {
        return key == TCaretKey::End ? box.Close - 1 : box.Open;
    }
    // End and Home go on even when the caret has not moved, for they may still have a box to find.
    if (BoxAround(text, target).Found() || (!endOrHome && target == old)) {
        return target;
    }
    bool forward = endOrHome ? key == TCaretKey::Home : target > old;
    if (key == TCaretKey::Up || key == TCaretKey::Down) {
        // Up and Down go on over the lines of the drawing that hold no box (a
        // reduced number between its mark and the fraction bar) until one
        // stands next to the caret or they lead nowhere further; a walk that
        // goes round stops after a number of lines no drawing reaches.
        const bool up = key == TCaretKey::Up;
        forward = !up;
        constexpr int MaxLines = 32;
        for (int step = 0; step < MaxLines; ++step) {
            const int before = target - 1;
            const int after = target + 1;
            const bool boxBefore = Ch(text, target) == '?' && BoxAround(text, before).Found();
            const bool boxAfter = Ch(text, after) == '?' && BoxAround(text, after).Found();
            // With a box on both sides, Up takes the one before the caret and Down the one after
            // it.
            if (boxBefore && (up || !boxAfter)) {
                return before;
            }
            if (boxAfter) {
                return after;
            }
            const int next = up ? CaretUpPos(target, text) : CaretDownPos(target, text);
            const bool stop = next == target || BoxAround(text, next).Found();
            target = next;
            if (stop) {
                break;
            }
        }
        if (BoxAround(text, target).Found()) {
            return target;
        }
    }
    // End looks back from the text's end for the last box and Home on from
    // its start for the first; Up and Down go on the way they point, Left
    // and Right the way they moved.
    const int landed =
        MoveToBox(forward ? TBoxDirection::Right : TBoxDirection::Left, text, EditSelection::At(target)).Caret;
    // Tested again because an unpaired last mark counts as a step target but makes no box; the
    // caret then returns to where it was. In "?a?+?b?" End from 4 lands at 6 and Home at 1.
    return BoxAround(text, landed).Found() ? landed : old;
}

EditSelection HandleCursorKey(TCaretKey key, bool shift, bool ctrl, EditSelection sel, std::string_view text,
                              bool keepInBoxes)
{
    const int old = std::clamp(sel.Caret, 0, Len(text));
    const bool horizontal = key == TCaretKey::Left || key == TCaretKey::Right;

    // At the border of a box, Left and Right step to the neighbouring box. With
    // no box on that side the caret stays in its box: outside every box
    // nothing could be typed.
    if (!shift && !ctrl && horizontal && MarksBefore(text, old) % 2 == 1) {
        const bool left = key == TCaretKey::Left;
        if ((left && Ch(text, old) == '?') || (!left && Ch(text, old + 1) == '?')) {
            return MoveToBox(left ? TBoxDirection::Left : TBoxDirection::Right, text, sel);
        }
    }
    // Ctrl with Up or Down steps between boxes and drops the selection, with Shift too. In a text
    // without marks it acts as the plain key.
    if (ctrl && (key == TCaretKey::Up || key == TCaretKey::Down) && text.find('?') != std::string_view::npos) {
        return MoveToBox(key == TCaretKey::Up ? TBoxDirection::Left : TBoxDirection::Right, text, sel);
    }

    int c = old;
    switch (key) {
    case TCaretKey::End:
        c = Len(text);
        break;
    case TCaretKey::Home:
        c = 0;
        break;
    case TCaretKey::Left:
        c = std::max(old - 1, 0);
        break;
    case TCaretKey::Right:
        c = std::min(old + 1, Len(text));
        break;
    case TCaretKey::Up:
        c = CaretUpPos(old, text);
        break;
    case TCaretKey::Down:
        c = CaretDownPos(old, text);
        break;
    }
    c = std::clamp(c, 0, Len(text));
    if (keepInBoxes) {
        c = KeepCaretInBoxes(key, old, c, text);
    }

    EditSelection next = sel;
    const bool keepOther = !shift || !sel.Empty();
    // Shift on an empty selection leaves SelEnd as the anchor; on an existing one it moves the end
    // where the caret stands.
    if (sel.Empty() && shift) {
        next.SelStart = c;
    } else {
        if (sel.SelStart == old && keepOther) {
            next.SelStart = c;
        }
        if (sel.SelEnd == old && keepOther) {
            next.SelEnd = c;
        }
    }
    next.Caret = c;

    // The caret must not rest inside "^{", "<=" or ">=", so it takes one more step the way it
    // went: Right from 1 in "a<=b" ends at 3. The bounds moved so far go along in next.
    if (c != old && (InsidePowerJoint(text, c) || InsideRelationSign(text, c))) {
        return HandleCursorKey(c < old ? TCaretKey::Left : TCaretKey::Right, shift, ctrl, next, text, keepInBoxes);
    }
    if (!shift) {
        return EditSelection::At(c);
    }
    // Shift+Right from an empty selection at 2 gives start 3 and end 2, so the ends are put in
    // order before the adjustment.
    if (next.SelEnd < next.SelStart) {
        std::swap(next.SelStart, next.SelEnd);
    }
    return AdjustSelectionToParts(text, next, c - old);
}

// Returns whether the text changed; sel can change even when the result is false. A selection is
// erased as it stands, after its ends are brought into the text.
bool HandleDeleteKey(TDeleteKey key, std::string& text, EditSelection& sel)
{
    const bool del = key == TDeleteKey::Delete;
    if (!sel.Empty()) {
        const int s = std::clamp(sel.SelStart, 0, Len(text));
        const int e = std::clamp(sel.SelEnd, s, Len(text));
        text.erase(static_cast<size_t>(s), static_cast<size_t>(e - s));
        sel = EditSelection::At(s);
        return e > s;
    }
    const int caret = std::clamp(sel.Caret, 0, Len(text));
    // Index of the character to remove: the one after the caret for Delete, the one before it
    // otherwise. At the ends of the text there is none.
    const int k = del ? caret + 1 : caret;
    if (k < 1 || k > Len(text)) {
        return false;
    }
    const char c = Ch(text, k);
    // True for either character of "<=" or ">=", since removing one alone would turn the sign into
    // another.
    const bool relationHalf = InsideRelationSign(text, k) || InsideRelationSign(text, k - 1);
    if (c == '?') {
        return false;  // box marks go only with their whole box
    }
    if (!OneOf(c, "#/@^_{|}") && !relationHalf) {
        text.erase(static_cast<size_t>(k - 1), 1);
        sel = EditSelection::At(del ? caret : caret - 1);
        return true;
    }
    // A structural character: select the whole structure; the next press deletes it.
    const EditSelection first{k - 1, k, del ? k : k - 1};
    // Backspace at 5 in "x^{2}" selects 1 to 5 and keeps the caret at 5, as it is still an end of
    // the selection. The next press erases "^{2}" and leaves "x".
    EditSelection wide = AdjustSelectionToParts(text, first, del ? +1 : -1);
    if (wide.SelStart == caret || wide.SelEnd == caret) {
        wide.Caret = caret;
    }
    sel = wide;
    return false;
}

}  // namespace kolvik
