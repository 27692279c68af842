// Layout and drawing of a typical solution step as the editor redraws it on
// every key: a template with boxes, a fraction, a power and a relation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "editor/FormulaLayout.h"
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
