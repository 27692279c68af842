// Opening a task file that holds one long task, in each program, from the
// call that opens it to the window painted with the task in its list: the
// student program (TFormMain::OpenFile) and the teacher program
// (TFormOpetajaMain::LoadYlsFile), for three shapes at 10,000, 20,000 and
// 100,000 characters (BM_OpenLongTask), and the opening routine alone, the
// file read and its task checked as both programs do it on their opening
// thread (BM_OpenLongTaskFileOnly).
//
// Goal (Release): each shape at each length opened or refused in at most
// 3 s in either program (BM_OpenLongTask/<program>/<shape>/<length>/1).
// Arg 4 is the number of tasks in the file.
//
// Figures (processor time, loaded machine) before and after the linear
// formula layout and the editor frame that paints only what it shows, for
// x+x+...+x: student program 20,000 characters 165 s -> 0.25-0.38 s,
// 100,000 characters 124 s -> 0.66-1.0 s; teacher program 20,000
// characters 5.1 s -> 0.10-0.17 s, 100,000 characters 122 s -> 0.19-0.30 s.
//
// Before the opening routine and the work bound's smaller room for longer
// tasks, the linear equation (shape 1) was refused after 1.5-3.8 s
// (student) and 4.0-8.7 s (teacher, which built it twice) at 10,000
// characters, 4.2-5.8 s and 6.7-12.6 s at 100,000. After (real time, one
// run each, a machine loaded with about 8 jobs on 8 cores): shape 1
// refused at 10,000 / 20,000 / 100,000 characters in 0.62 / 0.66 / 1.28 s
// (student) and 1.03 / 0.81 / 2.25 s (teacher; of this 0.83 s is the
// window's own work on the refused 100,000-character task it lists);
// x+x+...+x opened in 0.23 / 0.44 / 1.54 s and 0.17 / 0.40 / 0.99 s; the
// numeric sum 1+1+...+1+2^{2} in 0.10 / 0.21 / 2.94 s and 0.18 / 0.33 /
// 2.74 s, where at 100,000 characters 2.2 s is the layout of the formula,
// still quadratic for a run of digits and signs before a power. The
// opening routine alone: shape 1 0.39-1.1 s, the others at most 0.37 s.
//
// That smaller room refused shape 1 from about 6,700 characters, though
// the bound before it had opened it up to 8,716; the room is now full up
// to 9,000 characters. Before (room shrinking from 5,000 characters, one
// run, load about 18 on 8 cores): shape 1 refused at 7,500 / 8,716 /
// 10,000 characters in 0.84 / 0.78 / 0.88 s (student) and 0.92 / 0.87 /
// 0.87 s (teacher). After (three runs, load 19 to 20): at 7,500 characters
// opened in 0.79-1.07 s (student) and 1.25-1.70 s (teacher), at 8,716 in
// 1.58-3.12 s and 1.97-3.28 s (its check alone 1.3-2.7 s, the rest the
// machine's load), at 10,000 refused in 1.26-1.50 s and 1.24-1.33 s; at
// 20,000 and 100,000 refused in 1.29 / 1.68 s and 1.22 / 1.93 s (one run,
// load 24).
//
// The teacher's task page on the linear equation (BM_TeacherAnswerAndSteps;
// goal: the answer and the first steps shown within 3 s of processor time).
// Before (the program, real time 4.6-7.5 s and 9.8-17 s): the answer
// after 3.5-5.7 s of processor time, the steps page after 7.4-9.8 s at
// 7,498 characters, the bar standing at about 70% while the window's
// thread solved the task again and laid out every step. After (load 17 to
// 20, each in a fresh process, the program's processor time): the answer
// 0.76 s at 7,498 characters and 0.96 s at 8,716; the steps page 3.3 s and
// 4.4 s, of which the window's thread 0.35 s (11 steps laid out, the
// others when scrolled to), the rest the work on the opening thread
// (LongTaskBench, BM_LongTaskPageWork).
// The solution to the end then took the rule and places of each step from
// the check's own solution instead of asking the strategy again (its
// searches were a third of that solution's work). Before and after, run in
// turn in fresh processes (load 4 to 15, processor time of the steps page,
// 16 runs each): at 8,716 characters 2.80-6.75 s (median 4.8 s) before and
// 2.45-5.11 s (median 3.7 s) after, lower in 15 of the 16 pairs; at 7,498
// characters 1.85-3.90 s (median 3.1 s) and 1.77-4.20 s (median 2.9 s),
// within the load's noise. The work without windows (LongTaskBench,
// BM_LongTaskPageWork) at load 4 to 5: 7,498 characters 2.4-2.7 s before
// and 1.8-2.1 s after, 8,716 characters 3.2-3.5 s and 2.5-2.7 s.
// Still 2.8-3.4 s at 8,716 characters on a quiet machine, then each step's
// walks of the tree were made cheaper, every work unit as before: the
// census of the facts pass lets the identity searches that cannot find a
// place be skipped and answers the root's pending operation; children
// lists take their buffers from the kept node blocks (18.8 million heap
// calls of the page work to one million); one text writer without a guard
// per node, the text and its box codes in one walk; the parser without a
// copy or deletion passes when nothing is to be deleted. Before and after
// in turn (fresh processes, load 2 to 3): the steps page 2.27-3.60 s and
// 1.36-1.43 s at 8,716 characters, 1.68-1.74 s and 1.01-1.08 s at 7,498;
// the answer 0.94-1.29 s and 0.65-0.70 s at 8,716. The learner's solving
// to the end 1.14-1.15 s and 0.65-0.68 s at 8,716, 0.75-0.77 s and
// 0.45-0.47 s at 7,498.
// Then the check's solution kept its steps by a fingerprint of each step's
// text instead of the text (a checked task of 8,716 characters held 7.6 MB
// of step texts; LongTaskFileMemoryBench) and the units it spent from each
// step to the end, the learner's bar's total. Before and after in turn
// (fresh processes, load 7 to 10, at 8,716 characters): the steps page
// 1.86-3.96 s (median 2.51 s, 5 runs) and 1.91-2.50 s (median 2.32 s); the
// learner's solving to the end 0.74-1.41 s (median 1.05 s, 6 runs) and
// 0.70-1.57 s (median 1.05 s), the same within the load's noise.
//
// The student's "Lahenda lõpuni" on the same equation (BM_LearnerSolveToEnd;
// goal: the 8,716-character task's solution shown within 3 s of processor
// time). Before (the solving and an editor made and laid out for each of
// the 724 and 840 steps, all on the window's thread; load 9 to 13): 16.2 s
// of processor time at 7,498 characters and 17.1 s at 8,716, real time
// 18.4 s and 20.3 s, no repaint meanwhile. After (the solving a work on the
// opening thread, the window repainting; 12 step editors made, the others
// when scrolled to): at load 6 to 7 1.87 s and 2.54 s of processor time, of
// which the window's thread 0.13 s; at load 10 2.14 s and 3.55 s (window
// 0.12 s), the teacher's steps page 3.0 s (7,498) in the same run; at load
// 20 the 8,716-character task took 7.0 s (window 0.43 s), the work alone
// slower on a crowded machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QDir>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ThreadSeconds.h"
#include "files/TaskFile.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "files/TaskFileOpening.h"
#include "teacher/OpetajaMain.h"
#include "teacher/PreviewSteps.h"
#include "teacher/TopicTypeTable.h"
#include "teacher/TeacherTaskFrame.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/TaskFrame.h"

namespace {

using namespace kolvik;
using kolvik::bench::ThreadSeconds;

// The shapes of a long task: 0 x+x+...+x (type 5, collect like terms),
// 1 the linear equation 3(x+2)-5(2x-1)+{x/4} repeated with "+", then "=7"
// (type 11; its solution grows with the square of its brackets, so a long
// one is refused by the work bound), 2 the numeric sum 1+1+...+1+2^{2}
// (type 24).
constexpr int ShapeCount = 3;

const char* ShapeName(int shape)
{
    static const char* const names[ShapeCount] = {"x+x+...+x", "3(x+2)-5(2x-1)+{x/4}+...=7", "1+1+...+1+2^{2}"};
    return names[shape];
}

TTaskRecord LongTask(int shape, std::size_t length)
{
    TTaskRecord record;
    record.Generated = 0;
    record.GeneratorLevel = "-1";
    std::string text;
    switch (shape) {
    case 0:
        record.ProblemType = 5;
        record.TaskText = "Koonda";
        text = "x";
        while (text.size() + 2 <= length)
            text += "+x";
        break;
    case 1: {
        record.ProblemType = 11;
        record.TaskText = "Lahenda võrrand";
        const std::string unit = "3(x+2)-5(2x-1)+{x/4}";
        text = unit;
        while (text.size() + unit.size() + 1 + 2 <= length)
            text += "+" + unit;
        text += "=7";
        break;
    }
    default:
        record.ProblemType = 24;
        record.TaskText = "Arvuta";
        text = "1";
        while (text.size() + 2 + 6 <= length)
            text += "+1";
        text += "+2^{2}";
        break;
    }
    record.InitialExpression = text;
    return record;
}

// A file without a password holding `count` tasks of the shape of about
// `length` characters.
std::filesystem::path LongTaskFile(const QTemporaryDir& folder, int shape, std::size_t length, int count)
{
    TTaskFile file;
    file.Block.PasswordOff = 1;
    for (int i = 0; i < count; ++i)
        file.Tasks.push_back(LongTask(shape, length));
    const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) /
                                       ("pikk" + std::to_string(shape) + "-" + std::to_string(length) + "x" +
                                        std::to_string(count) + ".yls");
    WriteTaskFile(path, file);
    return path;
}

// Args: program (0 student, 1 teacher), shape, length, tasks in the file.
// The time is the real time from the call that opens to the painted window
// (the check runs on the opening thread, so the window's processor time
// alone would leave it out); counters: opened (1 when every task of the
// file is in the list: the student program opened it, or the teacher
// program listed it) and refused (the tasks the check refused; the
// student program refuses the whole file), gui_cpu_s the processor time of
// the window's own thread.
void BM_OpenLongTask(benchmark::State& state)
{
    const bool teacher = state.range(0) == 1;
    const int shape = static_cast<int>(state.range(1));
    const int count = static_cast<int>(state.range(3));
    QTemporaryDir folder;
    const std::filesystem::path path =
        LongTaskFile(folder, shape, static_cast<std::size_t>(state.range(2)), count);
    bool opened = false;
    int refused = 0;
    double guiSeconds = 0;
    for (auto _ : state) {
        if (teacher) {
            TFormOpetajaMain window;
            window.resize(1024, 768);
            window.show();
            QApplication::processEvents();
            const double start = ThreadSeconds();
            window.LoadYlsFile(path.string());
            window.repaint();
            QApplication::processEvents();
            guiSeconds = ThreadSeconds() - start;
            opened = window.TaskFrames.size() == static_cast<std::size_t>(count);
            refused = static_cast<int>(std::count_if(window.TaskFrames.begin(), window.TaskFrames.end(),
                                                     [](const auto* frame) { return !frame->Fault().empty(); }));
        } else {
            TFormMain window;
            window.resize(1024, 768);
            window.show();
            QApplication::processEvents();
            const double start = ThreadSeconds();
            opened = window.OpenFile(path.string());
            window.repaint();
            QApplication::processEvents();
            guiSeconds = ThreadSeconds() - start;
            refused = opened ? 0 : count;
        }
    }
    state.counters["opened"] = opened ? 1 : 0;
    state.counters["refused"] = refused;
    state.counters["gui_cpu_s"] = guiSeconds;
    state.SetLabel(std::string(teacher ? "teacher program, " : "student program, ") + ShapeName(shape));
}
BENCHMARK(BM_OpenLongTask)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {10000, 20000, 100000}, {1}})
    ->ArgsProduct({{0, 1}, {1}, {7500, 8716}, {1}})
    ->Args({0, 0, 100000, 10})
    ->Args({1, 0, 100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The opening routine alone, without windows: the file read and its tasks
// checked (as both programs do it on their opening thread), per shape and
// length; arg 0 as in BM_OpenLongTask.
void BM_OpenLongTaskFileOnly(benchmark::State& state)
{
    const bool teacher = state.range(0) == 1;
    const int shape = static_cast<int>(state.range(1));
    QTemporaryDir folder;
    const std::filesystem::path path = LongTaskFile(folder, shape, static_cast<std::size_t>(state.range(2)), 1);
    int refused = 0;
    for (auto _ : state) {
        const TOpenedTaskFile opened = OpenTaskFile(
            path, teacher ? TTaskCheckMode::CheckEveryTask : TTaskCheckMode::StopAtFirstRefusal);
        refused = opened.FirstRefused() >= 0 ? 1 : 0;
    }
    state.counters["refused"] = refused;
    state.SetLabel(ShapeName(shape));
}
BENCHMARK(BM_OpenLongTaskFileOnly)
    ->ArgsProduct({{0}, {0, 1, 2}, {10000, 20000, 100000}})
    ->ArgsProduct({{0}, {1}, {7500, 8716}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The teacher's task page on the linear equation (shape 1) of a length:
// "Näita vastust" (arg 1 = 0) or "Näita lahenduskäiku" (arg 1 = 1) pressed,
// until the answer or the steps page is painted. The time is the real
// time; counters: cpu_s the processor time of the whole program (the
// opening thread's work and the window's), shown 1 when the answer or
// the steps are shown, laid_out the steps laid out on the page.
void BM_TeacherAnswerAndSteps(benchmark::State& state)
{
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    const bool steps = state.range(1) == 1;
    const TTaskRecord task = LongTask(1, length);
    int topic = 0;
    while (topic < TopicCount && TopicTypePosition(topic, task.ProblemType) < 0)
        ++topic;
    double cpu = 0;
    bool shown = false;
    int laidOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TFormOpetajaMain window;
        window.resize(1024, 768);
        window.show();
        window.SpeedButtonLisaClick();
        window.ComboBoxTeema->setCurrentIndex(topic);
        window.ComboBoxTuup->setCurrentIndex(TopicTypePosition(topic, task.ProblemType));
        window.EditTekst->setText(QString::fromStdString(task.TaskText));
        window.FrameAvaldisUlesanne->SetText(task.InitialExpression);
        QApplication::processEvents();
        state.ResumeTiming();
        const double start = ProcessSeconds();
        if (steps)
            window.SpeedButtonNaitaLahendusClick();
        else
            window.SpeedButtonNaitaVastusClick();
        window.repaint();
        QApplication::processEvents();
        cpu = ProcessSeconds() - start;
        shown = steps ? window.PageControl1->currentWidget() == window.TabSheetLahendus &&
                            window.PreviewSteps->Count() > 1
                      : !window.FrameAvaldisLahendus->Text().empty();
        laidOut = window.PreviewSteps->LaidOutCount();
    }
    state.counters["cpu_s"] = cpu;
    state.counters["shown"] = shown ? 1 : 0;
    state.counters["laid_out"] = laidOut;
    state.SetLabel(std::string(steps ? "steps page, " : "answer, ") + std::to_string(task.InitialExpression.size())
                   + " characters");
}
BENCHMARK(BM_TeacherAnswerAndSteps)
    ->ArgsProduct({{7500, 8716}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The student's "Lahenda lõpuni" on the linear equation (shape 1) of a
// length, opened from a plain list and picked: from the press until the
// window is painted with the solution. The time is the real time;
// counters: cpu_s the processor time of the whole program (the work on the
// opening thread and the window's), gui_cpu_s the window thread's alone,
// solved 1 when the task is solved, steps its steps, laid_out the step
// editors made.
void BM_LearnerSolveToEnd(benchmark::State& state)
{
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    const TTaskRecord task = LongTask(1, length);
    QTemporaryDir folder;
    const std::string list = (folder.path() + "/pikk.txt").toStdString();
    std::ofstream(list, std::ios::binary) << task.TaskText << "\r\n" << task.ProblemType << "\r\n\r\n"
                                          << task.InitialExpression << "\r\n";
    // What the last run measured and showed.
    struct {
        double Cpu = 0;
        double GuiCpu = 0;
        bool Solved = false;
        int Steps = 0;
        int LaidOut = 0;
    } last;
    for (auto _ : state) {
        state.PauseTiming();
        TFormMain window;
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
        if (!window.OpenFile(list) || window.TaskFrames.size() != 1) {
            state.SkipWithError("the task did not open");
            break;
        }
        window.UlesanneActivate(0);
        QApplication::processEvents();
        state.ResumeTiming();
        const double start = ProcessSeconds();
        const double guiStart = ThreadSeconds();
        window.FrameTegevused->ButtonLahendus()->click();
        window.repaint();
        QApplication::processEvents();
        last.Cpu = ProcessSeconds() - start;
        last.GuiCpu = ThreadSeconds() - guiStart;
        const TTaskSession& session = *window.TaskFrames[0]->Session;
        last.Solved = session.Solved();
        last.Steps = session.TopStep() + 1;
        last.LaidOut =
            static_cast<int>(window.ScrollBoxLahendus->ContentWidget()->findChildren<TFrameAvaldis*>().size());
    }
    state.counters["cpu_s"] = last.Cpu;
    state.counters["gui_cpu_s"] = last.GuiCpu;
    state.counters["solved"] = last.Solved ? 1 : 0;
    state.counters["steps"] = last.Steps;
    state.counters["laid_out"] = last.LaidOut;
    state.SetLabel(std::to_string(task.InitialExpression.size()) + " characters");
}
BENCHMARK(BM_LearnerSolveToEnd)->Arg(7500)->Arg(8716)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    SetDefaultTexts();
    // Messages are recorded, not shown: a refusal's message box would wait
    // for a click.
    SetMessageService(std::make_unique<TAnsweringMessageService>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
