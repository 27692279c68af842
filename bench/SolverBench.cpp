// The automatic solver: building a problem (which solves the task once) and
// solving a task, per task. Later task types add their own task lists here.
//
// Goal: a whole linear equation solved step by step in under 100 us median on
// one core. Medians of BM_SolveAlgebraTask (Release, 5 to 7 repetitions,
// pinned to one core of a machine shared by other builds, load 11 to 21 on 8
// cores, so an idle machine does better; the range of two runs):
// 2x=6 (1 step) 38-58 us; 3x-1=5 (3 steps) 98-158 us; 2(x+1)=6 (4 steps)
// 143-192 us; {x/2}+{1/3}=2 (4 steps) 192-248 us; the inequality 2x+1<7
// (3 steps) 112-152 us; one strategy decision on a system 59-81 us. The
// system x+y=5&x-y=1 is solved only once the rules that add the equations and
// substitute a variable are built and the system types join the type table. Most of the time goes to the arithmetic
// check and the node-class tests that every rule search repeats.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemSystems.h"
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

void BM_StepGuardRefusal(benchmark::State& state)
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
BENCHMARK(BM_StepGuardRefusal)->Unit(benchmark::kMillisecond);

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

}  // namespace
