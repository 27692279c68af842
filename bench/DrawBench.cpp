// Layout and drawing of formulas as the editors redraw them.
//
// What it measures (processor time of the thread):
// - BM_LayoutStep, BM_LayoutAndDrawStep: a typical solution step (a
//   template with boxes, a fraction, a power and a relation) laid out, and
//   laid out and rendered.
// - BM_LongFormulaSlope/<shape>: each long shape from 2,500 to 100,000
//   characters (the longest task text), the best of three per length: laid
//   out and painted as a window shows it (1,024 pixels), the layout alone,
//   and the whole picture rendered into one image (as the export makes its
//   pictures), each with the slope of log(time) over log(length).
// - BM_EditorFrame/<host>/<shape>/<action>: a 10,000-character expression
//   of each shape in the student's step box (host 0, in a scroll box as the
//   solution page holds it) and in the teacher's task editor (host 1, the
//   teacher program's window with the task page's expression box): a
//   typed character, a caret move, or one mouse move of a drag (marking in
//   the step box, selecting in the teacher's editor), from the event to the
//   repainted formula; first_ms is the slowest of the first three events
//   after the text was put into a new window.
//
// Goals (Release): every shape's slope at most 1.2 laid out and painted as
// a window shows it; each editor event at most 50 ms, the first ones after
// opening included.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ThreadSeconds.h"
#include "LogLogSlope.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/FormulaLayout.h"
#include "editor/FormulaSheet.h"
#include "editor/QtFormulaPainter.h"
#include "editor/ReportingScrollBox.h"
#include "teacher/OpetajaMain.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtMessageService.h"
#include "workspace/RuleButtonPanel.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/TaskFrame.h"

namespace {

using namespace kolvik;
using kolvik::bench::ThreadSeconds;

constexpr const char* kStep = "{3x^{2}-5/2x}+(a+1)^{2}=??{?7?/?12?}-{1/2}x";

TFormulaStyle StepStyle()
{
    TFormulaStyle style;
    style.EditMode = 1;
    style.BoxCodes = {17, 1, 1};
    return style;
}

constexpr int kShapeCount = 6;

// A bracket group nested twelve deep, round and square in turn.
std::string NestedGroup(int i)
{
    std::string group = "x";
    for (int depth = 0; depth < 12; ++depth) {
        const bool square = depth % 2 == 1;
        group = std::string(square ? "[" : "(") + std::to_string((i + depth) % 9 + 1) + (depth % 3 == 0 ? "-" : "+") +
                group + (square ? "]" : ")");
    }
    return group;
}

// A long formula of about `length` characters of a shape:
// 0: a linear equation of bracketed terms with a fraction now and then,
//    "3(x+1)-2(x-4)+{1/2}(x+3)...=7";
// 1: a sum of fractions, "{1/2}+{3/4}+...";
// 2: a numeric sum ending in a power, "1+1+...+1+2^{2}";
// 3: a sum of powers, "x^{2}+3^{4}+(a+1)^{2}-...";
// 4: nested brackets, "(1-[2+(3+...(x)...)])+...", twelve deep;
// 5: the linear equation "3(x+2)-5(2x-1)+{x/4}" repeated with "+", then "=7".
std::string LongFormula(int shape, std::size_t length)
{
    std::string text;
    const char* const powers[] = {"x^{2}", "3^{4}", "(a+1)^{2}", "y^{3}", "{1/2}^{2}"};
    for (int i = 1; text.size() + 12 < length; ++i) {
        switch (shape) {
        case 0:
            if (i > 1) {
                text += i % 2 == 0 ? "-" : "+";
            }
            if (i % 5 == 0) {
                text += "{" + std::to_string(i % 9 + 1) + "/" + std::to_string(i % 7 + 2) + "}";
            } else {
                text += std::to_string(i % 9 + 1);
            }
            text += "(x" + std::string(i % 3 == 0 ? "-" : "+") + std::to_string(i % 8 + 1) + ")";
            break;
        case 1:
            if (i > 1) {
                text += "+";
            }
            text += "{" + std::to_string(i % 97 + 1) + "/" + std::to_string(i % 89 + 2) + "}";
            break;
        case 2:
            text += "1+";
            break;
        case 3:
            if (i > 1) {
                text += i % 3 == 0 ? "-" : "+";
            }
            text += powers[i % 5];
            break;
        case 4:
            if (i > 1) {
                text += i % 2 == 0 ? "-" : "+";
            }
            text += NestedGroup(i);
            break;
        default:
            if (i > 1) {
                text += "+";
            }
            text += "3(x+2)-5(2x-1)+{x/4}";
            break;
        }
    }
    if (shape == 0 || shape == 5) {
        text += "=7";
    } else if (shape == 2) {
        text += "2^{2}";
    }
    return text;
}

const char* ShapeName(int shape)
{
    static const char* const names[kShapeCount] = {"bracketed terms", "sum of fractions", "numeric sum and a power",
                                                   "sum of powers",   "nested brackets",  "linear equation"};
    return shape >= 0 && shape < kShapeCount ? names[shape] : "?";
}

const std::vector<std::size_t>& Lengths()
{
    static const std::vector<std::size_t> lengths = {2500, 5000, 10000, 20000, 40000, 100000};
    return lengths;
}

void BM_LayoutStep(benchmark::State& state)
{
    const TQtFontMetrics metrics;
    const TFormulaStyle style = StepStyle();
    TLayout layout;
    for (auto _ : state) {
        TFormulaLayout formula(style, metrics);
        benchmark::DoNotOptimize(formula.Draw(kStep, layout));
    }
}
BENCHMARK(BM_LayoutStep);

void BM_LayoutAndDrawStep(benchmark::State& state)
{
    const TQtFontMetrics metrics;
    const TFormulaStyle style = StepStyle();
    const TQtFormulaPainter painter(metrics);
    TLayout layout;
    for (auto _ : state) {
        TFormulaLayout formula(style, metrics);
        const TFormulaPicture picture = formula.Draw(kStep, layout);
        benchmark::DoNotOptimize(painter.Render(picture.List));
    }
}
BENCHMARK(BM_LayoutAndDrawStep);

// One long formula laid out and rendered (the editor's style, free typing).
void BM_LongFormula(benchmark::State& state)
{
    const TQtFontMetrics metrics;
    const TFormulaStyle style;
    const TQtFormulaPainter painter(metrics);
    const int shape = static_cast<int>(state.range(0));
    const std::string text = LongFormula(shape, static_cast<std::size_t>(state.range(1)));
    TLayout layout;
    for (auto _ : state) {
        TFormulaLayout formula(style, metrics);
        const TFormulaPicture picture = formula.Draw(text, layout);
        benchmark::DoNotOptimize(painter.Render(picture.List));
    }
    state.SetLabel(std::string(ShapeName(shape)) + ", " + std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_LongFormula)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kShapeCount - 1, 1), {2500, 10000}})
    ->Unit(benchmark::kMillisecond);

// A shape's whole series from 2,500 to 100,000 characters, the best of
// three per length in processor seconds, with the least-squares slope of
// log(time) over log(length): the formula laid out and painted as a window
// shows it (1,024 pixels of it, the editor frame paints no more), and
// beside it the layout alone and the whole picture rendered into one image
// (as the export makes its pictures).
void BM_LongFormulaSlope(benchmark::State& state)
{
    const TQtFontMetrics metrics;
    const TFormulaStyle style;
    const TQtFormulaPainter painter(metrics);
    const int shape = static_cast<int>(state.range(0));
    const std::size_t count = Lengths().size();
    std::vector<double> shown(count, 1e300);
    std::vector<double> layoutOnly(count, 1e300);
    std::vector<double> whole(count, 1e300);
    std::vector<double> lengths;
    QImage window(1024, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        lengths.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string text = LongFormula(shape, Lengths()[i]);
            lengths.push_back(static_cast<double>(text.size()));
            for (int round = 0; round < 3; ++round) {
                TFormulaSheet sheet;
                const double start = ThreadSeconds();
                sheet.Update(text, style, metrics);
                layoutOnly[i] = std::min(layoutOnly[i], ThreadSeconds() - start);
                {
                    window.fill(Qt::white);
                    QPainter windowPainter(&window);
                    sheet.Paint(windowPainter, QRect(0, 0, 1024, 200), QPoint(), metrics);
                }
                shown[i] = std::min(shown[i], ThreadSeconds() - start);
                const double renderStart = ThreadSeconds();
                benchmark::DoNotOptimize(painter.Render(sheet.Picture().List));
                whole[i] = std::min(whole[i], ThreadSeconds() - renderStart + layoutOnly[i]);
            }
        }
    }
    state.counters["slope"] = LogLogSlope(lengths, shown);
    state.counters["at2500_ms"] = shown.front() * 1000;
    state.counters["at10000_ms"] = shown[2] * 1000;
    state.counters["at100000_ms"] = shown.back() * 1000;
    state.counters["layout_slope"] = LogLogSlope(lengths, layoutOnly);
    state.counters["layout_at100000_ms"] = layoutOnly.back() * 1000;
    state.counters["image_slope"] = LogLogSlope(lengths, whole);
    state.counters["image_at100000_ms"] = whole.back() * 1000;
    state.SetLabel(std::string(ShapeName(shape)) + " 2,500..100,000");
}
BENCHMARK(BM_LongFormulaSlope)->DenseRange(0, kShapeCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// An editor frame as a program holds it, with a 10,000-character text put
// in as opening a task or a step puts it.
class TEditorHost {
public:
    TEditorHost(int host, const std::string& text, int action)
    {
        const bool marking = action == 2 && host == 0;
        if (host == 1) {
            auto teacher = std::make_unique<TFormOpetajaMain>();
            teacher->resize(1024, 768);
            teacher->show();
            QApplication::processEvents();
            Frame = teacher->findChild<TFrameAvaldis*>(QStringLiteral("FrameAvaldisUlesanne"));
            Window = std::move(teacher);
        } else {
            auto box = std::make_unique<TMyScrollBox>();
            box->resize(1000, 200);
            Frame = new TFrameAvaldis(box->ContentWidget());
            box->show();
            QApplication::processEvents();
            Window = std::move(box);
        }
        if (Frame == nullptr) {
            return;
        }
        Frame->SetText(text);
        Frame->SetEditMode(marking ? 3 : 0);
        Frame->RedrawFormula(false);
        QApplication::processEvents();
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Frame, &focus);
        Frame->SetEditSelection(EditSelection{5000, 5000, 5000});
        CaretX = Frame->Layout()[5000].Left;
        if (action == 2) {
            const QPointF at(CaretX, 12);
            QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Frame->ImageAvaldis(), &press);
        }
    }

    // One event and the repainted formula, in processor seconds.
    double Step(int action, int step)
    {
        const double start = ThreadSeconds();
        if (action == 0) {
            QKeyEvent key(QEvent::KeyPress, step % 2 == 0 ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                          step % 2 == 0 ? QString() : QStringLiteral("1"));
            QApplication::sendEvent(Frame, &key);
        } else if (action == 1) {
            QKeyEvent key(QEvent::KeyPress, step % 2 == 0 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(Frame, &key);
        } else {
            const QPointF at(CaretX + 10 + step % 200, 12);
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Frame->ImageAvaldis(), &move);
        }
        QApplication::processEvents();
        Frame->ImageAvaldis()->repaint();
        return ThreadSeconds() - start;
    }

    TFrameAvaldis* Frame = nullptr;
    int CaretX = 0;

private:
    std::unique_ptr<QWidget> Window;
};

// Arg 0: the host (0 the student's step box, 1 the teacher's editor);
// arg 1: the shape; arg 2: the action (0 a typed character or Backspace in
// turn, 1 a caret move by Right or Left in turn, 2 a mouse move of a drag).
void BM_EditorFrame(benchmark::State& state)
{
    const int host = static_cast<int>(state.range(0));
    const int shape = static_cast<int>(state.range(1));
    const int action = static_cast<int>(state.range(2));
    const std::string text = LongFormula(shape, 10000);
    double first = 0;
    {
        TEditorHost fresh(host, text, action);
        if (fresh.Frame == nullptr) {
            state.SkipWithError("no editor frame");
            return;
        }
        for (int step = 1; step <= 3; ++step) {
            first = std::max(first, fresh.Step(action, step));
        }
    }
    TEditorHost editor(host, text, action);
    int step = 0;
    double slowest = 0;
    for (auto _ : state) {
        slowest = std::max(slowest, editor.Step(action, ++step));
    }
    state.counters["first_ms"] = first * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["dragging"] = editor.Frame->Model().Dragging() ? 1 : 0;
    state.SetLabel(std::string(host == 0 ? "step box, " : "teacher's editor, ") + ShapeName(shape) + ", " +
                   (action == 0 ? "keystroke" : action == 1 ? "caret move" : "drag"));
}
BENCHMARK(BM_EditorFrame)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, kShapeCount - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The windows' part of a learner's ✔ on a long task: type 11 with `-6v+3`
// written `terms` times on the left and `6-6v` joined with "+" as many
// times on the right (arg 5,000: about 50,000 characters), opened from a
// plain list in the student program, input mode "Vaba", rule 1 ("Koondan
// sarnaseid liikmeid"), the mark help's marks; then the ✔ of the marking,
// from the press until the window is painted with the step's template.
// Counters: cpu_s the processor time of the window's thread for the ✔
// (the session's work included), steps the steps the session holds after
// it (2 when the marking was taken). Goal: within 1 s at 5,000 (50,000
// characters), growing no faster than the text.
// Before (load about 5 on 8 cores): 0.15 / 0.64 / 2.51 s at 1,000 / 2,500 /
// 5,000, the marks read back into the tree each walking it whole for its
// pending operation. After the tree's facts kept over the marking: 0.10 /
// 0.20 / 0.28 s; the box marks' places then found once for all the marks
// (each mark had counted them in the text before it): 0.08 / 0.17 / 0.28
// s, the rest the step's formula laid out.
void BM_LongStepConfirm(benchmark::State& state)
{
    const int terms = static_cast<int>(state.range(0));
    std::string left;
    std::string right;
    for (int i = 0; i < terms; ++i) {
        left += "-6v+3";
        right += std::string(i > 0 ? "+" : "") + "6-6v";
    }
    const std::string task = left + "=" + right;
    QTemporaryDir folder;
    const std::string list = (folder.path() + "/pikk.txt").toStdString();
    std::ofstream(list, std::ios::binary) << "Lahenda v\xC3\xB5rrand\r\n11\r\n\r\n" << task << "\r\n";
    SetMessageService(std::make_unique<TAnsweringMessageService>());
    double cpu = 0;
    int steps = 0;
    for (auto _ : state) {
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
        TFrameTegevused& panel = *window.FrameTegevused;
        panel.ModeRadio(InputModeVaba)->click();
        panel.RuleButton(1)->click();
        QApplication::processEvents();
        TFrameUlesanneListis& frame = *window.TaskFrames[0]->Frame;
        TFrameAvaldis* marking = frame.StepEditor(0);
        if (marking == nullptr) {
            state.SkipWithError("no step to mark");
            break;
        }
        marking->Nupud()->Button(TFrameNupud::TCommand::Abi)->click();
        QApplication::processEvents();
        const double start = ThreadSeconds();
        marking->Nupud()->Button(TFrameNupud::TCommand::Kinnita)->click();
        window.repaint();
        QApplication::processEvents();
        cpu = ThreadSeconds() - start;
        steps = window.TaskFrames[0]->Session->TopStep() + 1;
    }
    InstallQtMessageService();
    state.counters["cpu_s"] = cpu;
    state.counters["steps"] = steps;
    state.SetLabel(std::to_string(task.size()) + " characters");
}
BENCHMARK(BM_LongStepConfirm)->Arg(1000)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
