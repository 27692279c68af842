// Memory of opening a task file of 20 long linear equations
// 3(x+2)-5(2x-1)+{x/4}+...=7 of 8,002 to 8,695 characters through the
// programs' core path (OpenTaskFile, as the student program's and the
// teacher's opening routine run it on their opening thread, without
// windows): each checked task keeps its problem, and with it what the
// solving to the end takes from the check's own solution. Counters:
// peak_heap, the most the heap held above its start while the file opened;
// kept_heap, what it still holds once opened (the opened file and its
// problems); opened, the tasks opened. For the peak of the whole process
// run one case alone under /usr/bin/time:
//
//     /usr/bin/time -f %M ./build/bench/LongTaskFileMemoryBench --benchmark_filter=Memory/0
//
// Goal: the process's peak within 60 MB in either program (arg 0: 0 the
// student's opening, which stops at the first refused task; 1 the
// teacher's, which checks every task).
//
// Figures (one run each, the process's peak by /usr/bin/time -f %M): when
// each problem kept every step text of its check's solution (about 7.6 MB
// a task), peak_heap 152 MB, kept_heap 151.7 MB, the process 165,756 KB
// (student) and 165,896 KB (teacher). With the steps kept by a fingerprint
// of their texts: peak_heap 31.4 MB, kept_heap 31.0 MB, the process 47,752
// KB and 47,820 KB; of this the kept steps are about 2 MB (without them at
// all 29.0 MB and 45,060 KB), the rest mostly the tasks' own expressions.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "files/TaskFile.h"
#include "files/TaskFileOpening.h"
#include "HeapCounter.h"

namespace {

using namespace kolvik;
using bench::THeapPeak;

constexpr int TaskCount = 20;

// The linear equation of `units` parts 3(x+2)-5(2x-1)+{x/4}: 21 * units + 1
// characters.
TTaskRecord LinearEquation(int units)
{
    TTaskRecord record;
    record.ProblemType = 11;
    record.TaskText = "Lahenda võrrand";
    record.Generated = 0;
    record.GeneratorLevel = "-1";
    const std::string unit = "3(x+2)-5(2x-1)+{x/4}";
    std::string text = unit;
    for (int i = 1; i < units; ++i)
        text += "+" + unit;
    record.InitialExpression = text + "=7";
    return record;
}

// The file of the 20 equations, from 381 parts (8,002 characters) to 414
// (8,695), written into a folder of its own and removed at the end.
class TLongTaskFile {
public:
    TLongTaskFile()
    {
        dir_ = std::filesystem::temp_directory_path() / ("kolvik_memory_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "pikad.yls";
        TTaskFile file;
        file.Block.PasswordOff = 1;
        for (int i = 0; i < TaskCount; ++i)
            file.Tasks.push_back(LinearEquation(381 + (i * 33 + TaskCount - 2) / (TaskCount - 1)));
        WriteTaskFile(path_, file);
    }
    ~TLongTaskFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TLongTaskFile(const TLongTaskFile&) = delete;
    TLongTaskFile& operator=(const TLongTaskFile&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

void BM_OpenLongTaskFileMemory(benchmark::State& state)
{
    const bool teacher = state.range(0) == 1;
    const TLongTaskFile file;
    std::size_t peak = 0;
    std::size_t kept = 0;
    int opened = 0;
    for (auto _ : state) {
        const THeapPeak heap;
        const TOpenedTaskFile result =
            OpenTaskFile(file.Path(), teacher ? TTaskCheckMode::CheckEveryTask : TTaskCheckMode::StopAtFirstRefusal);
        kept = heap.Live();
        peak = heap.Peak();
        opened = 0;
        for (const TTaskOutcome& outcome : result.Outcomes)
            opened += outcome.Opened() ? 1 : 0;
    }
    if (opened != TaskCount)
        state.SkipWithError("a task was refused");
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["kept_heap"] = static_cast<double>(kept);
    state.counters["opened"] = opened;
    state.SetLabel(teacher ? "teacher's opening" : "student's opening");
}
BENCHMARK(BM_OpenLongTaskFileMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
