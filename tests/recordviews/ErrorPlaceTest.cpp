// The error range of the detail views and the task of a record.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "files/ErrorRecords.h"
#include "files/SolutionFile.h"
#include "recordviews/ErrorPlace.h"

namespace kolvik {
namespace {

TUserRuleSelectError RuleSelect(std::string expression, TSelections marks, int32_t index, int32_t start, int32_t end)
{
    return TUserRuleSelectError(TUserErrorFields{1, 0, 0, 0, 2, "Valitud osad ei sobi"}, std::move(expression),
                                std::move(marks), index, start, end);
}

TEST(ErrorPlace, RuleSelectErrorRangeIsMovedOverBoxMarks)
{
    struct Case {
        const char* what;
        std::string expression;
        TSelections marks;
        int32_t index, start, end;
        std::optional<TSelection> expected;
    };
    const std::vector<Case> cases{
        // The rule's range counts the text without "?": "{1/12}" is 7..13 there.
        {"range after boxes", "{?3?/12}+{?1?/12}", {}, -1, 7, 13, TSelection{9, 17}},
        {"range before boxes", "{3/12}+{?1?/12}", {}, -1, 0, 6, TSelection{0, 6}},
        {"range without boxes", "2x+3x", {}, -1, 3, 5, TSelection{3, 5}},
        {"no range", "{?3?/12}+{?1?/12}", {}, -1, -1, -1, std::nullopt},
        // A range that starts at a box starts inside it.
        {"index beyond the marks takes the range", "2x+?3?x", {{0, 2}}, 5, 3, 5, TSelection{4, 7}},
        // The marked part numbered by the rule, as the learner marked it.
        {"marked part", "2x+3x", {{0, 2}, {3, 5}}, 1, 0, 2, TSelection{3, 5}},
        {"marked part after a box", "?2?x+3x", {{5, 7}}, 0, -1, -1, TSelection{5, 7}},
        {"range past the text is clamped", "2x", {}, -1, 1, 40, TSelection{1, 2}},
    };
    for (const Case& c : cases) {
        const TUserRuleSelectError error = RuleSelect(c.expression, c.marks, c.index, c.start, c.end);
        EXPECT_EQ(ErrorRangeOf(error), c.expected) << c.what;
    }
}

TEST(ErrorPlace, EditorSelectErrorKeepsEditorPositions)
{
    const TUserErrorFields fields{-1, -1, 0, 0, 2, "Valitud osa ei ole korrektne"};
    // The editor's range already counts the "?" marks.
    EXPECT_EQ(ErrorRangeOf(TUserEditorSelectError(fields, "?2?x+3x", {}, {4, 6})), (TSelection{4, 6}));
    EXPECT_EQ(ErrorRangeOf(TUserEditorSelectError(fields, "2x", {}, {0, 0})), (TSelection{0, 0}));
    EXPECT_EQ(ErrorRangeOf(TUserEditorSelectError(fields, "2x", {}, {-1, -1})), std::nullopt);
    EXPECT_EQ(ErrorRangeOf(TUserResultError(fields, "2x")), std::nullopt);
}

TEST(ErrorPlace, TaskOfRecordIsNullOutsideTheList)
{
    const std::vector<TSolutionTask> tasks(2);
    EXPECT_EQ(TaskOfRecord(tasks, 0), &tasks[0]);
    EXPECT_EQ(TaskOfRecord(tasks, 1), &tasks[1]);
    EXPECT_EQ(TaskOfRecord(tasks, -1), nullptr);
    EXPECT_EQ(TaskOfRecord(tasks, 2), nullptr);
    EXPECT_EQ(TaskOfRecord({}, 0), nullptr);
}

}  // namespace
}  // namespace kolvik
