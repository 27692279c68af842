// The main function of the GoogleTest programs of the window folders: a
// QApplication on the offscreen platform exists for tests that need fonts or
// pictures; the built-in texts are installed by the shared environment. As
// the Qt Test programs do, the program fails when any of its windows used an
// object while a work on another thread held it (session/WorkHold.h),
// whichever case it was in.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "session/WorkHold.h"

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (const unsigned long long breaches = kolvik::TWorkHold::Breaches(); breaches > 0) {
        std::fprintf(stderr, "FAIL: %llu uses of an object held by a work on another thread\n", breaches);
        return failed != 0 ? failed : 1;
    }
    return failed;
}
