#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ButtonPanel.h"
#include "editor/EditorModel.h"
#include "editor/FormulaSheet.h"
#include "editor/FormulaStyle.h"
#include "editor/LayoutCell.h"
#include "editor/QtFontMetrics.h"

class QTimer;

namespace kolvik {

// The formula editor frame: it keeps an expression's linear text in its
// editor model, draws it as a two-dimensional formula framed in the border
// colour, paints the marked parts, the selection, the error highlight, the
// mouse-drag rectangle and a blinking caret over it, turns keys, mouse
// presses and drags and the buttons of its panel into calls of the model,
// and tells its owner what the learner did through its events. The edit mode
// (EditModes) decides whether the text can be typed, whether input boxes
// restrict the typing, whether parts can be marked, and which groups of the
// button panel are shown under the drawing. The frame sizes itself to the
// picture and the panel.
//
// The frame takes the keyboard focus by Tab or when its drawing is clicked;
// the first click on a frame without the focus only focuses it, the next
// press places the caret. Messages and questions go through EditorDialogs().
class TFrameAvaldis : public QWidget, private TEditorListener {
    Q_OBJECT

public:
    explicit TFrameAvaldis(QWidget* parent = nullptr);
    TFrameAvaldis(const std::string& text, QWidget* parent);
    ~TFrameAvaldis() override;

    // --- Text, mode and selection ---
    const std::string& Text() const { return model_.Text(); }
    // The owner puts a text: the caret at 0, the undo history cleared.
    void SetText(const std::string& text);
    int EditMode() const { return model_.EditMode(); }
    // Nothing when the mode is in force; otherwise the text becomes writable
    // or read-only by the mode, the panel shows the mode's groups, redraw.
    void SetEditMode(int mode);
    EditSelection GetEditSelection() const { return model_.Selection(); }
    void SetEditSelection(EditSelection selection);
    void SetConstraintCodes(const TConstraintCodes& codes);
    TConstraintCodes GetConstraintCodes() const { return model_.ConstraintCodes(); }
    void SetSelections(const TSelections& marks);
    TSelections GetSelections() const { return model_.GetSelections(); }
    // The model behind the frame (for reading its state).
    const TEditorModel& Model() const { return model_; }

    // --- Appearance (each setter redraws when the value changes) ---
    const TFormulaStyle& Style() const { return style_; }
    void SetFontNormal(const TFontSpec& font);
    void SetFontSub(const TFontSpec& font);
    void SetBackgroundColor(TColor color);
    void SetUnknownColor(TColor color);
    void SetSelectionColor(TColor color);
    void SetSelectedColor(TColor color);
    void SetErrorSelectionColor(TColor color);
    void SetMouseSelectionColor(TColor color);
    void SetActivatedFrameColor(TColor color);
    void SetNormalFrameColor(TColor color);
    void SetCurrentFrameColor(TColor color);
    // The frame is the active one of its window (border in ActivatedFrameColor).
    bool Activated() const { return activated_; }
    void SetActivated(bool activated);
    bool ShowError() const { return model_.ShowError(); }
    void SetShowError(bool showError);
    // The drawing puts a "?" over relation signs (no redraw).
    void SetQuestionOverSign(bool on) { style_.QuestionOverSign = on; }
    void SetQuestMarkOverColor(TColor color) { style_.QuestMarkOverColor = color; }
    // Whether the panel's help buttons are enabled in marking and in input.
    void SetAbiEnabledSelect(bool enabled);
    void SetAbiEnabledInput(bool enabled);
    bool CursorShown() const { return cursorShown_; }
    void SetCursorShown(bool shown) { cursorShown_ = shown; }
    // The fill of a box with the code; 0 for a code outside 0..24.
    TColor BoxColor(int code) const;

    // --- Drawing ---
    // Shows the text, the marks, the selection and the caret as they are
    // now; the layout table and the formula's picture are made again only
    // when the text or the style changed. Keeps the caret in view of an
    // enclosing scroll box when asked.
    void RedrawFormula(bool scrollToCaret);
    // Redraws while the frame is off its parent, then puts it back.
    void RedrawDetached();
    // The framed picture as shown (made when asked; a window paints only
    // the part it exposes).
    const QImage& Picture() const;
    // The framed picture's size, known without painting it.
    QSize PictureSize() const { return pictureSize_; }
    const TLayout& Layout() const { return sheet_.Layout(); }
    // The widget that shows the picture and takes the mouse.
    QWidget* ImageAvaldis() const { return image_; }
    // The character position for a point of the picture (its 4-pixel frame included).
    int PointToCharIndex(int x, int y) const;

    // --- Focus ---
    // Focuses the editor; in modes 1, 4 and 6 without an error shown, a
    // caret outside every box goes into the first box.
    void FocusEditor();
    // A click on the editor's area beside its picture: the keyboard, with
    // the caret at the end (CaretToEnd), when the editor can take it.
    void FocusAtEnd();
    // Shown, enabled and not made to take no focus (Qt::NoFocus).
    bool CanFocus() const;
    bool EditorFocused() const { return model_.Focused(); }

    // --- Marking ---
    bool MarkSelection();
    void UnmarkSelection();
    void MoveToMark(int delta);
    void SortSelections() { model_.SortSelections(); }
    void ConfirmMarks();

    // --- Confirm, cancel, help, construction ---
    void ConfirmConstraintEdit();
    void RemoveEmptyBoxes();
    void DoConstraintEditCancel();
    void DoConstraintEditHelp();
    void DoMarkCancel();
    void DoMarkHelp();
    void DoConstructPlus();
    void DoConstructMinus();
    void DoConstructHelp(bool log);

    // --- Error places ---
    void SelectBox(int boxIndex, bool showError, bool focus);
    void ShowErrorPlace(const TAvaldis* expression, int index, int markStart, int markEnd, bool showError);
    void SelectListedNode(const TAvaldis& expression, int index, bool showError);

    // --- Clipboard, undo and redo ---
    bool CanPaste() const { return model_.CanPaste(); }
    void PasteText();
    void CopySelection();
    bool CanUndo() const { return model_.CanUndo(); }
    bool CanRedo() const { return model_.CanRedo(); }
    void Undo();
    void Redo();

    // --- The button panel ---
    // The panel, created the first time an edit mode needs one; null before.
    TFrameNupud* Nupud() const { return nupud_; }
    // Whether the panel is shown under the drawing.
    bool NupudAttached() const;
    // Attaches, creates or detaches the panel for the edit mode and enables
    // its help buttons.
    void UpdateEditAppearence();
    // The panel's character buttons by the box under the caret.
    void UpdateBoxButtons();
    // The panel's box-stepping, undo, redo, paste and deletion buttons.
    void UpdatePanelButtons();
    // Keeps the panel at the visible left edge of an enclosing scroll box.
    void AlignNupud();
    // The panel reloads its hints from the current language.
    void ApplyLanguageHints();
    // What the panel's buttons do.
    void PanelButtonPressed(TPanelButton button);
    void PanelCommandPressed(TFrameNupud::TCommand command);

    // --- Events (an unassigned event is skipped) ---
    std::function<void(TFrameAvaldis*)> OnActivated;  // the drawing was double-clicked
    std::function<void(TFrameAvaldis*)> OnFocused;
    std::function<void(TFrameAvaldis*)> OnFocusLost;
    std::function<void(TFrameAvaldis*)> OnChange;   // after every change of the text and its redraw
    std::function<void(TFrameAvaldis*)> OnResize;   // the frame changed its size
    // Kinnita in modes 1 and 4; true when the input was accepted (then the
    // empty boxes are removed).
    std::function<bool()> AfterConstraintEditConfirmAction;
    std::function<void()> AfterConstraintEditHelpAction;
    std::function<void()> AfterConstraintEditCancelAction;
    // Kinnita in mode 3: the parsed text with exactly the marked parts
    // selected; the handler takes it over.
    std::function<void(std::unique_ptr<TAvaldis>)> AfterMarkConfirmAction;
    std::function<void()> AfterMarkHelpAction;
    std::function<void()> AfterMarkCancelAction;
    std::function<void()> AfterConstructPlus;
    std::function<void()> AfterConstructMinus;
    std::function<void(bool log)> AfterConstructHelp;
    // A refused marking, before its message is shown: the owner makes the
    // learner's error record and writes the log block (when not empty).
    std::function<void(const TMarkRefusal&)> OnMarkRefused;
    // After every key the frame handled: the learner's text that says which
    // typed key the input box under the caret did not take and what the box
    // takes (KeyRefusedText), or an empty text when the box took the keys.
    // The owner shows it where the learner looks, until the next key.
    std::function<void(TFrameAvaldis*, const std::string& refusal)> OnKeyHandled;
    // The note of the keys a box did not take, kept while the caret stays in
    // that box: as a key is dropped, one text naming every key the box
    // dropped since the input was last confirmed or cancelled
    // (KeysRefusedText); then an empty text once the caret leaves the box,
    // the editor loses the focus or the input is confirmed or cancelled.
    // Told only when it changes.
    std::function<void(TFrameAvaldis*, const std::string& note)> OnKeyNote;

    // A key an input box did not take: the box (0-based, -1 none) under the
    // caret, its constraint code and the key.
    struct TDroppedKey {
        int Box = -1;
        uint8_t Code = 0;
        char32_t Key = 0;
        friend bool operator==(const TDroppedKey&, const TDroppedKey&) = default;
    };
    // The keys the boxes dropped since the input was last confirmed or
    // cancelled, each once; the confirmation's handler reads them.
    const std::vector<TDroppedKey>& DroppedKeys() const { return droppedKeys_; }

protected:
    // Tab and Shift+Tab go from box to box of a formula that takes input;
    // past its last (first) box they move the focus on as usual.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TImage;
    friend class TImage;

    // TEditorListener
    void TextChanged() override;
    void SelectionChanged() override;
    void FocusRequested() override;
    std::optional<std::string> ClipboardText() override;
    void CopyToClipboard(const std::string& text) override;
    bool AskYesNo(const std::string& question) override;
    void ErrorMessage(const std::string& text, int waitSeconds) override;
    void KeyRefused(uint8_t code, char32_t key) override;
    void MarkRefused(const TMarkRefusal& refusal) override;
    bool ConstraintEditConfirmed() override;
    void ConstraintEditHelp() override;
    void ConstraintEditCancelled() override;
    void MarksConfirmed(std::unique_ptr<TAvaldis> expression) override;
    void MarkHelp() override;
    void MarkCancelled() override;
    void ConstructPlus() override;
    void ConstructMinus() override;
    void ConstructHelp(bool log) override;

    // The mouse over the picture (image pixels).
    void ImageMousePress(int x, int y);
    void ImageMouseMove(int x, int y);
    void ImageMouseRelease();
    void ImageDoubleClick();

    // The area of the framed picture (in its pixels) as shown.
    QImage PaintArea(const QRect& area) const;

    void Enter();
    void Exit();
    void TimerTick();
    void ScrollToCaret();
    void FitSize();
    void FocusRichEdit();
    // The key note changes (OnKeyNote); it goes when the caret has left
    // its box.
    void SetKeyNote(const std::string& note, int box);
    void KeepKeyNoteInItsBox();
    void ForgetDroppedKeys();
    // Stores a colour and redraws when it changed.
    void ChangeColor(TColor& field, TColor value);

    TEditorModel model_;
    TFormulaStyle style_;
    TQtFontMetrics metrics_;
    TFormulaSheet sheet_;  // the laid-out formula and its layout table
    // What the last redraw shows over the formula.
    struct TShown {
        EditSelection Sel;
        TSelections Marks;
        bool ShowError = false;
        bool Focused = false;
        bool Dragging = false;
        QRect DragRect;
        bool Caret = false;
        TColor Border = 0;
        int Inset = 1;
    };
    TShown shown_;
    QSize pictureSize_{1, 1};
    mutable QImage picture_;  // framed, made by Picture()
    mutable bool pictureStale_ = true;
    QWidget* image_ = nullptr;  // a TImage
    TFrameNupud* nupud_ = nullptr;
    QTimer* timer_ = nullptr;

    std::string keyRefusal_;  // of the key being handled
    std::string keyNote_;   // OnKeyNote's, of the box keyNoteBox_
    int keyNoteBox_ = -1;
    std::vector<TDroppedKey> droppedKeys_;
    bool cursorShown_ = false;
    bool activated_ = false;
    bool abiEnabledSelect_ = true;
    bool abiEnabledInput_ = true;
    TColor selectionColor_ = 0x00FF7F80;
    TColor selectedColor_ = 0x0000FF00;  // lime
    TColor errorSelectionColor_ = 0x000000FF;  // red
    TColor mouseSelectionColor_ = 0x00008000;  // green
    TColor activatedFrameColor_ = 0x000000FF;  // red
    TColor normalFrameColor_ = 0x00C0C0C0;     // silver
    TColor currentFrameColor_ = 0x00FF0000;    // blue
    int mouseX_ = 0;
    int mouseY_ = 0;
    int dragStartX_ = 0;
    int dragStartY_ = 0;
};

}  // namespace kolvik
