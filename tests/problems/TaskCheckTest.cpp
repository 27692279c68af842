// The one task check: what it refuses and with which text, in its order,
// over every type; the opening of a file and the generators' validation give
// the same answer; the refusal texts come from the text tables, so that a
// language file translates them like every other message.
#include "problems/TaskCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "common/RepeatedTasks.h"
#include "common/Sanitized.h"
#include "files/TaskFile.h"
#include "files/TaskFileOpening.h"
#include "generators/GenerateTask.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/NeedlessBrackets.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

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

// A value problem's parameters name no letter the task has not, whichever
// letter it is; the type's own refusal comes first, as the check's order
// says (the problem is built before the letters are looked at).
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

    // The surplus letter is not the parameters' first one.
    EXPECT_EQ(SurplusParameterLetter("x+y", "x=?1? z=?2?"), 'z');
    for (const int32_t type : {36, 49, 50}) {
        const TTaskVerdict verdict = CheckTask(type, "x+y", "x=?1? z=?2?");
        EXPECT_FALSE(verdict.Accepted) << type;
        EXPECT_EQ(verdict.Reason, MSG[401]) << type;
        EXPECT_TRUE(CheckTask(type, "x+y+z", "x=?1? y=?2? z=?3?").Accepted) << type;
    }
    // Refused by its type and naming a surplus letter: the type's reason.
    const TTaskVerdict both = CheckTask(36, "x=x", "x=?1? z=?2?");
    EXPECT_FALSE(both.Accepted);
    EXPECT_TRUE(both.Reason.starts_with(MSG[248] + " ")) << both.Reason;
    EXPECT_NE(both.Reason, MSG[401]);
}

// A task text longer than the parser reads is refused for its length, at
// once; one at the length is read and checked as any other.
TEST(TaskCheck, ATextPastTheLengthIsRefusedAsTooLong)
{
    std::string longest = "1";
    while (longest.size() + 2 <= MaxAvaldisTextLength)
        longest += "+1";
    ASSERT_EQ(longest.size(), MaxAvaldisTextLength - 1);
    for (const int32_t type : {0, 17, 46}) {
        const TTaskVerdict over = CheckTask(type, longest + "+1", "");
        EXPECT_FALSE(over.Accepted) << type;
        EXPECT_EQ(over.Reason, AddedMsg(TAddedMsg::TaskTextTooLong)) << type;
    }
    EXPECT_NE(CheckTask(0, longest + "1", "").Reason, AddedMsg(TAddedMsg::TaskTextTooLong));
}

// Every type against nine probe tasks, each answer pinned: accepted, or
// refused with its text. A non-integer exponent and a zero denominator are
// refused before the building, so even where a type's solver does not look
// at them (types 0 and 3); a value problem's parameters name no letter the
// task has not; a task past the work bound is too long to check. The
// opening of a file and the generators' validation give the same answer
// with the same text.
TEST(TaskCheck, EveryTypeAnswersEveryProbe)
{
    struct Probe {
        const char* expression;
        const char* parameters;
        bool tooLong;  // checked within a small work bound
    };
    std::string sum = "x";
    for (int i = 0; i < 40; ++i)
        sum += "+x";
    const std::array<Probe, 9> probes = {{
        {"x^{1,5}+x^{1,5}", "", false}, {"x^{1,5}=2", "", false}, {"{x/0}=2", "", false},
        {"a+b", "a=?2? c=?3?", false},  {"x=x", "", false},       {"x<x", "", false},
        {"2x+3=5", "", false},          {"a+b", "a=?2? b=?3?", false}, {sum.c_str(), "", true},
    }};
    // Per type, per probe: "ok" accepted; "m<n>" MSG[n]; "t<c>" refused by
    // the type with its message c; "sides" the equal sides of an
    // exchange-the-sides task; "long" too long to check.
    const std::array<std::array<const char*, 9>, 61> expected = {{
        {"m373", "m373", "m70", "ok", "ok", "ok", "ok", "ok", "long"},  // 0
        {"m373", "m373", "m70", "t2", "t8", "t8", "t8", "t2", "long"},  // 1
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 2
        {"m373", "m373", "m70", "t0", "sides", "t0", "ok", "t0", "long"},  // 3
        {"m373", "m373", "m70", "t0", "ok", "ok", "ok", "t0", "long"},  // 4
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 5
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 6
        {"m373", "m373", "m70", "t0", "ok", "ok", "ok", "t0", "long"},  // 7
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 8
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 9
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 10
        {"m373", "m373", "m70", "t0", "ok", "t0", "ok", "t0", "long"},  // 11
        {"m373", "m373", "m70", "t0", "t26", "t26", "t26", "t0", "long"},  // 12
        {"m373", "m373", "m70", "t1", "t1", "t1", "t1", "t1", "long"},  // 13
        {"m373", "m373", "m70", "t1", "t1", "t1", "t1", "t1", "long"},  // 14
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 15
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 16
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 17
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 18
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 19
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 20
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 21
        {"m373", "m373", "m70", "t1", "t1", "t1", "t1", "t1", "long"},  // 22
        {"m373", "m373", "m70", "t1", "t1", "t1", "t1", "t1", "long"},  // 23
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 24
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 25
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 26
        {"m373", "m373", "m70", "t0", "t19", "t19", "t19", "t0", "long"},  // 27
        {"m373", "m373", "m70", "t0", "t19", "t19", "t19", "t0", "long"},  // 28
        {"m373", "m373", "m70", "t0", "t0", "sides", "t0", "t0", "long"},  // 29
        {"m373", "m373", "m70", "t0", "t17", "t17", "t17", "t0", "long"},  // 30
        {"m373", "m373", "m70", "t0", "t17", "t17", "t17", "t0", "long"},  // 31
        {"m373", "m373", "m70", "t0", "t0", "ok", "t0", "t0", "long"},  // 32
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 33
        {"m373", "m373", "m70", "t0", "t26", "t26", "t26", "t0", "long"},  // 34
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 35
        {"m373", "m373", "m70", "m401", "t3", "t3", "t3", "ok", "long"},  // 36
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 37
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 38
        {"m373", "m373", "m70", "t0", "t3", "t3", "t3", "t0", "long"},  // 39
        {"m373", "m373", "m70", "t2", "t1", "t1", "t1", "t2", "long"},  // 40
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 41
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 42
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 43
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 44
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 45
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 46
        {"m373", "m373", "m70", "t0", "m66", "m66", "m66", "t0", "long"},  // 47
        {"m373", "m373", "m70", "t0", "m66", "m66", "m66", "t0", "long"},  // 48
        {"m373", "m373", "m70", "m401", "t3", "t3", "t3", "ok", "long"},  // 49
        {"m373", "m373", "m70", "m401", "t3", "t3", "t3", "ok", "long"},  // 50
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 51
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 52
        {"m373", "m373", "m70", "t22", "t22", "t22", "t22", "t22", "long"},  // 53
        {"m373", "m373", "m70", "t22", "t22", "t22", "t22", "t22", "long"},  // 54
        {"m373", "m373", "m70", "t22", "t22", "t22", "t22", "t22", "long"},  // 55
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 56
        {"m373", "m373", "m70", "t2", "t1", "t1", "t1", "t2", "long"},  // 57
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 58
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 59
        {"m373", "m373", "m70", "t0", "t0", "t0", "t0", "t0", "long"},  // 60
    }};
    const auto text = [](int32_t type, const std::string& code) -> std::string {
        if (code == "ok")
            return "";
        if (code == "long")
            return TaskTooLongText();
        if (code == "sides")
            return MSG[248] + " " + EqualSidesText(type);
        const int number = std::stoi(code.substr(1));
        return code[0] == 'm' ? MSG[static_cast<std::size_t>(number)]
                              : MSG[248] + " " + GetProblemMessage(type, number);
    };
    TFileBlock block;
    block.PasswordOff = 1;
    for (int32_t type = 0; type <= 60; ++type) {
        for (std::size_t p = 0; p < probes.size(); ++p) {
            const Probe& probe = probes[p];
            const std::string name = "type " + std::to_string(type) + ": " + probe.expression + " " + probe.parameters;
            TTaskRecord record;
            record.ProblemType = type;
            record.TaskText = "Ülesanne";
            record.InitialExpression = probe.expression;
            record.SetParameterText(probe.parameters);
            std::optional<TWorkBound> small;
            if (probe.tooLong)
                small.emplace(300);
            const TTaskVerdict verdict = CheckTask(type, probe.expression, probe.parameters);
            const std::string code = expected[static_cast<std::size_t>(type)][p];
            EXPECT_EQ(verdict.Accepted, code == "ok") << name;
            EXPECT_EQ(verdict.Accepted, verdict.Problem != nullptr) << name;
            EXPECT_EQ(verdict.Reason, text(type, code)) << name;
            // The other paths call the check: the same answer and text.
            std::string validated;
            try {
                ValidateGeneratedTask(type, SplitGeneratedTask(std::string(probe.expression) + ";" + probe.parameters));
            } catch (const Exception& e) {
                validated = e.Message();
            }
            EXPECT_EQ(TryOpenTask(record, block).Reason, verdict.Reason) << name;
            EXPECT_EQ(validated, verdict.Reason) << name;
        }
    }
}

// A bracket nothing needs is one more writing of the task: the check
// judges the task without it and its answer is that task's; the brackets
// that are a type's own matter stay, but for one around the whole; one
// around a group of a sum's items or a sum as a numerator is read away
// where the type refuses the task with it, and stays where it takes it; a
// refused exponent is marked where the teacher typed it.
TEST(TaskCheck, ANeedlessBracketIsAWritingOfTheTask)
{
    const struct {
        int32_t Type;
        const char* Written;
        const char* Plain;
    } writings[] = {
        {3, "15+(15)y=-9-15y", "15+15y=-9-15y"},
        {4, "-0,8w-1,4w-0,5w=(-0,4)-7w", "-0,8w-1,4w-0,5w=-0,4-7w"},
        {4, "(1,0+0,3b)=-0,7b-1,1b+20b", "1,0+0,3b=-0,7b-1,1b+20b"},
        {42, "2s-(8)v=-28&-2s-2v=-12", "2s-8v=-28&-2s-2v=-12"},
        {51, "s^{-5}*((x^{0}))*x^{0}*s^{0}*s^{-3}", "s^{-5}*x^{0}*x^{0}*s^{0}*s^{-3}"},
        {9, "(((x^{3}+2x)-(x^{3}-1)))", "(x^{3}+2x)-(x^{3}-1)"},
        {4, "(5x-3)+2=7", "5x-3+2=7"},
        {4, "2+(5x-3)=(7)", "2+5x-3=7"},
        {5, "(3a+2b)+(a-b)+((2a)-b)", "3a+2b+a-b+2a-b"},
        {8, "{(-2b-6)/5}+4b={7/(11)}", "{-2b-6/5}+4b={7/11}"},
    };
    for (const auto& task : writings) {
        SCOPED_TRACE(task.Written);
        EXPECT_EQ(TaskAsRead(task.Type, task.Written, "").Text, task.Plain);
        TTaskVerdict written = CheckTask(task.Type, task.Written, "");
        TTaskVerdict plain = CheckTask(task.Type, task.Plain, "");
        ASSERT_TRUE(written.Accepted) << written.Reason;
        ASSERT_TRUE(plain.Accepted) << plain.Reason;
        EXPECT_EQ(written.Problem->CheckedAnswerText(), plain.Problem->CheckedAnswerText());
    }
    // Brackets to drop are type 6's task, a product raised type 53's.
    EXPECT_EQ(TaskAsRead(6, "5x-(3x)+2", "").Text, "5x-(3x)+2");
    EXPECT_EQ(TaskAsRead(53, "((z))^{4}", "").Text, "(z)^{4}");
    EXPECT_EQ(TaskAsRead(49, "-6((z))^{2}b", "").Text, "-6z^{2}b");
    // A sum's group kept where the type takes it (its order of work); after
    // a minus never read away.
    EXPECT_EQ(TaskAsRead(48, "155:1,6*120+(4,7+8,0)", "").Text, "155:1,6*120+(4,7+8,0)");
    EXPECT_EQ(TaskAsRead(5, "3a-(a-b)", "").Text, "3a-(a-b)");
    const TTaskVerdict bad = CheckTask(5, "(2)x+x^{(1,5)}", "");
    EXPECT_EQ(bad.Reason, MSG[373]);
    EXPECT_EQ(bad.BadPowerStart, 9);
    EXPECT_EQ(bad.BadPowerEnd, 12);
}

// A bracket the type's own check needs is the task's: a quotient raised
// keeps its dividend's bracket, the other needless brackets are dropped
// as ever, the fewest kept that the type takes.
TEST(TaskCheck, ABracketTheTypeNeedsStays)
{
    const struct {
        const char* Written;
        const char* Read;
        const char* Answer;
    } tasks[] = {
        {"((a^{2}):(b))^{3}", "((a^{2}):(b))^{3}", "a^{6}b^{-3}"},
        {"((x^{3}):(y^{2}))^{2}", "((x^{3}):(y^{2}))^{2}", "x^{6}y^{-4}"},
        {"((x^{2}y):(3))^{2}", "((x^{2}y):(3))^{2}", "{1/9}x^{4}y^{2}"},
        {"((3a^{2}b):(2c))^{2}", "((3a^{2}b):(2c))^{2}", "2,25a^{4}b^{2}c^{-2}"},
        {"((3ab):(2c))^{2}", "(3ab:(2c))^{2}", "2,25a^{2}b^{2}c^{-2}"},
        {"(((a^{2})):(b))^{(3)}", "((a^{2}):(b))^{3}", "a^{6}b^{-3}"},
        {"((a^{(2)}):(b))^{3}", "((a^{2}):(b))^{3}", "a^{6}b^{-3}"},
        // Each pair by whether the type needs it, wherever it stands: one
        // around the raised bracket, one in an exponent, one around a
        // letter or a power beside the quotient raised.
        {"(((a^{2}):(b)))^{3}", "((a^{2}):(b))^{3}", "a^{6}b^{-3}"},
        {"((a^{2}):(b))^{(3)}*((a^{2}):(b))^{(3)}", "((a^{2}):(b))^{3}*((a^{2}):(b))^{3}", "a^{12}b^{-6}"},
        {"((a^{2}):(b))^{3}*(((a^{2}):(b)))^{3}", "((a^{2}):(b))^{3}*((a^{2}):(b))^{3}", "a^{12}b^{-6}"},
        {"(x)*((a^{2}):(b))^{3}", "x*((a^{2}):(b))^{3}", "a^{6}b^{-3}x"},
        {"((a^{2}):(b))^{3}*(c^{2})", "((a^{2}):(b))^{3}*c^{2}", "a^{6}b^{-3}c^{2}"},
        {"(2c)*((a^{2}):(b))^{3}", "2c*((a^{2}):(b))^{3}", "2a^{6}b^{-3}c"},
    };
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.Written);
        EXPECT_EQ(TaskAsRead(54, task.Written, "").Text, task.Read);
        const TTaskVerdict verdict = CheckTask(54, task.Written, "");
        ASSERT_TRUE(verdict.Accepted) << verdict.Reason;
        EXPECT_EQ(verdict.Problem->CheckedAnswerText(), task.Answer);
    }
    // Where the type takes neither, the task is read without them and
    // refused for what it is.
    EXPECT_EQ(TaskAsRead(54, "(ab)^{(2)}", "").Text, "(ab)^{2}");
}

// The pairs a type may need are decided in a few of the type's questions
// however many there are: 200 pairs beside a quotient raised, of one
// writing or each its own, cost the check less than three times the work of
// the task without them (a question a pair cost some ten times more, and
// 2,000 such pairs made the task too long to check). Where many pairs are
// needed (each quotient's dividend), they all stay, and the others go.
TEST(TaskCheck, ManyPairsAreDecidedInFewQuestions)
{
    const std::string raised = "((a^{2}):(b))^{3}";
    std::string alike = raised;
    std::string alikeRead = raised;
    std::string distinct = raised;
    std::string distinctRead = raised;
    for (int k = 1; k <= 200; ++k) {
        alike += "*(c^{2})";
        alikeRead += "*c^{2}";
        distinct += "*(c^{" + std::to_string(k) + "})";
        distinctRead += "*c^{" + std::to_string(k) + "}";
    }
    const auto units = [](const std::string& task) {
        const uint64_t before = TWorkBound::SpentOnThread();
        EXPECT_TRUE(CheckTask(54, task, "").Accepted) << task.substr(0, 40);
        return TWorkBound::SpentOnThread() - before;
    };
    for (const auto& [written, read] : {std::pair{alike, alikeRead}, std::pair{distinct, distinctRead}}) {
        EXPECT_EQ(TaskAsRead(54, written, "").Text, read);
        EXPECT_LT(units(written), 3 * units(read)) << written.substr(0, 40);
    }
    std::string many;
    std::string manyRead;
    for (int k = 0; k < 30; ++k) {
        many += (k > 0 ? "*" : "") + raised + "*(c^{2})";
        manyRead += (k > 0 ? "*" : "") + raised + "*c^{2}";
    }
    EXPECT_EQ(TaskAsRead(54, many, "").Text, manyRead);
    const TTaskVerdict verdict = CheckTask(54, many, "");
    ASSERT_TRUE(verdict.Accepted) << verdict.Reason;
    EXPECT_EQ(verdict.Problem->CheckedAnswerText(), "a^{180}b^{-90}c^{60}");
}

// A pair nothing needs makes the check's bound no smaller past 9,000
// characters either, where a longer text's bound is smaller: the check
// works on the task as read, and gets that text's bound. Type 16's product
// joined 768 times (8,447 characters, 91.9 million units) is taken with
// each later product in three pairs (13,049 characters, whose own bound is
// 70.9 million units against the reading's 101.3 million); joined 1,000
// times it is too long to check with the pairs or without.
TEST(TaskCheck, ALongTaskGetsTheBoundOfItsReading)
{
#ifndef KOLVIK_TEST_SANITIZED
    const auto joined = [](int times, int pairs) {
        const std::string product = "(a-4)(a+4)";
        std::string text = product;
        for (int k = 1; k < times; ++k)
            text += "+" + std::string(pairs, '(') + product + std::string(pairs, ')');
        return text;
    };
    for (const int times : {768, 1000}) {
        SCOPED_TRACE(times);
        const TTaskVerdict plain = CheckTask(16, joined(times, 0), "");
        const TTaskVerdict paired = CheckTask(16, joined(times, 3), "");
        EXPECT_EQ(paired.Accepted, times == 768) << paired.Reason;
        EXPECT_EQ(paired.Accepted, plain.Accepted);
        EXPECT_EQ(paired.Reason, plain.Reason);
    }
#endif
}

// The reading of a task takes nothing from the bound of its work: type 16's
// products joined as long as the check took them before it read needless
// pairs away are taken, written with such pairs or without (one join more
// is refused, for its work).
TEST(TaskCheck, TheReadingTakesNothingFromTheWorksBound)
{
#ifndef KOLVIK_TEST_SANITIZED
    const auto joined = [](const std::string& part, int times, int pairs) {
        return test::Repeated(part, "+" + std::string(pairs, '(') + part + std::string(pairs, ')'), times - 1);
    };
    const TTaskVerdict plain = CheckTask(16, joined("(4+b)(4-b)", 810, 0), "");
    EXPECT_TRUE(plain.Accepted) << plain.Reason;
    EXPECT_EQ(CheckTask(16, joined("(4+b)(4-b)", 811, 0), "").Reason, TaskTooLongText());
    const TTaskVerdict paired = CheckTask(16, joined("(a-4)(a+4)", 807, 3), "");
    EXPECT_TRUE(paired.Accepted) << paired.Reason;
#endif
}

// A pair nothing needs costs the check its reading and no question of the
// type: the check of a task written with such pairs spends at most the
// units of the task without them and the reading of the pairs away. (A
// question of the type before the building, which asks it again, made the
// product joined 807 times with pairs too long where it was taken
// without them.)
TEST(TaskCheck, ANeedlessPairCostsTheCheckOnlyItsReading)
{
    const struct {
        int32_t Type;
        std::string Part;
    } tasks[] = {{16, "(a-4)(a+4)"}, {15, "(5b+8)(z+b)"}, {24, "(-c^{4}b^{6})^{2}"}};
    for (const auto& task : tasks) {
        for (const int pairs : {1, 3}) {
            SCOPED_TRACE(task.Part + " with " + std::to_string(pairs) + " pairs");
            const std::string plain = test::Repeated(task.Part, "+" + task.Part, 40);
            const std::string paired = test::Repeated(
                task.Part, "+" + std::string(pairs, '(') + task.Part + std::string(pairs, ')'), 40);
            const TWorkBound counting(std::numeric_limits<uint64_t>::max() / 2);
            const auto spent = [](const auto& work) {
                const uint64_t before = TWorkBound::SpentOnThread();
                work();
                return TWorkBound::SpentOnThread() - before;
            };
            bool taken = false;
            const uint64_t plainCheck = spent([&] { taken = CheckTask(task.Type, plain, "").Accepted; });
            ASSERT_TRUE(taken);
            const uint64_t pairedCheck = spent([&] { taken = CheckTask(task.Type, paired, "").Accepted; });
            EXPECT_TRUE(taken);
            const uint64_t reading = spent([&] { (void)WithoutNeedlessBrackets(paired); });
            EXPECT_LE(pairedCheck, plainCheck + reading);
        }
    }
}

// A task whose solution writes a step longer than a step's text may be
// (the session's own writing of it, its boxes' marks included) is refused
// as too long: no session could take its step.
TEST(TaskCheck, AStepPastTheLongestTextIsTooLong)
{
    const auto repeated = [](const std::string& first, const std::string& next, std::size_t length,
                             const std::string& end) {
        std::string text = first;
        while (text.size() + next.size() + end.size() <= length)
            text += next;
        return text + end;
    };
    // The sides exchanged: the step's box makes it two characters longer.
    const std::string sum = repeated("x", "+x", 99999, "<1");
    ASSERT_EQ(sum.size(), 99999u);
    EXPECT_EQ(CheckTask(29, sum, "").Reason, TaskTooLongText());
    // Both sides multiplied: the fractions' expansion is written longer.
    const std::string fractions = repeated("{x/2}", "+{x/2}", 49999, "<1");
    EXPECT_EQ(CheckTask(32, fractions, "2").Reason, TaskTooLongText());
    // An expansion whose many terms only the boxes of input mode "Osaline"
    // make too long: 75 terms by 75 in 1,026 characters (60 by 60 taken).
    const std::string longProduct = test::LetterPowers('x', 75) + test::LetterPowers('y', 75);
    ASSERT_EQ(longProduct.size(), 1026u);
    EXPECT_EQ(CheckTask(15, longProduct, "").Reason, TaskTooLongText());
    EXPECT_TRUE(CheckTask(15, test::LetterPowers('x', 60) + test::LetterPowers('y', 60), "").Accepted);
    // Tasks a tenth as long are taken.
    EXPECT_TRUE(CheckTask(29, repeated("x", "+x", 9999, "<1"), "").Accepted);
#ifndef KOLVIK_TEST_SANITIZED
    // A step every input mode must be able to write: the sides exchanged,
    // x+x+...+x<1, whose step input mode "Struktuurne" writes longest (its
    // boxes' marks), from 99,995 characters on past a text's length; the
    // shorter task is movable in every mode. (Under the sanitizers these
    // three checks of 100,000 characters take half a minute; the tasks
    // above run the same measuring.)
    const struct {
        std::size_t Length;
        bool Taken;
    } exchanged[] = {{99993, true}, {99995, false}, {99997, false}};
    for (const auto& c : exchanged) {
        const std::string task = repeated("x", "+x", c.Length, "<1");
        ASSERT_EQ(task.size(), c.Length);
        const TTaskVerdict verdict = CheckTask(29, task, "");
        EXPECT_EQ(verdict.Accepted, c.Taken) << c.Length << ": " << verdict.Reason;
        if (!c.Taken) {
            EXPECT_EQ(verdict.Reason, TaskTooLongText()) << c.Length;
        }
    }
#endif
    EXPECT_TRUE(CheckTask(32, repeated("{x/2}", "+{x/2}", 4999, "<1"), "2").Accepted);
}

// The check measures a long step in every input mode under a bound of its
// own: that work is counted as the check's other work is (a measuring with
// no bound would be neither counted nor ended). The product's expansion,
// which the three modes write again, each about 90,000 characters long, is
// counted beside the check's own solution.
TEST(TaskCheck, TheMeasuringOfEveryModeRunsUnderABound)
{
    const std::string task = test::LetterPowers('x', 69) + test::LetterPowers('y', 69);
    const uint64_t unbounded = TWorkBound::UnboundedOnThread();
    const uint64_t before = TWorkBound::SpentOnThread();
    const TTaskVerdict verdict = CheckTask(15, task, "");
    const uint64_t checked = TWorkBound::SpentOnThread() - before;
    ASSERT_TRUE(verdict.Accepted) << verdict.Reason;
    EXPECT_EQ(TWorkBound::UnboundedOnThread(), unbounded);
    uint64_t solved = 0;
    {
        const TWorkBound bound(uint64_t{1} << 60);
        verdict.Problem->SolveAutomatically(*verdict.Problem->Avaldis);
        solved = bound.Spent();
    }
    EXPECT_GT(checked, solved + 3 * 90000);
}

// A unit costs more time on a longer tree, and past 9,000 characters a
// longer text's bound is smaller: the check's solution pays for the texts it
// writes beyond twice its task's length (or twice 9,000 characters) at the
// ratio of the bounds. Type 15's product of 60 letter terms by 60 (566
// characters) collects its expansion's like terms in steps of some 30,000
// characters; it is refused as too long having spent less than the 100
// million units its length gives, the measuring of its steps included (128
// million, in up to 5 s, when every unit was charged as a short text's). The
// 40-term product, whose texts reach 11,295 characters, is taken as before.
TEST(TaskCheck, TheSolutionPaysForTheLongTextsItWrites)
{
    const std::string refused = test::LetterTerms(0, 60) + test::LetterTerms(13, 60);
    ASSERT_EQ(refused.size(), 566u);
    const uint64_t before = TWorkBound::SpentOnThread();
    EXPECT_EQ(CheckTask(15, refused, "").Reason, TaskTooLongText());
    EXPECT_LT(TWorkBound::SpentOnThread() - before, TWorkBound::LimitForLength(refused.size()));
    const std::string taken = test::LetterTerms(0, 40) + test::LetterTerms(13, 40);
    const TTaskVerdict verdict = CheckTask(15, taken, "");
    EXPECT_TRUE(verdict.Accepted) << verdict.Reason;
}

// The opening of a file names a refused task's reason in the editor's own
// words (the check's text), and a division by zero is named as such.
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

// Factors the rules write side by side: tasks whose solution once ended on a
// "*" the rules wrote ((2x+2)*(x-1)) or the task wrote (2*x) open and end
// on an answer without it; a "*" of the task that no rule of its type takes
// away is refused with the answer the rules reach and the form's text.
TEST(TaskCheck, FactorsSideBySideOpenOrAreToldWhatIsTheMatter)
{
    struct TCase {
        int32_t Type;
        const char* Expression;
        const char* Parameters;
        const char* Answer;
    };
    const TCase opened[] = {
        {6, "2(x+1)(x-1)", "", "(2x+2)(x-1)"},
        {6, "3(x+1)(x+2)-x", "", "(3x+3)(x+2)-x"},
        {6, "2(x+1)(x-1)+3(x+2)", "", "(2x+2)(x-1)+3x+6"},
        {6, "(x+1)(x-1)2+3x", "", "(2x+2)(x-1)+3x"},
        {6, "-2(x+1)(x+3)", "", "-(2x+2)(x+3)"},  // behind a sign
        {6, "5-3(a+1)(a+2)", "", "5-(3a+3)(a+2)"},
        {56, "2*x+y=3", "", "2x+y=3"},
        {56, "3x*2+y*4=5", "", "6x+4y=5"},
        {27, "2*x+1<3", "1", "2x+2<4"},
        {27, "3*x-1>2", "2", "3x+1>4"},
        {27, "5*y+2>=4", "3", "5y+5>=7"},
        // The number keeps the writing the teacher chose.
        {27, "{1/2}*x+1<2", "1", "{1/2}x+2<3"},
        {27, "x*1{1/2}+1<2", "1", "1{1/2}x+2<3"},
        {28, "-{2/4}*x+1<2", "1", "-{1/2}x<1"},
        {15, "(a+b)(c+d)(a-b)", "", ""},
    };
    for (const TCase& c : opened) {
        TTaskVerdict verdict = CheckTask(c.Type, c.Expression, c.Parameters);
        ASSERT_TRUE(verdict.Accepted) << c.Expression << ": " << verdict.Reason;
        const std::string answer = verdict.Problem->CheckedAnswerText();
        EXPECT_EQ(answer.find('*'), std::string::npos) << c.Expression << " -> " << answer;
        if (*c.Answer != '\0') {
            EXPECT_EQ(answer, c.Answer) << c.Expression;
        }
    }
    const TTaskVerdict refused = CheckTask(4, "2*x+1=3", "");
    EXPECT_FALSE(refused.Accepted);
    EXPECT_EQ(refused.Reason, MSG[248] + " " + AnswerOutOfFormTaskText(4, ProductSignCode, "2*x=2"));
    EXPECT_NE(refused.Reason.find("vastuseni 2*x=2,"), std::string::npos) << refused.Reason;
    EXPECT_NE(refused.Reason.find(AddedMsg(TAddedMsg::ProductSign)), std::string::npos) << refused.Reason;
    EXPECT_TRUE(CheckTask(27, "2x+1<3", "1").Accepted);
}

// A language file whose general section has `count` entries "m<n>", and,
// unless `added` is empty, the section of the later general texts with them.
std::string LanguageFile(int count, const std::vector<std::string>& added)
{
    std::string text = "186\r\nTestkeel\r\nabi.hlp\r\n1257\r\n[MSG]\r\n";
    for (int n = 0; n < count; ++n)
        text += "m" + std::to_string(n) + "\r\n";
    if (!added.empty()) {
        text += "[MSG_ADDED]\r\n";
        for (const std::string& line : added)
            text += line + "\r\n";
    }
    return text;
}

class TaskCheckLanguage : public testing::Test {
protected:
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove(path_, ignored);
        SetDefaultTexts();
    }
    void Load(const std::string& bytes)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        LoadLanguage(path_.string());
        ASSERT_EQ(LanguageName, "Testkeel");
    }
    // Refused as too long: a task within a small outer work bound, which the
    // check's own bound defers to.
    static std::string TooLongReason()
    {
        std::string task = "x";
        for (int i = 0; i < 40; ++i)
            task += "+x";
        const TWorkBound small(300);
        return CheckTask(5, task, "").Reason;
    }

    fs::path path_ = fs::temp_directory_path() / ("kolvik_refusal_" + std::to_string(::getpid()) + ".mes");
};

TEST_F(TaskCheckLanguage, ALanguageFileTranslatesTheRefusalTexts)
{
    Load(LanguageFile(404, {"Too long to check", "The sides of the equation are equal",
                            "The sides of the inequality are equal", "Cannot be solved with the rules of the type"}));
    EXPECT_EQ(TooLongReason(), "Too long to check");
    EXPECT_EQ(CheckTask(3, "x=x", "").Reason, "m248 The sides of the equation are equal");
    EXPECT_EQ(CheckTask(29, "x<x", "").Reason, "m248 The sides of the inequality are equal");
    EXPECT_EQ(UnsolvableTaskText(1), "Cannot be solved with the rules of the type");
}

// A language file without the section of the later texts keeps their
// built-in texts, even one whose general section goes on past its 404
// entries (as one written when the refusal texts stood there): the lines
// past the table change nothing.
TEST_F(TaskCheckLanguage, ALanguageFileWithoutTheLaterSectionKeepsTheBuiltInTexts)
{
    for (const int count : {404, 408}) {
        Load(LanguageFile(count, {}));
        EXPECT_EQ(MSG.size(), 404u);
        EXPECT_EQ(MSG[403], "m403");
        EXPECT_EQ(TooLongReason(), "Ülesanne on kontrollimiseks liiga pikk: tee see lühemaks või jaga see mitmeks ülesandeks");
        EXPECT_EQ(CheckTask(3, "x=x", "").Reason, "m248 Võrrandi pooled on võrdsed, neid ei saa vahetada");
        EXPECT_EQ(CheckTask(29, "x<x", "").Reason, "m248 Võrratuse pooled on võrdsed, neid ei saa vahetada");
        EXPECT_EQ(UnsolvableTaskText(1), "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil");
    }
}

}  // namespace
}  // namespace kolvik
