/*
 * Checks that a solution file is read, written, reopened and refused as its line format demands.
 * Most tests start from one stored solution, held both as text and as the parsed file.
 * TFixtureLines measures the parsed records to find where they start in the text, and tests then
 * replace single lines there and parse the result again. Other tests change the parsed file and
 * pass it to the writer or to the two ways of reopening its tasks. The line positions hold only
 * while the writer reproduces the stored text, which the first test checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/SolutionFile.h"
#include "texts/keeled.h"
#include "files/SolutionTestSupport.h"
#include "files/WholeFileText.h"
#include "model/Avaldis.h"
#include "problems/ProblemFactory.h"
#include "model/FileExceptions.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleTooSulgudeEtteObject.h"

namespace kolvik {
namespace {

using namespace testing_files;

// The result must equal the number of lines the text takes up in the file, because TFixtureLines
// adds these counts up to find the start of the next part.
std::size_t LineCount(const std::string& text)
{
    return SplitLines(text).size();
}

// Where each part of the fixture starts, counted from the parsed file.
struct TFixtureLines {
    // Walks the parts in file order and measures a record by writing it out again, so records of
    // different lengths need no table of sizes. A change in the order of the parts in the file has
    // to be followed here.
    explicit TFixtureLines(const TSolutionFile& file)
    {
        std::size_t line = 13;  // block, task-file name, solver, task count
        for (const TSolutionTask& task : file.Tasks) {
            Tasks.push_back(line);
            std::string text;
            SaveTaskToLah(task, text);
            line += LineCount(text);
        }
        // The count takes one line of its own, so the first error record starts on the line right
        // after it. The helps follow the same pattern.
        ErrorCount = line++;
        for (const auto& error : file.Errors) {
            Errors.push_back(line);
            line += LineCount(error->ToString());
        }
        HelpCount = line++;
        for (const auto& help : file.Helps) {
            Helps.push_back(line);
            line += LineCount(help->ToString());
        }
    }
    // Line `line` of step `step` of task `task`.
    std::size_t Step(std::size_t task, std::size_t step, std::size_t line) const
    {
        // A task has 17 lines before its steps (0 to 16, the last being the solved flag), and a
        // step has 12. Step(1, 2, 9) is thus 17 + 24 + 9 = 50 lines after the start of the second
        // task. Only the task index is checked, by at(); a step the task does not have gives a
        // line of some later part.
        return Tasks.at(task) + 17 + 12 * step + line;
    }

    std::vector<std::size_t> Tasks;
    std::size_t ErrorCount = 0;
    std::vector<std::size_t> Errors;
    std::size_t HelpCount = 0;
    std::vector<std::size_t> Helps;
};

// The fixture is read by the real reader and written back by the real
// writer to the same bytes.
TEST(SolutionFile, TheFixtureReadsAndWritesBackToTheSameBytes)
{
    const TSolutionFile file = FullSolutionFile();
    EXPECT_EQ(SolutionFileText(file), FullSolution());
    TempFolder folder;
    WriteSolutionFile(folder / "back.lah", file);
    // The comparison above stays in memory; this one goes through the disk and so also covers the
    // encoding of the written bytes.
    EXPECT_EQ(ReadFile(folder / "back.lah"), ReadFile(FullSolutionPath()));

    EXPECT_EQ(file.Block.TextForLearner, "Tere, õpilane!||");  // decoded from code page 1257

    EXPECT_EQ(file.YlsFileName, "C:\\Kool\\harjutus.yls");
    EXPECT_EQ(file.SolverName, "Mari Maasikas");
    ASSERT_EQ(file.Tasks.size(), 3u);
    ASSERT_EQ(file.Errors.size(), 10u + 1u);
    ASSERT_EQ(file.Helps.size(), 10u);
    const TSolutionTask& solved = file.Tasks[0];
    EXPECT_TRUE(solved.Solved);
    EXPECT_EQ(solved.StartTime, 46096.5);
    EXPECT_EQ(solved.SolvedTime, 46096.625);
    EXPECT_EQ(solved.SecondsSpent, 185);
    // Top is the index of the last step, not the number of steps: two steps give 1, and a task
    // without steps gives -1.
    EXPECT_EQ(solved.Top(), 1);
    const TSolutionTask& generated = file.Tasks[2];
    EXPECT_EQ(generated.Record.Generated, 1);
    EXPECT_EQ(generated.Record.GeneratorLevel, "12");  // not checked against the type's levels
    EXPECT_EQ(generated.Top(), -1);

    // The parameter objects come back from their lines.
    const std::vector<TStepRecord>& steps = file.Tasks[1].Steps;
    ASSERT_EQ(steps.size(), 5u);
    const auto common = steps[1].CreateRuleObject();
    // The pointer cast is asserted first, because the reference cast below would throw
    // std::bad_cast on an object of another class.
    ASSERT_NE(dynamic_cast<TRuleLLMurdObject*>(common.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TRuleLLMurdObject&>(*common).Value, 12);
    const auto factor = steps[2].CreateRuleObject();
    ASSERT_NE(dynamic_cast<TRuleTooSulgudeEtteObject*>(factor.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TRuleTooSulgudeEtteObject&>(*factor).Factor, "3x");
    EXPECT_EQ(steps[3].CreateRuleObject()->ToText(), ":3");
    EXPECT_EQ(steps[4].CreateRuleObject()->ToText(), "5");
}

TEST(SolutionFile, OtherLineFormsReadAndWriteInTheStoredForm)
{
    const std::string text = FullSolution();
    const TFixtureLines at(FullSolutionFile());
    // A time with "." reads like one with ","; a negative top other than -1
    // gives no step; text after the last help record is ignored.
    std::string changed = WithLine(text, at.Tasks[0], "46096.5") + "left over\r\n";
    // Offset 15 is the top of the third task, which has no steps. Replacing a line does not move
    // the others, so positions taken from the unchanged fixture stay valid.
    changed = WithLine(changed, at.Tasks[2] + 15, "-7");
    const TSolutionFile file = ParseSolutionFile(changed);
    EXPECT_EQ(file.Tasks[0].StartTime, 46096.5);
    EXPECT_TRUE(file.Tasks[2].Steps.empty());
    // Writing brings the stored forms back: the time gets its comma, the top becomes -1 again and
    // the left-over text is gone.
    EXPECT_EQ(SolutionFileText(file), text);
}

TEST(SolutionFile, TheWorkIsSavedWithoutThePassword)
{
    TSolutionFile file = FullSolutionFile();
    file.Block.SetPassword("saladus");
    const std::vector<std::string> lines = SplitLines(SolutionFileText(file));
    EXPECT_EQ(lines[6], "0");  // the block's own setting stays
    EXPECT_EQ(lines[7], "");
    // An older file's password line is not carried over either.
    const std::string old = WithLine(FullSolution(), 7, "saladus");
    // The password is dropped even when it came from the file itself, so for such a file reading
    // and writing back does not give the same bytes.
    EXPECT_EQ(SolutionFileText(ParseSolutionFile(old)), FullSolution());
}

TEST(SolutionFile, SavingReplacesTheFileWhole)
{
    TempFolder folder;
    const std::string path = folder / "töö.lah";
    TSolutionFile file = FullSolutionFile();
    WriteSolutionFile(path, file);
    file.SolverName = "Jaan Tamm";
    WriteSolutionFile(path, file);
    // Two saves to the same path must leave one file in the folder, and the name read back below
    // must be that of the second save.
    EXPECT_EQ(folder.FileCount(), 1u);  // no temporary file is left
    const TSolutionFile back = ReadSolutionFile(path);
    EXPECT_EQ(back.SolverName, "Jaan Tamm");
    EXPECT_EQ(SolutionFileText(back), SolutionFileText(file));
    // A path that cannot be written or read is reported by an exception; the writer does not
    // create the missing folder.
    EXPECT_THROW(WriteSolutionFile(folder / "no-such-folder/töö.lah", file), EInOutError);
    EXPECT_THROW((void)ReadSolutionFile(folder / "missing.lah"), EInOutError);
}

TEST(SolutionFile, ReopenedTasksBuildTheirProblemsWithoutGeneratingAgain)
{
    TSolutionFile file = FullSolutionFile();
    TTaskOpening opening;
    // The third task is marked as generated, so this callback would be reached if reopening
    // treated it like a new task. Its stored expression has to be used instead.
    opening.Generate = [](int32_t, int32_t) -> std::string {
        ADD_FAILURE() << "a reopened task is generated again";
        return {};
    };
    std::vector<std::string> built;
    opening.CreateProblem = [&built](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        // Noted before the moves on the next line, after which `expression` is null. The type
        // passed in is recorded, but the problem is built as type 0, so the test does not depend
        // on what type 26 demands of its tasks.
        built.push_back(std::to_string(type) + " " + expression->GetText() + " " + std::to_string(parameters.size()));
        return CreateProblemByType(0, std::move(expression), std::move(parameters));
    };
    // With PerTaskSettings at 0 the input mode of the file, 2, replaces the mode stored with the
    // tasks.
    file.Block.PerTaskSettings = 0;
    file.Block.FileInputMode = 2;
    const std::vector<TOpenedTask> tasks = OpenSolutionTasks(file, opening);
    ASSERT_EQ(tasks.size(), 3u);
    for (const TOpenedTask& task : tasks) {
        EXPECT_NE(task.Problem, nullptr);
        EXPECT_EQ(task.Record.TaskInputMode, 2);
    }
    EXPECT_EQ(built, (std::vector<std::string>{"0 2x+3x 1", "0 {1/4}+{1/6} 1", "26 (x+1)(x-2) 1"}));

    // One unreadable expression makes the whole call throw, so the caller gets no partial list.
    // CheckSolutionTasks in the next test returns the refusal as an outcome instead.
    file.Tasks[1].Record.InitialExpression = "2x+(";
    try {
        (void)OpenSolutionTasks(file, opening);
        ADD_FAILURE() << "a task that does not parse was opened";
    } catch (const EIncorrectLahFail& e) {
        EXPECT_EQ(e.Code, 3);
    }
}

// The reopened tasks through the check every opening uses: nothing is
// generated again, a generated task keeps its flag, and a task that cannot
// be built ends the check with its reason.
TEST(SolutionFile, CheckedTasksKeepTheirFlagAndTellWhyATaskIsRefused)
{
    TSolutionFile file = FullSolutionFile();
    // Flag and level are set on a task with an ordinary stored expression; the check must keep the
    // flag and leave the expression as it is.
    file.Tasks[0].Record.Generated = 1;
    file.Tasks[0].Record.GeneratorLevel = "0";
    TTaskOpening opening;
    opening.Generate = [](int32_t, int32_t) -> std::string {
        ADD_FAILURE() << "a reopened task is generated again";
        return {};
    };
    opening.CreateProblem = [](int32_t, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        return CreateProblemByType(0, std::move(expression), std::move(parameters));
    };
    std::vector<TTaskOutcome> outcomes = CheckSolutionTasks(file, TTaskCheckMode::StopAtFirstRefusal, opening);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].Opened());
    EXPECT_EQ(outcomes[0].Task.Record.Generated, 1);
    EXPECT_EQ(outcomes[0].Task.Record.InitialExpression, file.Tasks[0].Record.InitialExpression);

    file.Tasks[1].Record.InitialExpression = "2x+(";
    outcomes = CheckSolutionTasks(file, TTaskCheckMode::StopAtFirstRefusal, opening);
    // The accepted first task and the refused second one; the third is not looked at, so the list
    // is shorter than file.Tasks.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1].Opened());
    EXPECT_EQ(outcomes[1].Reason, MSG[247]);
}

// One damage: `replacement` takes the place of the line numbered `line`, counted from 0 in the
// whole fixture text, and `what` names the case when it fails.
struct TDamage {
    const char* what;
    std::size_t line;
    std::string replacement;
};

// Replaces one line at a time in an otherwise good file, so a refusal can be put down to that
// line. Adding a setting or a record field to the format moves the offsets in the table below.
TEST(SolutionFile, DamagedFilesAreRefusedWithTheSolutionFileFault)
{
    const std::string text = FullSolution();
    const TFixtureLines at(FullSolutionFile());
    // The digit in a name is not the position in the list: e5 is Errors[6] and h2 is Helps[3].
    // Records added to or removed from the fixture require new indexes here, since the offsets
    // below depend on the kind of the record.
    const std::size_t e1 = at.Errors[1], e2 = at.Errors[2], e5 = at.Errors[6], e6 = at.Errors[7],
                      e7 = at.Errors[8];
    const std::size_t h0 = at.Helps[0], h1 = at.Helps[1], h2 = at.Helps[3], h3 = at.Helps[4], h4 = at.Helps[6],
                      h5 = at.Helps[7], h7 = at.Helps[9];
    const std::size_t t1 = at.Tasks[1];
    // Many number cases lie just outside a range, such as rules -2 and 54 or box code 231. Others
    // break the form, such as a pair with one half missing or its end before its start. Top 400
    // announces 401 steps where the task has five, so the reader would run on into the records
    // after it.
    const std::vector<TDamage> damages = {
        {"task count below 0", 12, "-1"},
        {"task count not a number", 12, "kolm"},
        {"start time not a number", t1, "eile"},
        {"solved time with two separators", t1 + 1, "1,2,3"},
        {"seconds not an integer", t1 + 2, "59,5"},
        {"topic 7", t1 + 3, "7"},
        {"problem type 61", t1 + 4, "61"},
        {"generated flag 2", t1 + 6, "2"},
        {"help flag 2", t1 + 9, "2"},
        {"input mode 3", t1 + 13, "3"},
        {"generator level -2", t1 + 14, "-2"},
        {"generator level not a number", t1 + 14, "§"},
        {"top not a number", t1 + 15, "x"},
        {"solved 2", t1 + 16, "2"},
        {"top beyond the steps", t1 + 15, "400"},
        {"step rule 54", at.Step(1, 1, 0), "54"},
        {"step rule -2", at.Step(1, 1, 0), "-2"},
        {"step state 4", at.Step(1, 1, 1), "4"},
        {"step state -1", at.Step(1, 1, 1), "-1"},
        {"step mode 3", at.Step(1, 1, 2), "3"},
        {"step caption 62", at.Step(1, 1, 6), "62"},
        {"step caption -1", at.Step(1, 1, 6), "-1"},
        {"step marks end before start", at.Step(1, 1, 8), "5||2||"},
        {"step box code 231", at.Step(1, 2, 9), "231||"},
        {"step number not a number", at.Step(1, 1, 10), "üks"},
        {"rule 6 parameter its class cannot read", at.Step(1, 1, 11), "kaksteist"},
        {"error count below 0", at.ErrorCount, "-1"},
        {"error kind 10", e2, "10"},
        {"error kind -1", e2, "-1"},
        {"error rule 54", e2 + 1, "54"},
        {"error rule -2", e2 + 1, "-2"},
        {"error mode 3", e2 + 2, "3"},
        {"error task not a number", e2 + 3, "x"},
        {"error problem 61", e2 + 4, "61"},
        {"error problem -2", e2 + 4, "-2"},
        {"error code not an integer", e2 + 5, "1,5"},
        {"error charset empty", e2 + 6, ""},
        {"error time of no day", e2 + 8, "31.02.2007 10:00:00"},
        {"error time empty", e2 + 8, ""},
        {"editor marking end before start", e1 + 10, "3||1||"},
        {"editor position without its end", e1 + 11, "5||"},
        {"editor position half none", e1 + 11, "-1||3||"},
        {"wrong marking index not a number", e2 + 11, "a"},
        {"error start empty", e2 + 12, ""},
        {"first input box code 231", e5 + 13, "231||"},
        {"first input wrong box not a number", e5 + 14, "x"},
        {"second input marking without end", e6 + 14, "1||"},
        {"second input box code not a number", e6 + 15, "a||"},
        {"second input wrong box empty", e6 + 16, ""},
        {"window codes below 0", e7 + 13, "-1||"},
        {"help count below 0", at.HelpCount, "-1"},
        {"help kind 8", h0, "8"},
        {"help rule 54", h0 + 1, "54"},
        {"help mode -2", h0 + 2, "-2"},
        {"help problem 61", h0 + 4, "61"},
        {"help charset not a number", h0 + 5, "x"},
        {"help time of no hour", h0 + 7, "05.03.2007 25:00:00"},
        {"help marking end before start", h0 + 9, "2||1||"},
        {"help step index empty", h0 + 10, ""},
        {"suggested rule not a number", h1 + 11, "x"},
        {"program marking without end", h2 + 11, "0||"},
        {"input help codes not numbers", h3 + 13, "x||"},
        {"input help flag 2", h3 + 14, "2"},
        {"input help flag empty", h3 + 14, ""},
        {"input help flag 10", h3 + 14, "10"},
        {"input help flag a word", h3 + 14, "jah"},
        {"second stage codes 300", h4 + 16, "300||"},
        {"window help codes not numbers", h5 + 13, "a||"},
        {"extended codes below 0", h7 + 14, "-3||"},
    };
    for (const TDamage& damage : damages) {
        // The checks in the loop do not stop the test, so one run reports all the damages that
        // were read, and the trace tells them apart.
        SCOPED_TRACE(damage.what);
        try {
            (void)ParseSolutionFile(WithLine(text, damage.line, damage.replacement));
            // Reached only when parsing returned normally; without it a damage that goes unnoticed
            // would pass silently.
            ADD_FAILURE() << "read";
        } catch (const EIncorrectLahFail& e) {
            EXPECT_EQ(e.Code, 3);
        }
    }
    // A file cut inside its last line or inside a record.
    for (const std::string& cut : {text.substr(0, text.size() - 2), text.substr(0, text.size() / 2)}) {
        try {
            (void)ParseSolutionFile(cut);
            ADD_FAILURE() << "a cut file was read";
        } catch (const EIncorrectLahFail& e) {
            EXPECT_EQ(e.Code, 3);
        }
    }
    // The block keeps the task file's fault.
    try {
        (void)ParseSolutionFile(WithLine(text, 0, "2"));
        ADD_FAILURE() << "a bad block was read";
    } catch (const EIncorrectYlsFail& e) {
        EXPECT_EQ(e.Code, 1);
    }
}

}  // namespace
}  // namespace kolvik
