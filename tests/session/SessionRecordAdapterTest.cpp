// The session's records become the record classes of the solution file.
#include <gtest/gtest.h>

#include "files/RecordCounts.h"
#include "files/SolutionFile.h"
#include "session/SessionRecordAdapter.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

// Feeds session records to a TSessionRecordAdapter and collects the solution-file records it
// makes: errors go through one callback, helps through the other, and each vector owns its records
// in the order they arrive. The tests fill a record, pass it to the adapter and check the kind and
// fields of what was collected. Both callbacks capture this, so the object has to stay where it
// was built; a moved one would still write into the old vectors.
struct Collected {
    std::vector<std::unique_ptr<TUserError>> errors;
    std::vector<std::unique_ptr<TUserHelp>> helps;
    TSessionRecordAdapter adapter{[this](std::unique_ptr<TUserError> r) { errors.push_back(std::move(r)); },
                                  [this](std::unique_ptr<TUserHelp> r) { helps.push_back(std::move(r)); }};
};

// The nine Add calls run in the order of the kind numbers, because the loop below derives the
// expected kind from the position. Only the first-input and result-window records carry values;
// the others show just which kind they become.
TEST(SessionRecordAdapter, EveryErrorKindKeepsItsFields)
{
    Collected c;
    TRuleFirstInputErrorRecord first;
    first.RuleId = 7;
    first.Mode = 1;
    first.TaskIndex = 2;
    first.ProblemId = 13;
    first.ErrorCode = 4;
    first.Message = "Vale tulemus";
    first.Expression = "2x+3x";
    first.InputText = "?5x?";
    first.EnteredParts = {"5x"};
    first.WrongBoxIndex = 0;
    c.adapter.AddEditorSelectError({});
    c.adapter.AddRuleSelectError({});
    c.adapter.AddIncorrectRuleError({});
    c.adapter.AddArithmError({});
    c.adapter.AddRuleFirstInputError(first);
    c.adapter.AddRuleSecondInputError({});
    c.adapter.AddRuleObjectError({});
    c.adapter.AddResultError({});
    TResultWindowErrorRecord window;
    window.AnswerText = "x=3";
    c.adapter.AddResultWindowError(window);
    // An ASSERT, since the code below reads elements 4 and 8 and a shorter list would be read out
    // of bounds.
    ASSERT_EQ(c.errors.size(), 9u);
    for (size_t i = 0; i < c.errors.size(); ++i)
        EXPECT_EQ(c.errors[i]->GetKind(), static_cast<int32_t>(i + 1));
    // Element 4 is the fifth call, kind 5. The cast is to a reference, so a record of another
    // class throws std::bad_cast and fails the test.
    const auto& made = dynamic_cast<const TUserRuleFirstInputError&>(*c.errors[4]);
    EXPECT_EQ(made.RuleId, 7);
    EXPECT_EQ(made.Mode, 1);
    EXPECT_EQ(made.GetTaskIndex(), 2);
    EXPECT_EQ(made.ProblemId, 13);
    EXPECT_EQ(made.ErrorCode, 4);
    EXPECT_EQ(made.Message, "Vale tulemus");
    EXPECT_EQ(made.InputText, "?5x?");
    EXPECT_EQ(made.EnteredParts, TStrings{"5x"});
    EXPECT_EQ(dynamic_cast<const TUserResultWindowError&>(*c.errors[8]).AnswerText, "x=3");
    // The record reads back from its own text.
    const std::string text = made.ToString();
    // The view points into text, so text has to outlive the reading.
    std::string_view rest = text;
    auto back = TUserError::ReadFromString(rest);
    ASSERT_TRUE(back);
    // Compares texts, not fields: a field that ToString left out would go unnoticed here.
    EXPECT_EQ(back->ToString(), text);
}

TEST(SessionRecordAdapter, EveryHelpKindKeepsItsFields)
{
    Collected c;
    TRuleSelectHelpRecord rule;
    rule.TaskIndex = 1;
    rule.StepIndex = 3;
    rule.HelpText = "Vali reegel 5";
    rule.SuggestedRuleId = 5;
    c.adapter.AddRuleSelectHelp(rule);
    c.adapter.AddObjectSelectHelp({});
    c.adapter.AddFirstInputHelp({});
    c.adapter.AddSecondInputHelp({});
    c.adapter.AddWindowInputHelp({});
    TAutoSolveHelpRecord solved;
    solved.FinalExpression = "5x";
    // Sixth call, so it is read back below as element 5 and is expected to have kind 6.
    c.adapter.AddAutoSolveHelp(solved);
    c.adapter.AddStructureExtendHelp({});
    ASSERT_EQ(c.helps.size(), 7u);
    for (size_t i = 0; i < c.helps.size(); ++i)
        EXPECT_EQ(c.helps[i]->GetKind(), static_cast<int32_t>(i + 1));
    const auto& made = dynamic_cast<const TUserRuleSelectHelp&>(*c.helps[0]);
    EXPECT_EQ(made.GetTaskIndex(), 1);
    EXPECT_EQ(made.StepIndex, 3);
    EXPECT_EQ(made.GetHelpText(), "Vali reegel 5");
    EXPECT_EQ(made.SuggestedRuleId, 5);
    EXPECT_EQ(dynamic_cast<const TUserAutoSolveHelp&>(*c.helps[5]).FinalExpression, "5x");
}

// A marking the editor refused goes into the solution file as a kind-1
// record, comes back from it with its fields and counts as category 3 of its
// task in the error counters and in the statistics.
TEST(SessionRecordAdapter, RefusedMarkingThroughTheSolutionFile)
{
    Collected c;
    TEditorSelectErrorRecord refused;
    // Counted from 0, so this is the second of the two tasks added below.
    refused.TaskIndex = 1;
    refused.ProblemId = 2;
    refused.ErrorCode = 3;
    refused.Message = ERRORS_SELECTION[3];
    refused.Expression = "?2?+3*4";
    refused.Selections = {{6, 7}};
    refused.ErrorPosition = {0, 5};
    c.adapter.AddEditorSelectError(refused);

    TSolutionFile work;
    for (const char* expression : {"{6/8}", "2+3*4"}) {
        TSolutionTask task;
        task.Record.ProblemType = 2;
        task.Record.TaskText = "Taanda";
        task.Record.InitialExpression = expression;
        work.Tasks.push_back(task);
    }
    // Takes over the records; c.errors is not to be read after this.
    work.Errors = std::move(c.errors);
    const std::string text = SolutionFileText(work);
    const TSolutionFile reopened = ParseSolutionFile(text);
    // Equal texts alone would not reveal a field lost in writing, so the fields are compared one
    // by one below.
    EXPECT_EQ(SolutionFileText(reopened), text);
    ASSERT_EQ(reopened.Errors.size(), 1u);
    const auto* back = dynamic_cast<const TUserEditorSelectError*>(reopened.Errors[0].get());
    ASSERT_NE(back, nullptr);
    // The test sets neither a rule nor a mode on the refused marking; both getters give -1 after
    // reading.
    EXPECT_EQ(back->GetRuleId(), -1);
    EXPECT_EQ(back->GetMode(), -1);
    EXPECT_EQ(back->GetTaskIndex(), 1);
    EXPECT_EQ(back->ProblemId, 2);
    EXPECT_EQ(back->ErrorCode, 3);
    EXPECT_EQ(back->GetMessage(), ERRORS_SELECTION[3]);
    EXPECT_EQ(back->Expression, "?2?+3*4");
    EXPECT_EQ(back->Selections, (TSelections{{6, 7}}));
    EXPECT_EQ(back->ErrorPosition, (TSelection{0, 5}));
    EXPECT_EQ(back->ErrorCategory(), 3);

    // Rows: header, all errors, subject errors, then one per category; columns:
    // caption, all tasks, then task by task.
    const TTextGrid counters = ErrorCounterGrid(reopened.Tasks, reopened.Errors);
    EXPECT_EQ(counters[1][1], "1");
    // Category rows start at row 3 with category 0, so category 3 is row 3 + 3 = 6.
    EXPECT_EQ(counters[3 + 3][1], "1");
    // Column 2 is task 0, which has no errors: its cell is empty, not "0". Task 1 is column 3.
    EXPECT_EQ(counters[3 + 3][2], "");
    EXPECT_EQ(counters[3 + 3][3], "1");
    const TTextGrid stats = StatsGrid(reopened.Tasks, reopened.Errors, reopened.Helps);
    EXPECT_EQ(stats[2][1], "1");
    EXPECT_EQ(stats[2][3], "1");
}

// Nothing is compared: the test passes when both calls, one for each target, return without
// throwing.
TEST(SessionRecordAdapter, EmptyTargetsDropTheRecords)
{
    TSessionRecordAdapter adapter({}, {});
    adapter.AddArithmError({});
    adapter.AddAutoSolveHelp({});
    SUCCEED();
}

}  // namespace
}  // namespace kolvik
