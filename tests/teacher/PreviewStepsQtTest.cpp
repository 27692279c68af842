// The steps of a solution preview in their scroll box, offscreen: laid out
// as they come into view, each one under the one above it however the box
// was scrolled to it.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "teacher/PreviewSteps.h"

using namespace kolvik;

namespace {

// Steps of three heights in turn, so that a step's own height is seldom the
// estimate it was placed with.
std::vector<TPreviewSteps::TStep> MixedSteps(int count)
{
    const char* const formulas[] = {"3x+1=7", "{1/{2/{3/{4/5}}}}=x", "{x/2}+1=4"};
    std::vector<TPreviewSteps::TStep> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back({i > 0 ? "Samm " + std::to_string(i) : std::string(), formulas[i % 3]});
    return steps;
}

// The handle of the scroll bar, in the bar's own coordinates.
QRect Handle(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// The handle dragged to the bar's bottom (or top) end in a few moves, again
// while the content grew meanwhile and the end is not reached.
void DragToEnd(QScrollBar& bar, bool bottom)
{
    for (int drag = 0; drag < 10 && bar.value() != (bottom ? bar.maximum() : bar.minimum()); ++drag) {
        QPoint at = Handle(bar).center();
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
        const int target = bottom ? bar.height() + 40 : -40;
        for (int move = 1; move <= 4; ++move) {
            at.setY(at.y() + (target - at.y()) * move / 4);
            QTest::mouseMove(&bar, at);
        }
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
}

// The wheel turned down over the middle of the box, on the widget under the
// pointer, until the box is at its end.
void WheelToEnd(TMyScrollBox& box)
{
    QScrollBar& bar = *box.verticalScrollBar();
    for (int turn = 0; turn < 2000 && bar.value() != bar.maximum(); ++turn) {
        const QPoint at = box.viewport()->rect().center();
        QWidget* hit = box.viewport()->childAt(at);
        if (hit == nullptr)
            hit = box.viewport();
        const QPointF point = hit->mapFrom(box.viewport(), at);
        QWheelEvent wheel(point, hit->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(hit, &wheel);
        QApplication::processEvents();
    }
    QCOMPARE(bar.value(), bar.maximum());
}

// Every step laid out lies below the one laid out above it, and two steps
// laid out one after the other are as far apart as any other two such.
void VerifyStacked(const TPreviewSteps& steps, const char* when)
{
    int gap = -1;
    const TFrameAvaldis* above = nullptr;
    int aboveIndex = -1;
    for (int i = 1; i < steps.Count(); ++i) {
        const TFrameAvaldis* frame = steps.Frame(i);
        if (frame == nullptr)
            continue;
        if (above != nullptr) {
            const int distance = frame->y() - (above->geometry().bottom() + 1);
            const std::string where = std::string(when) + ": step " + std::to_string(i) + " is " +
                                      std::to_string(distance) + " px below step " + std::to_string(aboveIndex);
            QVERIFY2(distance > 0, where.c_str());
            if (aboveIndex == i - 1) {
                if (gap < 0)
                    gap = distance;
                QVERIFY2(distance == gap, (where + ", others " + std::to_string(gap) + " px").c_str());
            }
        }
        above = frame;
        aboveIndex = i;
    }
    QVERIFY(gap > 0);
}

}  // namespace

class PreviewStepsQtTest : public QObject {
    Q_OBJECT

private slots:
    // A person drags the scroll bar to the end of 300 steps, back to the
    // top, and turns the wheel down to the end: the steps laid out on the
    // way, each taller or lower than the estimate it was placed with, push
    // the ones below them, which were laid out at the end first.
    void stepsStayStackedAsTheBoxIsScrolledBackAndForth()
    {
        QWidget window;
        window.resize(500, 400);
        auto* box = new TMyScrollBox(&window);
        box->setGeometry(0, 0, 500, 400);
        TPreviewSteps steps(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        steps.SetSteps(MixedSteps(300));
        QApplication::processEvents();
        QScrollBar& bar = *box->verticalScrollBar();
        QVERIFY(bar.maximum() > 0);
        const int laidOutFirst = steps.LaidOutCount();
        QVERIFY(laidOutFirst < 30);

        DragToEnd(bar, true);
        QVERIFY(steps.Frame(steps.Count() - 1) != nullptr);
        QVERIFY(steps.LaidOutCount() < 2 * laidOutFirst + 20);
        VerifyStacked(steps, "at the end");
        DragToEnd(bar, false);
        VerifyStacked(steps, "back at the top");
        WheelToEnd(*box);
        QCOMPARE(steps.LaidOutCount(), steps.Count());
        VerifyStacked(steps, "at the end again");
        const TFrameAvaldis* last = steps.Frame(steps.Count() - 1);
        QVERIFY(box->viewport()->rect().intersects(QRect(last->mapTo(box->viewport(), QPoint(0, 0)), last->size())));
        QVERIFY(box->ContentWidget()->height() >= last->geometry().bottom());
    }
};

KOLVIK_QTEST_MAIN(PreviewStepsQtTest)
#include "PreviewStepsQtTest.moc"
