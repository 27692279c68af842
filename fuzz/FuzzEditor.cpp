// The formula editor without its window under a sequence of keys, typed
// characters, panel commands, mouse presses, drags and clicks, mode changes,
// marking, the clipboard and undo. The input is the starting text up to the
// first newline, the clipboard's text up to the second, then the actions, one
// byte each with the bytes of its arguments after it. The formula is laid
// out again after every action with fixed character sizes, as the window
// lays it out with its fonts, and the mouse acts on that layout. After every
// action the selection lies within the text and the layout has one cell per
// character and one for the end; no action lets an exception out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "editor/EditorModel.h"
#include "editor/FontMetrics.h"
#include "editor/FormulaLayout.h"
#include "editor/FormulaStyle.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

using fuzz::Check;

// Every character of a font of size s is s * 2 / 3 pixels wide and every
// line s + 7 pixels high.
class TFixedMetrics : public IFontMetrics {
public:
    int TextWidth(const TFontSpec& font, std::string_view text) const override
    {
        int characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return characters * (font.Size * 2 / 3);
    }
    int TextHeight(const TFontSpec& font, std::string_view) const override { return font.Size + 7; }
};

// The input's actions as a stream of bytes; zeros past its end.
class TBytes {
public:
    explicit TBytes(std::string_view bytes) : bytes_(bytes) {}
    bool Done() const { return pos_ >= bytes_.size(); }
    uint8_t Next() { return pos_ < bytes_.size() ? static_cast<uint8_t>(bytes_[pos_++]) : 0; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The window and the owner: the answers to the editor's questions come from
// the input.
class TFuzzHost : public TEditorListener {
public:
    std::optional<std::string> Clipboard;
    bool Yes = false;

    std::optional<std::string> ClipboardText() override { return Clipboard; }
    void CopyToClipboard(const std::string& text) override { Clipboard = text; }
    bool AskYesNo(const std::string&) override { return Yes; }
    bool ConstraintEditConfirmed() override { return Yes; }
    void MarksConfirmed(std::unique_ptr<TAvaldis> expression) override
    {
        Check(expression != nullptr);
        (void)expression->GetText();
    }
};

// Characters a learner types: the notation's own, letters, digits, blanks
// and a few beyond ASCII.
char32_t TypedCharacter(uint8_t byte)
{
    static constexpr char32_t wide[] = {U'õ', U'Ä', U'≤', U'≥', U'·', U'−', 0x2028, 0x10FFFF};
    if (byte >= 0xF8)
        return wide[byte - 0xF8];
    return byte;
}

void CheckState(const TEditorModel& editor)
{
    const auto length = static_cast<int32_t>(editor.Text().size());
    const EditSelection sel = editor.Selection();
    Check(0 <= sel.SelStart && sel.SelStart <= sel.SelEnd && sel.SelEnd <= length);
    Check(sel.Caret == sel.SelStart || sel.Caret == sel.SelEnd);
    (void)editor.SelectedText();
    const int box = editor.BoxUnderSelection();
    Check(box >= -1);
    (void)editor.CurrentConstraintCode();
    (void)editor.PanelButtonStates();
    (void)editor.HasBoxInDirection(TBoxDirection::Left);
    (void)editor.HasBoxInDirection(TBoxDirection::Right);
}

// The layout as the window makes it: one cell per character, the end cell
// after the last character. A text the drawing refuses keeps the previous
// picture and layout, as the window does.
void LayOut(const TEditorModel& editor, TLayout& layout, TFormulaPicture& picture)
{
    static const TFixedMetrics metrics;
    TFormulaStyle style;
    style.EditMode = editor.EditMode();
    style.BoxCodes = editor.ConstraintCodes();
    TLayout drawn;
    TFormulaPicture next;
    try {
        TFormulaLayout formula(style, metrics);
        next = formula.Draw(editor.Text(), drawn);
    } catch (const Exception&) {
        return;
    }
    Check(drawn.size() == editor.Text().size() + 1);
    if (drawn.size() > 1) {
        TLayoutCell& end = drawn.back();
        const TLayoutCell& last = drawn[drawn.size() - 2];
        end.Left = last.Right;
        end.Axis = last.AxisAfter;
        end.Top = last.TopAfter;
    }
    layout = std::move(drawn);
    picture = std::move(next);
}

void Act(TEditorModel& editor, TFuzzHost& host, TBytes& bytes, const TLayout& layout, const TFormulaPicture& picture)
{
    const auto point = [&](uint8_t x, uint8_t y) {
        return std::pair<int, int>{x * (picture.List.Width + 20) / 255 - 10, y * (picture.List.Height + 20) / 255 - 10};
    };
    const uint8_t action = bytes.Next();
    switch (action % 24) {
    case 0:
    case 1:
    case 2:
        editor.TypeCharacter(TypedCharacter(bytes.Next()));
        break;
    case 3:
        editor.ExecuteCommand(static_cast<TEditorCommand>(bytes.Next() % EditorCommandCount));
        break;
    case 4:
    case 5: {
        const uint8_t key = bytes.Next();
        const TKeyModifiers modifiers{(key & 0x20) != 0, (key & 0x40) != 0, (key & 0x80) != 0};
        (void)editor.KeyDown(static_cast<TEditorKey>((key & 0x1F) % 15), modifiers);
        break;
    }
    case 6: {
        const auto [x, y] = point(bytes.Next(), bytes.Next());
        editor.MousePress(layout, x, y);
        break;
    }
    case 7: {
        const auto [x, y] = point(bytes.Next(), bytes.Next());
        editor.MouseMove(layout, x, y);
        break;
    }
    case 8:
        editor.MouseRelease();
        break;
    case 9:
        editor.Click();
        break;
    case 10:
        editor.SetEditMode(static_cast<int>(bytes.Next() % 10) - 1);
        break;
    case 11:
        switch (bytes.Next() % 3) {
        case 0: editor.PressConfirm(); break;
        case 1: editor.PressCancel(); break;
        default: editor.PressHelp(); break;
        }
        break;
    case 12:
        switch (bytes.Next() % 4) {
        case 0: editor.DoConstructPlus(); break;
        case 1: editor.DoConstructMinus(); break;
        case 2: editor.DoConstructHelp(true); break;
        default: editor.ConfirmConstraintEdit(); break;
        }
        break;
    case 13:
        switch (bytes.Next() % 3) {
        case 0: editor.PasteText(); break;
        case 1: editor.CopySelection(); break;
        default: host.Yes = !host.Yes; break;
        }
        break;
    case 14:
        if (bytes.Next() % 2 == 0)
            editor.Undo();
        else
            editor.Redo();
        break;
    case 15:
        switch (bytes.Next() % 8) {
        case 0: (void)editor.MarkSelection(); break;
        case 1: editor.UnmarkSelection(); break;
        case 2: editor.MoveToMark(1); break;
        case 3: editor.MoveToMark(-1); break;
        case 4: editor.ConfirmMarks(); break;
        case 5: editor.SortSelections(); break;
        case 6: editor.DoMarkHelp(); break;
        default: editor.DoMarkCancel(); break;
        }
        break;
    case 16:
        editor.MoveToBox(bytes.Next() % 2 == 0 ? TBoxDirection::Left : TBoxDirection::Right);
        break;
    case 17:
        switch (bytes.Next() % 3) {
        case 0: editor.RemoveEmptyBoxes(); break;
        case 1: editor.FocusEditor(); break;
        default: editor.SetFocused(!editor.Focused()); break;
        }
        break;
    case 18: {
        const uint8_t how = bytes.Next();
        editor.SelectBox(static_cast<int>(bytes.Next() % 12) - 1, (how & 1) != 0, (how & 2) != 0);
        break;
    }
    case 19: {
        const int32_t a = bytes.Next();
        const int32_t b = bytes.Next();
        editor.SetSelection(EditSelection{a - 2, b - 2, (bytes.Next() % 2) == 0 ? a - 2 : b - 2});
        break;
    }
    case 20: {
        TConstraintCodes codes;
        for (uint8_t n = bytes.Next() % 6; n > 0; --n)
            codes.push_back(static_cast<uint8_t>(bytes.Next() % 26));
        editor.SetConstraintCodes(codes);
        break;
    }
    case 21: {
        const int32_t a = bytes.Next();
        const int32_t b = bytes.Next();
        editor.ShowErrorPlace(nullptr, -1, a, b, (bytes.Next() & 1) != 0);
        break;
    }
    case 22: {
        // An error place given as a node of the parsed text, or as a box.
        const int index = static_cast<int>(bytes.Next() % 8) - 1;
        std::unique_ptr<TAvaldis> parsed;
        try {
            parsed = ParseAvaldis(editor.Text());
        } catch (const Exception&) {
        }
        if (parsed)
            editor.ShowErrorPlace(parsed.get(), index, 0, 0, true);
        break;
    }
    default: {
        TSelections marks;
        for (uint8_t n = bytes.Next() % 4; n > 0; --n) {
            const int32_t start = bytes.Next();
            marks.push_back(TSelection{start, start + bytes.Next() % 8});
        }
        editor.SetSelections(marks);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)ready;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view text;
    TFuzzHost host;
    if (const std::size_t first = input.find('\n'); first != std::string_view::npos) {
        text = input.substr(0, first);
        input.remove_prefix(first + 1);
        if (const std::size_t second = input.find('\n'); second != std::string_view::npos) {
            host.Clipboard = std::string(input.substr(0, second));
            input.remove_prefix(second + 1);
        }
    }
    TEditorModel editor{std::string(text)};
    editor.SetListener(&host);
    editor.SetEditMode(EditModes::FreeTyping);
    editor.SetFocused(true);
    TBytes bytes(input);
    TLayout layout;
    TFormulaPicture picture;
    // The window's event handlers let nothing through: an exception out of
    // an action is a finding.
    for (int actions = 0; !bytes.Done() && actions < 200; ++actions) {
        LayOut(editor, layout, picture);
        Act(editor, host, bytes, layout, picture);
        CheckState(editor);
    }
    return 0;
}
