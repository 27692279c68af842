#pragma once

// A scroll box moved as a person moves it, for the window tests: the scroll
// bar's handle dragged with the mouse, the wheel turned over the widget
// under the pointer.
#include <QApplication>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include "editor/ReportingScrollBox.h"

namespace kolvik::test {

// The handle of the scroll bar, in the bar's own coordinates.
inline QRect ScrollHandle(QScrollBar& bar)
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
inline void DragToEnd(QScrollBar& bar, bool bottom)
{
    for (int drag = 0; drag < 10 && bar.value() != (bottom ? bar.maximum() : bar.minimum()); ++drag) {
        QPoint at = ScrollHandle(bar).center();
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
// pointer, until the box is at its end. Each turn is delivered as the
// platform's own event is (spontaneous, as the test library delivers its
// mouse events): a widget that does not take it (a formula's picture)
// passes it on to its parents, up to the box's view.
inline void WheelToEnd(TMyScrollBox& box)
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
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(hit, &wheel);
        QApplication::processEvents();
    }
    QCOMPARE(bar.value(), bar.maximum());
}

}  // namespace kolvik::test
