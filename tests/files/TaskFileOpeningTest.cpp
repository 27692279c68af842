#include "files/TaskFileOpening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

// The length of each of a file's equal tasks: each spends a few shares of
// its bound.
constexpr std::size_t EqualTaskLength = 1000;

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
    EXPECT_EQ(TryOpenTask(generated, file.Block, noGenerator).Reason, MSG[249]);
}

// What a check tells of its progress: (done, total) in order.
using THeard = std::vector<std::pair<uint64_t, uint64_t>>;

// Neither done nor total goes back and forth, the share done never goes
// back, and the progress ends full.
void ExpectSteadyProgress(const THeard& heard)
{
    ASSERT_FALSE(heard.empty());
    for (std::size_t i = 1; i < heard.size(); ++i) {
        EXPECT_GE(heard[i].first, heard[i - 1].first) << i;
        EXPECT_LE(heard[i].second, heard[i - 1].second) << i;
        EXPECT_GE(static_cast<double>(heard[i].first) / static_cast<double>(heard[i].second),
                  static_cast<double>(heard[i - 1].first) / static_cast<double>(heard[i - 1].second))
            << i;
    }
    for (const auto& [done, total] : heard)
        EXPECT_LE(done, total);
    EXPECT_EQ(heard.back().first, heard.back().second);
}

// The progress moves while a long task spends its work bound, steadily, and
// ends full.
TEST(TaskFileOpening, ProgressMovesWithinALongTaskAndEndsFull)
{
    const TTaskFile file = MixedFile();
    THeard heard;
    std::vector<std::pair<std::size_t, std::size_t>> tasks;  // the reports heard while each task is built
    TTaskOpening opening;
    opening.CreateProblem = [&](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        struct TMark {
            std::vector<std::pair<std::size_t, std::size_t>>& Tasks;
            const THeard& Heard;
            ~TMark() { Tasks.back().second = Heard.size(); }
        } mark{tasks, heard};
        tasks.emplace_back(heard.size(), heard.size());
        return CreateProblemByType(type, std::move(expression), std::move(parameters));
    };
    (void)CheckTasks(file, TTaskCheckMode::CheckEveryTask, opening,
                     [&heard](uint64_t done, uint64_t total) { heard.emplace_back(done, total); });
    ExpectSteadyProgress(heard);
    ASSERT_EQ(tasks.size(), file.Tasks.size());
    EXPECT_GE(tasks[2].second - tasks[2].first, 10u);
}

// The progress counts the work a check may take: a long first task that
// spends its whole bound moves the bar from the start by its share of the
// most the file's checks can take, though it is not the longest; the tasks
// that end within their bounds shorten the way left. Every mode ends full.
TEST(TaskFileOpening, ALongFirstTaskMovesTheProgressFromTheStart)
{
    const auto repeated = [](const std::string& first, const std::string& unit, std::size_t length) {
        std::string text = first;
        while (text.size() + unit.size() <= length)
            text += unit;
        return text;
    };
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks = {Task(11, "Lahenda", repeated("x", "+x", 9997)), Task(5, "Koonda", repeated("x", "+x", 9999)),
                  Task(24, "Arvuta", repeated("1", "+1", 99993) + "+2^{2}")};
    for (const TTaskCheckMode mode : {TTaskCheckMode::CheckEveryTask, TTaskCheckMode::StopAtFirstRefusal}) {
        bool first = true;
        THeard heard;
        std::size_t firstEnded = 0;
        TTaskOpening opening;
        // The first task spends its whole bound and is refused; the others
        // are built at once.
        opening.CreateProblem = [&](int32_t, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
            if (std::exchange(first, false)) {
                const TWorkBound bound(TWorkBound::LimitForLength(file.Tasks[0].InitialExpression.size()));
                struct TMark {
                    std::size_t& Ended;
                    const THeard& Heard;
                    ~TMark() { Ended = Heard.size(); }
                } mark{firstEnded, heard};
                for (;;)
                    TWorkBound::Charge(TWorkBound::ShareUnits);
            }
            return CreateProblemByType(0, std::move(expression), std::move(parameters));
        };
        const std::vector<TTaskOutcome> outcomes = CheckTasks(
            file, mode, opening, [&heard](uint64_t done, uint64_t total) { heard.emplace_back(done, total); });
        ExpectSteadyProgress(heard);
        EXPECT_FALSE(outcomes[0].Opened());
        ASSERT_GE(firstEnded, 20u);
        // Ten steps of the first task's work in, the progress shows them as
        // their part of the most the three checks can take (the bound of
        // each task's length), not as a part of the first task's length.
        uint64_t most = 0;
        for (const TTaskRecord& task : file.Tasks)
            most += TWorkBound::LimitForLength(task.InitialExpression.size() + task.ParameterText.size());
        const double tenShares = 10.0 * static_cast<double>(TWorkBound::ShareUnits) / static_cast<double>(most);
        EXPECT_GE(static_cast<double>(heard[10].first) / static_cast<double>(heard[10].second), 0.9 * tenShares);
        // By its end the first task has a third of the way behind it.
        const auto& [done, total] = heard[firstEnded - 1];
        EXPECT_GE(static_cast<double>(done) / static_cast<double>(total), 1.0 / 3.0);
    }
}

// A linear equation of bracketed terms, 3(x+2)-5(2x-1)+...=7, of about
// `length` characters: its work grows with the square of its length.
std::string BracketedEquation(std::size_t length)
{
    std::string equation = "3(x+2)-5(2x-1)";
    while (equation.size() + 2 < length)
        equation += "+3(x+2)-5(2x-1)";
    return equation + "=7";
}

// A sum of like terms, 2x+3x+..., of about `length` characters: its work
// grows as its length.
std::string LikeTerms(std::size_t length)
{
    std::string sum = "2x+3x";
    while (sum.size() < length)
        sum += "+2x+3x";
    return sum;
}

// An opening of every task of a file, at each report of its progress: the
// share shown and the share of the checks' work spent by then (in
// work-bound units).
struct TOpeningTrace {
    std::vector<TTaskOutcome> Outcomes;
    std::vector<double> Shown;
    std::vector<double> Work;

    // The largest distance of the share shown from the work spent.
    double WorstDistance() const
    {
        double worst = 0;
        for (std::size_t i = 0; i < Shown.size(); ++i)
            worst = std::max(worst, std::abs(Shown[i] - Work[i]));
        return worst;
    }
};

TOpeningTrace TraceOpening(const TTaskFile& file, const TTaskOpening& opening = {})
{
    THeard heard;
    std::vector<uint64_t> spentAt;  // the units spent at each report
    const uint64_t before = TWorkBound::SpentOnThread();
    TOpeningTrace trace;
    trace.Outcomes = CheckTasks(file, TTaskCheckMode::CheckEveryTask, opening, [&](uint64_t done, uint64_t total) {
        heard.emplace_back(done, total);
        spentAt.push_back(TWorkBound::SpentOnThread() - before);
    });
    const uint64_t spent = TWorkBound::SpentOnThread() - before;
    ExpectSteadyProgress(heard);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        trace.Work.push_back(static_cast<double>(spentAt[i]) / static_cast<double>(spent));
        trace.Shown.push_back(static_cast<double>(heard[i].first) / static_cast<double>(heard[i].second));
    }
    return trace;
}

// On a file of equal tasks the progress follows the work spent, measured in
// work-bound units, within a tenth, from the first report to the last: the
// tasks still to come are weighed by what the ones checked so far spent,
// not by their bounds.
TEST(TaskFileOpening, OnEqualTasksTheProgressFollowsTheWorkSpent)
{
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.assign(20, Task(11, "Lahenda", BracketedEquation(EqualTaskLength)));
    const TOpeningTrace trace = TraceOpening(file);
    ASSERT_EQ(FirstRefused(trace.Outcomes), -1);
    bool halfHeard = false;
    for (std::size_t i = 0; i < trace.Shown.size(); ++i) {
        EXPECT_NEAR(trace.Shown[i], trace.Work[i], 0.1) << i << " of " << trace.Shown.size();
        halfHeard = halfHeard || (trace.Work[i] >= 0.45 && trace.Work[i] <= 0.55);
    }
    EXPECT_TRUE(halfHeard);
}

// On files whose tasks' work differs by their length and type the progress
// stays within a third of the work spent: a task longer than every one
// checked so far, or of a type not checked yet, is weighed by what its
// length predicts, not only by the rate of the tasks before it. On five
// short equations and then a long one the bar shows at most 0.7 at half of
// the work.
TEST(TaskFileOpening, OnMixedTasksTheProgressStaysNearTheWorkSpent)
{
    const auto equation = [](std::size_t length) { return Task(11, "Lahenda", BracketedEquation(length)); };
    const auto likeTerms = [](std::size_t length) { return Task(5, "Koonda", LikeTerms(length)); };
    const auto equations = [&equation](std::initializer_list<std::size_t> lengths) {
        std::vector<TTaskRecord> tasks;
        for (const std::size_t length : lengths)
            tasks.push_back(equation(length));
        return tasks;
    };
    const auto joined = [](std::vector<TTaskRecord> first, const std::vector<TTaskRecord>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const std::vector<TTaskRecord> fiveShort = equations({400, 400, 400, 400, 400});
    const struct {
        const char* Name;
        std::vector<TTaskRecord> Tasks;
        bool FirstSpendsItsBound;  // the first task's check spends its whole bound
        double MostAtHalf;         // the most the bar may show at half of the work
    } cases[] = {
        {"mixed lengths and types",
         {likeTerms(2000), equation(100), likeTerms(300), equation(200), equation(400), likeTerms(4000),
          equation(150), equation(1500), equation(300), likeTerms(100), equation(250), equation(100), equation(800),
          likeTerms(1000), equation(200), equation(3000), equation(500), equation(100), likeTerms(600),
          equation(400)},
         false, 1},
        {"short then long", joined(fiveShort, equations({4000})), false, 0.7},
        {"long then short", joined(equations({4000}), fiveShort), false, 1},
        {"a first task that spends its bound", joined({Task(11, "Pikk", TooLongEquation())}, fiveShort), true, 1},
        {"like terms then equations",
         joined(std::vector<TTaskRecord>(10, likeTerms(1000)), equations({1000, 1000, 1000, 1000, 1000})), false, 1},
    };
    for (const auto& mixed : cases) {
        SCOPED_TRACE(mixed.Name);
        TTaskFile file;
        file.Block.PasswordOff = 1;
        file.Tasks = mixed.Tasks;
        bool first = true;
        TTaskOpening opening;
        opening.CreateProblem = [&](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
            if (std::exchange(first, false) && mixed.FirstSpendsItsBound) {
                const TWorkBound bound(TWorkBound::LimitForLength(file.Tasks[0].InitialExpression.size()));
                for (;;)
                    TWorkBound::Charge(TWorkBound::ShareUnits);
            }
            return CreateProblemByType(type, std::move(expression), std::move(parameters));
        };
        const TOpeningTrace trace = TraceOpening(file, opening);
        EXPECT_EQ(FirstRefused(trace.Outcomes), mixed.FirstSpendsItsBound ? 0 : -1);
        EXPECT_LE(trace.WorstDistance(), 1.0 / 3.0);
        std::size_t half = 0;
        while (trace.Work[half] < 0.5)
            ++half;
        EXPECT_LE(trace.Shown[half], mixed.MostAtHalf) << "at " << trace.Work[half] << " of the work";
    }
}

// A task that spends far more than its length predicts is thought to have
// as much again to come as it has spent, not the rest of its whole bound:
// late in its work the bar is nearly full. Of two like tasks of 1,000
// characters, each expected to spend 2 million units and allowed 100
// million, the first spends 80 million and the second little: from 0.95 of
// the file's work on, all within the first task, the bar shows at least
// 0.95.
TEST(TaskFileOpening, LateInATaskPastItsEstimateTheBarIsNearlyFull)
{
    TTaskFile file;
    file.Block.PasswordOff = 1;
    file.Tasks.assign(2, Task(5, "Koonda", LikeTerms(1000)));
    bool first = true;
    TTaskOpening opening;
    opening.CreateProblem = [&](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        if (std::exchange(first, false)) {
            const TWorkBound bound(TWorkBound::LimitForLength(file.Tasks[0].InitialExpression.size()));
            for (uint64_t spent = 0; spent < 80000000; spent += TWorkBound::ShareUnits)
                TWorkBound::Charge(TWorkBound::ShareUnits);
        }
        return CreateProblemByType(type, std::move(expression), std::move(parameters));
    };
    const TOpeningTrace trace = TraceOpening(file, opening);
    EXPECT_EQ(FirstRefused(trace.Outcomes), -1);
    int late = 0;  // the reports heard late in the work, before its end
    for (std::size_t i = 0; i < trace.Shown.size(); ++i) {
        if (trace.Work[i] < 0.95 || trace.Work[i] >= 1)
            continue;
        ++late;
        EXPECT_GE(trace.Shown[i], 0.95) << "at " << trace.Work[i] << " of the work";
    }
    EXPECT_GE(late, 2);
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
            (void)TryOpenTask(file.Tasks[0], file.Block);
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
