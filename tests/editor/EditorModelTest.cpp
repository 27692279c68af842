#include "editor/EditorModel.h"

#include <gtest/gtest.h>

#include <string>

#include "EditorTestSupport.h"
#include "model/AvaldisParser.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

class Editor : public testing::Test {
protected:
    void Start(int mode, const std::string& text, const TConstraintCodes& codes, EditSelection sel)
    {
        editor.SetListener(&host);
        Prepare(editor, mode, text, codes, sel);
    }

    TEditorModel editor;
    FakeHost host;
};

TEST_F(Editor, StartsAsAReadOnlyView)
{
    TEditorModel fresh("1+2");
    EXPECT_EQ(fresh.EditMode(), EditModes::View);
    EXPECT_TRUE(fresh.ReadOnly());
    fresh.TypeCharacter(U'3');
    EXPECT_EQ(fresh.Text(), "1+2");
}

TEST_F(Editor, ModeSevenKeepsWritability)
{
    Start(1, "??", {7}, EditSelection::At(1));
    editor.SetEditMode(7);
    EXPECT_FALSE(editor.ReadOnly());
    editor.SetEditMode(2);
    editor.SetEditMode(7);
    EXPECT_TRUE(editor.ReadOnly());
}

// A selection is clamped to the text and ordered; the caret stays at the end
// it was given at.
TEST_F(Editor, SetSelectionClampsAndOrders)
{
    TEditorModel fresh("12+34");
    const struct {
        EditSelection given;
        EditSelection expected;
    } cases[] = {
        {{4, 1, 1}, {1, 4, 1}},     // reversed, caret at the start
        {{4, 1, 4}, {1, 4, 4}},     // reversed, caret at the end
        {{-3, 9, 9}, {0, 5, 5}},    // both ends clamped
        {{9, -3, -3}, {0, 5, 0}},   // reversed and clamped
        {{2, 2, 7}, {2, 2, 2}},     // a caret elsewhere goes to the end
    };
    for (const auto& c : cases) {
        fresh.SetSelection(c.given);
        EXPECT_EQ(fresh.Selection(), c.expected) << c.given;
    }
}

TEST_F(Editor, PasteFollowsTheBoxUnderTheCaret)
{
    Start(1, "??+??", {15, 7}, EditSelection::At(1));
    host.Clipboard = "{1/2}";
    EXPECT_TRUE(editor.CanPaste());
    Play(editor, "`Paste`");
    EXPECT_EQ(editor.Text(), "?{1/2}?+??");
    EXPECT_EQ(editor.Selection(), EditSelection::At(6));

    host.Clipboard = "1/2";  // a "/" outside a fraction
    EXPECT_FALSE(editor.CanPaste());
    editor.SetSelection(EditSelection::At(9));
    host.Clipboard = "1a";  // a letter in a box of digits
    EXPECT_FALSE(editor.CanPaste());
    host.Clipboard = std::nullopt;  // an unreadable clipboard
    EXPECT_FALSE(editor.CanPaste());
    editor.SetSelection(EditSelection::At(7));  // outside every box
    host.Clipboard = "1";
    EXPECT_FALSE(editor.CanPaste());
    Play(editor, "`S-Ins`");
    EXPECT_EQ(editor.Text(), "?{1/2}?+??");
    editor.SetEditMode(EditModes::Marking);
    EXPECT_FALSE(editor.CanPaste());
}

TEST_F(Editor, PasteKeepsTheSpacingRule)
{
    Start(0, "x=1&y=2", {}, EditSelection::At(1));
    host.Clipboard = "a b";
    EXPECT_TRUE(editor.CanPaste());
    editor.PasteText();
    EXPECT_EQ(editor.Text(), "x=1&y=2");
}

TEST_F(Editor, CopyGivesTheSelection)
{
    Start(2, "12+34", {}, {3, 5, 5});
    Play(editor, "`Copy`");
    EXPECT_EQ(host.Copied, "34");
}

TEST_F(Editor, EmptyBoxesGoWithTheirCodesAsOneUndoStep)
{
    Start(1, "?5?+??", {7, 13}, EditSelection::At(2));
    editor.RemoveEmptyBoxes();
    EXPECT_EQ(editor.Text(), "?5?+");
    EXPECT_EQ(editor.ConstraintCodes(), (TConstraintCodes{7}));
    editor.Undo();
    EXPECT_EQ(editor.Text(), "?5?+??");
    EXPECT_EQ(editor.ConstraintCodes(), (TConstraintCodes{7, 13}));

    Start(1, "?x^{}?+??+{/}?3?", {21, 7, 8}, EditSelection::At(2));
    editor.RemoveEmptyBoxes();
    EXPECT_EQ(editor.Text(), "?x?++?3?");
    EXPECT_EQ(editor.ConstraintCodes(), (TConstraintCodes{21, 8}));
}

TEST_F(Editor, ConfirmAsksTheOwnerFirst)
{
    Start(1, "?5?+??", {7, 13}, EditSelection::At(2));
    Play(editor, "`Enter`");
    EXPECT_EQ(host.Events, std::vector<std::string>{"confirm"});
    EXPECT_EQ(editor.Text(), "?5?+??");  // refused: the boxes stay
    host.AcceptInput = true;
    editor.PressConfirm();
    EXPECT_EQ(editor.Text(), "?5?+");
}

TEST_F(Editor, CancelAsksAndHelpFollowsTheMode)
{
    Start(1, "??", {7}, EditSelection::At(1));
    Play(editor, "`Esc`");
    EXPECT_EQ(host.Events, std::vector<std::string>{"ask:" + QUEST[0]});
    host.AnswerYes = true;
    Play(editor, "`Esc`");
    EXPECT_EQ(host.Events.back(), "input cancel");
    host.Events.clear();
    editor.PressHelp();
    EXPECT_EQ(host.Events, std::vector<std::string>{"input help"});

    host.Events.clear();
    editor.SetEditMode(EditModes::ConstructInput);
    editor.PressHelp();
    EXPECT_EQ(host.Events, (std::vector<std::string>{"construct help", "input help"}));
    host.Events.clear();
    editor.DoConstructHelp(true);
    editor.DoConstructPlus();
    editor.DoConstructMinus();
    EXPECT_EQ(host.Events, (std::vector<std::string>{"construct help log", "construct plus", "construct minus"}));

    host.Events.clear();
    editor.SetEditMode(EditModes::BoxInput);
    editor.DoConstructPlus();  // only in mode 4
    editor.SetEditMode(EditModes::FreeTyping);
    Play(editor, "`Esc``Enter`");
    EXPECT_TRUE(host.Events.empty());
}

TEST_F(Editor, ErrorPlaces)
{
    Start(1, "?1?+?22?", {7, 7}, EditSelection::At(1));
    editor.SelectBox(1, true, false);
    EXPECT_EQ(editor.Selection(), (EditSelection{5, 7, 5}));
    EXPECT_TRUE(editor.ShowError());
    editor.SelectBox(5, false, false);  // no such box: nothing changes
    EXPECT_EQ(editor.Selection(), (EditSelection{5, 7, 5}));
    EXPECT_TRUE(editor.ShowError());

    // The error place stays where it is when the editor takes the focus.
    editor.FocusEditor();
    EXPECT_EQ(editor.Selection(), (EditSelection{5, 7, 5}));

    Start(1, "?1?+?2?", {7, 7}, EditSelection::At(1));
    editor.ShowErrorPlace(nullptr, -1, 1, 2, true);  // "+" of 1+2
    EXPECT_EQ(editor.Selection(), (EditSelection{3, 4, 3}));
    editor.SetSelection(EditSelection::At(1));
    editor.ShowErrorPlace(nullptr, -1, -1, 2, true);
    EXPECT_EQ(editor.Selection(), EditSelection::At(1));
    editor.ShowErrorPlace(nullptr, 1, -1, -1, false);
    EXPECT_EQ(editor.Selection(), (EditSelection{5, 6, 5}));

    const auto expression = ParseAvaldis("1+2");
    SelectChild(*expression, {2, 3});
    editor.ShowErrorPlace(expression.get(), 0, -1, -1, true);  // the term "+2"
    EXPECT_EQ(editor.Selection(), (EditSelection{3, 6, 3}));
    editor.SetSelection(EditSelection::At(1));
    editor.SelectListedNode(*expression, 3, true);  // beyond the list: nothing
    EXPECT_EQ(editor.Selection(), EditSelection::At(1));
}

TEST_F(Editor, PanelButtonsFollowTheBox)
{
    using B = TPanelButton;
    Start(1, "?1?+??", {7, 2}, EditSelection::At(1));
    TPanelButtonStates s = editor.PanelButtonStates();
    EXPECT_TRUE(s.Enabled(B::Digit0));
    EXPECT_TRUE(s.Enabled(B::Digit9));
    EXPECT_FALSE(s.Enabled(B::LetterA));
    EXPECT_FALSE(s.Enabled(B::Comma));
    EXPECT_FALSE(s.Enabled(B::Space));
    EXPECT_FALSE(s.Enabled(B::PrevBox));
    EXPECT_TRUE(s.Enabled(B::NextBox));
    EXPECT_TRUE(s.Enabled(B::Delete));      // "1" follows the caret
    EXPECT_FALSE(s.Enabled(B::BackSpace));  // a box mark precedes it
    EXPECT_FALSE(s.Enabled(B::Undo));

    Play(editor, "5");
    editor.SetSelection(EditSelection::At(4));  // outside every box
    s = editor.PanelButtonStates();
    EXPECT_EQ(editor.CurrentConstraintCode(), 4);
    EXPECT_FALSE(s.Enabled(DigitButton(5)));
    EXPECT_FALSE(s.Enabled(B::Delete));
    EXPECT_FALSE(s.Enabled(B::BackSpace));
    EXPECT_FALSE(s.Enabled(B::Paste));
    EXPECT_TRUE(s.Enabled(B::Undo));  // undo stays usable
    EXPECT_TRUE(s.Enabled(B::LeftArrow));
    EXPECT_TRUE(s.Enabled(B::PrevBox));
    EXPECT_TRUE(s.Enabled(B::NextBox));

    editor.SetSelection(EditSelection::At(6));  // the letter box
    s = editor.PanelButtonStates();
    EXPECT_TRUE(s.Enabled(B::LetterZ));
    EXPECT_FALSE(s.Enabled(DigitButton(1)));
    EXPECT_FALSE(s.Enabled(B::Plus));

    Start(0, "x", {}, EditSelection::At(1));
    s = editor.PanelButtonStates();
    EXPECT_TRUE(s.Enabled(B::System));
    EXPECT_TRUE(s.Enabled(B::Space));
    EXPECT_TRUE(s.Enabled(B::LessEqual));
    EXPECT_FALSE(s.Enabled(B::NextBox));

    // The groups of codes that start from everything enabled.
    EXPECT_FALSE(ButtonsForCode(12).Enabled(B::System));
    EXPECT_TRUE(ButtonsForCode(12).Enabled(B::Equal));
    EXPECT_FALSE(ButtonsForCode(17).Enabled(B::Less));
    EXPECT_TRUE(ButtonsForCode(17).Enabled(B::RoundOpen));
    EXPECT_FALSE(ButtonsForCode(18).Enabled(B::SquareClose));
    EXPECT_TRUE(ButtonsForCode(21).Enabled(B::Minus));
    EXPECT_TRUE(ButtonsForCode(21).Enabled(B::Square));
    EXPECT_FALSE(ButtonsForCode(21).Enabled(B::Plus));
    EXPECT_FALSE(ButtonsForCode(22).Enabled(B::Minus));
    EXPECT_TRUE(ButtonsForCode(22).Enabled(LetterButton(7)));
    EXPECT_TRUE(ButtonsForCode(9).Enabled(B::Greater));
    EXPECT_FALSE(ButtonsForCode(9).Enabled(B::GreaterEqual));
    EXPECT_FALSE(ButtonsForCode(30).Enabled(B::Digit0));
}

TEST_F(Editor, MouseDragsCoverWholeParts)
{
    const std::string text = "x=1&y=2";
    TLayout layout;
    for (size_t i = 0; i <= text.size(); ++i) {
        TLayoutCell c;
        c.Left = static_cast<int>(i) * 10;
        c.Width = i < text.size() ? 10 : 0;
        c.Right = c.Left + c.Width;
        c.Height = 20;
        layout.push_back(c);
    }
    Start(3, text, {}, EditSelection::At(0));
    editor.MousePress(layout, 22, 5);  // not focused: the press only focuses
    EXPECT_FALSE(editor.Dragging());
    editor.Click();
    editor.SetFocused(true);
    editor.MousePress(layout, 22, 5);
    EXPECT_EQ(editor.Selection(), EditSelection::At(2));
    editor.MouseMove(layout, 58, 5);
    EXPECT_EQ(editor.Selection(), (EditSelection{0, 7, 7}));  // across "&": both equations
    editor.MouseRelease();
    editor.MouseMove(layout, 5, 5);
    EXPECT_EQ(editor.Selection(), (EditSelection{0, 7, 7}));
}

TEST_F(Editor, KeyDownTellsTheWindowWhatItTook)
{
    Start(1, "?1?+??", {7, 7}, EditSelection::At(3));  // outside every box
    EXPECT_TRUE(editor.KeyDown(TEditorKey::Left));
    EXPECT_TRUE(editor.KeyDown(TEditorKey::BackSpace));
    EXPECT_TRUE(editor.KeyDown(TEditorKey::Z, {.Ctrl = true}));
    EXPECT_TRUE(editor.KeyDown(TEditorKey::Insert));
    // Enter, Esc and text go on as characters, also outside every box.
    EXPECT_FALSE(editor.KeyDown(TEditorKey::Enter));
    EXPECT_FALSE(editor.KeyDown(TEditorKey::Other));
    EXPECT_FALSE(editor.KeyDown(TEditorKey::Z));
    editor.SetSelection(EditSelection::At(3));
    editor.TypeCharacter(27);
    EXPECT_EQ(host.Events, std::vector<std::string>{"ask:" + QUEST[0]});
}

// A printable key a box does not take leaves the text as it was and is
// told with the box's code: a character outside the box's set, one whose
// command the box refuses, and one of no notation at all. Keys the box takes,
// control characters, keys outside every box and keys in a mode without
// boxes are not told.
TEST_F(Editor, ABoxTellsTheKeysItDoesNotTake)
{
    using Refused = std::vector<std::pair<int, char32_t>>;
    const struct {
        int mode;
        uint8_t code;
        char32_t key;
        bool told;
    } cases[] = {
        {1, 15, U',', true},   // rule 6's box: no comma
        {1, 15, U'.', true},   // nor the point that stands for it
        {1, 15, U'/', true},
        {1, 15, U'õ', true},   // no notation character
        {1, 15, U'x', true},
        {4, 7, U'-', true},    // the construction mode has boxes too
        {6, 23, U'1', true},
        {1, 21, U'/', true},   // the character passes, its division does not
        {1, 17, U'?', true},   // no notation character in a box that takes most
        {1, 17, U' ', true},
        {1, 15, U'5', false},
        {1, 15, U'\\', false},  // a fraction
        {1, 15, U'{', false},   // a fraction as the notation writes it
        {1, 7, U'{', true},     // named as typed where the box takes no fraction
        {1, 15, U'}', true},    // no group to leave
        {1, 8, U'.', false},   // the point as the comma
        {1, 15, U'\t', false}, // a control character
        {1, 15, 0x7F, false},
        {1, 15, 0x85, false},
        {0, 0, U'?', false},   // typing freely: no box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " code " << int(c.code) << " key "
                                        << static_cast<unsigned>(c.key));
        host.RefusedKeys.clear();
        Start(c.mode, c.mode == 0 ? "1" : "?1?", {c.code}, EditSelection::At(2));
        editor.TypeCharacter(c.key);
        const Refused told = c.told ? Refused{{c.code, c.key}} : Refused{};
        EXPECT_EQ(host.RefusedKeys, told);
        if (c.told) {
            EXPECT_EQ(editor.Text(), "?1?");
            EXPECT_EQ(editor.Selection(), EditSelection::At(2));
        }
    }
    // Outside every box nothing is typed, and nothing is told.
    host.RefusedKeys.clear();
    Start(1, "?1?+2", {15}, EditSelection::At(5));
    editor.TypeCharacter(U',');
    editor.TypeCharacter(U'7');
    EXPECT_EQ(editor.Text(), "?1?+2");
    EXPECT_TRUE(host.RefusedKeys.empty());
}

// A key the box does not take, typed at the box's end, goes on as one writes
// on: past the template's own character into the next box ("{10/5}" in
// rule 6's template), or into the next box where a sign box stands on one
// side ("-2,6" after rule 33's ":", "-16" after a term) or the key is a
// letter after its coefficient. Elsewhere it is dropped and told as before:
// inside the box, a digit or comma from a value into a value, where the
// next box does not take it or there is none.
TEST_F(Editor, AKeyGoesOnIntoTheBoxThatTakesIt)
{
    using Refused = std::vector<std::pair<int, char32_t>>;
    const struct {
        const char* what;
        std::string text;
        TConstraintCodes codes;
        EditSelection sel;
        std::u32string typed;
        std::string after;
        Refused told;
    } cases[] = {
        {"an operation and its number", "????", {11, 1}, EditSelection::At(1), U":-2,6", "?:??-2,6?", {}},
        {"the point for the comma", "????", {11, 1}, EditSelection::At(1), U":-2.6", "?:??-2,6?", {}},
        {"a fraction as written", "????", {10, 15}, EditSelection::At(1), U"+{10/5}", "?+??{10/5}?", {}},
        {"a bracket", "????", {10, 1}, EditSelection::At(1), U"-(3)", "?-??(3)?", {}},
        {"a term after its sign", "?+?????", {10, 22, 7}, EditSelection::At(2), U"0,3", "?+??0,3???", {}},
        {"signs and terms", "????????", {10, 6, 10, 6}, EditSelection::At(1), U"-2-16", "?-??2??-??16?", {}},
        {"the template's fraction", "??{??/??}", {10, 13, 7}, EditSelection::At(1), U"{10/5}", "??{?10?/?5?}",
         {}},
        {"the template's letter", "????x????", {10, 6, 10, 6}, EditSelection::At(1), U"-2x-2", "?-??2?x?-??2?",
         {}},
        {"the template's last bracket", "(??)", {7}, EditSelection::At(2), U"7)", "(?7?)", {}},
        {"past an empty box that does not take it", "?+?????", {10, 2, 7}, EditSelection::At(2), U"5", "?+????5?",
         {}},
        {"a letter after its coefficient", "??????^{??}??^{??}", {3, 6, 2, 13, 2, 13}, EditSelection::At(1),
         U"56a^{4}t^{3}", "???56??a?^{?4?}?t?^{?3?}", {}},
        {"no digit after a letter", "?1????", {7, 2, 14}, EditSelection::At(2), U"2x5", "?12??x??", {{2, U'5'}}},
        {"a letter past its empty coefficient", "??????", {7, 2, 14}, EditSelection::At(1), U"x", "???x???", {}},
        {"before the sign", "?:???", {11, 1}, EditSelection::At(1), U"-", "?:???", {{11, U'-'}}},
        {"into a filled box, at its start", "?+??3?", {10, 7}, EditSelection::At(2), U"2", "?+??23?", {}},
        {"the sign selected", "?:???", {11, 1}, {1, 2, 1}, U"-2", "?:??-2?", {}},
        {"a relation's sign", "?x?????", {2, 9, 24}, EditSelection::At(4), U"=-1", "?x??=??-1?", {}},
        {"a value with no sign", "????", {3, 18}, EditSelection::At(1), U"56a^{4}t^{3}", "???56a^{4}t^{3}?", {}},
        {"no later box takes it", "?+???", {10, 7}, EditSelection::At(2), U"x", "?+???", {{10, U'x'}}},
        {"no box after it", "?-?", {10}, EditSelection::At(2), U"1", "?-?", {{10, U'1'}}},
        {"no sign box", "?20???", {7, 14}, EditSelection::At(3), U",", "?20???", {{7, U','}}},
        {"a blank", "????", {11, 17}, EditSelection::At(1), U": ", "?:???", {{11, U' '}}},
        // The template's own text is passed over as a whole, after the last
        // box too; a key that leaves it makes what was passed the box's.
        {"a mixed number's fraction", "1{??/40}", {7}, EditSelection::At(3), U"38/40}", "1{?38?/40}", {}},
        {"the bar past a cancelled factor's braces", "{{6#??}/{8_??}}", {7, 7}, EditSelection::At(5), U"3/4",
         "{{6#?3?}/{8_?4?}}", {}},
        {"the bar past two factors' braces", "{{4#}*{6#??}/{8_}*{9_??}}", {19, 19}, EditSelection::At(10), U"1/3",
         "{{4#}*{6#?1?}/{8_}*{9_?3?}}", {}},
        {"the template's bar", "{????/??}", {10, 18, 18}, EditSelection::At(2), U"y-1/2", "{???y-1?/?2?}", {}},
        {"text the box goes on with", "????+b", {10, 18}, EditSelection::At(1), U"-a+c", "?-??a+c?+b", {}},
        {"a fraction the box goes on with", "??-{1/3}(x)", {17}, EditSelection::At(1), U"{2/9}v-{1/3}+",
         "?{2/9}v-{1/3}+?-{1/3}(x)", {}},
        // The template's text begun again within the keys passed: it is
        // read from where it begins again.
        {"the template's text begun again", "??-10-8x", {17}, EditSelection::At(1), U"-100x-10-10-8x",
         "?-100x-10?-10-8x", {}},
        {"the text begun again, then left", "??-10-8x", {17}, EditSelection::At(1), U"-100x-10-10-9",
         "?-100x-10-10-9?-10-8x", {}},
        // A sign after a filled term, an exponent nobody opened, a second
        // letter in a box per letter.
        {"a sign begins the next term", "????????", {10, 21, 10, 21}, EditSelection::At(1), U"7z-4", "???7z??-??4?",
         {}},
        {"past an exponent nobody opened", "????b^{??}????b^{??}", {10, 6, 13, 10, 6, 13}, EditSelection::At(1),
         U"-14b+10b^{2}", "?-??14?b^{??}?+??10?b^{?2?}", {}},
        {"a negative exponent opened", "????a^{??}", {10, 6, 13}, EditSelection::At(1), U"2a^{-1}", "???2?a^{?-1?}",
         {}},
        {"a box per letter", "????^{??}??^{??}", {6, 2, 13, 2, 13}, EditSelection::At(1), U"5tv", "?5??t?^{??}?v?^{??}",
         {}},
        // A sign box before the template's number: the number typed after
        // the sign is the template's; typed otherwise, every key the box
        // dropped is told, those passed first too.
        {"the sign and the template's number", "?-?1,3", {10}, {1, 2, 1}, U"+1,3", "?+?1,3", {}},
        {"the sign and another number", "?-?1,3", {10}, {1, 2, 1}, U"+1,4", "?+?1,3",
         {{10, U'1'}, {10, U','}, {10, U'4'}}},
        {"a power raised again", "????^{??}", {10, 21, 13}, EditSelection::At(3), U"x^{1}^{6}", "???x^{1}?^{?6?}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.RefusedKeys.clear();
        Start(1, c.text, c.codes, c.sel);
        for (const char32_t key : c.typed)
            editor.TypeCharacter(key);
        EXPECT_EQ(editor.Text(), c.after);
        EXPECT_EQ(host.RefusedKeys, c.told);
    }
    // The typing ends on the template's text that ends the line, passed
    // over in full: the keys may have been the last box's own, and the
    // confirmation offers that reading as well, until the text changes.
    Start(1, "????+b", {10, 18}, EditSelection::At(1));
    for (const char32_t key : std::u32string(U"-a+b"))
        editor.TypeCharacter(key);
    EXPECT_EQ(editor.Text(), "?-??a?+b");
    EXPECT_EQ(editor.EndPassedReading(), "");
    editor.ConfirmConstraintEdit();
    EXPECT_EQ(editor.EndPassedReading(), "?-??a+b?+b");
    editor.Undo();
    EXPECT_EQ(editor.EndPassedReading(), "");
    // Typing that ends part way through the template's text after the last
    // box: the keys passed, a fraction among them, were the box's own.
    Start(1, "??-{1/3}(x)", {17}, EditSelection::At(1));
    for (const char32_t key : std::u32string(U"{2/9}v-{1/3}"))
        editor.TypeCharacter(key);
    editor.ConfirmConstraintEdit();
    EXPECT_EQ(editor.Text(), "?{2/9}v-{1/3}?-{1/3}(x)");
    // A key that goes on is typed as one change, undone at once.
    Start(1, "?:???", {11, 1}, EditSelection::At(2));
    editor.TypeCharacter(U'7');
    EXPECT_EQ(editor.Text(), "?:??7?");
    editor.Undo();
    EXPECT_EQ(editor.Text(), "?:???");
}

TEST_F(Editor, ChangesAndUndoHistory)
{
    int changes = 0;
    struct Counter : FakeHost {
        int* count;
        void TextChanged() override { ++*count; }
    } counter;
    counter.count = &changes;
    editor.SetListener(&counter);
    Prepare(editor, 0, "", {}, EditSelection::At(0));
    changes = 0;
    Play(editor, "1+`L``R`õ");  // caret keys and refused keys change nothing
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(editor.CanUndo());
    editor.SetText("2");  // a new text from the owner starts a new history
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    editor.SetEditMode(EditModes::View);
    Play(editor, "");
    editor.SetEditMode(EditModes::FreeTyping);
    Play(editor, "3");
    editor.SetEditMode(EditModes::View);
    EXPECT_FALSE(editor.CanUndo());  // not in a read-only mode
}

}  // namespace
}  // namespace kolvik
