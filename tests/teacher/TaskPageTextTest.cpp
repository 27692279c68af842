// The task page's texts without windows: the cleaned expression and the
// "..." of the task text; the topics' types.
#include <gtest/gtest.h>

#include <vector>

#include "files/TaskFile.h"
#include "teacher/TaskPageText.h"
#include "teacher/TopicTypeTable.h"

namespace kolvik {
namespace {

TEST(TaskPageText, CleanedExpressionLosesEmptyTemplatesAndDoubleSpaces)
{
    EXPECT_EQ(CleanTaskExpression("2a  +   3a{}^{}"), "2a + 3a");
    EXPECT_EQ(CleanTaskExpression("{/}"), "");
}

TEST(TaskPageText, PlaceholderIsFilledAndRestored)
{
    struct Case {
        int32_t type;
        const char* shown;       // as the page shows it
        const char* parameters;
        const char* stored;      // as the file stores it
    };
    const Case cases[] = {
        {12, "Kontrolli, kas arv ... on võrrandi lahend", "x=?3?", "Kontrolli, kas arv 3 on võrrandi lahend"},
        {36, "Leia avaldise väärtus, kui ...", "a=?2? b=?3?", "Leia avaldise väärtus, kui a=2 b=3"},
        {1, "Taanda murd", "", "Taanda murd"},
    };
    for (const Case& c : cases) {
        TTaskRecord record;
        record.ProblemType = c.type;
        record.TaskText = c.shown;
        record.SetParameterText(c.parameters);
        FillTaskTextPlaceholder(record);
        EXPECT_EQ(record.TaskText, c.stored);
        EXPECT_EQ(TaskTextWithPlaceholder(c.type, c.stored, c.parameters), c.shown);
    }
}

TEST(TopicTypeTable, RowsListTheirTypesAndTheTestTypeNowhere)
{
    EXPECT_EQ(TopicProblemTypes(3), (std::vector<int32_t>{35, 34, 29, 27, 28, 30, 33, 31, 32}));
    EXPECT_EQ(TopicTypePosition(6, 36), 7);
    EXPECT_EQ(TopicTypePosition(2, 6), 1);  // type 6 stands in three topics
    EXPECT_EQ(TopicProblemType(0, 4), -1);
    EXPECT_EQ(TopicProblemType(7, 0), -1);
    for (int topic = 0; topic < TopicCount; ++topic)
        EXPECT_EQ(TopicTypePosition(topic, 0), -1);
}

// A task is shown under a topic whose list holds its type, whatever topic
// its file stored (0, a task's value before a topic is chosen, above all).
TEST(TopicTypeTable, TaskTopicHoldsTheTasksType)
{
    struct Case {
        int stored;
        int32_t type;
        int shown;
    };
    const Case cases[] = {
        {1, 2, 1},    // stored right
        {0, 2, 1},    // stored 0, type of another topic
        {0, 51, 5},
        {3, 36, 6},   // a topic that holds other types
        {5, 6, 5},    // type 6 stands in three topics: the stored one kept
        {0, 6, 2},    // ... else the first of them
        {-1, 11, 2},  // none stored
        {9, 11, 2},   // out of range
        {4, 0, 4},    // the test type stands in no list: the stored topic
        {9, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskTopic(c.stored, c.type), c.shown) << c.stored << " " << c.type;
        if (c.type != 0) {
            EXPECT_GE(TopicTypePosition(TaskTopic(c.stored, c.type), c.type), 0);
        }
    }
}

}  // namespace
}  // namespace kolvik
