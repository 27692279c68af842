// The automatic solver: building a problem (which solves the task once) and
// solving a task, per task. Later task types add their own task lists here.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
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

}  // namespace
