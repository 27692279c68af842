// Opening a task file that holds one long task, in each program, from the
// call that opens it to the window painted with the task in its list: the
// student program (TFormMain::OpenFile) and the teacher program
// (TFormOpetajaMain::LoadYlsFile). The task check itself takes 0.1-0.25 s
// at 100,000 characters (LongTaskBench); the rest is the windows' share.
//
// Goal (Release): a file with one 100,000-character task opened in at most
// 3 s in either program (BM_OpenLongTask/<program>/100000/1). Arg 3 is the
// number of tasks in the file.
//
// Figures (processor time, loaded machine) before and after the linear
// formula layout and the editor frame that paints only what it shows:
// student program 20,000 characters 165 s -> 0.25-0.38 s, 100,000
// characters 124 s -> 0.66-1.0 s; teacher program 20,000 characters
// 5.1 s -> 0.10-0.17 s, 100,000 characters 122 s -> 0.19-0.30 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/TaskFile.h"
#include "teacher/OpetajaMain.h"
#include "texts/keeled.h"
#include "workspace/QtMessageService.h"
#include "workspace/StudentMainWindow.h"

namespace {

using namespace kolvik;

// A file without a password holding `count` tasks x+x+...+x of about
// `length` characters (collect like terms).
std::filesystem::path LongTaskFile(const QTemporaryDir& folder, std::size_t length, int count)
{
    std::string text = "x";
    while (text.size() + 2 <= length) {
        text += "+x";
    }
    TTaskFile file;
    file.Block.PasswordOff = 1;
    TTaskRecord record;
    record.ProblemType = 5;
    record.TaskText = "Koonda";
    record.InitialExpression = text;
    record.Generated = 0;
    record.GeneratorLevel = "-1";
    for (int i = 0; i < count; ++i) {
        file.Tasks.push_back(record);
    }
    const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) /
                                       ("pikk" + std::to_string(length) + "x" + std::to_string(count) + ".yls");
    WriteTaskFile(path, file);
    return path;
}

void BM_OpenLongTask(benchmark::State& state)
{
    const bool teacher = state.range(0) == 1;
    QTemporaryDir folder;
    const int count = static_cast<int>(state.range(2));
    const std::filesystem::path path = LongTaskFile(folder, static_cast<std::size_t>(state.range(1)), count);
    bool opened = false;
    for (auto _ : state) {
        if (teacher) {
            TFormOpetajaMain window;
            window.resize(1024, 768);
            window.show();
            QApplication::processEvents();
            window.LoadYlsFile(path.string());
            window.repaint();
            QApplication::processEvents();
            opened = window.TaskFrames.size() == static_cast<std::size_t>(count);
        } else {
            TFormMain window;
            window.resize(1024, 768);
            window.show();
            QApplication::processEvents();
            opened = window.OpenFile(path.string());
            window.repaint();
            QApplication::processEvents();
        }
    }
    state.counters["opened"] = opened ? 1 : 0;
    state.SetLabel(teacher ? "teacher program" : "student program");
}
BENCHMARK(BM_OpenLongTask)
    ->ArgsProduct({{0, 1}, {20000, 100000}, {1}})
    ->Args({0, 100000, 10})
    ->Args({1, 100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    SetDefaultTexts();
    InstallQtMessageService();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
