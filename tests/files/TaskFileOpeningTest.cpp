#include "files/TaskFileOpening.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "files/FilesTestSupport.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using testing_files::TempFolder;

TTaskRecord Task(int32_t type, const std::string& text, const std::string& expression)
{
    TTaskRecord record;
    record.ProblemType = type;
    record.TaskText = text;
    record.InitialExpression = expression;
    return record;
}

// An equation whose check spends its whole work bound.
std::string TooLongEquation()
{
    std::string text = "3(x+2)-5(2x-1)+{x/4}";
    while (text.size() < 12000)
        text += "+3(x+2)-5(2x-1)+{x/4}";
    return text + "=7";
}

TTaskFile MixedFile()
{
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks = {Task(11, "Lahenda", "2x+3=5"), Task(11, "Kaks", "2x+3"), Task(11, "Pikk", TooLongEquation()),
                  Task(5, "Koonda", "2x+3x")};
    return file;
}

// The student program stops at the first refused task, the teacher program
// checks them all; each refused task keeps its check's reason and each
// opened one its problem.
TEST(TaskFileOpening, EachTaskIsCheckedOnceWithItsReason)
{
    const TTaskFile file = MixedFile();
    int built = 0;
    TTaskOpening opening;
    opening.CreateProblem = [&built](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        ++built;
        return CreateProblemByType(type, std::move(expression), std::move(parameters));
    };
    const std::vector<TTaskOutcome> every = CheckTasks(file, TTaskCheckMode::CheckEveryTask, opening);
    EXPECT_EQ(built, 4);
    ASSERT_EQ(every.size(), 4u);
    EXPECT_TRUE(every[0].Opened());
    EXPECT_EQ(every[0].Reason, "");
    EXPECT_FALSE(every[1].Opened());
    EXPECT_TRUE(every[1].Reason.starts_with(MSG[248] + " ")) << every[1].Reason;
    EXPECT_EQ(every[2].Reason, TaskTooLongText());
    EXPECT_TRUE(every[3].Opened());
    EXPECT_EQ(every[3].Task.Record.TaskText, "Koonda");

    built = 0;
    const std::vector<TTaskOutcome> first = CheckTasks(file, TTaskCheckMode::StopAtFirstRefusal, opening);
    EXPECT_EQ(built, 2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].Reason, every[1].Reason);

    TempFolder folder;
    WriteTaskFile(folder / "mixed.yls", file);
    const TOpenedTaskFile opened = OpenTaskFile(folder / "mixed.yls", TTaskCheckMode::CheckEveryTask);
    EXPECT_EQ(opened.File, file);
    EXPECT_EQ(opened.FirstRefused(), 1);
    EXPECT_EQ(opened.Outcomes.size(), 4u);
    // A generated task whose generator gives nothing is refused too.
    TTaskRecord generated = Task(5, "Koonda", "");
    generated.Generated = 1;
    generated.GeneratorLevel = "0";
    TTaskOpening noGenerator;
    noGenerator.Generate = [](int32_t, int32_t) { return std::string(); };
    EXPECT_EQ(CheckTask(generated, file.Block, noGenerator).Reason, MSG[249]);
}

// The progress never goes back, moves while a long task spends its work
// bound, and ends at its total.
TEST(TaskFileOpening, ProgressMovesWithinALongTaskAndEndsFull)
{
    TTaskFile file = MixedFile();
    std::vector<std::pair<uint64_t, uint64_t>> heard;
    (void)CheckTasks(file, TTaskCheckMode::CheckEveryTask, {},
                     [&heard](uint64_t done, uint64_t total) { heard.emplace_back(done, total); });
    ASSERT_FALSE(heard.empty());
    const uint64_t total = heard.front().second;
    uint64_t beforeLong = 0;
    for (const TTaskRecord& record : {file.Tasks[0], file.Tasks[1]})
        beforeLong += 1 + record.InitialExpression.size();
    const uint64_t afterLong = beforeLong + 1 + file.Tasks[2].InitialExpression.size();
    int withinLong = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].second, total);
        if (i > 0) {
            EXPECT_GE(heard[i].first, heard[i - 1].first);
        }
        if (heard[i].first > beforeLong && heard[i].first < afterLong)
            ++withinLong;
    }
    EXPECT_GE(withinLong, 10);
    EXPECT_EQ(heard.back().first, total);
}

// The tasks are checked on another thread, as the windows do it: their
// problems are then solved and freed on this one, and the verdicts are the
// same as when checked here (the work bound counts each thread's own work).
TEST(TaskFileOpening, ProblemsCheckedOnAnotherThreadServeThisOne)
{
    const TTaskFile file = MixedFile();
    std::vector<TTaskOutcome> outcomes;
    std::thread opening([&file, &outcomes] { outcomes = CheckTasks(file, TTaskCheckMode::CheckEveryTask); });
    {
        // Work of this thread meanwhile is counted against its own bound only.
        const TWorkBound bound(TWorkBound::LimitForLength(100));
        for (int i = 0; i < 100; ++i)
            (void)CheckTask(file.Tasks[0], file.Block);
        EXPECT_FALSE(bound.Exceeded());
    }
    opening.join();
    const std::vector<TTaskOutcome> here = CheckTasks(file, TTaskCheckMode::CheckEveryTask);
    ASSERT_EQ(outcomes.size(), here.size());
    for (std::size_t i = 0; i < here.size(); ++i)
        EXPECT_EQ(outcomes[i].Reason, here[i].Reason) << i;
    const TProblem& problem = *outcomes[0].Task.Problem;
    EXPECT_GT(problem.SolveAutomatically(*problem.Avaldis), 0);
    outcomes.clear();
}

}  // namespace
}  // namespace kolvik
