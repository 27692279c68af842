// The readers of outside input against large input: record lines, the
// parser, and language files. Each should grow linearly with the size of its
// input, or refuse it at once.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/AvaldisParser.h"
#include "model/RecordLines.h"
#include "texts/LanguageFileLines.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

constexpr int64_t KB = 1024;
constexpr int64_t MB = 1024 * KB;

// Whole copies of item until the text holds at least size bytes.
std::string RepeatTo(const std::string& item, int64_t size)
{
    std::string text;
    text.reserve(static_cast<size_t>(size) + item.size());
    while (static_cast<int64_t>(text.size()) < size) {
        text += item;
    }
    return text;
}

// Runs read on a fresh copy of line in every iteration; the copy is not timed.
template <class List, class Reader>
void ReadLine(benchmark::State& state, const std::string& item, Reader read)
{
    const std::string line = RepeatTo(item, state.range(0));
    List list;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = line;
        state.ResumeTiming();
        read(text, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
    state.counters["items"] = static_cast<double>(list.size());
}

void BM_ReadSelections(benchmark::State& state)
{
    ReadLine<TSelections>(state, "1||2||", ReadSelections);
}
BENCHMARK(BM_ReadSelections)->Arg(100 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);

void BM_ReadConstraintCodes(benchmark::State& state)
{
    ReadLine<TConstraintCodes>(state, "1||", ReadConstraintCodes);
}
BENCHMARK(BM_ReadConstraintCodes)->Arg(100 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);

void BM_ReadStrings(benchmark::State& state)
{
    ReadLine<TStrings>(state, "3x+{1/2}||", ReadStrings);
}
BENCHMARK(BM_ReadStrings)->Arg(100 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);

// A sum of ones (and one 11) of the given length: parsed up to the length
// bound, refused beyond it.
void BM_ParseLongSum(benchmark::State& state)
{
    const int64_t size = state.range(0);
    const std::string first = size % 2 == 0 ? "11" : "1";
    std::string text = first + RepeatTo("+1", size - static_cast<int64_t>(first.size()));
    text.resize(static_cast<size_t>(size));
    bool refused = false;
    for (auto _ : state) {
        try {
            auto tree = ParseAvaldis(text);
            benchmark::DoNotOptimize(tree.get());
        } catch (const EParseException&) {
            refused = true;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(BM_ParseLongSum)
    ->Arg(10 * 1000)
    ->Arg(50 * 1000)
    ->Arg(static_cast<int64_t>(MaxAvaldisTextLength))
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Unit(benchmark::kMillisecond);

// A language file of a header, one section and the given number of bytes of
// entry lines (most of them past the end of the section), in a folder of its
// own.
class LanguageFile {
public:
    explicit LanguageFile(int64_t size)
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("kolvik_reader_bench_" + std::to_string(::getpid()) + "_" + std::to_string(size));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "keel.mes").string();
        std::ofstream(path_, std::ios::binary)
            << "186\r\nTestkeel\r\n\r\n1257\r\n[MSG]\r\n" << RepeatTo("tekst\\nrida\r\n", size);
    }
    ~LanguageFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
};

void BM_LoadLanguage(benchmark::State& state)
{
    const LanguageFile file(state.range(0));
    for (auto _ : state) {
        LoadLanguage(file.Path());
        benchmark::DoNotOptimize(MSG[0].data());
    }
    if (LanguageName != "Testkeel") {
        state.SkipWithError("the file did not load");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadLanguage)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);

// The language menu reads the header lines alone, whatever the file's size.
void BM_ReadLanguageHeader(benchmark::State& state)
{
    const LanguageFile file(state.range(0));
    for (auto _ : state) {
        ReadLanguageHeader(file.Path());
        benchmark::DoNotOptimize(ListedLanguageName.data());
    }
    if (ListedLanguageName != "Testkeel") {
        state.SkipWithError("the header was not read");
    }
}
BENCHMARK(BM_ReadLanguageHeader)->Arg(1 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMicrosecond);

// A file beyond the size bound is refused without being read.
void BM_LoadOversizedLanguage(benchmark::State& state)
{
    const LanguageFile file(static_cast<int64_t>(MaxLanguageFileSize) + 1);
    for (auto _ : state) {
        LoadLanguage(file.Path());
        benchmark::DoNotOptimize(MSG[0].data());
    }
    if (LanguageName == "Testkeel") {
        state.SkipWithError("the file was loaded");
    }
}
BENCHMARK(BM_LoadOversizedLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace
