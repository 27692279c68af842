// Work and memory of the file readers on files as large as they accept: a
// plain task list or a task file of empty lines (refused at its first task)
// and the settings file. Each reports the heap it needed at its peak
// ("peak_heap", bytes above what was in use before) next to its time. For
// the peak of the whole process run one case alone under /usr/bin/time -v:
//
//     /usr/bin/time -v ./build/bench/FileBoundsBench --benchmark_filter='PlainList.*/67108864'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/PlainTaskList.h"
#include "files/SettingsFile.h"
#include "files/TaskFile.h"
#include "model/FileExceptions.h"
#include "files/WholeFileText.h"
#include "HeapCounter.h"

namespace {

using namespace kolvik;
using bench::THeapPeak;

constexpr int64_t KB = 1024;
constexpr int64_t MB = 1024 * KB;

// A file in a folder of its own, removed at the end.
class TBenchFile {
public:
    explicit TBenchFile(const std::string& name)
    {
        dir_ = std::filesystem::temp_directory_path() / ("kolvik_bounds_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / name;
    }
    ~TBenchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

    // Writes `size` bytes of the repeated piece, without holding them all.
    void Fill(const std::string& piece, int64_t size)
    {
        std::string chunk;
        while (static_cast<int64_t>(chunk.size()) < std::min<int64_t>(size, MB))
            chunk += piece;
        std::ofstream out(path_, std::ios::binary);
        for (int64_t left = size; left > 0; left -= static_cast<int64_t>(chunk.size()))
            out.write(chunk.data(), std::min<std::streamsize>(left, static_cast<std::streamsize>(chunk.size())));
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

// A list of empty lines: its first task has no problem type and is refused.
void BM_PlainListOfEmptyLines(benchmark::State& state)
{
    TBenchFile file("list.txt");
    file.Fill("\n", state.range(0));
    std::size_t peak = 0;
    bool refused = true;
    for (auto _ : state) {
        const THeapPeak heap;
        try {
            benchmark::DoNotOptimize(OpenPlainTaskListFile(file.Path()));
            refused = false;
        } catch (const EIncorrectYlsFail&) {
        }
        peak = std::max(peak, heap.Peak());
    }
    if (!refused)
        state.SkipWithError("the list was opened");
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["file"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlainListOfEmptyLines)->Arg(64 * KB)->Arg(64 * MB)->Unit(benchmark::kMillisecond);

// A valid list of many small tasks: the memory grows with the tasks, not
// with more than that.
void BM_PlainListOfTasks(benchmark::State& state)
{
    TBenchFile file("list.txt");
    file.Fill("Arvuta\r\n0\r\n\r\n1+2\r\n", state.range(0));
    std::size_t peak = 0;
    std::size_t tasks = 0;
    for (auto _ : state) {
        const THeapPeak heap;
        tasks = OpenPlainTaskListFile(file.Path()).size();
        peak = std::max(peak, heap.Peak());
    }
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["tasks"] = static_cast<double>(tasks);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainListOfTasks)->Arg(64 * KB)->Arg(1 * MB)->Unit(benchmark::kMillisecond);

// A task file of empty lines is read whole before its block is refused.
void BM_TaskFileOfEmptyLines(benchmark::State& state)
{
    TBenchFile file("tasks.yls");
    file.Fill("\n", state.range(0));
    std::size_t peak = 0;
    for (auto _ : state) {
        const THeapPeak heap;
        try {
            benchmark::DoNotOptimize(ReadTaskFile(file.Path()));
            state.SkipWithError("the file was opened");
        } catch (const EIncorrectYlsFail&) {
        }
        peak = std::max(peak, heap.Peak());
    }
    state.counters["peak_heap"] = static_cast<double>(peak);
}
BENCHMARK(BM_TaskFileOfEmptyLines)->Arg(64 * KB)->Arg(64 * MB)->Unit(benchmark::kMillisecond);

// A settings file of just under 1 MB with about 87,000 sections, last
// changed an hour ago; the key looked up is in the last section.
class TBigSettings {
public:
    TBigSettings() : file_("kolvik.ini")
    {
        std::string text;
        int sections = 0;
        const std::string last = "[Keel]\r\nLast=eesti.mes\r\n";
        while (text.size() + 16 + last.size() < TSettingsFile::MaxFileSize)
            text += "[S" + std::to_string(sections++) + "]\r\n";
        text += last;
        std::ofstream(file_.Path(), std::ios::binary) << text;
        timespec times[2] {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, file_.Path().c_str(), times, 0);
        sections_ = sections + 1;
        size_ = text.size();
    }
    const std::filesystem::path& Path() const { return file_.Path(); }
    int Sections() const { return sections_; }
    std::size_t Size() const { return size_; }

private:
    TBenchFile file_;
    int sections_ = 0;
    std::size_t size_ = 0;
};

// The first lookup of a program run parses the file.
void BM_SettingsFirstLookup(benchmark::State& state)
{
    const TBigSettings file;
    for (auto _ : state) {
        const TSettingsFile settings(file.Path());
        if (settings.ReadString("Keel", "Last", "-") != "eesti.mes")
            state.SkipWithError("the key was not found");
    }
    state.counters["sections"] = file.Sections();
    state.counters["file"] = static_cast<double>(file.Size());
}
BENCHMARK(BM_SettingsFirstLookup)->Unit(benchmark::kMillisecond);

// Every later lookup, found or not, while the file stays as it is.
void BM_SettingsLookup(benchmark::State& state)
{
    const TBigSettings file;
    const TSettingsFile settings(file.Path());
    (void)settings.ReadString("Keel", "Last", "-");
    for (auto _ : state) {
        if (settings.ReadString("Keel", "Last", "-") != "eesti.mes" ||
            settings.ReadInteger("Forms", "_FormMain_LEFT", 7) != 7)
            state.SkipWithError("a lookup went wrong");
    }
    state.counters["sections"] = file.Sections();
}
BENCHMARK(BM_SettingsLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
