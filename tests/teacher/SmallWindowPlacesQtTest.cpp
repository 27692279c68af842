// The two programs keep their settings in the one file beside them, and
// their small windows have the same names: each program opens its own at
// the places it stored, whatever the other stored for its windows.
#include <QWindow>
#include <QtTest/QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/QtTestMain.h"
#include "files/SettingsFile.h"
#include "teacher/OpetajaMain.h"
#include "workspace/MessageService.h"
#include "workspace/Progress.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/WorkspaceTestSupport.h"

using namespace kolvik;

namespace {

QString Text(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QRect Frame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameGeometry() : window.frameGeometry();
}

// The place stored under `prefix` for the progress window; (-1, -1) when none.
QPoint StoredProgressPlace(const TSettingsFile& settings, const std::string& prefix)
{
    const std::string key = prefix + "_FormProgress";
    return QPoint(settings.ReadInteger("Forms", key + "_LEFT", -1), settings.ReadInteger("Forms", key + "_TOP", -1));
}

// Where a program's windows opened: its main window and the progress
// window of a short work (their frames).
struct TOpened {
    QRect Main;
    QRect Progress;
};

// One start of a program on the program folder: its main window shown and a
// short work run.
template <class TMain>
TOpened ProgressOpenedBy(const test::ProgramFolder& folder)
{
    TMain main(folder.Paths());
    main.show();
    main.FormProgress->RunWork([](const TFormProgress::TReport& report) { report(1, 1); });
    const TOpened opened{Frame(main), Frame(*main.FormProgress)};
    main.FormProgress->close();
    return opened;
}

// Whether the frame lies centred over the other; without a window manager
// the frame is guessed before showing, so the centres may differ by that
// much.
bool CentredOver(const QRect& frame, const QRect& over)
{
    const QPoint off = frame.center() - over.center();
    return std::abs(off.x()) <= 30 && std::abs(off.y()) <= 30;
}

}  // namespace

class SmallWindowPlacesQtTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetMessageService(std::make_unique<TAnsweringMessageService>()); }
    void cleanup() { SetMessageService(nullptr); }

    // A settings file written before the programs kept their small windows
    // apart holds the student's places under the plain keys: the student
    // opens its progress window there, the teacher centred over its own
    // window, and each then keeps to the place it stored itself.
    void eachProgramOpensItsSmallWindowsAtItsOwnPlaces()
    {
        test::ProgramFolder folder("smallwindowplaces");
        const std::filesystem::path ini = folder.Paths().SettingsFile;
        {
            std::ofstream old(ini, std::ios::binary);
            old << "[Forms]\n_FormProgress_LEFT=37\n_FormProgress_TOP=23\n";
        }
        const QPoint student(37, 23);
        TSettingsFile settings(ini);

        const TOpened teacher = ProgressOpenedBy<TFormOpetajaMain>(folder);
        QVERIFY2(CentredOver(teacher.Progress, teacher.Main),
                 qPrintable(Text(teacher.Progress) + " over " + Text(teacher.Main)));
        QCOMPARE(StoredProgressPlace(settings, "Opetaja"), teacher.Progress.topLeft());
        QCOMPARE(StoredProgressPlace(settings, ""), student);

        QCOMPARE(ProgressOpenedBy<TFormMain>(folder).Progress.topLeft(), student);
        QCOMPARE(StoredProgressPlace(settings, ""), student);
        QCOMPARE(StoredProgressPlace(settings, "Opetaja"), teacher.Progress.topLeft());

        // The teacher's window left elsewhere: each opens where its own
        // program left it.
        settings.WriteInteger("Forms", "Opetaja_FormProgress_LEFT", 310);
        settings.WriteInteger("Forms", "Opetaja_FormProgress_TOP", 140);
        QCOMPARE(ProgressOpenedBy<TFormOpetajaMain>(folder).Progress.topLeft(), QPoint(310, 140));
        QCOMPARE(ProgressOpenedBy<TFormMain>(folder).Progress.topLeft(), student);
    }
};

KOLVIK_QTEST_MAIN(SmallWindowPlacesQtTest)
#include "SmallWindowPlacesQtTest.moc"
