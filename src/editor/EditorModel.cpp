/*
 * Turns keys, panel commands and mouse moves into changes of a formula text and its selection, and
 * reports them to a listener. A typed key passes the template matching, the brace keys and the
 * constraint of its box before a command or an insertion reaches Commit, which stores an undo step
 * and ends in AfterTextChange. Changes of the selection alone go through Select. Input boxes are
 * pairs of "?" in the text, and the code of box k is codes_[k], so text and codes must change
 * together. mode_ decides which of these paths are open.
 */
#include "EditorModel.h"

#include <algorithm>

#include "KeyFilter.h"
#include "NotationBraces.h"
#include "PointToCharIndex.h"
#include "TemplateTyping.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The most undo steps kept; older ones are forgotten.
constexpr size_t MaxUndoSteps = 1000;
constexpr int ErrorWaitSeconds = 3;

int Len(const std::string& text)
{
    return static_cast<int>(text.size());
}

// 0-based indices of the "?" marks.
std::vector<int> MarkIndices(const std::string& text)
{
    std::vector<int> marks;
    for (int i = 0; i < Len(text); ++i) {
        if (text[static_cast<size_t>(i)] == '?') {
            marks.push_back(i);
        }
    }
    return marks;
}

// An index past the end of the table gives an empty text, so a short table shows nothing instead
// of being read out of range.
std::string TableText(const std::vector<std::string>& table, size_t index)
{
    return index < table.size() ? table[index] : std::string();
}

std::string MarkErrorText(TMarkError error)
{
    return TableText(ERRORS_SELECTION, static_cast<size_t>(error));
}

}  // namespace

TEditorModel::TEditorModel(std::string text) : text_(std::move(text)) {}

// Starts over with a new text without going through Commit: no undo step is made, and the history
// is emptied because its snapshots belong to the old text. The constraint codes and the marks are
// not touched here.
void TEditorModel::SetText(std::string text)
{
    text_ = std::move(text);
    sel_ = EditSelection::At(0);
    braceTakenAt_ = -1;
    typing_.Forget();
    endPassedReading_.clear();
    undo_.clear();
    redo_.clear();
    Notify([&](TEditorListener& l) { l.TextChanged(); });
}

// Modes 0, 1, 4 and 6 open the text for editing and 2, 3 and 5 close it; any other mode keeps
// readOnly_ as the previous one left it.
void TEditorModel::SetEditMode(int mode)
{
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    if (mode == 0 || mode == 1 || mode == 4 || mode == 6) {
        readOnly_ = false;
    } else if (mode == 2 || mode == 3 || mode == 5) {
        readOnly_ = true;
    }
}

// Accepts any three numbers and restores the rules of EditSelection: the ends are clamped and
// sorted, and a caret that is not at the start goes to the end. In a text of length 5, {4, 1, 1}
// becomes 1 to 4 with the caret at 1, and {1, 4, 3} gets the caret 4. The listener is not told;
// Select does that.
void TEditorModel::SetSelection(EditSelection sel)
{
    const int n = Len(text_);
    // Two values, not std::minmax: its pair of references would outlive the
    // clamped temporaries.
    const int a = std::clamp(sel.SelStart, 0, n);
    const int b = std::clamp(sel.SelEnd, 0, n);
    const int start = std::min(a, b);
    const int end = std::max(a, b);
    const int caret = std::clamp(sel.Caret, 0, n);
    sel_ = {start, end, caret == start ? start : end};
}

void TEditorModel::Select(EditSelection sel)
{
    SetSelection(sel);
    Notify([&](TEditorListener& l) { l.SelectionChanged(); });
}

std::string TEditorModel::SelectedText() const
{
    return text_.substr(static_cast<size_t>(sel_.SelStart), static_cast<size_t>(sel_.SelEnd - sel_.SelStart));
}

void TEditorModel::SetFocused(bool focused)
{
    focused_ = focused;
    if (!focused) {
        showError_ = false;
    }
}

// The modes in which keys are taken by input boxes only.
bool TEditorModel::InputMode() const
{
    return mode_ == 1 || mode_ == 4 || mode_ == 6;
}

bool TEditorModel::PanelAttached() const
{
    return mode_ == 0 || mode_ == 1 || mode_ == 3 || mode_ == 4 || mode_ == 5 || mode_ == 6;
}

// --- Input boxes ---

int TEditorModel::BoxUnderSelection() const
{
    const std::vector<int> marks = MarkIndices(text_);
    for (size_t k = 0; k + 1 < marks.size(); k += 2) {
        // In "a?12?b" the marks are at 1 and 4, so the positions 2 to 4 belong to box 0, the one
        // just before the closing mark included. A last "?" without a partner forms no box.
        const int first = marks[k] + 1;
        const int last = marks[k + 1];
        const auto inside = [first, last](int p) { return p >= first && p <= last; };
        if (inside(sel_.SelStart) && inside(sel_.SelEnd) && inside(sel_.Caret)) {
            return static_cast<int>(k / 2);
        }
    }
    return -1;
}

// Gives 4 in an input mode when the selection is not wholly inside one box; the callers take that
// as a place where nothing is edited. Outside the input modes, and for a box that has no stored
// code, it gives 0.
uint8_t TEditorModel::CurrentConstraintCode() const
{
    if (!InputMode()) {
        return 0;
    }
    const int box = BoxUnderSelection();
    if (box < 0) {
        return 4;
    }
    return static_cast<size_t>(box) < codes_.size() ? codes_[static_cast<size_t>(box)] : 0;
}

TPanelButtonStates TEditorModel::PanelButtonStates() const
{
    const uint8_t code = CurrentConstraintCode();
    TPanelButtonStates s = ButtonsForCode(code);
    s.Set(TPanelButton::PrevBox, HasBoxInDirection(TBoxDirection::Left));
    s.Set(TPanelButton::NextBox, HasBoxInDirection(TBoxDirection::Right));
    s.Set(TPanelButton::Undo, CanUndo());
    s.Set(TPanelButton::Redo, CanRedo());
    s.Set(TPanelButton::Paste, CanPaste());
    if (code == 4) {
        s.Set(TPanelButton::Delete, false);
        s.Set(TPanelButton::BackSpace, false);
    } else if (sel_.Empty()) {
        // A "?" next to the caret is the border of a box and must stay. In "?12?" with the caret
        // at 3, Delete is off and BackSpace is on.
        const int c = sel_.Caret;
        s.Set(TPanelButton::Delete, c < Len(text_) && text_[static_cast<size_t>(c)] != '?');
        s.Set(TPanelButton::BackSpace, c > 0 && text_[static_cast<size_t>(c - 1)] != '?');
    } else {
        s.Set(TPanelButton::Delete, true);
        s.Set(TPanelButton::BackSpace, true);
    }
    return s;
}

bool TEditorModel::AnotherBoxTakes(char32_t key) const
{
    if (!InputMode()) {
        return false;
    }
    // Outside every box this is -1, which equals no index below, so all boxes are asked.
    const int here = BoxUnderSelection();
    const auto boxes = static_cast<int>(MarkIndices(text_).size() / 2);
    for (int box = 0; box < boxes; ++box) {
        const auto at = static_cast<size_t>(box);
        if (box != here && BoxTakesKey(at < codes_.size() ? codes_[at] : uint8_t{0}, key)) {
            return true;
        }
    }
    return false;
}

bool TEditorModel::HasBoxInDirection(TBoxDirection direction) const
{
    // The namespace must be written out: the member of the same name hides the free function.
    return kolvik::HasBoxInDirection(direction, text_, sel_);
}

void TEditorModel::MoveToBox(TBoxDirection direction)
{
    // Settling may type held keys and move the caret, so it has to come before the search for the
    // next box.
    SettleTyping();
    if (HasBoxInDirection(direction)) {
        Select(kolvik::MoveToBox(direction, text_, sel_));
    }
}

bool TEditorModel::TabToBox(bool forward)
{
    if (!InputMode()) {
        return false;
    }
    SettleTyping();
    const std::vector<int> marks = MarkIndices(text_);
    const auto before = std::string_view(text_).substr(0, static_cast<size_t>(std::max(sel_.Caret, 0)));
    // An odd count of marks before the caret means it is inside a box. In "?1?+?2?" the caret 1
    // gives n = 1: forward is box 1, backward is -1 and fails. The caret 3 gives n = 2: forward is
    // box 1, backward is box 0.
    const int n = static_cast<int>(std::count(before.begin(), before.end(), '?'));
    // The box the caret is in (n odd) or the gap it stands in (n even).
    const int box = forward ? (n % 2 == 1 ? (n - 1) / 2 + 1 : n / 2) : (n % 2 == 1 ? (n - 1) / 2 - 1 : n / 2 - 1);
    const auto closing = static_cast<size_t>(box) * 2 + 1;
    if (box < 0 || closing >= marks.size()) {
        return false;
    }
    Select(EditSelection::At(marks[closing]));  // the end of the box's contents
    return true;
}

// --- Changing the text ---

bool TEditorModel::Commit(std::string text, EditSelection sel, const TConstraintCodes* codes)
{
    // When SpacesOutsideBraces holds for the present text it must hold for the new one too. The
    // test comes first, so a refused change leaves text, codes and history as they were.
    if (SpacesOutsideBraces(text_) && !SpacesOutsideBraces(text)) {
        return false;
    }
    // The snapshot is taken before anything changes and includes the codes, so undoing brings back
    // a text together with the codes of its boxes.
    undo_.push_back({text_, sel_, codes_});
    if (undo_.size() > MaxUndoSteps) {
        undo_.erase(undo_.begin());
    }
    // A new change starts another line of history, to which the undone steps no longer fit.
    redo_.clear();
    if (codes != nullptr) {
        codes_ = *codes;
    }
    // The text goes in before the selection, because SetSelection clamps to the length of text_.
    text_ = std::move(text);
    SetSelection(sel);
    AfterTextChange();
    return true;
}

// The common end of Commit and Restore. Everything remembered about positions or keys of the
// previous text is dropped before the listener hears of the change.
void TEditorModel::AfterTextChange()
{
    showError_ = false;
    braceTakenAt_ = -1;
    typing_.Forget();
    endPassedReading_.clear();
    // The caret never rests inside "^{", "<=" or ">=".
    const int c = sel_.Caret;
    if (InsidePowerJoint(text_, c) || InsideRelationSign(text_, c)) {
        // An end of the selection that coincides with the caret moves along, so the caret stays at
        // one of the ends. In "x^{2}" the caret 2 becomes 3; one step is enough, as these joints
        // are two characters long.
        if (sel_.SelStart == c) {
            ++sel_.SelStart;
        }
        if (sel_.SelEnd == c) {
            ++sel_.SelEnd;
        }
        ++sel_.Caret;
    }
    Notify([&](TEditorListener& l) { l.TextChanged(); });
}

// Brings keys that the template matching has passed over to a decision before the caret jumps or
// the input is confirmed. Replayed keys are typed into the box. For EndPassed the text stays as it
// is, and only endPassedReading_ receives the reading with those keys inserted at the caret.
void TEditorModel::SettleTyping()
{
    const TTemplateTyping::TPlace place = typing_.Settle(text_, codes_, sel_);
    if (place.Where == TTemplateTyping::TWhere::Replayed) {
        // The caret is placed first because the keys are inserted at the selection. They go to
        // TypeIntoBox, past the template matching they have just come from.
        Select(EditSelection::At(place.Caret));
        for (const char passed : place.Replay) {
            TypeIntoBox(static_cast<unsigned char>(passed));
        }
    } else if (place.Where == TTemplateTyping::TWhere::EndPassed) {
        const auto at = static_cast<size_t>(place.Caret);
        endPassedReading_ = text_.substr(0, at) + place.Replay + text_.substr(at);
    }
}

// caretInPiece counts from the start of the piece. With "b" selected in "ab", the piece "^{}" and
// the value 2 give "a^{}" with the caret at 3, between the braces.
void TEditorModel::ReplaceSelection(const std::string& piece, int caretInPiece)
{
    std::string text = text_.substr(0, static_cast<size_t>(sel_.SelStart)) + piece +
                       text_.substr(static_cast<size_t>(sel_.SelEnd));
    Commit(std::move(text), EditSelection::At(sel_.SelStart + caretInPiece));
}

// --- Keyboard ---

void TEditorModel::TypeCharacter(char32_t key)
{
    showError_ = false;
    // Enter and Esc (27) are handled before the read-only test, so that marking, whose mode 3 is
    // read-only, can still be confirmed or cancelled.
    if (key == U'\r' || key == 27) {
        if (PanelAttached()) {
            key == U'\r' ? PressConfirm() : PressCancel();
        }
        return;
    }
    if (readOnly_) {
        return;
    }
    if (InputMode() && !IsControlCharacter(key)) {
        // Where the key goes in the template's boxes (TemplateTyping.h).
        const TTemplateTyping::TPlace place = typing_.Place(text_, codes_, sel_, key);
        switch (place.Where) {
        case TTemplateTyping::TWhere::Box:
        case TTemplateTyping::TWhere::EndPassed:  // given by Settle alone
            break;
        case TTemplateTyping::TWhere::Passed:
            Select(EditSelection::At(place.Caret));
            return;
        case TTemplateTyping::TWhere::Replayed:
            // The keys passed over were the box's own after all (those that
            // begin the template's text again are typed again as keys).
            Select(EditSelection::At(place.Caret));
            for (const char passed : place.Replay) {
                TypeIntoBox(static_cast<unsigned char>(passed));
            }
            // The order of typing is kept: first the passed keys, then those that begin the
            // template's text again, and the new key last.
            for (const char again : place.Text) {
                TypeCharacter(static_cast<unsigned char>(again));
            }
            TypeCharacter(key);
            return;
        case TTemplateTyping::TWhere::Dropped: {
            // The keys passed over are reported as refused, and the new key is then placed afresh
            // as if they had not been typed.
            const uint8_t code = CurrentConstraintCode();
            for (const char passed : place.Replay) {
                Notify([&](TEditorListener& l) { l.KeyRefused(code, static_cast<unsigned char>(passed)); });
            }
            TypeCharacter(key);
            return;
        }
        case TTemplateTyping::TWhere::Rewritten:
            // Opened has to follow the Commit, whose AfterTextChange makes typing_ forget what it
            // knew; after a refused Commit there is nothing to open.
            if (Commit(place.Text, EditSelection::At(place.Caret))) {
                typing_.Opened(place.Caret);
            }
            return;
        case TTemplateTyping::TWhere::TypedAt:
            // From the new caret the same key goes through the whole placing again.
            Select(EditSelection::At(place.Caret));
            TypeCharacter(key);
            return;
        }
    }
    TypeIntoBox(key);
}

void TEditorModel::TypeIntoBox(char32_t key)
{
    // The brace keys come before the constraint, since "}" and "/" may just move the caret and "{"
    // may stand for a brace already written.
    if (TypeBraceKey(key)) {
        return;
    }
    const uint8_t code = CurrentConstraintCode();
    // "{" is looked up as "\", so both keys give the same command, while BoxTakesKey still sees
    // the key that was really typed.
    const auto command = KeyCommand(key == U'{' ? U'\\' : key);
    if (!BoxTakesKey(code, key)) {
        // A box says which keys it does not take; outside the boxes (code 4)
        // and without boxes nothing is typed anyway, and a control
        // character is no key typed into a box.
        if (InputMode() && code != 4 && !IsControlCharacter(key)) {
            Notify([&](TEditorListener& l) { l.KeyRefused(code, key); });
        }
        return;
    }
    if (key == U' ') {
        // No blank over a selection or inside a brace group.
        const auto before = std::string_view(text_).substr(0, static_cast<size_t>(sel_.Caret));
        // With "{1/" before the caret the counts are 1 and 0 and the blank is dropped; after
        // "{1/2}" they are equal and it passes.
        const auto opened = std::count(before.begin(), before.end(), '{');
        if (!sel_.Empty() || opened != std::count(before.begin(), before.end(), '}')) {
            return;
        }
    }
    if (command) {
        ExecuteCommand(*command);
        return;
    }
    // The decimal point is written as a comma. It goes through TypeCharacter again, so the
    // template matching and the constraint of the box judge the comma itself.
    if (key == U'.') {
        TypeCharacter(U',');
        return;
    }
    ReplaceSelection(std::string(1, static_cast<char>(key)), 1);
}

// True means that the key is used up, even when nothing moved; false hands it back to TypeIntoBox
// as an ordinary key. A selection always gives false.
bool TEditorModel::TypeBraceKey(char32_t key)
{
    if ((key != U'{' && key != U'}' && key != U'/') || !sel_.Empty()) {
        return false;
    }
    const int caret = sel_.Caret;
    const std::optional<TBraceGroup> group = BraceGroupAround(text_, caret);
    if (key == U'{') {
        // "^" has written the exponent's own "{": the first "{" typed into
        // the empty exponent is that one; typed again there, it is a fraction's.
        if (group && IsEmptyExponent(text_, *group) && braceTakenAt_ != caret) {
            // After "x^{}" with the caret at 3, the first "{" only stores 3 here and the second
            // one is passed on as a command. A change of the text resets the place to -1.
            braceTakenAt_ = caret;
            return true;
        }
        return false;
    }
    if (!group) {
        return false;
    }
    // In the input modes the caret moves only within its box; a group the
    // box stands in is the template's, whose "}" and "/" are written.
    bool ownGroup = true;
    if (InputMode()) {
        const int box = BoxUnderSelection();
        if (box < 0) {
            return false;
        }
        // A group is the learner's own when it opens after the opening mark of the box: in
        // "?{1/2}?" it opens at 1, after the mark at 0. In "{?1?/2}" it opens at 0, before the
        // mark at 1, and belongs to the template.
        ownGroup = group->Open > MarkIndices(text_)[static_cast<size_t>(box) * 2];
    }
    if (key == U'}') {
        // The caret leaves the group: the exponent or the fraction is written.
        if (ownGroup) {
            Select(EditSelection::At(group->Close + 1));
        }
        return true;
    }
    // "/" in a fraction's numerator: on into its denominator.
    const int bar = FractionBar(text_, *group);
    // Behind the bar the caret is already in the denominator, where "/" is an ordinary key. In
    // "{1/2}" the caret 2 goes to 3, while the caret 4 passes the key on.
    if (!ownGroup || bar < caret) {
        return false;
    }
    Select(EditSelection::At(bar + 1));
    return true;
}

// The gate for commands from the panel and from typed keys alike: both the constraint at the caret
// and readOnly_ can stop one before RunCommand changes the text.
void TEditorModel::ExecuteCommand(TEditorCommand command)
{
    showError_ = false;
    if (!KeyFilterPasses(CurrentConstraintCode(), command) || readOnly_) {
        return;
    }
    RunCommand(command);
}

void TEditorModel::RunCommand(TEditorCommand command)
{
    using C = TEditorCommand;
    const std::string s = SelectedText();
    const int n = Len(s);
    // A selection gets parentheses so that the exponent applies to all of it; with nothing
    // selected no empty pair is written.
    const std::string wrapped = s.empty() ? std::string() : "(" + s + ")";
    const auto pair = [&](char open, char close, char single) {
        if (s.empty()) {
            ReplaceSelection(std::string(1, single), 1);
        } else {
            // The caret stops before the closing bracket: "ab" gives "[ab]" and the offset 3.
            ReplaceSelection(std::string(1, open) + s + close, n + 1);
        }
    };
    switch (command) {
    case C::NewEquation:
        // The new equation goes to the end of the whole text, whatever is selected; the selection
        // is not replaced and the caret follows to the end.
        Commit(text_ + "&", EditSelection::At(Len(text_) + 1));
        return;
    case C::Power:
        ReplaceSelection(wrapped + "^{}", Len(wrapped) + 2);
        // "ab" gives "(ab)^{}" and the offset 4 + 2 = 6, between the braces. Square below adds 4
        // instead and so stands behind its finished exponent.
        return;
    case C::Square:
        ReplaceSelection(wrapped + "^{2}", Len(wrapped) + 4);
        return;
    case C::Fraction:
        // With nothing selected the caret goes into the empty numerator. With "ab" the result is
        // "{ab/}" and the offset 4 stands in the empty denominator.
        ReplaceSelection("{" + s + "/}", s.empty() ? 1 : n + 2);
        return;
    case C::FractionWithDenominator:
        // The selection becomes the denominator, so the offset 1 leaves the caret in the empty
        // numerator.
        ReplaceSelection("{/" + s + "}", 1);
        return;
    case C::SquareOpen:
        return pair('[', ']', '[');
    case C::SquareClose:
        return pair('[', ']', ']');
    case C::RoundOpen:
        return pair('(', ')', '(');
    case C::RoundClose:
        return pair('(', ')', ')');
    case C::Plus:
        return ReplaceSelection("+", 1);
    case C::Minus:
        return ReplaceSelection("-", 1);
    case C::Times:
        return ReplaceSelection("*", 1);
    case C::Divide:
        return ReplaceSelection(":", 1);
    case C::Less:
        return ReplaceSelection("<", 1);
    case C::LessEqual:
        return ReplaceSelection("<=", 2);
    case C::GreaterEqual:
        return ReplaceSelection(">=", 2);
    case C::Greater:
        return ReplaceSelection(">", 1);
    case C::Equal:
        return ReplaceSelection("=", 1);
    }
}

// Returns whether the key was dealt with here, which includes keys that have no effect at the
// moment, such as Delete in a read-only text. False leaves the key to the caller.
bool TEditorModel::KeyDown(TEditorKey key, TKeyModifiers m)
{
    showError_ = false;
    using K = TEditorKey;
    if (key == K::Insert && !m.Shift && !m.Ctrl && !m.Alt) {
        return true;  // the editor always inserts; there is no overwrite mode
    }
    if ((key == K::Insert && m.Shift) || (key == K::V && m.Ctrl)) {
        PasteText();
        return true;
    }
    if ((key == K::Insert && m.Ctrl) || (key == K::C && m.Ctrl)) {
        CopySelection();
        return true;
    }
    if (key == K::Z && m.Ctrl) {
        Undo();
        return true;
    }
    if (key == K::Y && m.Ctrl) {
        Redo();
        return true;
    }
    TCaretKey caretKey{};
    switch (key) {
    case K::Left:
        caretKey = TCaretKey::Left;
        break;
    case K::Right:
        caretKey = TCaretKey::Right;
        break;
    case K::Up:
        caretKey = TCaretKey::Up;
        break;
    case K::Down:
        caretKey = TCaretKey::Down;
        break;
    case K::Home:
        caretKey = TCaretKey::Home;
        break;
    case K::End:
        caretKey = TCaretKey::End;
        break;
    default:
        if (key != K::Delete && key != K::BackSpace) {
            return false;  // Enter, Esc and text act as typed characters
        }
        if (!readOnly_ && CurrentConstraintCode() != 4) {
            // HandleDeleteKey works on copies, so Commit still finds the old text for its snapshot
            // and may refuse the new one. When the text did not change, the key may have selected
            // a structure, and that selection is shown.
            std::string text = text_;
            EditSelection sel = sel_;
            const TDeleteKey deleteKey = key == K::Delete ? TDeleteKey::Delete : TDeleteKey::BackSpace;
            if (HandleDeleteKey(deleteKey, text, sel)) {
                Commit(std::move(text), sel);
            } else {
                Select(sel);
            }
        }
        return true;
    }
    // Where only boxes take keys, no caret key leaves the caret outside them.
    typing_.Forget();
    Select(HandleCursorKey(caretKey, m.Shift, m.Ctrl, sel_, text_, InputMode()));
    return true;
}

// --- Panel commands ---

void TEditorModel::PressConfirm()
{
    // In the other modes with a panel, confirming does nothing.
    if (mode_ == 1 || mode_ == 4) {
        ConfirmConstraintEdit();
    } else if (mode_ == 3) {
        ConfirmMarks();
    }
}

void TEditorModel::PressCancel()
{
    if (mode_ != 1 && mode_ != 3 && mode_ != 4) {
        return;
    }
    const std::string question = TableText(QUEST, mode_ == 3 ? 1 : 0);
    // Without a listener, or with any answer but Yes, nothing is cancelled. The question at 1
    // belongs to marking, the one at 0 to input.
    if (listener_ == nullptr || !listener_->AskYesNo(question)) {
        return;
    }
    mode_ == 3 ? DoMarkCancel() : DoConstraintEditCancel();
}

void TEditorModel::PressHelp()
{
    if (mode_ == 1) {
        DoConstraintEditHelp();
    } else if (mode_ == 3) {
        DoMarkHelp();
    } else if (mode_ == 4) {
        DoConstructHelp(false);
        DoConstraintEditHelp();
    }
    FocusEditor();
}

// Only mode 4 passes the request on, but the focus returns to the editor in every mode, as a click
// on a panel button may have taken it.
void TEditorModel::DoConstructPlus()
{
    if (mode_ == 4) {
        Notify([&](TEditorListener& l) { l.ConstructPlus(); });
    }
    FocusEditor();
}

void TEditorModel::DoConstructMinus()
{
    if (mode_ == 4) {
        Notify([&](TEditorListener& l) { l.ConstructMinus(); });
    }
    FocusEditor();
}

void TEditorModel::DoConstructHelp(bool log)
{
    if (mode_ == 4) {
        Notify([&](TEditorListener& l) { l.ConstructHelp(log); });
    }
    FocusEditor();
}

void TEditorModel::DoConstraintEditHelp()
{
    Notify([&](TEditorListener& l) { l.ConstraintEditHelp(); });
}

void TEditorModel::DoConstraintEditCancel()
{
    Notify([&](TEditorListener& l) { l.ConstraintEditCancelled(); });
}

void TEditorModel::DoMarkHelp()
{
    // The help's marking takes the place of an error shown: no red remains
    // at the collapsed selection.
    showError_ = false;
    // The selection is collapsed before the owner is called, so the help finds just the caret.
    Select(EditSelection::At(sel_.Caret));
    Notify([&](TEditorListener& l) { l.MarkHelp(); });
}

void TEditorModel::DoMarkCancel()
{
    Notify([&](TEditorListener& l) { l.MarkCancelled(); });
}

// --- Mouse ---

void TEditorModel::MousePress(const TLayout& layout, int x, int y)
{
    // A press without the focus sets neither caret nor anchor; asking for the focus is left to
    // Click.
    if (!focused_) {
        return;
    }
    const int p = PointToCharIndex(text_, layout, x, y);
    // MouseMove measures the whole drag from this position.
    dragAnchor_ = p;
    showError_ = false;
    typing_.Forget();
    dragging_ = true;
    Select(EditSelection::At(p));
}

void TEditorModel::MouseMove(const TLayout& layout, int x, int y)
{
    if (!dragging_) {
        return;
    }
    const int a = PointToCharIndex(text_, layout, x, y);
    // The range is rebuilt from the anchor on every move, so earlier adjustments to whole parts do
    // not add up. With the anchor 5 and the pointer at 2 it is 2 to 5 with the caret at 2, and the
    // direction is -1.
    EditSelection sel{std::min(a, dragAnchor_), std::max(a, dragAnchor_), a};
    if (a != dragAnchor_) {
        sel = AdjustSelectionToParts(text_, sel, a > dragAnchor_ ? +1 : -1);
    }
    Select(sel);
}

void TEditorModel::Click()
{
    showError_ = false;
    if (!focused_ && listener_ != nullptr) {
        listener_->FocusRequested();
    }
}

// --- Clipboard, undo and redo ---

bool TEditorModel::CanPaste() const
{
    if (mode_ == 2 || mode_ == 3 || mode_ == 5 || mode_ == 7 || readOnly_ || listener_ == nullptr) {
        return false;
    }
    const uint8_t code = CurrentConstraintCode();
    if (code == 4) {
        return false;
    }
    // The clipboard is read last, only after mode, read-only state and place allow a paste.
    // PanelButtonStates comes through here too, so asking for the button states may read it.
    const std::optional<std::string> clip = listener_->ClipboardText();
    return clip.has_value() && PasteAccepted(code, *clip);
}

void TEditorModel::PasteText()
{
    if (!CanPaste()) {
        return;
    }
    const std::string clip = listener_->ClipboardText().value_or(std::string());
    ReplaceSelection(clip, Len(clip));
}

// Copying changes nothing in the text and therefore works in read-only modes as well.
void TEditorModel::CopySelection()
{
    if (!sel_.Empty() && listener_ != nullptr) {
        listener_->CopyToClipboard(SelectedText());
    }
}

void TEditorModel::Undo()
{
    if (CanUndo()) {
        Restore(undo_, redo_);
    }
}

void TEditorModel::Redo()
{
    if (CanRedo()) {
        Restore(redo_, undo_);
    }
}

// Undo and Redo are the same move with the stacks exchanged: the present state goes onto one and
// the last state of the other replaces it. Commit is not used, since it would add a step and empty
// the redo stack. The caller makes sure that from is not empty.
void TEditorModel::Restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to)
{
    to.push_back({text_, sel_, codes_});
    Snapshot state = std::move(from.back());
    from.pop_back();
    text_ = std::move(state.Text);
    codes_ = std::move(state.Codes);
    // Text and codes must be in place first: the selection is clamped to the restored text.
    SetSelection(state.Sel);
    AfterTextChange();
}

// --- Confirming input and error places ---

void TEditorModel::ConfirmConstraintEdit()
{
    // The owner reads the input during the call below, so held keys must be settled by then. The
    // empty boxes are removed only once the owner has accepted.
    SettleTyping();
    if (listener_ != nullptr && listener_->ConstraintEditConfirmed()) {
        RemoveEmptyBoxes();
    }
}

// Works on copies and commits the result once, so that one undo brings back all removed boxes with
// their codes.
void TEditorModel::RemoveEmptyBoxes()
{
    std::string text = text_;
    TAvaldisParser::RemoveEmptyTemplates(text);
    TConstraintCodes codes = codes_;
    if (text.find("??") != std::string::npos) {
        const std::vector<int> marks = MarkIndices(text);
        std::string kept;
        codes.clear();
        size_t from = 0;
        for (size_t k = 0; k + 1 < marks.size(); k += 2) {
            const auto open = static_cast<size_t>(marks[k]);
            const bool empty = marks[k + 1] == marks[k] + 1;
            kept += text.substr(from, open - from);
            if (!empty) {
                kept += text.substr(open, static_cast<size_t>(marks[k + 1]) + 1 - open);
                if (k / 2 < codes_.size()) {
                    codes.push_back(codes_[k / 2]);
                }
            }
            from = static_cast<size_t>(marks[k + 1]) + 1;
        }
        kept += text.substr(from);
        text = std::move(kept);
        // Runs again because the text has now lost its empty boxes.
        TAvaldisParser::RemoveEmptyTemplates(text);
    }
    // An unchanged text leaves no undo step.
    if (text != text_) {
        Commit(std::move(text), sel_, &codes);
    }
}

// Does nothing when the focus is already here, so it can end any command without disturbing the
// caret.
void TEditorModel::FocusEditor()
{
    if (focused_) {
        return;
    }
    Notify([&](TEditorListener& l) { l.FocusRequested(); });
    // While an error place is shown its selection has to stay, so the caret is not moved into a
    // box.
    if (InputMode() && !showError_) {
        const auto before = std::string_view(text_).substr(0, static_cast<size_t>(sel_.Caret));
        // An even count of marks before the caret means that it stands outside every box.
        if (std::count(before.begin(), before.end(), '?') % 2 == 0) {
            // Into the first box, after what it holds: a stored value is
            // typed on, or rubbed out with BackSpace, from its end.
            const size_t first = text_.find('?');
            const size_t closing = first == std::string::npos ? first : text_.find('?', first + 1);
            // In "x?12?" the caret goes to 4, before the closing mark. Without any mark it goes to
            // 0, and with a single one just behind it.
            Select(EditSelection::At(first == std::string::npos ? 0
                                     : closing == std::string::npos ? static_cast<int>(first) + 1
                                                                    : static_cast<int>(closing)));
        }
    }
}

void TEditorModel::CaretToEnd()
{
    Select(EditSelection::At(Len(text_)));
}

// An index of -1 or one without a box leaves the selection and showError_ alone; the focus is
// still requested when asked for.
void TEditorModel::SelectBox(int boxIndex, bool showError, bool focus)
{
    if (boxIndex != -1) {
        const std::vector<int> marks = MarkIndices(text_);
        const auto k = static_cast<size_t>(boxIndex) * 2;
        if (boxIndex >= 0 && k + 1 < marks.size()) {
            Select({marks[k] + 1, marks[k + 1], marks[k] + 1});
            showError_ = showError;
        }
    }
    if (focus) {
        FocusEditor();
    }
}

// index counts in the list that GetSelected returns. The focus is requested whatever happens, also
// when the index names no node or the lookup throws.
void TEditorModel::SelectListedNode(const TAvaldis& expression, int index, bool showError)
{
    if (index != -1) {
        try {
            const TAvaldisRefs nodes = expression.GetSelected();
            if (index >= 0 && static_cast<size_t>(index) < nodes.size()) {
                const TAvaldis& node = *nodes[static_cast<size_t>(index)];
                const TSelection span = SelectionWithBoxMarks(text_, {node.StartPos(), node.EndPos()});
                Select({span.Start, span.End, span.Start});
                showError_ = showError;
            }
        } catch (const std::exception&) {
            // An unknown place selects nothing.
        }
    }
    FocusEditor();
}

// The place is given in one of three ways: by the range when index is -1, by a node when there is
// an expression, otherwise by a box number. A range with an end of -1 means no place, and then not
// even the focus is requested.
void TEditorModel::ShowErrorPlace(const TAvaldis* expression, int index, int markStart, int markEnd, bool showError)
{
    if (index == -1) {
        if (markStart == -1 || markEnd == -1) {
            return;
        }
        const TSelection span = SelectionWithBoxMarks(text_, {markStart, markEnd});
        Select({span.Start, span.End, span.Start});
        // Set before FocusEditor, which would otherwise be free to move the caret into the first
        // box in an input mode and lose the range.
        showError_ = showError;
        FocusEditor();
    } else if (expression != nullptr) {
        SelectListedNode(*expression, index, showError);
    } else {
        SelectBox(index, showError, true);
    }
}

// --- Marking ---

void TEditorModel::Message(TMarkError error)
{
    const std::string text = MarkErrorText(error);
    Notify([&](TEditorListener& l) { l.ErrorMessage(text, ErrorWaitSeconds); });
}

// The owner gets its record, with text and marks as they are now, before the message is shown to
// the learner.
void TEditorModel::RefuseMark(TMarkError error, TSelection range, std::string logBlock)
{
    if (listener_ != nullptr) {
        TMarkRefusal refusal;
        refusal.Error = error;
        refusal.Message = MarkErrorText(error);
        refusal.Text = text_;
        refusal.Marks = marks_.Marks();
        refusal.Range = range;
        refusal.LogBlock = std::move(logBlock);
        listener_->MarkRefused(refusal);
    }
    Message(error);
}

// Returns whether the selected range is a mark in the end; ConfirmMarks goes on only then.
bool TEditorModel::MarkSelection()
{
    const TSelection range{sel_.SelStart, sel_.SelEnd};
    if (sel_.Empty()) {
        RefuseMark(TMarkError::EmptySelection, {0, 0}, EmptyMarkLogBlock());
        FocusEditor();
        return false;
    }
    // Marks that overlap the range give way to it, and they do so before the range itself is
    // checked. UnmarkSelection acts on the selection, so each of them is selected first; the
    // search then goes on from the same index, as the mark found there is gone.
    for (int i = marks_.FirstOverlapping(range); i != -1; i = marks_.FirstOverlapping(range, i)) {
        const TSelection mark = marks_.Marks()[static_cast<size_t>(i)];
        // The very same range is already marked, so there is nothing to check or add.
        if (mark == range) {
            return true;
        }
        Select({mark.Start, mark.End, mark.Start});
        UnmarkSelection();
    }
    // The loop may have moved the selection, so the saved range is selected again.
    Select({range.Start, range.End, range.Start});
    const TMarkCheck check = SelectMarks(text_, {range});
    if (check.Ok()) {
        marks_.Add(range);
        Select(EditSelection::At(range.Start));
        FocusEditor();
        return true;
    }
    // The refused range stays selected as an error, by which ConfirmMarks later tells it from a
    // range still to be marked.
    showError_ = true;
    RefuseMark(check.Error, range, RefusedMarkLogBlock(text_, range, marks_.Marks()));
    FocusEditor();
    return false;
}

void TEditorModel::UnmarkSelection()
{
    if (!sel_.Empty() || marks_.Size() == 1) {
        // With nothing selected, a single mark needs no pointing out and is removed. With none or
        // several marks an empty selection is ambiguous and is refused.
        const TSelection range = sel_.Empty() ? marks_.Marks().front() : TSelection{sel_.SelStart, sel_.SelEnd};
        marks_.RemoveOverlapping(range);
        Select(EditSelection::At(sel_.SelStart));
    } else {
        RefuseMark(TMarkError::NothingToUnmark, {-1, -1}, std::string());
    }
    FocusEditor();
}

void TEditorModel::MoveToMark(int delta)
{
    if (marks_.Size() == 0) {
        return;
    }
    // A selection that is exactly a mark is the starting point of the step; from anywhere else
    // StepIndex gets what IndexOf returns, or -1 for a bare caret.
    const int current = sel_.Empty() ? -1 : marks_.IndexOf({sel_.SelStart, sel_.SelEnd});
    const TSelection mark = marks_.Marks()[static_cast<size_t>(marks_.StepIndex(current, delta))];
    FocusEditor();
    Select({mark.Start, mark.End, mark.End});
}

void TEditorModel::ConfirmMarks()
{
    if (!sel_.Empty()) {
        // A selection still shown as an error was refused before: it is collapsed and left
        // unmarked. Any other selection counts as one more mark, and its refusal stops the
        // confirmation.
        if (showError_) {
            Select(EditSelection::At(sel_.SelEnd));
            showError_ = false;
        } else if (!MarkSelection()) {
            return;
        }
    }
    // The marks are checked together here, while MarkSelection checked its range alone, so a set
    // of accepted marks can still be refused.
    TMarkCheck check = SelectMarks(text_, marks_.Marks());
    // FailedIndex is not used when the text could not be parsed; there is no single mark to show.
    if (!check.Parsed) {
        Message(TMarkError::NotAPart);
        return;
    }
    if (!check.Ok()) {
        Message(check.Error);
        // The mark that failed is selected as an error and stays in the list, so the learner can
        // unmark it.
        const TSelection mark = marks_.Marks()[static_cast<size_t>(check.FailedIndex)];
        Select({mark.Start, mark.End, mark.Start});
        showError_ = true;
        FocusEditor();
        return;
    }
    // Ownership of the parsed expression passes to the listener; check is not used afterwards.
    Notify([&](TEditorListener& l) { l.MarksConfirmed(std::move(check.Expression)); });
}

}  // namespace kolvik
