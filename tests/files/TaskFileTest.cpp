/*
 * Checks how task files are read, refused, opened and saved. ParseTaskFile or ReadTaskFile turns
 * text into a TTaskFile, one settings block plus records; OpenTasks builds problems from it, and
 * WriteTaskFile leads back to bytes. Faults arrive as EIncorrectYlsFail, with code 1 for the block
 * and 2 for a record or a task that cannot be built. FakeOpening replaces the generators and the
 * problem builder, so a test decides what is generated and sees what was handed over.
 */
#include "files/TaskFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "files/ReadFaultText.h"
#include "files/WholeFileText.h"
#include "files/FilesTestSupport.h"
#include "generators/GenerateTask.h"
#include "model/FileExceptions.h"
#include "problems/ProblemFactory.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using testing_files::ReadFile;
using testing_files::Fixture;
using testing_files::WriteFile;
using testing_files::TempFolder;

// The code a file is refused with; 0 when it is read.
int FileFault(const std::string& path)
{
    // Another exception class is not caught here and fails the calling test, so 0 really means
    // that the file was read.
    try {
        (void)ReadTaskFile(path);
    } catch (const EIncorrectYlsFail& e) {
        return e.Code;
    }
    return 0;
}

// A task file read and written again is the same file, byte for byte.
TEST(TaskFile, ReadAndWrittenAgainIsByteIdentical)
{
    TempFolder folder;
    // The second file holds an arrow and Cyrillic letters, which code page 1257 lacks, so the
    // writer has to choose UTF-8 with the mark by itself for the bytes to match.
    for (const char* name : {"tasks-1257.yls", "tasks-utf8-bom.yls"}) {
        const TTaskFile file = ReadTaskFile(Fixture(name));
        WriteTaskFile(folder / name, file);
        EXPECT_EQ(ReadFile(folder / name), ReadFile(Fixture(name))) << name;
    }
}

TEST(TaskFile, FixtureInCodePage1257ReadsItsFields)
{
    const TTaskFile file = ReadTaskFile(Fixture("tasks-1257.yls"));
    EXPECT_EQ(file.Block.FileMarkHelpOff, 1);
    EXPECT_EQ(file.Block.FileInputMode, 2);
    EXPECT_EQ(file.Block.TextForLearner, "Tere, õpilane!||Lahenda ülesanded järjekorras.||");
    EXPECT_TRUE(file.Block.FilePassword.starts_with("$argon2id$"));
    ASSERT_EQ(file.Tasks.size(), 3u);
    EXPECT_EQ(file.Tasks[0].TaskText, "Koonda sarnased liikmed: šokolaad ja žürii");
    EXPECT_EQ(file.Tasks[1].ProblemType, 39);
    EXPECT_EQ(file.Tasks[1].Generated, 1);
    EXPECT_EQ(file.Tasks[1].InitialExpression, "§1");
    EXPECT_EQ(file.Tasks[1].GeneratorLevel, "1");
    EXPECT_EQ(file.Tasks[2].FirstParameter, "2");

    const TTaskFile utf8 = ReadTaskFile(Fixture("tasks-utf8-bom.yls"));
    EXPECT_EQ(utf8.Tasks[0].TaskText, "Lahenda: 2 → 3 (Задача)");
    EXPECT_FALSE(utf8.Block.HasPassword());
}

TEST(TaskFile, EachDamagedFixtureIsRefusedWithItsCode)
{
    struct Case {
        const char* name;
        int code;
    };
    for (const Case& c : std::vector<Case>{
             {"block-missing-line.yls", 1},
             {"block-not-a-number.yls", 1},
             {"block-out-of-range.yls", 1},
             {"record-missing-line.yls", 2},
             {"record-not-a-number.yls", 2},
             {"record-out-of-range.yls", 2},
             {"record-level-out-of-range.yls", 2},
             {"record-level-not-a-number.yls", 2},
             {"record-trailing-empty-line.yls", 2},
         }) {
        EXPECT_EQ(FileFault(Fixture(c.name)), c.code) << c.name;
    }
}

// A refused file names where: the task and the line that could not be read
// (for a record cut short the first missing line), after the file's message.
TEST(TaskFile, AFaultNamesItsTaskAndLine)
{
    const std::string block = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n\r\n";
    const std::string record = "2\r\n11\r\nLahenda\r\n0\r\n2x+3=5\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
    // Keeps the first lines of a text, moving past one CR LF per turn; the text must have at least
    // that many line ends.
    const auto cut = [](const std::string& text, std::size_t lines) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines; ++i)
            at = text.find("\r\n", at) + 2;
        return text.substr(0, at);
    };
    const auto withLine = [&](std::size_t index, const std::string& line) {
        std::string text = record;
        const std::size_t start = index == 0 ? 0 : cut(record, index).size();
        text.replace(start, text.find("\r\n", start) - start, line);
        return text;
    };
    // A level is checked against the problem type only in a generated task, so that flag is set
    // first. The search runs from the end because the level is the record's last line.
    std::string generatedAtLevel99 = withLine(3, "1");
    generatedAtLevel99.replace(generatedAtLevel99.rfind("-1"), 2, "99");
    struct Case {
        const char* name;
        std::string text;
        int code;
        int task;
        int line;
    };
    const std::vector<Case> cases = {
        {"block cut", cut(block, 9), 1, 0, 10},
        {"block not a number", "0\r\n0\r\nx\r\n" + block.substr(9), 1, 0, 3},
        {"last record cut", block + record + cut(record, 5), 2, 2, 28},
        {"record cut after its first line", block + record + cut(record, 1), 2, 2, 24},
        {"type not a number", block + withLine(1, "x"), 2, 1, 12},
        {"input mode out of range", block + record + withLine(10, "7"), 2, 2, 33},
        {"level out of range", block + generatedAtLevel99, 2, 1, 22},
        // Empty lines after the last task are no task: the first is named.
        {"a last empty line", block + record + "\r\n", 2, 0, 23},
        {"empty lines at the end", block + record + record + "\r\n \r\n\r\n", 2, 0, 35},
        {"an empty line ended by a lone LF", block + record + "\n", 2, 0, 23},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseTaskFile(c.text);
            ADD_FAILURE() << c.name << ": read";
        } catch (const EIncorrectYlsFail& e) {
            EXPECT_EQ(e.Code, c.code) << c.name;
            EXPECT_EQ(e.TaskNumber, c.task) << c.name;
            EXPECT_EQ(e.Line, c.line) << c.name;
        }
    }
    try {
        (void)ParseTaskFile(block + record + "\r\n");
    } catch (const EIncorrectYlsFail& e) {
        // Empty lines at the end have code 2 with task 0, and this pair adds a hint to the
        // message; a block fault with a line number gets none.
        EXPECT_EQ(ReadFaultText("Viga", e), "Viga\nRida 23\n" + AddedMsg(TAddedMsg::TaskFileEmptyLinesAtEnd));
    }
    EXPECT_EQ(ReadFaultText("Viga", EIncorrectYlsFail(2, 3, "", 27)), "Viga\nÜlesanne 3, rida 27");
    EXPECT_EQ(ReadFaultText("Viga", EIncorrectYlsFail(2, 2, "Lahenda", 0)), "Viga\nÜlesanne 2: Lahenda");
    EXPECT_EQ(ReadFaultText("Viga", EIncorrectYlsFail(1, 0, "", 4)), "Viga\nRida 4");
    EXPECT_EQ(ReadFaultText("Viga", EIncorrectYlsFail(1)), "Viga");
    EXPECT_EQ(ReadFaultText("Viga", std::runtime_error("x")), "Viga");
    // A long task text is cut: 70 letters go in, 60 come out, followed by an ellipsis written as
    // its three UTF-8 bytes.
    EXPECT_EQ(ReadFaultText("Viga", EIncorrectYlsFail(2, 1, std::string(70, 'a'))),
              "Viga\nÜlesanne 1: " + std::string(60, 'a') + "\xE2\x80\xA6");

    // A task that is read but cannot be built is named by its number.
    TTaskFile file = ParseTaskFile(block + record + record);
    file.Tasks[1].InitialExpression = "3x+*2=5";
    try {
        (void)OpenTasks(file);
        ADD_FAILURE() << "opened";
    } catch (const EIncorrectYlsFail& e) {
        EXPECT_EQ(e.Code, 2);
        EXPECT_EQ(e.TaskNumber, 2);
        EXPECT_EQ(e.TaskFirstLine, file.Tasks[1].TaskText);
        EXPECT_EQ(e.Line, 0);
    }
}

TEST(TaskFile, BlockOnlyAndLineEndsOfEveryKind)
{
    const std::string block = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n\r\n";
    EXPECT_TRUE(ParseTaskFile(block).Tasks.empty());
    // LF-only line ends and a last line without its line end: nothing is lost.
    const TTaskFile file = ReadTaskFile(Fixture("lf-unterminated.yls"));
    ASSERT_EQ(file.Tasks.size(), 1u);
    // The level is the record's last line, so it would be lost if an unterminated line were
    // dropped.
    EXPECT_EQ(file.Tasks[0].GeneratorLevel, "-1");
    const TTaskFile modes = ReadTaskFile(Fixture("mode-minus-one.yls"));
    // An input mode of -1 is taken as 0; the block and the record each have a mode of their own to
    // check.
    EXPECT_EQ(modes.Block.FileInputMode, 0);
    EXPECT_EQ(modes.Tasks[0].TaskInputMode, 0);
}

TEST(TaskFile, PasswordsOfNewAndOlderFiles)
{
    const TTaskFile file = ReadTaskFile(Fixture("tasks-1257.yls"));
    EXPECT_TRUE(file.Block.PasswordAccepted("Õpetaja7"));
    EXPECT_FALSE(file.Block.PasswordAccepted("õpetaja7"));

    const TTaskFile old = ReadTaskFile(Fixture("old-clear-password.yls"));
    // An older file holds the password itself and reading leaves it so, which means
    // PasswordAccepted must handle a plain stored value as well as a hash.
    EXPECT_EQ(old.Block.FilePassword, "saladus");
    EXPECT_TRUE(old.Block.PasswordAccepted("saladus"));
    EXPECT_FALSE(old.Block.PasswordAccepted("Saladus"));

    TempFolder folder;
    TTaskFile created;
    created.Block.SetPassword("uus parool");
    WriteTaskFile(folder / "new.yls", created);
    const std::string text = ReadStringFromYlsFile(folder / "new.yls");
    EXPECT_EQ(text.find("uus parool"), std::string::npos);
    const TTaskFile reread = ReadTaskFile(folder / "new.yls");
    EXPECT_TRUE(reread.Block.FilePassword.starts_with("$argon2id$"));
    EXPECT_TRUE(reread.Block.PasswordAccepted("uus parool"));
    EXPECT_FALSE(reread.Block.PasswordAccepted("vana parool"));
}

TEST(TaskFile, AnInterruptedSaveLeavesTheOldFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, ReadFile(Fixture("tasks-1257.yls")));
    TTaskFile file = ReadTaskFile(path);
    file.Tasks.pop_back();
    // The callback throws before the new text replaces the file. One task was removed first, so an
    // overwritten file would differ from the fixture, and a count of one shows that no temporary
    // file stayed behind.
    EXPECT_THROW(WriteStringToYlsFile(path, TaskFileText(file), 1257,
                                      [](const std::string&) { throw EInOutError("interrupted"); }),
                 EInOutError);
    EXPECT_EQ(ReadFile(path), ReadFile(Fixture("tasks-1257.yls")));
    EXPECT_EQ(folder.FileCount(), 1u);
}

// A generator that hands out a fixed text and a problem builder that builds
// the test problem for every type, recording what it was given.
struct FakeOpening {
    // The registered generators and the functions from Services hold a pointer to this object, so
    // it must neither move nor go away while they are in use.
    TGeneratorRegistry registry;
    std::vector<int32_t> levels;
    std::vector<int32_t> types;
    std::vector<TTStrings> parameters;

    explicit FakeOpening(std::string generated)
    {
        for (int32_t type : {36, 39})
            registry.Register(type, [this, generated](int32_t level) {
                levels.push_back(level);
                return generated;
            });
    }

    TTaskOpening Services()
    {
        TTaskOpening opening;
        // The real GenerateTask runs on this registry, so finding a generator by type stays under
        // test; the callback for the finished task does nothing.
        opening.Generate = [this](int32_t type, int32_t level) {
            return GenerateTask(type, level, registry, [](int32_t, const TGeneratedTask&) {});
        };
        // Type and parameters are noted before the list is moved away. Type 0 is then built
        // whatever was asked, so the expression need not suit type 39.
        opening.CreateProblem = [this](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings given) {
            types.push_back(type);
            parameters.push_back(given);
            return CreateProblemByType(0, std::move(expression), std::move(given));
        };
        return opening;
    }
};

TEST(OpenTasks, GeneratedTasksGetTheirExpressionParametersAndText)
{
    TTaskFile file = ReadTaskFile(Fixture("tasks-1257.yls"));
    const TTaskFile stored = file;
    // The generator's text splits at ";": "3,14159" becomes the expression and "?2?" the parameter
    // text, whose first box "2" also ends up in the task text.
    FakeOpening fake("3,14159;?2?");
    const std::vector<TOpenedTask> tasks = OpenTasks(file, fake.Services());
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(fake.levels, (std::vector<int32_t>{2}));  // the stored index 1 is level 2
    const TTaskRecord& generated = tasks[1].Record;
    EXPECT_EQ(generated.InitialExpression, "3,14159");
    EXPECT_EQ(generated.ParameterText, "?2?");
    EXPECT_EQ(generated.FirstParameter, "2");
    EXPECT_EQ(generated.TaskText, "Ümarda arv 2 täpsusega");
    // A stored task keeps its text, placeholder and all.
    EXPECT_EQ(tasks[2].Record.TaskText, "Leia avaldise väärtus, kui x = ...");
    // Stored tasks pass through the builder too, in file order. A task without parameters hands
    // over one empty string, not an empty list.
    EXPECT_EQ(fake.types, (std::vector<int32_t>{0, 39, 0}));
    EXPECT_EQ(fake.parameters[0], (TTStrings{""}));
    EXPECT_EQ(fake.parameters[1], (TTStrings{"2"}));
    for (const TOpenedTask& task : tasks)
        EXPECT_NE(task.Problem, nullptr);
    // Opening generates nothing into the file itself: it still saves as read.
    EXPECT_EQ(file, stored);
    EXPECT_EQ(TaskFileText(file), ReadStringFromYlsFile(Fixture("tasks-1257.yls")));
}

TEST(OpenTasks, TheFileSettingsReplaceTheTasksOwnUnlessPerTask)
{
    TTaskFile file = ReadTaskFile(Fixture("tasks-1257.yls"));
    FakeOpening fake("3,14159");
    // With 0 the block's settings overwrite those of each opened task, so all three show the same
    // values.
    file.Block.PerTaskSettings = 0;
    std::vector<TOpenedTask> tasks = OpenTasks(file, fake.Services());
    for (const TOpenedTask& task : tasks) {
        EXPECT_EQ(task.Record.RuleHelpOff, 0);
        EXPECT_EQ(task.Record.MarkHelpOff, 1);
        EXPECT_EQ(task.Record.SolveToEndOff, 0);
        EXPECT_EQ(task.Record.TaskInputMode, 2);
    }
    EXPECT_EQ(tasks[1].Record.ParameterText, "");  // a text without ";" has no parameters
    // The same file can be opened again because the first opening changed copies; the records
    // still hold their own modes, 0 for the first task and 1 for the second.
    file.Block.PerTaskSettings = 1;
    tasks = OpenTasks(file, fake.Services());
    EXPECT_EQ(tasks[0].Record.MarkHelpOff, 1);
    EXPECT_EQ(tasks[0].Record.SolveToEndOff, 1);
    EXPECT_EQ(tasks[0].Record.TaskInputMode, 0);
    EXPECT_EQ(tasks[1].Record.TaskInputMode, 1);
}

TEST(OpenTasks, PlaceholderOfTheValueProblemsShowsEveryParameter)
{
    TTaskRecord record;
    record.TaskText = "Leia väärtus, kui ... (ja ...)";
    // The boxes are "a=1, b={1/2}" and "c=3". For the three types below the first "..." takes both
    // boxes joined without a separator, the second takes the first box, and braces are dropped.
    record.SetParameterText("?a=1, b={1/2}??c=3?");
    for (int32_t type : {36, 49, 50}) {
        TTaskRecord filled = record;
        filled.ProblemType = type;
        FillTaskTextPlaceholder(filled);
        EXPECT_EQ(filled.TaskText, "Leia väärtus, kui a=1, b=1/2c=3 (ja a=1, b=1/2)") << type;
    }
    record.ProblemType = 12;
    // For this type the first "..." takes the first box and the second stays. An empty parameter
    // text then changes nothing, so the open placeholder remains.
    FillTaskTextPlaceholder(record);
    EXPECT_EQ(record.TaskText, "Leia väärtus, kui a=1, b=1/2 (ja ...)");
    record.SetParameterText("");
    FillTaskTextPlaceholder(record);
    EXPECT_EQ(record.TaskText, "Leia väärtus, kui a=1, b=1/2 (ja ...)");
}

TEST(OpenTasks, ATaskThatCannotBeBuiltFailsTheOpeningWithCodeTwo)
{
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.resize(1);
    TTaskRecord& task = file.Tasks[0];
    // The lambda refers to the one task that the steps below keep changing, so each call opens it
    // with the fields set so far.
    const auto fault = [&](const TTaskOpening& opening) {
        try {
            (void)OpenTasks(file, opening);
        } catch (const EIncorrectYlsFail& e) {
            return e.Code;
        }
        return 0;
    };
    task.InitialExpression = "2x+3x";
    // The default services can build this task, so the next refusal comes from the expression
    // alone.
    EXPECT_EQ(fault({}), 0);
    task.InitialExpression = "2x+";  // does not parse
    EXPECT_EQ(fault({}), 2);

    FakeOpening empty("");
    // Type 39 has a level with index 0, so the empty generated text is what causes the refusal.
    task.ProblemType = 39;
    task.Generated = 1;
    task.GeneratorLevel = "0";
    EXPECT_EQ(fault(empty.Services()), 2);  // the generator gave nothing
    FakeOpening fake("3,1;?1?");
    task.GeneratorLevel = "-1";
    EXPECT_EQ(fault(fake.Services()), 2);  // passes the record check, but there is no level -1
    // The refusal comes before the generator is called.
    EXPECT_TRUE(fake.levels.empty());
    TTaskOpening raising = fake.Services();
    // The return type is spelled out because a lambda that only throws would otherwise return
    // void.
    raising.CreateProblem = [](int32_t, std::unique_ptr<TAvaldis>, TTStrings) -> std::unique_ptr<TProblem> {
        throw std::runtime_error("not a task");
    };
    // A valid index again, so the opening gets as far as the builder, whose runtime_error must
    // come out as code 2.
    task.GeneratorLevel = "1";
    EXPECT_EQ(fault(raising), 2);
}

TEST(TaskFile, TextTheCodePageCannotHoldIsSavedAsUtf8)
{
    TempFolder folder;
    TTaskFile file = ReadTaskFile(Fixture("tasks-1257.yls"));
    // These characters are outside code page 1257, so the whole file changes to UTF-8. The
    // encoding is no part of TTaskFile, hence the file read back still equals the one saved.
    file.Tasks[0].TaskText = "Lahenda → Задача";
    WriteTaskFile(folder / "a.yls", file);
    EXPECT_TRUE(ReadFile(folder / "a.yls").starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(ReadTaskFile(folder / "a.yls"), file);
}

}  // namespace
}  // namespace kolvik
