// The automatic solver: building a problem (which solves the task once) and
// solving a task, per task and for whole sets, with the growth of the
// solving time over long series and the opening of a file of many tasks.
//
// What is measured: the construction of problems of several types; the
// step guard's refusal of a runaway strategy; per type at its middle level,
// generating a task, and generating, building and solving one; the
// automatic solution of single tasks (the algebra types, linear equations,
// polynomials) and one decision of a system's strategy; a whole set as the
// median and the largest of its per-task times, in processor time of the
// thread, the best of five rounds per task (BM_LinearEquationSetSummary,
// BM_PolynomialSetSummary); the slope of log(time) over log(size) of an
// equation of 64 to 512 terms or brackets (BM_SeriesSlope); and a file of
// 100 tasks, stored or generated, opened with every problem built
// (BM_OpenHundredTaskFile).
//
// Goals (Release): the 30 linear equations of LinearEquationSet solved step
// by step with a median of at most 32 us and none over 150 us
// (BM_LinearEquationSetSummary); a file of 100 generated tasks opened with
// every problem built in at most 5 ms (BM_OpenHundredTaskFile/0). The
// bracket series (BM_SeriesSlope/1) is reported without a goal for its
// slope: the rules take one step per bracket, with a final check before
// each step. The machine is shared: compare two builds side by side under
// the same load, several runs of each in turn, and their medians.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogLogSlope.h"
#include "files/TaskFile.h"

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemSystems.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

// A task type that collects like terms until none are left (rule 1).
void Collected(const TProblem& problem, TAvaldis& expression)
{
    if (TProblem::RuleApplies(1, expression, &problem))
        throw EProblemException(1);
}

int32_t CollectNext(const TProblem& problem, TAvaldis& expression)
{
    return TProblem::RuleApplies(1, expression, &problem) ? 1 : -1;
}

TIntegers CollectRules()
{
    return {1};
}

const TProblemDescriptor& CollectType()
{
    static const TProblemDescriptor descriptor = [] {
        TProblemDescriptor d;
        d.Type = 5;
        d.ClassName = "TBenchCollect";
        d.AllowedRules = &CollectRules;
        d.CheckFinal = &Collected;
        d.Strategy = &CollectNext;
        return d;
    }();
    return descriptor;
}

// A strategy that never finishes: the cost of a task refused by the step guard.
void NeverFinal(const TProblem&, TAvaldis&)
{
    throw EProblemException(0);
}

int32_t AlwaysRule21(const TProblem&, TAvaldis&)
{
    return 21;
}

const std::vector<std::string>& CollectTasks()
{
    static const std::vector<std::string> tasks = {
        "2x+3x",
        "2x+3x+4y-y",
        "3a^{2}b-ab+2a^{2}b+5ab-a^{2}b",
        "x+y+z+2x+2y+2z+3x+3y+3z",
    };
    return tasks;
}

void SetUp()
{
    static const bool done = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)done;
}

void BM_CreateTestProblem(benchmark::State& state)
{
    SetUp();
    for (auto _ : state) {
        auto problem = CreateProblemByType(0, ParseAvaldis("3a^{2}b-ab+2a^{2}b+5ab"), {});
        benchmark::DoNotOptimize(problem.get());
    }
}
BENCHMARK(BM_CreateTestProblem);

void BM_CreateCollectProblem(benchmark::State& state)
{
    SetUp();
    const std::string& task = CollectTasks()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        auto problem = CreateProblem(CollectType(), ParseAvaldis(task), {});
        benchmark::DoNotOptimize(problem.get());
    }
    state.SetLabel(task);
}
BENCHMARK(BM_CreateCollectProblem)->DenseRange(0, 3);

void BM_SolveAutomatically(benchmark::State& state)
{
    SetUp();
    const std::string& task = CollectTasks()[static_cast<std::size_t>(state.range(0))];
    auto problem = CreateProblem(CollectType(), ParseAvaldis(task), {});
    int32_t steps = 0;
    for (auto _ : state) {
        steps = problem->SolveAutomatically(*problem->Avaldis);
        benchmark::DoNotOptimize(steps);
    }
    state.SetLabel(task + " (" + std::to_string(steps) + " steps)");
}
BENCHMARK(BM_SolveAutomatically)->DenseRange(0, 3);

// One task of each number, fraction, monomial, polynomial and power type.
struct TypedTask {
    int32_t type;
    const char* task;
    const char* parameter;  // nullptr: none
};

const std::vector<TypedTask>& TypedTasks()
{
    static const std::vector<TypedTask> tasks = {
        {1, "{3/4}", "12"},
        {2, "{6/9}", nullptr},
        {5, "3x+2x+4y-y", nullptr},
        {6, "3(x+2)+x", nullptr},
        {9, "(2x+3)-(x-1)", nullptr},
        {13, "2x(x+3)", nullptr},
        {14, "(4x^{2}+2x):(2x)", nullptr},
        {15, "(x+1)(x+2)", nullptr},
        {16, "(a-b)^{3}", nullptr},
        {17, "{1/5}+{2/5}-{1/5}", nullptr},
        {18, "2{1/3}", nullptr},
        {19, "{7/3}", nullptr},
        {20, "{1/2} {1/3} {1/4}", nullptr},
        {21, "{1/2} {2/3}", nullptr},
        {22, "3a^{2}b*(-2ab^{3})", nullptr},
        {23, "6x^{3}:(2x)", nullptr},
        {24, "(-3ab^{2})^{2}", nullptr},
        {25, "2{1/4}+{3/4}-1", nullptr},
        {26, "1{1/2}-{1/3}", nullptr},
        {37, "0,25", nullptr},
        {38, "{3/8}", nullptr},
        {39, "{2/7}", "3"},
        {43, "{1/2}*{2/3}", nullptr},
        {44, "{3/4}", nullptr},
        {45, "{1/2}:{1/3}", nullptr},
        {46, "2*3+4", nullptr},
        {47, "(3+4)-2", nullptr},
        {48, "0,5+0,25", nullptr},
        {51, "a^{2}*a^{3}", nullptr},
        {52, "a^{5}:a^{2}", nullptr},
        {53, "(ab)^{3}", nullptr},
        {54, "({a/b})^{3}", nullptr},
        {55, "(a^{2})^{3}", nullptr},
        {58, "-{1/2}+0,25*(3-{1/4})", nullptr},
        {59, "3ax+6ay", nullptr},
        {60, "3x^{2}+2x-x^{2}+5x", nullptr},
    };
    return tasks;
}

// Building the problem of a type, which checks the task and solves it once.
void BM_CreateTypedProblem(benchmark::State& state)
{
    SetUp();
    const TypedTask& task = TypedTasks()[static_cast<std::size_t>(state.range(0))];
    const TTStrings parameters = task.parameter != nullptr ? TTStrings{task.parameter} : TTStrings{};
    state.SetLabel("type " + std::to_string(task.type) + ": " + task.task);
    try {
        (void)CreateProblemByType(task.type, ParseAvaldis(task.task), parameters);
    } catch (const std::exception&) {
        state.SkipWithError("the task is refused in this build");
        return;
    }
    for (auto _ : state) {
        auto problem = CreateProblemByType(task.type, ParseAvaldis(task.task), parameters);
        benchmark::DoNotOptimize(problem.get());
    }
}
BENCHMARK(BM_CreateTypedProblem)->DenseRange(0, static_cast<int>(TypedTasks().size()) - 1);

// A task whose strategy keeps naming a rule that changes nothing: refused
// as soon as its solution comes back to a text it wrote.
void BM_CirclingStrategyRefusal(benchmark::State& state)
{
    SetUp();
    TProblemDescriptor runaway;
    runaway.Type = 5;
    runaway.CheckFinal = &NeverFinal;
    runaway.Strategy = &AlwaysRule21;
    for (auto _ : state) {
        try {
            (void)CreateProblem(runaway, ParseAvaldis("2x+3"), {});
        } catch (const EUnsolvableTaskException& e) {
            benchmark::DoNotOptimize(e.Code);
        }
    }
}
BENCHMARK(BM_CirclingStrategyRefusal)->Unit(benchmark::kMillisecond);

// Per problem type at its middle level: one generated text (the generator
// alone, without the validation by the problem type).
void BM_GenerateText(benchmark::State& state)
{
    const auto type = static_cast<int32_t>(state.range(0));
    const int32_t level = GenMaxLevel[static_cast<std::size_t>(type)] / 2;
    const TTaskGenerator* generator = Generators().Find(type);
    SetRandomState(2026);
    for (auto _ : state) {
        std::string text = (*generator)(level + 1);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("level index " + std::to_string(level));
}
BENCHMARK(BM_GenerateText)->DenseRange(1, 60)->Unit(benchmark::kMicrosecond);

// Per problem type at its middle level: generate a task through the dispatch
// (which builds and solves the problem to validate it), build its problem and
// compute its answer. A type whose row is not built yet is skipped.
void BM_GenerateAndSolve(benchmark::State& state)
{
    SetUp();
    const auto type = static_cast<int32_t>(state.range(0));
    const int32_t level = GenMaxLevel[static_cast<std::size_t>(type)] / 2;
    if (FindProblemDescriptor(type) == nullptr) {
        state.SkipWithError("the problem type's row is not built");
        return;
    }
    SetRandomState(2026);
    for (auto _ : state) {
        const std::string text = GenerateTask(type, level);
        if (text.empty()) {
            state.SkipWithError("no task generated");
            return;
        }
        const TGeneratedTask task = SplitGeneratedTask(text);
        auto problem = CreateProblemByType(type, ParseAvaldis(task.Expression), task.Parameters);
        std::string answer = problem->ComputeAnswerText();
        benchmark::DoNotOptimize(answer);
    }
    state.SetLabel("level index " + std::to_string(level));
}
BENCHMARK(BM_GenerateAndSolve)->DenseRange(1, 60)->Unit(benchmark::kMillisecond);
// The algebra types: a whole task solved step by step as the solver does it
// (the problem is built once outside the loop).
struct TAlgebraTask {
    int32_t type;
    const char* task;
};
const std::vector<TAlgebraTask>& AlgebraTasks()
{
    static const std::vector<TAlgebraTask> tasks = {
        {11, "2x=6"},           // a linear equation
        {11, "3x-1=5"},
        {11, "2(x+1)=6"},
        {11, "{x/2}+{1/3}=2"},
        {32, "2x+1<7"},         // a linear inequality
        {42, "x+y=5&x-y=1"},    // a system
    };
    return tasks;
}

void BM_SolveAlgebraTask(benchmark::State& state)
{
    SetUp();
    const TAlgebraTask& task = AlgebraTasks()[static_cast<std::size_t>(state.range(0))];
    std::unique_ptr<TProblem> problem;
    try {
        problem = CreateProblemByType(task.type, ParseAvaldis(task.task), {});
    } catch (const std::exception&) {
        state.SkipWithError("the task cannot be solved with the rules of this build");
        return;
    }
    int32_t steps = 0;
    for (auto _ : state) {
        steps = problem->SolveAutomatically(*problem->Avaldis);
        benchmark::DoNotOptimize(steps);
    }
    state.SetLabel(std::to_string(task.type) + ": " + task.task + " (" + std::to_string(steps) + " steps)");
}
BENCHMARK(BM_SolveAlgebraTask)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One decision of a system's strategy: the final check fails, the next rule
// is chosen.
void BM_SystemNextRule(benchmark::State& state)
{
    SetUp();
    TProblem problem(ProblemSusteemLiitmisDescriptor, ParseAvaldis("x+y=5&x-y=1"), {});
    auto expression = ParseAvaldis("2x+y=5&x-y=1");
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.NextRule(*expression));
}
BENCHMARK(BM_SystemNextRule)->Unit(benchmark::kMicrosecond);

// ---- The linear equation set, the polynomial set and the size series ----

// 30 linear equations from one step to 13, with brackets, fractions,
// decimals, mixed numbers and unknowns on both sides (one without a solution).
const std::vector<std::string>& LinearEquationSet()
{
    static const std::vector<std::string> equations = {
        "2x=6",
        "{x/2}=3",
        "x+3=5",
        "x+2x+3x+4x=20",
        "3x-1=5",
        "2x+3=x+7",
        "{x/3}+{x/6}=3",
        "2{1/2}x=5",
        "2(x+1)=6",
        "{x/2}+{1/3}=2",
        "0,5x+1,5=2x-3",
        "{x+1/2}={x-1/3}",
        "2x-(x+3)=5",
        "3(x-2)=x+4",
        "{3/4}x-{1/2}=x+{1/4}",
        "6x-3(x-2)=2(x+4)",
        "{x-2/4}+{x+1/6}=2",
        "2(3(x+1)-4)=5x+1",
        "5(2x-1)=3(x+4)+1",
        "0,2(5x-10)+3=2(x+1,5)-x",
        "{3(x+1)/4}-{2(x-1)/3}=1",
        "4(x-1)-3(2x+5)=7-x",
        "{1/2}(x+4)-{1/3}(x-3)=x",
        "4(x+2)-3(x-1)+2(x+3)=5x-1",
        "2(3x-4)-5(x-2)=4(x+1)-3",
        "5-(2x-3)=3(x+1)+(x-4)",
        "2(x+1)-3(x-2)+4(x+3)=5(x-1)+2",
        "2(3x-1)-3(2x+1)=4(x-2)+3(x+1)",
        "3(2x-1)-2(x+4)=5(x-3)+2(2x+1)",
        "2(x+3)-3(x-4)+5(2x-1)=4(x+2)-3(x-1)+2",
    };
    return equations;
}

// Polynomial tasks of growing size: collect terms (5), open brackets (6, 9),
// multiply (13, 15), power of a binomial (16), factor out (59), collect with
// powers (60).
const std::vector<TypedTask>& PolynomialSet()
{
    static const std::vector<TypedTask> tasks = {
        {5, "3x+2x+4y-y", nullptr},
        {5, "3a^{2}b-ab+2a^{2}b+5ab-a^{2}b+4ab-2", nullptr},
        {6, "3(x+2)+x", nullptr},
        {6, "2(a+b)-3(a-2b)+4(2a-b)", nullptr},
        {9, "(2x+3)-(x-1)", nullptr},
        {9, "(3a-2b+c)-(a+b-2c)+(2a-3b)", nullptr},
        {13, "2x(x+3)", nullptr},
        {13, "3a(2a-b+4)-2b(a+3b)", nullptr},
        {15, "(x+1)(x+2)", nullptr},
        {15, "(2a-3b)(a+4b)-(a-b)(a+b)", nullptr},
        {16, "(a-b)^{3}", nullptr},
        {59, "3ax+6ay", nullptr},
        {60, "3x^{2}+2x-x^{2}+5x", nullptr},
        {60, "4x^{3}-2x^{2}+x-3x^{3}+5x^{2}-4x+7", nullptr},
    };
    return tasks;
}

// The size series: an equation of n terms (number and variable terms on the
// left, a number on the right) and an equation of n brackets
// k(x+c) + ... = 3n.
std::string TermEquation(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        const int k = i % 4 + 2;
        if (i > 0)
            text += i % 3 == 2 ? "-" : "+";
        text += i % 2 == 0 ? std::to_string(k) + "x" : std::to_string(i % 7 + 1);
    }
    return text + "=" + std::to_string(3 * n);
}

std::string BracketEquation(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += "+";
        text += std::to_string(i % 4 + 2) + "(x+" + std::to_string(i % 5 + 1) + ")";
    }
    return text + "=" + std::to_string(3 * n);
}

std::unique_ptr<TProblem> BuildOrSkip(benchmark::State& state, int32_t type, const std::string& text,
                                      const TTStrings& parameters = {})
{
    try {
        return CreateProblemByType(type, ParseAvaldis(text), parameters);
    } catch (const std::exception&) {
        state.SkipWithError("the task is refused in this build");
        return nullptr;
    }
}

// Solves the problem's task step by step and labels the run with the steps.
void SolveEach(benchmark::State& state, const TProblem& problem, const std::string& label)
{
    int32_t steps = 0;
    for (auto _ : state) {
        steps = problem.SolveAutomatically(*problem.Avaldis);
        benchmark::DoNotOptimize(steps);
    }
    state.SetLabel(label + " (" + std::to_string(steps) + " steps)");
    state.counters["steps"] = steps;
}

void BM_LinearEquation(benchmark::State& state)
{
    SetUp();
    const std::string& text = LinearEquationSet()[static_cast<std::size_t>(state.range(0))];
    const auto problem = BuildOrSkip(state, 11, text);
    if (problem)
        SolveEach(state, *problem, text);
}
BENCHMARK(BM_LinearEquation)
    ->DenseRange(0, static_cast<int>(LinearEquationSet().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_PolynomialTask(benchmark::State& state)
{
    SetUp();
    const TypedTask& task = PolynomialSet()[static_cast<std::size_t>(state.range(0))];
    const auto problem = BuildOrSkip(state, task.type, task.task);
    if (problem)
        SolveEach(state, *problem, "type " + std::to_string(task.type) + ": " + task.task);
}
BENCHMARK(BM_PolynomialTask)
    ->DenseRange(0, static_cast<int>(PolynomialSet().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// The processor time of this thread in microseconds: on a machine shared
// with other work it does not count the time the thread waits.
double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The best of a few timed solutions of each problem, in microseconds of
// processor time.
std::vector<double> BestSolveTimes(const std::vector<std::unique_ptr<TProblem>>& problems, int rounds)
{
    std::vector<double> best(problems.size(), 1e300);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const double start = ThreadMicroseconds();
            benchmark::DoNotOptimize(problems[i]->SolveAutomatically(*problems[i]->Avaldis));
            best[i] = std::min(best[i], ThreadMicroseconds() - start);
        }
    }
    return best;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A whole set at once: the median and the largest of the per-task times (the
// best of a few rounds each), as counters in microseconds.
void ReportSetTimes(benchmark::State& state, const std::vector<std::unique_ptr<TProblem>>& problems)
{
    std::vector<double> best;
    for (auto _ : state)
        best = BestSolveTimes(problems, 5);
    state.counters["median_us"] = Median(best);
    state.counters["max_us"] = best.empty() ? 0 : *std::max_element(best.begin(), best.end());
    state.counters["tasks"] = static_cast<double>(problems.size());
}

void BM_LinearEquationSetSummary(benchmark::State& state)
{
    SetUp();
    std::vector<std::unique_ptr<TProblem>> problems;
    for (const std::string& text : LinearEquationSet())
        problems.push_back(CreateProblemByType(11, ParseAvaldis(text), {}));
    ReportSetTimes(state, problems);
}
BENCHMARK(BM_LinearEquationSetSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PolynomialSetSummary(benchmark::State& state)
{
    SetUp();
    std::vector<std::unique_ptr<TProblem>> problems;
    for (const TypedTask& task : PolynomialSet())
        problems.push_back(CreateProblemByType(task.type, ParseAvaldis(task.task), {}));
    ReportSetTimes(state, problems);
}
BENCHMARK(BM_PolynomialSetSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TermSeries(benchmark::State& state)
{
    SetUp();
    const std::string text = TermEquation(static_cast<int>(state.range(0)));
    const auto problem = BuildOrSkip(state, 11, text);
    if (problem)
        SolveEach(state, *problem, std::to_string(state.range(0)) + " terms");
}
BENCHMARK(BM_TermSeries)->RangeMultiplier(2)->Range(4, 512)->Unit(benchmark::kMicrosecond);

void BM_BracketSeries(benchmark::State& state)
{
    SetUp();
    const std::string text = BracketEquation(static_cast<int>(state.range(0)));
    const auto problem = BuildOrSkip(state, 11, text);
    if (problem)
        SolveEach(state, *problem, std::to_string(state.range(0)) + " brackets");
}
BENCHMARK(BM_BracketSeries)->RangeMultiplier(2)->Range(4, 512)->Unit(benchmark::kMillisecond);

// The slope of log(time) over log(size) of a series from 64 to 512: the best
// of three solutions at each size, fitted by least squares. Arg 0: terms,
// 1: brackets.
void BM_SeriesSlope(benchmark::State& state)
{
    SetUp();
    const bool brackets = state.range(0) == 1;
    std::vector<std::unique_ptr<TProblem>> problems;
    std::vector<double> sizes;
    for (int n = 64; n <= 512; n *= 2) {
        problems.push_back(CreateProblemByType(11, ParseAvaldis(brackets ? BracketEquation(n) : TermEquation(n)), {}));
        sizes.push_back(n);
    }
    std::vector<double> best;
    for (auto _ : state)
        best = BestSolveTimes(problems, 3);
    state.counters["slope"] = LogLogSlope(sizes, best);
    state.counters["at64_ms"] = best.front() / 1000;
    state.counters["at512_ms"] = best.back() / 1000;
    state.SetLabel(brackets ? "brackets 64..512" : "terms 64..512");
}
BENCHMARK(BM_SeriesSlope)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Opening a task file of 100 generated tasks with every problem built: the
// tasks are drawn once by the generators (every type with a row, at its
// middle level, round by round) and stored with their expressions
// (Generated 0), as the teacher program saves them; arg 1 stores them as
// tasks to generate when the file is opened (Generated 1).
const TTaskFile& HundredTaskFile(bool generateOnOpen)
{
    static const auto make = [](bool generated) {
        TTaskFile file;
        SetRandomState(2026);
        for (int32_t type = 1; file.Tasks.size() < 100; type = type % 60 + 1) {
            if (FindProblemDescriptor(type) == nullptr)
                continue;
            const int32_t level = GenMaxLevel[static_cast<std::size_t>(type)] / 2;
            const std::string text = GenerateTask(type, level);
            if (text.empty())
                continue;
            const TGeneratedTask task = SplitGeneratedTask(text);
            TTaskRecord record;
            record.ProblemType = type;
            record.TaskText = "Ülesanne";
            record.Generated = generated ? 1 : 0;
            record.GeneratorLevel = generated ? std::to_string(level) : "-1";
            record.InitialExpression = task.Expression;
            record.SetParameterText(text.find(';') == std::string::npos ? "" : text.substr(text.find(';') + 1));
            file.Tasks.push_back(record);
        }
        return file;
    };
    static const TTaskFile stored = make(false);
    static const TTaskFile generated = make(true);
    return generateOnOpen ? generated : stored;
}

void BM_OpenHundredTaskFile(benchmark::State& state)
{
    SetUp();
    const std::string text = TaskFileText(HundredTaskFile(state.range(0) == 1));
    for (auto _ : state) {
        // The same draws in every round.
        SetRandomState(2027);
        try {
            const TTaskFile file = ParseTaskFile(text);
            std::vector<TOpenedTask> tasks = OpenTasks(file);
            benchmark::DoNotOptimize(tasks.data());
        } catch (const std::exception&) {
            state.SkipWithError("a task of the file could not be opened");
            return;
        }
    }
    state.SetLabel(state.range(0) == 1 ? "100 tasks generated when opened" : "100 generated tasks stored");
}
BENCHMARK(BM_OpenHundredTaskFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
