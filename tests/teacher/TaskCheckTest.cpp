// The task editor's checks without windows: exponents, the cleaned
// expression and the "..." of the task text.
#include <gtest/gtest.h>

#include "files/TaskFile.h"
#include "model/AvaldisParser.h"
#include "files/TaskFileOpening.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "teacher/TaskCheck.h"
#include "teacher/TopicTypeTable.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

TEST(TaskCheck, OnlyIntegerExponentsPass)
{
    struct Case {
        const char* expression;
        int start;  // of the refused exponent, -1 none
        int end;
    };
    const Case cases[] = {
        {"x^{2}+1", -1, -1}, {"x^{-2}", -1, -1}, {"x^{1.5}", 3, 6},
        {"(x^{a})^{2}", 4, 5}, {"x^{(2)}", 3, 6}, {"{1/x^{0.5}}", -1, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TAvaldis> tree;
        ASSERT_NO_THROW(tree = ParseAvaldis(c.expression)) << c.expression;
        const TAvaldis* bad = FindBadPower(*tree);
        if (c.start < 0 && c.end < 0) {
            EXPECT_EQ(bad, nullptr) << c.expression;
        } else {
            ASSERT_NE(bad, nullptr) << c.expression;
            if (c.start >= 0) {
                EXPECT_EQ(bad->StartPos(), c.start) << c.expression;
                EXPECT_EQ(bad->EndPos(), c.end) << c.expression;
            }
        }
    }
}

TEST(TaskCheck, CleanedExpressionLosesEmptyTemplatesAndDoubleSpaces)
{
    EXPECT_EQ(CleanTaskExpression("2a  +   3a{}^{}"), "2a + 3a");
    EXPECT_EQ(CleanTaskExpression("{/}"), "");
}

TEST(TaskCheck, PlaceholderIsFilledAndRestored)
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

TEST(TaskCheck, SurplusParameterLetterOfAValueProblem)
{
    TTaskOpening testType;
    testType.CreateProblem = [](int32_t, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        return CreateProblemByType(0, std::move(expression), std::move(parameters));
    };
    EXPECT_EQ(CheckProblemCorrect(36, "a+b", "a=?2? c=?3?", testType).Message, MSG[401]);
    EXPECT_TRUE(CheckProblemCorrect(36, "a+b", "a=?2? b=?3?", testType).Accepted);
    // Other types do not look at the letters.
    EXPECT_TRUE(CheckProblemCorrect(12, "2x=6", "y=?3?", testType).Accepted);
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

// The opening of a file names a refused task's reason in the editor's own
// words (the editor's check and the opening give the same text), and a
// division by zero is named as such.
TEST(TaskCheck, TheOpeningNamesTheReasonTheEditorGives)
{
    TFileBlock block;
    block.PasswordOff = 1;
    TTaskRecord record;
    record.TopicIndex = 2;
    record.ProblemType = 11;
    const auto reason = [&](const std::string& expression) {
        record.InitialExpression = expression;
        const TTaskOutcome outcome = CheckTask(record, block);
        EXPECT_EQ(outcome.Opened(), outcome.Reason.empty()) << expression;
        EXPECT_EQ(outcome.Reason, CheckProblemCorrect(11, expression, "", {}).Message) << expression;
        return outcome.Reason;
    };
    EXPECT_EQ(reason("2x+3=5"), "");
    EXPECT_TRUE(reason("2x+3").starts_with(MSG[248] + " "));  // not an equation: the type's message
    EXPECT_EQ(reason("3x+*2=5"), MSG[247]);
    EXPECT_EQ(reason("x^{1,5}=2"), MSG[373]);
    EXPECT_EQ(reason("{x/0}=2"), MSG[70]);  // x/0=2 as typed; the text the rule tables hold too
    EXPECT_EQ(MSG[70], std::string("Nulliga jagamine"));
    EXPECT_EQ(CheckProblemCorrect(11, "x:0=2", "", {}).Message, MSG[70]);
    EXPECT_EQ(CheckProblemCorrect(11, "{x/(2-2)}=2", "", {}).Message, MSG[70]);
    // Past the work bound: too long to check, in both.
    std::string terms = "3(x+2)-5(2x-1)+{x/4}";
    while (terms.size() < 12000)
        terms += "+3(x+2)-5(2x-1)+{x/4}";
    EXPECT_EQ(reason(terms + "=7"), std::string(TaskTooLongText));
}

}  // namespace
}  // namespace kolvik
