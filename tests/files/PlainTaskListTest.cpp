#include "files/PlainTaskList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/ReadFaultText.h"
#include "files/TaskFileOpening.h"
#include "files/WholeFileText.h"
#include "files/FilesTestSupport.h"
#include "model/AvaldisStrings.h"
#include "model/FileExceptions.h"
#include "problems/ProblemFactory.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using testing_files::Fixture;
using testing_files::Lines;
using test::TempFolder;

TEST(CutToParameters, SplitsAtEveryDoubleBar)
{
    struct Case {
        std::string text;
        TTStrings parts;
    };
    for (const Case& c : std::vector<Case>{{"a||b", {"a", "b"}},
                                           {"a||", {"a"}},
                                           {"||a", {"", "a"}},
                                           {"", {}},
                                           {"x=2||y=3", {"x=2", "y=3"}},
                                           {"a|b|||c", {"a|b", "|c"}},
                                           {"||||", {"", ""}}}) {
        EXPECT_EQ(CutToParameters(c.text), c.parts) << c.text;
    }
}

// Nine lines ended by LF alone, the last without one: two tasks, the ninth
// line is left over.
TEST(PlainTaskList, ReadsFourLinesPerTaskAndKeepsTextAndParametersInTheRecord)
{
    std::vector<TTStrings> given;
    TTaskOpening opening;
    opening.CreateProblem = [&](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        given.push_back(parameters);
        return CreateProblemByType(type, std::move(expression), std::move(parameters));
    };
    const std::vector<TOpenedTask> tasks = OpenPlainTaskListFile(Fixture("plain-list.txt"), opening);
    ASSERT_EQ(tasks.size(), 2u);
    // A task without parameters gets one empty parameter, as from a task
    // file, the teacher's check and a solution saved from the list.
    EXPECT_EQ(given, (std::vector<TTStrings>{{"x=2", "y=3"}, {""}}));
    const TTaskRecord& first = tasks[0].Record;
    EXPECT_EQ(first.TaskText, "Koonda liikmed");
    EXPECT_EQ(first.InitialExpression, "2x+3x");
    EXPECT_EQ(first.ParameterText, "?x=2??y=3?");
    EXPECT_EQ(first.FirstParameter, "x=2");
    EXPECT_EQ(first.Generated, 0);
    EXPECT_EQ(first.GeneratorLevel, "-1");
    EXPECT_EQ(tasks[1].Record.TaskText, "Arvuta");
    EXPECT_EQ(tasks[1].Record.ParameterText, "");
    ASSERT_NE(tasks[0].Problem, nullptr);

    // Written as a task record and read back, the task is the same.
    std::string text;
    SaveTaskToYls(first, text);
    std::string_view rest = text;
    TTaskRecord reread;
    LoadTaskFromYls(rest, reread);
    EXPECT_EQ(reread, first);
    EXPECT_EQ(BoxContentsOrWhole(reread.ParameterText), given[0]);
}

TEST(PlainTaskList, EdgeCases)
{
    EXPECT_EQ(ParsePlainTaskList("a\r\n0\r\n\r\n2x\r\nb\r\n").size(), 1u);  // a line left over
    const auto fault = [](const std::string& text) {
        try {
            (void)OpenPlainTaskList(NormalizeLineEnds(text));
        } catch (const EIncorrectYlsFail& e) {
            return e.Code;
        }
        return 0;
    };
    EXPECT_EQ(fault("a\n0\n\n2x+3x\n"), 0);
    EXPECT_EQ(fault("a\nx\n\n2x+3x\n"), 2);     // the type is not a number
    EXPECT_EQ(fault("a\n-1\n\n2x+3x\n"), 2);    // types outside 0..60 are refused
    EXPECT_EQ(fault("a\n0\n\n2x+\n"), 2);       // the expression does not parse
    EXPECT_EQ(fault("a\n0\n1?2\n2x+3x\n"), 2);  // a "?" cannot be kept in a box
    EXPECT_THROW((void)OpenPlainTaskListFile(Fixture("plain-list-type-61.txt")), EIncorrectYlsFail);
}

TEST(PlainTaskList, BlanksAroundTheTypeAndTheParametersAreNoFault)
{
    for (const std::string type : {"0 ", " 0", "\t0 \t"}) {
        const std::vector<TOpenedTask> tasks =
            OpenPlainTaskList(Lines({"Koonda liikmed", type, " x=2 || y=3\t", "2x+3x"}));
        ASSERT_EQ(tasks.size(), 1u) << type;
        EXPECT_EQ(tasks[0].Record.ProblemType, 0);
        EXPECT_EQ(tasks[0].Record.ParameterText, "?x=2??y=3?");
    }
    EXPECT_EQ(OpenPlainTaskList(Lines({"a", "0", "  ", "2x+3x"}))[0].Record.ParameterText, "");
}

// A list that is refused names the task it could not read: its number and
// first line (none when the list has no line at all).
TEST(PlainTaskList, ARefusedListNamesTheTask)
{
    struct Case {
        std::vector<std::string> lines;
        int32_t number;
        std::string firstLine;
    };
    for (const Case& c : std::vector<Case>{
             {{"Arvuta", "0", "", "1+2", "Lahenda v\xC3\xB5rrand", "0 x", "", "x=1"}, 2, "Lahenda v\xC3\xB5rrand"},
             {{"a", "0", "", "1+2", "b", "0", "", "1+", "c", "0", "", "2"}, 2, "b"},
             {{"a", "0", "", "2x+"}, 1, "a"},
             {{"a", "0", ""}, 1, "a"},  // fewer than four lines
             {{"a"}, 1, "a"},
             {{}, 0, ""},  // an empty list
         }) {
        try {
            (void)OpenPlainTaskList(Lines(c.lines));
            ADD_FAILURE() << "opened: " << c.firstLine;
        } catch (const EIncorrectYlsFail& e) {
            EXPECT_EQ(e.Code, 2);
            EXPECT_EQ(e.TaskNumber, c.number) << c.firstLine;
            EXPECT_EQ(e.TaskFirstLine, c.firstLine);
        }
    }
    // The same through the file.
    try {
        (void)OpenPlainTaskListFile(Fixture("plain-list-type-61.txt"));
        ADD_FAILURE();
    } catch (const EIncorrectYlsFail& e) {
        EXPECT_GE(e.TaskNumber, 1);
    }
}

// A type or parameter line that cannot be read is named by its line in the
// list, with what is wrong with it, after the task's place (once the place
// alone): the opening's message says what to mend.
TEST(PlainTaskList, ALineThatCannotBeReadSaysWhatIsWrong)
{
    const std::string typeLine = AddedMsg(TAddedMsg::ListTypeLine);
    const std::string parameterLine = AddedMsg(TAddedMsg::ListParameterMark);
    const struct {
        std::vector<std::string> Lines;
        std::string Told;  // after the opening's message
    } cases[] = {
        {{"Arvuta", "36", "w=?3?", "-4w^{3}+1-5w"}, "\n" + MSG[139] + " 1, rida 3: Arvuta\n" + parameterLine},
        {{"Arvuta", "36", "c=?2? x=?-1?", "-c^{2}-x+3"}, "\n" + MSG[139] + " 1, rida 3: Arvuta\n" + parameterLine},
        {{"a", "0", "", "1+2", "b", "0", "x=2||?", "2x"}, "\n" + MSG[139] + " 2, rida 7: b\n" + parameterLine},
        {{"a", "0", "", "1+2", "b", "x", "", "2x"}, "\n" + MSG[139] + " 2, rida 6: b\n" + typeLine},
        {{"a", "61", "", "1+2"}, "\n" + MSG[139] + " 1, rida 2: a\n" + typeLine},
        // An expression that does not read is the check's to tell.
        {{"a", "0", "", "2x+"}, "\n" + MSG[139] + " 1: a"},
    };
    TempFolder folder;
    const std::string path = folder / "list.txt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Lines(c.Lines);
        const auto told = [&](const auto& open) {
            try {
                open();
            } catch (const std::exception& fault) {
                return ReadFaultText("Viga", fault);
            }
            return std::string("opened");
        };
        EXPECT_EQ(told([&] { (void)OpenPlainTaskList(Lines(c.Lines)); }), "Viga" + c.Told);
        if (c.Told.ends_with(parameterLine) || c.Told.ends_with(typeLine)) {
            EXPECT_EQ(told([&] { (void)ReadPlainTaskList(path, 1257); }), "Viga" + c.Told);
        }
    }
    // The parameter line written as the text shows opens.
    const std::vector<TOpenedTask> shown = OpenPlainTaskList(Lines({"Arvuta", "36", "2||-1", "-c^{2}-x+3"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Record.ParameterText, "?2??-1?");
}

// A list saved as UTF-8 without a byte-order mark reads as UTF-8; code-page
// text and ASCII as before.
TEST(PlainTaskList, Utf8WithoutTheMarkIsReadAsUtf8)
{
    TempFolder folder;
    const std::string path = folder / "list.txt";
    const std::string utf8 = "Lahenda v\xC3\xB5rrand \xC3\xB5igesti";
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
             {utf8, utf8},
             {"Lahenda v\xF5rrand \xF5igesti", utf8},  // code page 1257
             {"Arvuta", "Arvuta"}}) {
        std::ofstream(path, std::ios::binary) << Lines({bytes, "0", "", "2x+3x"});
        const std::vector<TOpenedTask> tasks = OpenPlainTaskListFile(path, 1257);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0].Record.TaskText, text);
    }
}

// Read as a task file, the list's line faults are those of the list and
// nothing is built; its tasks keep their own settings and the check tells
// why a task is refused.
TEST(PlainTaskList, ReadAsATaskFileIsCheckedWithReasons)
{
    TempFolder folder;
    const std::string path = folder / "list.txt";
    std::ofstream(path, std::ios::binary) << Lines({"Koonda", "5", "", "2x+3x", "Lahenda", "11", "", "2x+(", "x"});
    const TTaskFile list = ReadPlainTaskList(path, 1257);
    ASSERT_EQ(list.Tasks.size(), 2u);
    EXPECT_EQ(list.Block.PerTaskSettings, 1);
    EXPECT_EQ(list.Tasks[1].InitialExpression, "2x+(");
    const std::vector<TTaskOutcome> outcomes = CheckTasks(list, TTaskCheckMode::CheckEveryTask);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].Opened());
    EXPECT_EQ(outcomes[0].Task.Record, list.Tasks[0]);
    EXPECT_EQ(outcomes[1].Reason, MSG[247]);

    std::ofstream(path, std::ios::binary | std::ios::trunc) << Lines({"Koonda", "61", "", "2x+3x"});
    try {
        (void)ReadPlainTaskList(path, 1257);
        ADD_FAILURE() << "a list with type 61 was read";
    } catch (const EIncorrectYlsFail& e) {
        EXPECT_EQ(e.Code, 2);
        EXPECT_EQ(e.TaskNumber, 1);
        EXPECT_EQ(e.TaskFirstLine, "Koonda");
    }
}

}  // namespace
}  // namespace kolvik
