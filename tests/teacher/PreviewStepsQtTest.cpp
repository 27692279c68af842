// The steps of a solution preview in their scroll box, offscreen: laid out
// as they come into view, each one under the one above it however the box
// was scrolled to it.
#include <QApplication>
#include <QScrollBar>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "common/ScrollByHand.h"
#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "teacher/PreviewSteps.h"

using namespace kolvik;
using kolvik::test::DragToEnd;
using kolvik::test::WheelToEnd;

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
