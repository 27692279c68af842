// Layout and drawing of formulas as the editor redraws them on every key: a
// typical solution step (a template with boxes, a fraction, a power and a
// relation), and long formulas from 2,500 to 100,000 characters (the longest
// task text) with the slope of log(time) over log(length).
//
// Goals (Release): a long formula laid out and painted as a window shows it
// growing with a slope of at most 1.2, 100,000 characters in at most 1 s
// (BM_LongFormulaSlope); a keystroke, a caret move and a marking drag step in
// a 10,000-character expression of the editor frame each within 50 ms from
// the event to the repainted formula (BM_EditorFrame).
//
// Figures (processor time, a machine shared with other builds, load 20-26 on
// 8 cores), before and after the linked layout, the text index, the rest of
// a construct drawn in its caller's loop, the painter's kept state and the
// editor frame that paints only what it shows:
// bracketed terms, layout and the whole picture rendered, 2,500 characters
// 24.6 ms -> 1.0 ms (layout and a window) / 5 ms (whole image), 10,000
// characters 341 ms -> 2.9 ms / 29 ms, 100,000 characters 49 s -> 25-41 ms /
// 0.75-1.4 s, slope 2.07 -> 1.01 (window) / 1.48 (whole image: filling a
// 740,000 x 41 pixel image alone takes 0.45 s on this machine); layout alone
// at 100,000 characters 25-40 ms, slope 1.06; sum of fractions 100,000
// characters 26 ms (window), 0.6-0.9 s (whole image), slope 0.89 (window).
// Before, a formula past some sixty constructs was drawn as plain
// characters (the nesting guard); now it is drawn whole.
// The editor frame with 10,000 characters, from the event to the painted
// window: a keystroke 1,346 ms -> 5 ms, a caret move 1,420 ms -> 0.5 ms, a
// marking drag step 733 ms -> 0.5 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "LogLogSlope.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/FormulaLayout.h"
#include "editor/FormulaSheet.h"
#include "editor/QtFormulaPainter.h"

namespace {

using namespace kolvik;

constexpr const char* kStep = "{3x^{2}-5/2x}+(a+1)^{2}=??{?7?/?12?}-{1/2}x";

TFormulaStyle StepStyle()
{
    TFormulaStyle style;
    style.EditMode = 1;
    style.BoxCodes = {17, 1, 1};
    return style;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A long formula of about `length` characters. Shape 0: a linear equation of
// bracketed terms with a fraction now and then, "3(x+1)-2(x-4)+{1/2}(x+3)...=7";
// shape 1: a long sum of fractions, "{1/2}+{3/4}+...".
std::string LongFormula(int shape, std::size_t length)
{
    std::string text;
    for (int i = 1; text.size() + 12 < length; ++i) {
        if (shape == 0) {
            if (i > 1) {
                text += i % 2 == 0 ? "-" : "+";
            }
            if (i % 5 == 0) {
                text += "{" + std::to_string(i % 9 + 1) + "/" + std::to_string(i % 7 + 2) + "}";
            } else {
                text += std::to_string(i % 9 + 1);
            }
            text += "(x" + std::string(i % 3 == 0 ? "-" : "+") + std::to_string(i % 8 + 1) + ")";
        } else {
            if (i > 1) {
                text += "+";
            }
            text += "{" + std::to_string(i % 97 + 1) + "/" + std::to_string(i % 89 + 2) + "}";
        }
    }
    if (shape == 0) {
        text += "=7";
    }
    return text;
}

const char* ShapeName(int shape)
{
    return shape == 0 ? "bracketed terms" : "sum of fractions";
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
    ->ArgsProduct({{0, 1}, {2500, 10000}})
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
BENCHMARK(BM_LongFormulaSlope)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The editor frame with a 10,000-character expression (free typing), from
// the event to the repainted formula: the event handled, then the frame's
// picture painted over 1,000 pixels around the caret, as a scroll box shows
// it. Arg 0: a typed character (the model's keystroke, the new layout),
// 1: a caret move by the Right key, 2: one mouse move of a marking drag
// (marking mode).
void BM_EditorFrame(benchmark::State& state)
{
    const int action = static_cast<int>(state.range(0));
    TFrameAvaldis frame(LongFormula(0, 10000), nullptr);
    frame.SetEditMode(action == 2 ? 3 : 0);
    frame.resize(1000, 200);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&frame, &focus);
    QWidget* image = frame.ImageAvaldis();
    const EditSelection middle{5000, 5000, 5000};
    frame.SetEditSelection(middle);
    const int caretX = frame.Layout()[5000].Left;
    if (action == 2) {
        const QPointF at(caretX, 12);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &press);
    }
    QImage shown(1000, 100, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        ++step;
        if (action == 0) {
            QKeyEvent key(QEvent::KeyPress, step % 2 == 0 ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                          step % 2 == 0 ? QString() : QStringLiteral("1"));
            QApplication::sendEvent(&frame, &key);
        } else if (action == 1) {
            QKeyEvent key(QEvent::KeyPress, step % 2 == 0 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(&frame, &key);
        } else {
            const QPointF at(caretX + 10 + step % 200, 12);
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(image, &move);
        }
        image->render(&shown, QPoint(), QRegion(caretX - 500, 0, 1000, 100));
    }
    state.counters["dragging"] = frame.Model().Dragging() ? 1 : 0;
    state.counters["length"] = static_cast<double>(frame.Text().size());
    state.SetLabel(action == 0 ? "keystroke" : action == 1 ? "caret move" : "marking drag");
}
BENCHMARK(BM_EditorFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
