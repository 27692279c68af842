// The opening of a long plain task list as the student program opens it
// (ReadPlainTaskList, then CheckTasks with its progress told): the whole
// opening against the checks of its tasks alone (TryOpenTask on each), on
// lists of 16,000 and 64,000 tasks "2x+3x" (64,000 are about 1.3 MB).
//
// Goal (Release, processor time): the opening costs at most a tenth more
// than the checks alone at 64,000 tasks, i.e. the progress's estimate costs
// about the same for every task, whatever the list's length.
//
// Figures when the estimate summed the tasks to come after every task
// (loaded machine): 16,000 tasks 0.09-0.14 s of checks against 1.1-1.6 s of
// opening; 64,000 tasks 0.33-0.41 s against 12.4-13.6 s.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "files/PlainTaskList.h"
#include "files/TaskFileOpening.h"

namespace {

using namespace kolvik;

// A plain list of `tasks` tasks "2x+3x" read as the student program reads
// it; the file is removed once read.
TTaskFile ListOfShortTasks(int64_t tasks)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kolvik_opening_bench_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        for (int64_t i = 0; i < tasks; ++i)
            out << "Koonda\r\n5\r\n\r\n2x+3x\r\n";
    }
    TTaskFile file = ReadPlainTaskList(path);
    std::filesystem::remove(path);
    return file;
}

// Each task of the list checked and its outcome kept, as the opening does
// it, without the opening's progress.
void BM_ChecksAlone(benchmark::State& state)
{
    const TTaskFile file = ListOfShortTasks(state.range(0));
    for (auto _ : state) {
        std::vector<TTaskOutcome> outcomes;
        outcomes.reserve(file.Tasks.size());
        for (const TTaskRecord& task : file.Tasks)
            outcomes.push_back(TryOpenTask(task, file.Block));
        if (FirstRefused(outcomes) != -1)
            state.SkipWithError("a task was refused");
    }
    state.counters["tasks"] = static_cast<double>(file.Tasks.size());
}
BENCHMARK(BM_ChecksAlone)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// The whole opening with its progress, stopping at the first refused task
// as the student program does.
void BM_CheckTasks(benchmark::State& state)
{
    const TTaskFile file = ListOfShortTasks(state.range(0));
    for (auto _ : state) {
        uint64_t told = 0;
        const auto outcomes = CheckTasks(file, TTaskCheckMode::StopAtFirstRefusal, {},
                                         [&told](uint64_t done, uint64_t) { told = done; });
        if (FirstRefused(outcomes) != -1 || outcomes.size() != file.Tasks.size())
            state.SkipWithError("a task was refused");
        benchmark::DoNotOptimize(told);
    }
    state.counters["tasks"] = static_cast<double>(file.Tasks.size());
}
BENCHMARK(BM_CheckTasks)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace
