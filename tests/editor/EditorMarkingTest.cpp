/*
 * Drives an editor in marking mode through a recording fake listener and checks which text ranges
 * become marks, which are refused and what the listener is told. A mark begins as a selection that
 * MarkSelection accepts or refuses; confirming turns the marks into a selection on the parsed
 * expression and hands that to the listener. A refused mark reaches the listener as a record and
 * as a message, a failed confirmation as the message alone. Ranges are half-open text positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

class Marking : public testing::Test {
protected:
    // May be called again within a test to load another text. It does not clear what the host
    // recorded before, so tests that restart empty those lists themselves.
    void Start(const std::string& text, const TSelections& marks = {})
    {
        editor.SetListener(&host);
        Prepare(editor, EditModes::Marking, text, {}, EditSelection::At(0));
        editor.SetSelections(marks);
        editor.SetFocused(true);
    }
    // The caret is put at the start of the range, which is why an accepted mark leaves the caret
    // at `start` and a refused one leaves {start, end, start} selected.
    bool Mark(int start, int end)
    {
        editor.SetSelection({start, end, start});
        return editor.MarkSelection();
    }
    // The text the host is shown: the error text of that kind with " /3" after it. The refusal
    // record's own Message comes without this ending.
    std::string Message(int kind) const { return ERRORS_SELECTION[static_cast<size_t>(kind)] + " /3"; }

    TEditorModel editor;
    FakeHost host;
};

TEST_F(Marking, EmptySelectionIsRefusedRecordedAndLogged)
{
    Start("2+3*4");
    EXPECT_FALSE(editor.MarkSelection());
    ASSERT_EQ(host.Refusals.size(), 1u);
    const TMarkRefusal& r = host.Refusals[0];
    EXPECT_EQ(r.Error, TMarkError::EmptySelection);
    // With nothing selected the range is the caret itself, here 0 to 0.
    EXPECT_EQ(r.Range, (TSelection{0, 0}));
    EXPECT_EQ(r.Message, "Midagi pole märgitud! Valiku kinnitamiseks märgi enne vastav osa sinisega!");
    EXPECT_EQ(r.LogBlock,
              "******************************\r\nProovinud muuta tühja avaldise osa objektiks\r\n"
              "******************************\r\n");
    EXPECT_EQ(host.Messages, std::vector<std::string>{Message(0)});
    EXPECT_TRUE(editor.GetSelections().empty());
}

TEST_F(Marking, PartsAreMarkedSortedAndCollapsed)
{
    Start("2+3*4");
    // The second part is marked first, so the order {0, 1}, {4, 5} below can come only from
    // sorting.
    EXPECT_TRUE(Mark(4, 5));
    EXPECT_EQ(editor.Selection(), EditSelection::At(4));
    EXPECT_TRUE(Mark(0, 1));
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 1}, {4, 5}}));
    EXPECT_TRUE(Mark(0, 1));  // already a mark: nothing added
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 1}, {4, 5}}));
    EXPECT_TRUE(host.Refusals.empty());
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(Marking, OrderOfOperationsIsKindThreeWithItsLogBlock)
{
    Start("12+3*4", {{5, 6}});
    EXPECT_FALSE(Mark(1, 4));  // 2+3 is an expression, but not a part of 12+3*4
    ASSERT_EQ(host.Refusals.size(), 1u);
    const TMarkRefusal& r = host.Refusals[0];
    EXPECT_EQ(r.Error, TMarkError::OrderOfOperations);
    EXPECT_EQ(r.Message, "Tehete järjekorra viga");
    EXPECT_EQ(r.Range, (TSelection{1, 4}));
    EXPECT_EQ(r.Text, "12+3*4");
    EXPECT_EQ(r.Marks, (TSelections{{5, 6}}));
    EXPECT_EQ(r.LogBlock,
              "******************************\r\n"
              "Proovinud muuta mittekorrektse avaldise osa objektiks\r\n"
              "Avaldis: 12+3*4\r\n"
              "Mittekorrektne osa: 1 4\r\n"
              "Teised objektid: 5 6; \r\n"
              "******************************\r\n");
    EXPECT_EQ(host.Messages, std::vector<std::string>{Message(3)});
    EXPECT_TRUE(editor.ShowError());
    EXPECT_EQ(editor.Selection(), (EditSelection{1, 4, 1}));  // stays selected, in red

    // In 2+3*4 the 2 is a part of its own, but the 3 belongs to the product.
    Start("2+3*4");
    host.Refusals.clear();
    EXPECT_FALSE(Mark(0, 3));
    ASSERT_EQ(host.Refusals.size(), 1u);
    EXPECT_EQ(host.Refusals[0].Error, TMarkError::OrderOfOperations);
    EXPECT_TRUE(editor.GetSelections().empty());
}

TEST_F(Marking, BrokenPartsAreKindTwo)
{
    // Some digits of a number; a range from inside one part into another.
    const std::vector<std::pair<std::string, TSelection>> cases = {
        {"12+3", {1, 2}}, {"1,25+x", {2, 4}}, {"{1/2}", {1, 4}}};
    for (const auto& [text, range] : cases) {
        Start(text);
        host.Refusals.clear();
        EXPECT_FALSE(Mark(range.Start, range.End)) << text;
        ASSERT_EQ(host.Refusals.size(), 1u);
        EXPECT_EQ(host.Refusals[0].Error, TMarkError::NotAPart);
        EXPECT_EQ(host.Refusals[0].Message, "Tegemist ei ole korrektse märgistusega!");
    }
}

TEST_F(Marking, OverlappedMarksGoFirstEvenWhenTheNewOneIsRefused)
{
    Start("12+3*4", {{0, 2}, {3, 6}});
    // {5, 6} lies inside {3, 6}, so the old mark gives way to the new one and {0, 2} stays.
    EXPECT_TRUE(Mark(5, 6));
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 2}, {5, 6}}));
    // 1 to 4 overlaps only {0, 2}. That mark is removed before the new range is checked, so the
    // refusal does not bring it back.
    EXPECT_FALSE(Mark(1, 4));
    EXPECT_EQ(editor.GetSelections(), (TSelections{{5, 6}}));
}

// Marks given from outside (a step of a solution file) that hold no position
// are dropped: marking over them used to try to unmark them for ever.
TEST_F(Marking, EmptyOrReversedMarksGivenAreDropped)
{
    Start("(a+b)^{2}=x", {{2, 2}, {4, 1}, {7, 8}});
    EXPECT_EQ(editor.GetSelections(), (TSelections{{7, 8}}));
    EXPECT_TRUE(Mark(1, 4));
    EXPECT_EQ(editor.GetSelections(), (TSelections{{1, 4}, {7, 8}}));
}

TEST_F(Marking, MarksCountPositionsWithBoxMarks)
{
    Start("?2?+3");
    // Here positions 0 to 3 are "?2?", box marks included, and 4 to 5 is the digit 3. Without the
    // box marks the text is 2+3, and the 3 is selected together with its sign.
    EXPECT_TRUE(Mark(0, 3));
    EXPECT_TRUE(Mark(4, 5));
    editor.ConfirmMarks();
    ASSERT_NE(host.Confirmed, nullptr);
    // "2" and "+3" in positions without box marks: together the whole sum
    EXPECT_EQ(host.Confirmed->GetSelections(), (TSelections{{0, 3}}));
}

TEST_F(Marking, UnmarkRemovesTheOnlyMarkOrWhatTheSelectionOverlaps)
{
    Start("2+3*4", {{0, 1}});
    // Nothing is selected, but with a single mark there is no doubt which one is meant.
    editor.UnmarkSelection();
    EXPECT_TRUE(editor.GetSelections().empty());

    Start("2+3*4", {{0, 1}, {2, 3}, {4, 5}});
    // 1 to 5 overlaps {2, 3} and {4, 5} but only touches {0, 1}. The selection then collapses to
    // its start, although the caret was at its end.
    editor.SetSelection({1, 5, 5});
    editor.UnmarkSelection();
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 1}}));
    EXPECT_EQ(editor.Selection(), EditSelection::At(1));
    editor.SetSelection({1, 2, 2});  // overlaps nothing: nothing reported
    editor.UnmarkSelection();
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 1}}));
    EXPECT_TRUE(host.Refusals.empty());
}

TEST_F(Marking, UnmarkWithoutSelectionAndNotOneMarkIsKindOne)
{
    // No marks and two marks are refused alike: without a selection, neither case tells which mark
    // to remove. The record then has the range -1 to -1 and an empty log block.
    for (const TSelections& marks : {TSelections{}, TSelections{{0, 1}, {4, 5}}}) {
        Start("2+3*4", marks);
        host.Refusals.clear();
        host.Messages.clear();
        editor.UnmarkSelection();
        EXPECT_EQ(editor.GetSelections(), marks);
        ASSERT_EQ(host.Refusals.size(), 1u);
        EXPECT_EQ(host.Refusals[0].Error, TMarkError::NothingToUnmark);
        EXPECT_EQ(host.Refusals[0].Range, (TSelection{-1, -1}));
        EXPECT_EQ(host.Refusals[0].LogBlock, "");
        EXPECT_EQ(host.Messages, std::vector<std::string>{Message(1)});
    }
}

TEST_F(Marking, MoveToMarkSteps)
{
    Start("2+3*4", {{0, 1}, {2, 3}, {4, 5}});
    // Stepping selects the whole mark with the caret at its end, unlike Mark, which puts it at the
    // start.
    editor.MoveToMark(+1);  // no current mark: the first
    EXPECT_EQ(editor.Selection(), (EditSelection{0, 1, 1}));
    editor.MoveToMark(+1);
    editor.MoveToMark(+1);
    EXPECT_EQ(editor.Selection(), (EditSelection{4, 5, 5}));
    editor.MoveToMark(+1);  // wraps around
    EXPECT_EQ(editor.Selection(), (EditSelection{0, 1, 1}));
    editor.MoveToMark(-1);
    EXPECT_EQ(editor.Selection(), (EditSelection{4, 5, 5}));
    editor.SetSelection(EditSelection::At(2));
    editor.MoveToMark(-1);  // no current mark: the last
    EXPECT_EQ(editor.Selection(), (EditSelection{4, 5, 5}));
    Start("2+3*4");
    // Without marks there is nowhere to step, and the caret stays.
    editor.MoveToMark(+1);
    EXPECT_EQ(editor.Selection(), EditSelection::At(0));
}

TEST_F(Marking, ConfirmMarksAPendingSelectionAndHandsOverTheExpression)
{
    Start("2+3*4", {{0, 1}});
    // 3*4 is selected but not yet marked; confirming marks it first, so it counts along with the
    // 2.
    editor.SetSelection({2, 5, 5});
    editor.PressConfirm();
    EXPECT_EQ(editor.GetSelections(), (TSelections{{0, 1}, {2, 5}}));
    ASSERT_NE(host.Confirmed, nullptr);
    EXPECT_EQ(host.Confirmed->GetSelections(), (TSelections{{0, 5}}));  // both summands
}

TEST_F(Marking, ConfirmWithoutMarksSelectsNothing)
{
    Start("2+3*4");
    editor.ConfirmMarks();
    ASSERT_NE(host.Confirmed, nullptr);
    EXPECT_TRUE(host.Confirmed->GetSelections().empty());
}

TEST_F(Marking, ConfirmAfterARefusedMarkKeepsTheOthers)
{
    Start("12+3*4", {{5, 6}});
    EXPECT_FALSE(Mark(1, 4));
    EXPECT_TRUE(editor.ShowError());
    host.Refusals.clear();
    // The range still shown as an error is not tried again as a pending selection: it collapses to
    // its end, no second refusal is recorded, and {5, 6} is confirmed.
    editor.ConfirmMarks();
    EXPECT_FALSE(editor.ShowError());
    EXPECT_EQ(editor.Selection(), EditSelection::At(4));
    EXPECT_TRUE(host.Refusals.empty());
    ASSERT_NE(host.Confirmed, nullptr);
    EXPECT_EQ(host.Confirmed->GetSelected().size(), 2u);  // the factor with its sign
}

TEST_F(Marking, ConfirmShowsTheFirstFailingMark)
{
    // Given marks are not checked against the expression until confirmation. The 3 passes, while
    // the 2 of 12 fails and is selected as the error; both marks are kept.
    Start("12+3", {{3, 4}, {1, 2}});
    editor.ConfirmMarks();
    EXPECT_EQ(host.Confirmed, nullptr);
    EXPECT_EQ(host.Messages, std::vector<std::string>{Message(2)});
    EXPECT_TRUE(host.Refusals.empty());  // no record at confirmation
    EXPECT_EQ(editor.Selection(), (EditSelection{1, 2, 1}));
    EXPECT_TRUE(editor.ShowError());
    EXPECT_EQ(editor.GetSelections().size(), 2u);

    // 2+3 cuts into the number 12 but is an expression by itself, so it gives kind 3 rather than
    // 2.
    Start("12+3", {{1, 4}});
    host.Messages.clear();
    editor.ConfirmMarks();
    EXPECT_EQ(host.Messages, std::vector<std::string>{Message(3)});

    // Confirmation fails here even though there are no marks, because there is no expression to
    // hand over.
    Start("2+*4");  // a text that does not parse
    host.Messages.clear();
    editor.ConfirmMarks();
    EXPECT_EQ(host.Confirmed, nullptr);
    EXPECT_EQ(host.Messages, std::vector<std::string>{Message(2)});
}

TEST_F(Marking, EnterConfirmsEscAsksFirstHelpCollapses)
{
    Start("2+3*4", {{0, 1}});
    Play(editor, "`Enter`");
    EXPECT_NE(host.Confirmed, nullptr);

    // AnswerYes is still unset, so the question is the last event; only after a yes does the
    // cancel follow.
    Play(editor, "`Esc`");
    EXPECT_EQ(host.Events.back(), "ask:" + QUEST[1]);
    host.AnswerYes = true;
    Play(editor, "`Esc`");
    EXPECT_EQ(host.Events.back(), "mark cancel");

    editor.SetSelection({2, 5, 5});
    editor.PressHelp();
    EXPECT_EQ(editor.Selection(), EditSelection::At(5));
    EXPECT_EQ(host.Events.back(), "mark help");
}

TEST(MarkList, OverlapSortAndRemoval)
{
    EXPECT_FALSE(TMarkList::Overlap({0, 1}, {1, 2}));  // touching ranges do not overlap
    EXPECT_TRUE(TMarkList::Overlap({0, 2}, {1, 2}));
    TMarkList list;
    list.Set({{6, 7}, {0, 1}, {2, 3}, {4, 5}});
    list.Sort();
    EXPECT_EQ(list.Marks(), (TSelections{{0, 1}, {2, 3}, {4, 5}, {6, 7}}));
    // {0, 1} and {2, 3} share positions with 0 to 3 and go; {4, 5} starts beyond it.
    list.RemoveOverlapping({0, 3});
    EXPECT_EQ(list.Marks(), (TSelections{{4, 5}, {6, 7}}));
    list.Set({{3, 4}, {1, 9}, {1, 2}});
    list.Sort();  // equal starts keep their order
    EXPECT_EQ(list.Marks(), (TSelections{{1, 9}, {1, 2}, {3, 4}}));
    // An index of -1 means no current mark: stepping back from it gives the last of the three,
    // index 2. Stepping on from 2 wraps to 0, and an empty list gives -1.
    EXPECT_EQ(list.StepIndex(-1, -1), 2);
    EXPECT_EQ(list.StepIndex(2, +1), 0);
    EXPECT_EQ(TMarkList().StepIndex(-1, +1), -1);
}

}  // namespace
}  // namespace kolvik
