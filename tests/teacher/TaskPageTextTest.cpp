// The task editor's checks without windows: exponents, the cleaned
// expression and the "..." of the task text.
#include <gtest/gtest.h>

#include <optional>

#include "files/TaskFile.h"
#include "files/TaskFileOpening.h"
#include "generators/GenerateTask.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "teacher/TaskPageText.h"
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
    EXPECT_EQ(CheckTask(36, "a+b", "a=?2? c=?3?", testType.CreateProblem).Reason, MSG[401]);
    EXPECT_TRUE(CheckTask(36, "a+b", "a=?2? b=?3?", testType.CreateProblem).Accepted);
    // Other types do not look at the letters.
    EXPECT_TRUE(CheckTask(12, "2x=6", "y=?3?", testType.CreateProblem).Accepted);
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
        const TTaskOutcome outcome = TryOpenTask(record, block);
        EXPECT_EQ(outcome.Opened(), outcome.Reason.empty()) << expression;
        EXPECT_EQ(outcome.Reason, CheckTask(11, expression, "").Reason) << expression;
        return outcome.Reason;
    };
    EXPECT_EQ(reason("2x+3=5"), "");
    EXPECT_TRUE(reason("2x+3").starts_with(MSG[248] + " "));  // not an equation: the type's message
    EXPECT_EQ(reason("3x+*2=5"), MSG[247]);
    EXPECT_EQ(reason("x^{1,5}=2"), MSG[373]);
    EXPECT_EQ(reason("{x/0}=2"), MSG[70]);  // x/0=2 as typed; the text the rule tables hold too
    EXPECT_EQ(MSG[70], std::string("Nulliga jagamine"));
    EXPECT_EQ(CheckTask(11, "x:0=2", "").Reason, MSG[70]);
    EXPECT_EQ(CheckTask(11, "{x/(2-2)}=2", "").Reason, MSG[70]);
    // Past the work bound: too long to check, in both.
    std::string terms = "3(x+2)-5(2x-1)+{x/4}";
    while (terms.size() < 12000)
        terms += "+3(x+2)-5(2x-1)+{x/4}";
    EXPECT_EQ(reason(terms + "=7"), TaskTooLongText());
}

// Over every type with probe tasks, the opening of a file (TryOpenTask, as
// both programs and a reopened solution open a task), the task page's check
// (CheckTask) and the generators' validation give the same answer
// with the same text. A non-integer exponent and a zero denominator are
// refused before the building, so even where a type's solver does not look
// at them (types 0 and 3); a value problem's parameters name no letter the
// task has not.
TEST(TaskCheck, OneAnswerForOneTaskOfEveryType)
{
    struct Probe {
        const char* expression;
        const char* parameters;
        bool tooLong;  // checked within a small work bound
    };
    std::string sum = "x";
    for (int i = 0; i < 40; ++i)
        sum += "+x";
    const Probe probes[] = {
        {"x^{1,5}+x^{1,5}", "", false}, {"x^{1,5}=2", "", false}, {"{x/0}=2", "", false},
        {"a+b", "a=?2? c=?3?", false},  {"x=x", "", false},       {"x<x", "", false},
        {"2x+3=5", "", false},          {"a+b", "a=?2? b=?3?", false}, {sum.c_str(), "", true},
    };
    const std::string equalSides = MSG[248] + " Võrrandi pooled on võrdsed, neid ei saa vahetada";
    const std::string equalSidesInequality = MSG[248] + " Võrratuse pooled on võrdsed, neid ei saa vahetada";
    TFileBlock block;
    block.PasswordOff = 1;
    int accepted = 0;
    for (int32_t type = 0; type <= 60; ++type) {
        for (const Probe& probe : probes) {
            const std::string name = "type " + std::to_string(type) + ": " + probe.expression + " " + probe.parameters;
            TTaskRecord record;
            record.ProblemType = type;
            record.TaskText = "Ülesanne";
            record.InitialExpression = probe.expression;
            record.SetParameterText(probe.parameters);
            TTaskOutcome opened;
            TTaskVerdict page;
            bool validated = true;
            {
                std::optional<TWorkBound> small;
                if (probe.tooLong)
                    small.emplace(300);
                opened = TryOpenTask(record, block);
                page = CheckTask(type, probe.expression, probe.parameters);
                try {
                    ValidateGeneratedTask(type, SplitGeneratedTask(std::string(probe.expression) + ";" + probe.parameters));
                } catch (const Exception& e) {
                    validated = false;
                    EXPECT_EQ(e.Message(), page.Reason) << name;
                }
            }
            EXPECT_EQ(opened.Opened(), page.Accepted) << name;
            EXPECT_EQ(opened.Reason, page.Reason) << name;
            EXPECT_EQ(validated, page.Accepted) << name;
            EXPECT_EQ(page.Accepted, page.Reason.empty()) << name;
            accepted += page.Accepted ? 1 : 0;
            // The answers the two checks used to differ in, and the texts
            // every type gives.
            const std::string expression = probe.expression;
            std::optional<std::string> expected;
            if (expression.starts_with("x^{1,5}"))
                expected = MSG[373];
            else if (expression == "{x/0}=2")
                expected = MSG[70];
            else if (probe.parameters == std::string("a=?2? c=?3?") && (type == 36 || type == 49 || type == 50))
                expected = MSG[401];
            else if (probe.tooLong && type == 5)
                expected = TaskTooLongText();
            else if (expression == "x=x" && type == 3)
                expected = equalSides;
            else if (expression == "x<x" && type == 29)
                expected = equalSidesInequality;
            else if ((expression == "2x+3=5" && type == 11) ||
                     (probe.parameters == std::string("a=?2? b=?3?") && (type == 36 || type == 49 || type == 50)))
                expected = "";  // accepted
            if (expected) {
                EXPECT_EQ(page.Reason, *expected) << name;
            }
        }
    }
    // Not a table of refusals only.
    EXPECT_GT(accepted, 10);
}

}  // namespace
}  // namespace kolvik
