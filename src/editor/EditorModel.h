#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CaretMovement.h"
#include "EditSelection.h"
#include "EditorCommand.h"
#include "EditorListener.h"
#include "LayoutCell.h"
#include "MarkList.h"
#include "PanelButtons.h"
#include "TemplateTyping.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Edit modes of a formula editor.
namespace EditModes {
inline constexpr int FreeTyping = 0;         // type anything; no boxes
inline constexpr int BoxInput = 1;           // type into boxes; confirm, cancel, help
inline constexpr int View = 2;               // read-only
inline constexpr int Marking = 3;            // mark parts; confirm, cancel, help
inline constexpr int ConstructInput = 4;     // type into boxes; add or remove terms
inline constexpr int MarkingOnly = 5;        // mark parts without confirmation
inline constexpr int BoxInputOnly = 6;       // type into boxes without confirmation
inline constexpr int ViewKeepingState = 7;   // read-only view; writability as it was
}  // namespace EditModes

// Keys that act at key-down (the caret, deletion and the shortcuts).
enum class TEditorKey { Left, Right, Up, Down, Home, End, Delete, BackSpace, Insert, Enter, C, V, Y, Z, Other };
struct TKeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// The formula editor without its window: the linear text, its selection with
// the active end, the edit mode, the constraint codes of the input boxes, the
// marked parts, the error highlight and the undo history. The window draws the
// text, turns its events into the calls below and does what the listener is
// asked; every rule of typing, caret movement, deletion and marking lives here.
class TEditorModel {
public:
    explicit TEditorModel(std::string text = {});

    // The listener is not owned; nullptr (the default) skips every event.
    void SetListener(TEditorListener* listener) { listener_ = listener; }

    // --- Text, mode and state ---
    const std::string& Text() const { return text_; }
    // The text with the keys typed over the template's own text that ends
    // the line read as the last box's own (TTemplateTyping::EndPassed), as
    // long as the text is as it was when the typing ended there; empty
    // where the typing did not end so. The judge of the line may read it.
    const std::string& EndPassedReading() const { return endPassedReading_; }
    // The owner puts a new text: the caret at 0, the undo history cleared.
    void SetText(std::string text);
    int EditMode() const { return mode_; }
    // Writable in modes 0, 1, 4 and 6, read-only in 2, 3 and 5; mode 7 keeps
    // the previous state. Setting the current mode does nothing.
    void SetEditMode(int mode);
    bool ReadOnly() const { return readOnly_; }
    EditSelection Selection() const { return sel_; }
    // Clamped to the text and ordered; the caret stays at the end given.
    void SetSelection(EditSelection sel);
    std::string SelectedText() const;
    bool ShowError() const { return showError_; }
    void SetShowError(bool showError) { showError_ = showError; }
    bool Focused() const { return focused_; }
    // The window reports the keyboard focus; losing it clears the error highlight.
    void SetFocused(bool focused);
    bool Dragging() const { return dragging_; }

    // --- Input boxes ---
    void SetConstraintCodes(const TConstraintCodes& codes) { codes_ = codes; }
    const TConstraintCodes& ConstraintCodes() const { return codes_; }
    // The box (0-based) whose contents hold the whole selection and the caret; -1 when none.
    int BoxUnderSelection() const;
    // The constraint code in force: in modes 1, 4 and 6 the code of the box
    // under the selection (4 outside every box, 0 for a box without a code);
    // 0 in the other modes.
    uint8_t CurrentConstraintCode() const;
    TPanelButtonStates PanelButtonStates() const;
    bool HasBoxInDirection(TBoxDirection direction) const;
    // Whether a box other than the one under the selection takes the typed
    // key (in the input modes).
    bool AnotherBoxTakes(char32_t key) const;
    void MoveToBox(TBoxDirection direction);
    // Tab (forward) and Shift+Tab in modes 1, 4 and 6: the caret goes to the
    // end of the contents of the next (previous) box. False, with nothing
    // changed, when there is no such box: the focus then moves on.
    bool TabToBox(bool forward);

    // --- Keyboard and panel ---
    // A typed character (a Unicode code point). Enter (13) and Esc (27) press
    // Kinnita and Katkesta; "&", "^", "\", "[", "]", "(", ")" and "/" stand for
    // their commands and "." for ","; every other character is text, inserted
    // only when it is a character of the notation the box accepts. In the
    // input modes the template's shape decides the box a key goes to
    // (TemplateTyping.h), and a printable key that the box does not take is
    // told to the listener (KeyRefused).
    // The braces and "/" are typed as the notation writes them (TypeBraceKey):
    // "{" opens a fraction as "\" does, but the first "{" typed into an empty
    // exponent is the one "^" wrote; "}" takes the caret out of its brace
    // group; "/" in a fraction's numerator takes it into the denominator.
    void TypeCharacter(char32_t key);
    // A command of the panel (or of a typed character), filtered by the box.
    void ExecuteCommand(TEditorCommand command);
    // A key-down: the caret keys, Delete, BackSpace, Insert and the shortcuts
    // (Ctrl+V and Shift+Insert paste, Ctrl+C and Ctrl+Insert copy, Ctrl+Z
    // undo, Ctrl+Y redo). True when the key was taken; otherwise the window
    // passes the key's characters (Enter and Esc included) to TypeCharacter.
    // In modes 1, 4 and 6 the caret keys keep the caret in the boxes of a text
    // that has them (KeepCaretInBoxes).
    bool KeyDown(TEditorKey key, TKeyModifiers modifiers = {});

    // Kinnita, Katkesta (asks first) and Abi as the edit mode gives them.
    void PressConfirm();
    void PressCancel();
    void PressHelp();
    // The construction buttons; only in mode 4.
    void DoConstructPlus();
    void DoConstructMinus();
    void DoConstructHelp(bool log);

    // --- Mouse (x, y in pixels of the drawn formula) ---
    void MousePress(const TLayout& layout, int x, int y);
    void MouseMove(const TLayout& layout, int x, int y);
    void MouseRelease() { dragging_ = false; }
    void Click();

    // --- Clipboard, undo and redo ---
    bool CanPaste() const;
    void PasteText();
    void CopySelection();
    bool CanUndo() const { return !readOnly_ && !undo_.empty(); }
    bool CanRedo() const { return !readOnly_ && !redo_.empty(); }
    void Undo();
    void Redo();

    // --- Confirming input and showing error places ---
    // Asks the owner; when it accepts the input, the empty boxes go.
    void ConfirmConstraintEdit();
    // Deletes the empty templates "^{}", "{}", "{/}" and every empty box "??"
    // together with its constraint code.
    void RemoveEmptyBoxes();
    // The focus and, in the input modes without an error shown, the caret
    // into the first box when it stands outside every box.
    void FocusEditor();
    // The caret at the text's end: for an editor typed in freely (mode 0),
    // where no box has to hold it.
    void CaretToEnd();
    void SelectBox(int boxIndex, bool showError, bool focus);
    void SelectListedNode(const TAvaldis& expression, int index, bool showError);
    // index -1: the range (markStart, markEnd) of the text without "?" marks;
    // otherwise the index-th selected node of the expression, or box index.
    void ShowErrorPlace(const TAvaldis* expression, int index, int markStart, int markEnd, bool showError);

    // --- Marking ---
    const TSelections& GetSelections() const { return marks_.Marks(); }
    void SetSelections(const TSelections& marks) { marks_.Set(marks); }
    bool MarkSelection();
    void UnmarkSelection();
    void MoveToMark(int delta);
    void SortSelections() { marks_.Sort(); }
    void ConfirmMarks();
    void DoMarkHelp();
    void DoMarkCancel();
    void DoConstraintEditHelp();
    void DoConstraintEditCancel();

private:
    struct Snapshot {
        std::string Text;
        EditSelection Sel;
        TConstraintCodes Codes;
    };

    template <class Call>
    void Notify(Call call)
    {
        if (listener_ != nullptr) {
            call(*listener_);
        }
    }
    bool InputMode() const;
    bool PanelAttached() const;
    void Select(EditSelection sel);
    // Puts a changed text in place as one undoable step; a change that puts a
    // blank inside braces or beside "&" is refused. True when it was taken.
    // New box codes, when given, change with the text.
    bool Commit(std::string text, EditSelection sel, const TConstraintCodes* codes = nullptr);
    void AfterTextChange();
    // Goes back (or forth) one step of the history.
    void Restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void ReplaceSelection(const std::string& piece, int caretInPiece);
    // "{", "}" and "/" where the notation's groups give them a place of their
    // own: the caret moves, or the key is the brace "^" has written. In the
    // input modes only groups inside the caret's box are left or stepped
    // through; a "}" of a group the box stands in writes nothing. False: the
    // key goes on as any other.
    bool TypeBraceKey(char32_t key);
    // The key typed where the caret stands, into the box under it (or as
    // the notation's braces give it a place), without asking the template
    // where it goes.
    void TypeIntoBox(char32_t key);
    // Template text passed over only in part, as the typing ends there (Tab,
    // another box, the confirmation), was the box's own: typed into it.
    void SettleTyping();
    void RunCommand(TEditorCommand command);
    void RefuseMark(TMarkError error, TSelection range, std::string logBlock);
    void Message(TMarkError error);

    TEditorListener* listener_ = nullptr;
    std::string text_;
    EditSelection sel_;
    int mode_ = EditModes::View;
    bool readOnly_ = true;
    bool showError_ = false;
    bool focused_ = false;
    bool dragging_ = false;
    int dragAnchor_ = 0;
    // The caret position where a "{" was taken as an exponent's own, until
    // the text changes; -1 none.
    int braceTakenAt_ = -1;
    // Where keys go in the template's boxes, and the template's text being
    // passed over as the learner types it.
    TTemplateTyping typing_;
    std::string endPassedReading_;
    TConstraintCodes codes_;
    TMarkList marks_;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

}  // namespace kolvik
