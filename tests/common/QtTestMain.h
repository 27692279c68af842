#pragma once

// The main function of a Qt Test program. Windows are tested without a
// display: the offscreen platform is chosen unless the caller chose one. The
// built-in texts are installed before any test runs, as the programs do.
#include <QApplication>
#include <QtTest/QTest>

#include <cstdlib>

#include "texts/keeled.h"

#define KOLVIK_QTEST_MAIN(TestClass)                          \
    int main(int argc, char** argv)                           \
    {                                                         \
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)        \
            setenv("QT_QPA_PLATFORM", "offscreen", 1);        \
        QApplication app(argc, argv);                         \
        kolvik::SetDefaultTexts();                            \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
