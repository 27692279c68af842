// The main-window base: language menu, panels, placement in the settings
// file, and where settings and log go, on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "TabStops.h"
#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "files/ErrorsLog.h"
#include "files/SettingsFile.h"
#include "texts/keeled.h"
#include "workspace/About.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageForms.h"
#include "workspace/QtMessageService.h"
#include "workspace/Template.h"

using namespace kolvik;

namespace {

namespace fs = std::filesystem;

QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->isVisible()) {
            titles << action->text();
        }
    }
    return titles;
}

QStringList LanguageItems(TFormTemplate& window, int* checked = nullptr) {
    QStringList items;
    for (QAction* action : window.MnKeel1->actions()) {
        if (checked != nullptr && action->isChecked()) {
            *checked = static_cast<int>(items.size());
        }
        items << action->text();
    }
    return items;
}

// The English and the Finnish texts of the menus, message boxes and hints.
const std::map<int, std::string> kEnglish = {
    {3, "File"},   {4, "Open"},    {7, "Exit"},  {8, "Tasks"},  {12, "Language"}, {15, "Help"},
    {17, "About"}, {18, "Warning"}, {19, "Error"}, {21, "Confirm"}, {22, "Yes"},   {23, "No"},
    {24, "OK"},    {25, "Cancel"},  {33, "New"},  {97, "About"}, {105, "&OK"},   {111, "Hide the task list"},
};
const std::map<int, std::string> kFinnish = {
    {3, "Tiedosto"}, {12, "Kieli"},    {15, "Ohje"},     {18, "Varoitus"}, {22, "Kyllä"}, {23, "Ei"},
    {24, "OK"},      {25, "Peruuta"},  {97, "Tietoja"},  {105, "&Selvä"},
};

}  // namespace

class TemplateQtTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetDefaultTexts();
        TFormTemplate::SavedLeftWidth = 0;
    }
    void cleanup() { SetDefaultTexts(); }

    void withoutLanguageFilesOnlyTheBuiltInTexts() {
        test::ProgramFolder folder("nolang");
        TFormTemplate window(folder.Paths());
        window.setObjectName("FormMain");
        window.show();
        int checked = -1;
        QCOMPARE(LanguageItems(window, &checked), QStringList{"Programmi sisene"});
        QCOMPARE(checked, 0);
        QCOMPARE(MenuTitles(window), (QStringList{"Fail", "Ülesanded", "Keel", "Abi"}));
        test::Screenshot(window, "template_builtin");
        window.MnFail1->popup(window.mapToGlobal(QPoint(0, 20)));
        test::Screenshot(*window.MnFail1, "template_menu_fail");
        window.MnFail1->hide();
        window.close();
    }

    // Choosing a language re-captions the menus, the message boxes and every
    // other window, and the choice is stored.
    void choosingALanguageRecaptionsMenusAndMessageBoxes() {
        test::ProgramFolder folder("lang");
        test::WriteLanguageFile(folder.Bin() / "english.mes", "English", kEnglish);
        test::WriteLanguageFile(folder.Bin() / "suomi.mes", "Suomi", kFinnish);
        TQtMessageService* service = InstallQtMessageService();
        {
            TFormTemplate window(folder.Paths());
            window.setObjectName("FormMain");
            TSettingsFile& ini = window.IniFile();
            // Nothing chosen yet: the first language file is taken at once and
            // stored; the built-in texts are not offered.
            window.show();
            int checked = -1;
            QCOMPARE(LanguageItems(window, &checked), (QStringList{"English", "Suomi"}));
            QCOMPARE(checked, 0);
            QCOMPARE(ini.ReadString("Keel", "Last", ""), std::string("english.mes"));
            QCOMPARE(MenuTitles(window), (QStringList{"File", "Tasks", "Language", "Help"}));
            QCOMPARE(window.MnUus1->text(), QString("New"));
            QCOMPARE(window.ButtonHideYl->toolTip(), QString("Hide the task list"));
            auto box = CreateMessageDlg("?", TMsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
            QCOMPARE(box->windowTitle(), QString("Confirm"));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Yes"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("Cancel"));
            test::Screenshot(window, "template_english");

            // The Finnish item.
            window.MnKeel1->actions().at(1)->trigger();
            QCOMPARE(ini.ReadString("Keel", "Last", ""), std::string("suomi.mes"));
            QCOMPARE(LanguageItems(window, &checked), (QStringList{"English", "Suomi"}));
            QCOMPARE(checked, 1);
            QCOMPARE(MenuTitles(window), (QStringList{"Tiedosto", "Ülesanded", "Kieli", "Ohje"}));
            box = CreateMessageDlg("?", TMsgDlgType::Warning, mbYes | mbNo | mbCancel);
            QCOMPARE(box->windowTitle(), QString("Varoitus"));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Kyllä"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("Peruuta"));
            // Other windows: the about box at once, the error box when shown.
            QCOMPARE(window.AboutBox->windowTitle(), QString("Tietoja"));
            TFormError1& error = *service->FormError1();
            QString okCaption;
            QTimer::singleShot(0, [&] {
                okCaption = error.BitBtnOK->text();
                error.BitBtnOK->click();
            });
            ShowErrorMessage("Virhe", 0);
            QCOMPARE(okCaption, QString("&Selvä"));
            window.MnKeel1->popup(window.mapToGlobal(QPoint(120, 20)));
            test::Screenshot(*window.MnKeel1, "template_menu_keel");
            window.MnKeel1->hide();
            window.close();
        }
        // The next start takes the stored language.
        SetDefaultTexts();
        TFormTemplate again(folder.Paths());
        again.setObjectName("FormMain");
        again.show();
        QCOMPARE(again.MnFail1->title(), QString("Tiedosto"));
        again.close();
        SetMessageService(nullptr);
    }

    // A stored language whose file is gone, with the settings file read-only:
    // the first language is chosen once, and nothing loops.
    void vanishedLanguageWithAReadOnlySettingsFile() {
        test::ProgramFolder folder("readonlyini");
        test::WriteLanguageFile(folder.Bin() / "english.mes", "English", kEnglish);
        const TAppPaths paths = folder.Paths();
        TSettingsFile(paths.SettingsFile).WriteString("Keel", "Last", "gone.mes");
        fs::permissions(paths.SettingsFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const std::string before = test::ReadFile(paths.SettingsFile);
        TFormTemplate window(paths);
        window.setObjectName("FormMain");
        window.show();
        QCOMPARE(window.MnFail1->title(), QString("File"));
        QCOMPARE(window.IniFile().ReadString("Keel", "Last", ""), std::string("gone.mes"));
        window.close();  // writing the placement fails quietly
        QVERIFY(!window.isVisible());
        QCOMPARE(test::ReadFile(paths.SettingsFile), before);
    }

    // Placement and panel state survive a restart.
    void placementAndPanelsSurviveARestart() {
        test::ProgramFolder folder("restart");
        const TAppPaths paths = folder.Paths();
        {
            TFormTemplate window(paths);
            window.setObjectName("FormMain");
            window.show();
            window.move(40, 30);
            window.resize(700, 520);
            QTest::qWait(0);
            window.Splitter1->setSizes({260, 700 - 260 - window.Splitter1->handleWidth()});
            QCOMPARE(window.PanelLeft->width(), 260);
            window.ButtonHideLah->click();  // the work area is hidden
            QVERIFY(window.PanelRight->isHidden());
            QCOMPARE(window.ButtonHideLah->toolTip(), QString("Näita ülesannete nimekirja"));
            QTest::qWait(0);
            QCOMPARE(window.PanelLeft->width(), window.Splitter1->width());  // the list fills the window
            test::Screenshot(window, "template_right_hidden");
            window.close();
        }
        const std::string ini = test::ReadFile(paths.SettingsFile);
        qInfo().noquote() << "kolvik.ini after closing:\n" << QString::fromStdString(ini);
        QVERIFY(ini.find("_FormMain_LEFT=40\r\n") != std::string::npos);
        QVERIFY(ini.find("FormMain_PanelRight_VISIBLE=0\r\n") != std::string::npos);
        QVERIFY(ini.find("FormMain_PanelLeft_VISIBLE=1\r\n") != std::string::npos);

        TFormTemplate::SavedLeftWidth = 0;  // a new run
        TFormTemplate window(paths);
        window.setObjectName("FormMain");
        window.show();
        QCOMPARE(window.pos(), QPoint(40, 30));
        QCOMPARE(window.size(), QSize(700, 520));
        QVERIFY(!window.PanelLeft->isHidden());
        QVERIFY(window.PanelRight->isHidden());
        window.ButtonHideYl->click();  // brings the work area back with the old width
        QVERIFY(!window.PanelRight->isHidden());
        QCOMPARE(window.PanelLeft->width(), 260);
        window.close();
    }

    // A stored position off every screen (another monitor, a hand-edited
    // file) is not taken; the size is.
    void placementOffEveryScreenKeepsTheWindowReachable() {
        test::ProgramFolder folder("offscreen");
        const TAppPaths paths = folder.Paths();
        TSettingsFile ini(paths.SettingsFile);
        ini.WriteInteger("Forms", "_FormMain_LEFT", 100000);
        ini.WriteInteger("Forms", "_FormMain_TOP", -100000);
        ini.WriteInteger("Forms", "_FormMain_WIDTH", 720);
        TFormTemplate window(paths);
        window.setObjectName("FormMain");
        window.move(10, 20);
        window.show();
        QCOMPARE(window.pos(), QPoint(10, 20));
        QCOMPARE(window.width(), 720);
        window.close();
    }

    // A placement stored on a larger screen, and a default larger than the
    // screen, are fitted to the screen with the window's frame round them.
    void placementFitsTheScreenWithItsFrame() {
        const QRect screen1024(0, 0, 1024, 768);
        const QMargins frame(1, 24, 1, 1);
        const QSize minimum(652, 492);
        const struct {
            QRect stored;
            QRect fitted;
        } cases[] = {
            {{0, 0, 1200, 760}, {0, 0, 1022, 743}},      // from 1366x768
            {{80, 40, 1024, 760}, {0, 0, 1022, 743}},    // the old default
            {{300, 200, 800, 600}, {222, 143, 800, 600}},  // moved back onto the screen
            {{-50, -10, 700, 500}, {0, 0, 700, 500}},
            {{10, 20, 400, 300}, {10, 20, 652, 492}},    // never below the minimum
            {{10, 20, 700, 500}, {10, 20, 700, 500}},    // fits: kept
        };
        for (const auto& c : cases) {
            QCOMPARE(FitWithinArea(c.stored, minimum, frame, screen1024), c.fitted);
        }
        // A second screen right of the first: its own left edge bounds.
        QCOMPARE(FitWithinArea({1300, 0, 1200, 760}, minimum, frame, QRect(1024, 0, 1366, 768)),
                 QRect(1188, 0, 1200, 743));

        // The main window restores a size stored on a larger screen within
        // this one, frame included.
        test::ProgramFolder folder("larger_screen");
        const TAppPaths paths = folder.Paths();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        {
            TSettingsFile ini(paths.SettingsFile);
            ini.WriteInteger("Forms", "_FormMain_LEFT", 0);
            ini.WriteInteger("Forms", "_FormMain_TOP", 0);
            ini.WriteInteger("Forms", "_FormMain_WIDTH", available.width() + 176);
            ini.WriteInteger("Forms", "_FormMain_HEIGHT", available.height() + 8);
        }
        TFormTemplate window(paths);
        window.setObjectName("FormMain");
        window.show();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6 min %7x%8")
                                .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())
                                .arg(available.width()).arg(available.height())
                                .arg(window.minimumWidth()).arg(window.minimumHeight())));
        window.close();
    }

    // Hiding the task list, widening the window and showing the list again
    // gives it its remembered width, limited so that the work area keeps its
    // minimum.
    void hiddenTaskListComesBackWithItsWidth() {
        test::ProgramFolder folder("panels");
        TFormTemplate window(folder.Paths());
        window.setObjectName("FormMain");
        window.show();
        window.resize(800, 560);
        QTest::qWait(0);
        window.Splitter1->setSizes({300, 800 - 300 - window.Splitter1->handleWidth()});
        window.ButtonHideYl->click();
        QVERIFY(window.PanelLeft->isHidden());
        QCOMPARE(window.ButtonHideLah->toolTip(), QString("Näita ülesannete nimekirja"));
        QTest::qWait(0);
        QCOMPARE(window.PanelRight->width(), window.Splitter1->width());
        test::Screenshot(window, "template_left_hidden");
        window.resize(1000, 560);
        QTest::qWait(0);
        window.ButtonHideLah->click();
        QVERIFY(!window.PanelLeft->isHidden());
        QCOMPARE(window.PanelLeft->width(), 300);
        QCOMPARE(window.ButtonHideYl->toolTip(), QString("Peida ülesannete nimekiri"));

        window.ButtonHideYl->click();
        TFormTemplate::SavedLeftWidth = 900;  // wider than the window allows
        window.ButtonHideLah->click();
        QTest::qWait(0);
        QCOMPARE(window.PanelRight->width(), 150);
        window.close();
    }

    // The keys never hide a panel: while both show, Tab and Shift+Tab stop
    // on neither hide button (nor on the splitter). A panel the mouse hid is
    // brought back by the keys: Tab reaches the button that shows it, Space
    // presses it, and the keys go on in the panel.
    void theKeysNeverHideAPanelAndBringAHiddenOneBack() {
        test::ProgramFolder folder("panel_keys");
        TFormTemplate window(folder.Paths());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.SpeedButtonUus->setFocus();
        const auto noHideButton = [&](const QSet<QWidget*>& stops) {
            for (QWidget* stop : stops) {
                if (stop == window.ButtonHideYl || stop == window.ButtonHideLah ||
                    qobject_cast<QSplitterHandle*>(stop) != nullptr) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(noHideButton(test::TabStops(window, true, 30)));
        QVERIFY(noHideButton(test::TabStops(window, false, 30)));
        const auto bothShown = [&] { return !window.PanelLeft->isHidden() && !window.PanelRight->isHidden(); };
        QVERIFY(bothShown());

        // The bare base's work area has no Tab stop for the keys to go to:
        // they go on to the next one.
        const struct {
            QToolButton* hides;
            QFrame* hidden;
            QToolButton* bringsBack;
            bool hasTabStops;
        } panels[] = {
            {window.ButtonHideLah, window.PanelRight, window.ButtonHideYl, false},
            {window.ButtonHideYl, window.PanelLeft, window.ButtonHideLah, true},
        };
        for (const auto& panel : panels) {
            QTest::mouseClick(panel.hides, Qt::LeftButton);
            QVERIFY(panel.hidden->isHidden());
            QVERIFY(test::TabTo(window, panel.bringsBack, 30));
            QTest::keyClick(panel.bringsBack, Qt::Key_Space);
            QVERIFY(bothShown());
            QVERIFY(QApplication::focusWidget() != panel.bringsBack);
            QCOMPARE(panel.hidden->isAncestorOf(QApplication::focusWidget()), panel.hasTabStops);
            QVERIFY(noHideButton(test::TabStops(window, false, 30)));
        }
        window.close();
    }

    // A read-only program folder moves the settings and the log to the
    // user's folders.
    void readOnlyProgramFolderUsesTheUserFolders() {
        test::ProgramFolder folder("readonly");
        fs::permissions(folder.Bin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const TAppPaths paths = folder.Paths();
        QVERIFY(!paths.BesideProgram);
        {
            TFormTemplate window(paths);
            window.setObjectName("FormMain");
            window.show();
            WriteErrorsLog("Apply Rule: 1");
            window.close();
        }
        const fs::path settings = folder.Home() / ".config" / "kolvik" / "kolvik.ini";
        const fs::path log = folder.Home() / ".local" / "share" / "kolvik" / "errors.log";
        QVERIFY(fs::exists(settings));
        QVERIFY(test::ReadFile(settings).find("[Forms]") != std::string::npos);
        QVERIFY(test::ReadFile(log).find("Apply Rule: 1\r\n\r\n") != std::string::npos);
        QVERIFY(!fs::exists(folder.Bin() / "kolvik.ini"));
        QVERIFY(!fs::exists(folder.Bin() / "errors.log"));
        SetErrorsLogPath({});
    }

    void aboutMenuItemAndExit() {
        test::ProgramFolder folder("about");
        TFormTemplate window(folder.Paths());
        window.setObjectName("FormMain");
        window.show();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = window.AboutBox->isVisible();
            window.AboutBox->OKButton->click();
        });
        window.MnProgrammist1->trigger();
        QVERIFY(shown);
        window.MnLopeta1->trigger();
        QVERIFY(!window.isVisible());
        // The placement of the about box went to the main window's settings file.
        QVERIFY(window.IniFile().ReadInteger("Forms", "_AboutBox_WIDTH", 0) > 0);
    }
};

KOLVIK_QTEST_MAIN(TemplateQtTest)
#include "TemplateQtTest.moc"
