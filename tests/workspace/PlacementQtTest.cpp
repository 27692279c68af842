// Where the small windows open and what place they store. Run on the
// offscreen platform, and by the test command once more under a display
// with a window manager (QT_QPA_PLATFORM=xcb): only there does a window get
// a frame that the window manager puts round it, takes away on hiding and
// lets the person drag, so the cases of a person's move run only there.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdlib>
#include <functional>

#include "common/QtTestMain.h"
#include "WorkspaceTestSupport.h"
#include "files/SettingsFile.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageForms.h"
#include "workspace/Progress.h"
#include "workspace/QtMessageService.h"

using namespace kolvik;

namespace {

// Runs `inspect` once the next modal window is on screen.
void WhenShown(std::function<void()> inspect) { QTimer::singleShot(0, std::move(inspect)); }

QString Text(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The stored place of a window: left and top in section "Forms".
QPoint StoredPlace(const TSettingsFile& settings, const char* name) {
    const std::string key = std::string("_") + name;
    return QPoint(settings.ReadInteger("Forms", key + "_LEFT", -1), settings.ReadInteger("Forms", key + "_TOP", -1));
}

void Store(TSettingsFile& settings, const char* name, const QPoint& place) {
    const std::string key = std::string("_") + name;
    settings.WriteInteger("Forms", key + "_LEFT", place.x());
    settings.WriteInteger("Forms", key + "_TOP", place.y());
}

// Whether a window manager frames the windows: a window shown on a display
// gets its frame within a few seconds.
bool UnderWindowManager() {
    static const bool framed = [] {
        if (QGuiApplication::platformName() != "xcb") {
            return false;
        }
        QWidget probe;
        probe.setGeometry(50, 50, 200, 100);
        probe.show();
        return QTest::qWaitFor([&] { return KnownFrameCorner(probe).has_value(); }, 5000);
    }();
    return framed;
}

// The window's frame as the window system tells it now (the widget's own
// account of its frame may lag behind while the window manager frames it).
QRect Frame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameGeometry() : window.frameGeometry();
}

// Waits until the window manager has framed the window (at once without one).
bool Framed(const QWidget& window) {
    return !UnderWindowManager() || QTest::qWaitFor([&] { return KnownFrameCorner(window).has_value(); }, 5000);
}

// The person drags the window by its title bar, by `by`.
bool DragTitleBar(const QWidget& window, const QPoint& by) {
    const QRect frame = Frame(window);
    const QPoint from(frame.center().x(), frame.top() + (window.geometry().top() - frame.top()) / 2);
    const QPoint to = from + by;
    const QString x = QString::number(from.x()), y = QString::number(from.y());
    const QString x2 = QString::number(to.x()), y2 = QString::number(to.y());
    const QPoint half = from + by / 2;
    return QProcess::execute("xdotool", {"mousemove", x, y, "mousedown", "1", "sleep", "0.1", "mousemove",
                                         QString::number(half.x()), QString::number(half.y()), "sleep", "0.1",
                                         "mousemove", x2, y2, "sleep", "0.1", "mouseup", "1"}) == 0;
}

// A main window shown away from the screen's centre, with a settings file
// of its own that stores no place yet.
struct TFreshMain {
    explicit TFreshMain(const char* name) : folder(name), settings(folder.Bin() / "kolvik.ini") {
        previous = ActiveSettingsFile();
        SetActiveSettingsFile(&settings);
        main.setGeometry(40, 40, 560, 400);
        main.show();
        main.activateWindow();
        Framed(main);
    }
    ~TFreshMain() { SetActiveSettingsFile(previous); }
    test::ProgramFolder folder;
    TSettingsFile settings;
    TSettingsFile* previous = nullptr;
    QMainWindow main;
};

}  // namespace

class PlacementQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The test command's run on a display says that a window manager
        // is there: its cases must not be skipped for want of one.
        if (std::getenv("KOLVIK_EXPECT_WINDOW_MANAGER") != nullptr)
            QVERIFY2(UnderWindowManager(), "no window manager frames the windows");
        service_ = InstallQtMessageService();
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    // With no stored place (a fresh settings file) a message box, the
    // progress window and a question open centred over the window they
    // belong to, not in the screen's middle; closed, the first two store
    // that place and open there again.
    void smallWindowsOpenCentredOverTheirWindow() {
        TFreshMain fresh("centred");
        const QPoint middle = Frame(fresh.main).center();
        // Without a window manager the frame a window will get is guessed
        // before it is shown: the centres may differ by that much.
        const int slack = UnderWindowManager() ? 2 : 30;
        const auto near = [&](const QRect& frame) {
            const QPoint off = frame.center() - middle;
            return std::abs(off.x()) <= slack && std::abs(off.y()) <= slack;
        };
        TFormHelp1& box = *service_->FormHelp1();
        for (int showing = 0; showing < 2; ++showing) {
            QRect frame;
            WhenShown([&] {
                Framed(box);
                frame = Frame(box);
                QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
            });
            ShowHelpMessage("Tubli!");
            QVERIFY2(near(frame), qPrintable(Text(frame)));
            QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), frame.topLeft());
        }

        TFormProgress progress(&fresh.main);
        progress.RunWork([](const TFormProgress::TReport& report) { report(1, 1); });
        Framed(progress);
        const QRect frame = Frame(progress);
        progress.close();
        QVERIFY2(near(frame), qPrintable(Text(frame)));
        QCOMPARE(StoredPlace(fresh.settings, "FormProgress"), frame.topLeft());

        for (const TMsgDlgType type : {TMsgDlgType::Confirmation, TMsgDlgType::Error}) {
            QRect question;
            WhenShown([&] {
                if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    Framed(*shown);
                    question = Frame(*shown);
                    shown->buttons().first()->click();
                }
            });
            MessageDlg("Lahendused on salvestamata! Kas salvestada muudatused?", type, mbYes | mbNo | mbCancel);
            QVERIFY2(near(question), qPrintable(Text(question) + " over " + Text(Frame(fresh.main))));
        }
    }

    // A box shown and closed again and again, at once or after a while,
    // keeps the place it was given and opens there: the stored place does
    // not creep by the frame's title bar. Also without a frame (a window
    // the window manager does not frame), and for the progress window.
    void closedUnmovedTheyStoreThePlaceTheyHad_data() {
        QTest::addColumn<bool>("framed");
        QTest::newRow("framed") << true;
        QTest::newRow("frameless") << false;
    }
    void closedUnmovedTheyStoreThePlaceTheyHad() {
        QFETCH(bool, framed);
        TFreshMain fresh("unmoved");
        TFormHelp1 box;
        box.setWindowFlags(box.windowFlags() | (framed ? Qt::WindowFlags() : Qt::FramelessWindowHint));
        const QPoint stored(70, 140);
        Store(fresh.settings, "FormHelp1", stored);
        constexpr int kCloseAfterMs[] = {0, 30, 150, 900, 400};
        for (int showing = 0; showing < 20; ++showing) {
            // Shown again at once (its frame still known) or after the
            // program's events have run.
            if (showing % 2 == 1)
                QApplication::processEvents();
            // Without a window manager nothing comes to the window later.
            const int wait = UnderWindowManager() ? kCloseAfterMs[showing % 5] : 0;
            QRect frame;
            WhenShown([&] {
                QTest::qWait(wait);
                if (wait >= 400 && framed && Framed(box))
                    frame = Frame(box);
                QTest::keyClick(box.BitBtnOK, Qt::Key_Return);
            });
            box.SetMessage("Abi");
            box.exec();
            QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), stored);
            if (wait >= 400 && framed)
                QCOMPARE(frame.topLeft(), stored);
        }

        TFormProgress progress(&fresh.main);
        progress.setWindowFlags(progress.windowFlags() | (framed ? Qt::WindowFlags() : Qt::FramelessWindowHint));
        QPoint first(-1, -1);
        for (int run = 0; run < 20; ++run) {
            progress.RunWork([](const TFormProgress::TReport& report) { report(1, 1); });
            QTest::qWait(UnderWindowManager() ? kCloseAfterMs[run % 5] : 0);
            progress.close();
            if (run == 0)
                first = StoredPlace(fresh.settings, "FormProgress");
            QCOMPARE(StoredPlace(fresh.settings, "FormProgress"), first);
        }
    }

    // A box restored from the place it stored itself, at the top of the
    // screen, has its whole frame on the screen and, closed unmoved, stores
    // the same place again, start after start; one stored above the screen
    // comes down onto it.
    void boxRestoredAtTheTopStoresTheSamePlace() {
        TFreshMain fresh("top");
        TFormHelp1& box = *service_->FormHelp1();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const int storedTop : {0, 0, 0, -30}) {
            Store(fresh.settings, "FormHelp1", QPoint(82, storedTop));
            QRect frame;
            WhenShown([&] {
                QTest::qWait(300);
                Framed(box);
                frame = Frame(box);
                QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
            });
            ShowHelpMessage("Abi");
            QVERIFY2(screen.contains(frame), qPrintable(Text(frame)));
            const QPoint expected(82, std::max(storedTop, screen.top()));
            QCOMPARE(frame.topLeft(), expected);
            QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), expected);
        }
    }

    // A box the person moves soon after it opened (and later) reopens
    // where it was moved to.
    void movedByThePersonItReopensThere_data() {
        QTest::addColumn<int>("moveAfterMs");
        QTest::newRow("0.5 s") << 500;
        QTest::newRow("1.6 s") << 1600;
        QTest::newRow("2.7 s") << 2700;
    }
    void movedByThePersonItReopensThere() {
        QFETCH(int, moveAfterMs);
        if (!UnderWindowManager())
            QSKIP("a person's move needs a window manager");
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is not installed");
        TFreshMain fresh("moved");
        TFormHelp1& box = *service_->FormHelp1();
        const QPoint stored(300, 200);
        const QPoint by(140, 90);
        Store(fresh.settings, "FormHelp1", stored);
        QPoint opened;
        QPoint moved;
        WhenShown([&] {
            QTest::qWait(moveAfterMs);
            if (Framed(box)) {
                opened = Frame(box).topLeft();
                if (DragTitleBar(box, by))
                    (void)QTest::qWaitFor([&] { return Frame(box).topLeft() == stored + by; }, 3000);
                moved = Frame(box).topLeft();
            }
            QTest::qWait(300);
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowHelpMessage("Liiguta mind");
        QCOMPARE(opened, stored);
        QCOMPARE(moved, stored + by);
        QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), stored + by);
        QPoint reopened;
        WhenShown([&] {
            Framed(box);
            reopened = Frame(box).topLeft();
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowHelpMessage("Siin");
        QCOMPARE(reopened, stored + by);
    }

    // A box grown for a long message, moved up to fit the screen, goes back
    // to its size and place when closed: the next message opens there.
    void grownBoxGoesBackToItsSizeAndPlace() {
        TFreshMain fresh("grown");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        TFormHelp1& box = *service_->FormHelp1();
        const QPoint stored(70, screen.bottom() - 260);
        Store(fresh.settings, "FormHelp1", stored);
        const QSize plain = box.size();
        std::string list = "Pikk teade:";
        for (int i = 1; i <= 80; ++i)
            list += "\n" + std::to_string(i) + ". rida";
        QRect grown;
        WhenShown([&] {
            Framed(box);
            grown = Frame(box);
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowHelpMessage(list);
        QVERIFY(grown.height() > plain.height() + 200);
        QVERIFY(grown.top() < stored.y());  // moved up to fit
        QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), stored);
        QCOMPARE(fresh.settings.ReadInteger("Forms", "_FormHelp1_HEIGHT", -1), plain.height());
        QApplication::processEvents();
        QCOMPARE(ShortMessageShownAt(box), QRect(stored, plain));
    }

    // A box grown for a message and grown again for a longer one raised
    // while it is shown goes back to the size it had before the first.
    void boxGrownTwiceWhileShownReturnsToItsFirstSize() {
        TFreshMain fresh("twice");
        TFormHelp1& box = *service_->FormHelp1();
        const QPoint stored(70, 30);
        Store(fresh.settings, "FormHelp1", stored);
        const QSize plain = box.size();
        const auto lines = [](int count) {
            std::string text = "Teade:";
            for (int i = 1; i <= count; ++i)
                text += "\n" + std::to_string(i) + ". rida";
            return text;
        };
        QSize first;
        QSize second;
        WhenShown([&] {
            first = box.size();
            ShowHelpMessage(lines(20));  // raised while the box is shown
            second = box.size();
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowHelpMessage(lines(8));
        QVERIFY2(first.height() > plain.height() && second.height() > first.height(),
                 qPrintable(QString("%1 %2 %3").arg(plain.height()).arg(first.height()).arg(second.height())));
        QCOMPARE(fresh.settings.ReadInteger("Forms", "_FormHelp1_HEIGHT", -1), plain.height());
        QCOMPARE(StoredPlace(fresh.settings, "FormHelp1"), stored);
        QCOMPARE(ShortMessageShownAt(box), QRect(stored, plain));
    }

private:
    // The help box's frame corner and size when it shows a short message next.
    QRect ShortMessageShownAt(TFormHelp1& box) {
        QRect shown;
        WhenShown([&] {
            Framed(box);
            shown = QRect(Frame(box).topLeft(), box.size());
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowHelpMessage("Lühike teade");
        return shown;
    }

    TQtMessageService* service_ = nullptr;
};

KOLVIK_QTEST_MAIN(PlacementQtTest)
#include "PlacementQtTest.moc"
