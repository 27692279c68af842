#pragma once

// The main function of a Qt Test program. Windows are tested without a
// display: the offscreen platform is chosen unless the caller chose one. The
// built-in texts are installed before any test runs, as the programs do.
// The program fails when any of its windows used an object while a work on
// another thread held it (session/WorkHold.h), whichever case it was in.
#include <QApplication>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>

#include "session/WorkHold.h"
#include "texts/keeled.h"

#define KOLVIK_QTEST_MAIN(TestClass)                                                                    \
    int main(int argc, char** argv)                                                                     \
    {                                                                                                   \
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)                                                  \
            setenv("QT_QPA_PLATFORM", "offscreen", 1);                                                  \
        QApplication app(argc, argv);                                                                   \
        kolvik::SetDefaultTexts();                                                                      \
        TestClass test;                                                                                 \
        const int failed = QTest::qExec(&test, argc, argv);                                             \
        if (const unsigned long long breaches = kolvik::TWorkHold::Breaches(); breaches > 0) {          \
            std::fprintf(stderr, "FAIL: %llu uses of an object held by a work on another thread\n",    \
                         breaches);                                                                     \
            return failed != 0 ? failed : 1;                                                            \
        }                                                                                               \
        return failed;                                                                                  \
    }
