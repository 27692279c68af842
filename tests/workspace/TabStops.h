#pragma once

// Where the keyboard's focus goes in a window, walked as a person walks it.
#include <QApplication>
#include <QSet>
#include <QWidget>
#include <QtTest/QTest>

namespace kolvik::test {

// The widgets that have the focus while Tab (or Shift+Tab) is pressed
// `presses` times on whatever has it, the first included. A formula editor
// keeps the focus while Tab goes from box to box, so the walk counts
// presses, not stops.
inline QSet<QWidget*> TabStops(QWidget& window, bool backward, int presses = 150)
{
    QSet<QWidget*> stops;
    for (int i = 0; i < presses; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr)
            focused = &window;
        stops.insert(focused);
        if (backward)
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
}

// Presses Tab until `target` has the focus; false when it never gets it.
inline bool TabTo(QWidget& window, QWidget* target, int presses = 150)
{
    for (int i = 0; i < presses && QApplication::focusWidget() != target; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

}  // namespace kolvik::test
