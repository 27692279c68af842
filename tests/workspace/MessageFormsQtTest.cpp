// The message boxes with their waits, the progress, password and information
// windows, on the offscreen platform.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/QtTestMain.h"
#include "WorkspaceTestSupport.h"
#include "files/SettingsFile.h"
#include "texts/keeled.h"
#include "workspace/About.h"
#include "workspace/FormParool.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageForms.h"
#include "workspace/Progress.h"
#include "workspace/QtMessageService.h"

using namespace kolvik;

namespace {

// Compares a password answer; a macro so that a failure names the line.
#define ASSERT_ANSWER(answer, password, name)         \
    do {                                              \
        const auto a = (answer);                      \
        QVERIFY(a.has_value());                       \
        QCOMPARE(a->Password, std::string(password)); \
        QCOMPARE(a->SolverName, std::string(name));   \
    } while (false)

// Runs `inspect` once the next modal window is on screen.
void WhenShown(std::function<void()> inspect) { QTimer::singleShot(0, std::move(inspect)); }

}  // namespace

// Drives each window the way a user would, from inside its own modal call. A test queues a lambda
// with WhenShown and then makes a blocking call such as ShowErrorMessage or AskPassword; the
// lambda runs in that call's event loop, reads the window and closes it, which lets the call
// return. What the lambda saw is mostly kept in locals and compared afterwards, because a failing
// QVERIFY returns only from the function it stands in. The error, warning and help boxes belong to
// one message service shared by the tests, so the same box object is shown again and again.
class MessageFormsQtTest : public QObject {
    Q_OBJECT

private slots:
    // The settings file lies in the temporary program folder, so the folder is made first.
    // Settings are made active before the service is installed, and so before a box stores its
    // placement in them.
    void initTestCase() {
        folder_ = std::make_unique<test::ProgramFolder>("forms");
        settings_ = std::make_unique<TSettingsFile>(folder_->Bin() / "kolvik.ini");
        SetActiveSettingsFile(settings_.get());
        service_ = InstallQtMessageService();
    }
    // Both globals are cleared here because the objects behind them do not outlive this test
    // class. service_ must not be used after this.
    void cleanupTestCase() {
        SetMessageService(nullptr);
        SetActiveSettingsFile(nullptr);
    }

    void errorBoxCountsDownBeforeOkIsEnabled() {
        TFormError1& box = *service_->FormError1();
        QStringList captions;
        // Starts as true, the failing value, so the check after the call also fails if the lambda
        // never ran.
        bool enabledDuringCount = true;
        bool closedDuringCount = false;
        WhenShown([&] {
            test::Screenshot(box, "error_counting");
            captions << box.BitBtnOK->text();
            enabledDuringCount = box.BitBtnOK->isEnabled();
            // Neither closing nor Enter nor Esc ends the box while it counts.
            box.close();
            QTest::keyClick(&box, Qt::Key_Return);
            QTest::keyClick(&box, Qt::Key_Escape);
            closedDuringCount = !box.isVisible();
            // Ticks are made by calling the timer's handler directly, so the test need not wait
            // real seconds. With a wait of 3 the three calls turn the caption to (2), (1) and (0),
            // and OK stays disabled even at 0; a wait of n therefore takes n + 1 ticks.
            for (int tick = 0; tick < 3; ++tick) {
                box.TimerOKTimer();
                captions << box.BitBtnOK->text();
                enabledDuringCount = enabledDuringCount || box.BitBtnOK->isEnabled();
            }
            box.TimerOKTimer();  // one second after 0
            captions << box.BitBtnOK->text();
            QVERIFY(box.BitBtnOK->isEnabled());
            QCOMPARE(box.BitBtnOK->toolTip(), QString("Paneb akna kinni"));
            test::Screenshot(box, "error_ready");
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowErrorMessage("Valitud reegel ei ole rakendatav antud avaldisele", 3);
        QCOMPARE(captions, QStringList({"&Nõus (3)", "&Nõus (2)", "&Nõus (1)", "&Nõus (0)", "&Nõus"}));
        QVERIFY(!enabledDuringCount);
        QVERIFY(!closedDuringCount);
        QVERIFY(!box.isVisible());
        // Once the count is over the box rests at -1, not 0, since 0 is still a counting state
        // with OK disabled.
        QCOMPARE(box.WaitSeconds, -1);
        // Closing stored the placement under the box's own name.
        QCOMPARE(settings_->ReadInteger("Forms", "_FormError1_WIDTH", 0), box.width());
    }

    void errorBoxCountdownRunsOnItsTimer() {
        TFormError1& box = *service_->FormError1();
        QElapsedTimer clock;
        qint64 enabledAfter = -1;
        QString first;
        WhenShown([&] {
            clock.start();
            first = box.BitBtnOK->text();
            // This wait keeps processing events inside the lambda, which is what lets the box's
            // real timer fire; the handler is not called by hand in this test.
            QTRY_VERIFY_WITH_TIMEOUT(box.BitBtnOK->isEnabled(), 5000);
            enabledAfter = clock.elapsed();
            box.BitBtnOK->click();
        });
        ShowErrorMessage("Kaks sekundit", 1);
        QCOMPARE(first, QString("&Nõus (1)"));
        // Wait 1: usable two ticks after showing.
        QVERIFY2(enabledAfter >= 1500, qPrintable(QString::number(enabledAfter)));
    }

    void errorBoxWithoutWaitAndShownAgain() {
        TFormError1& box = *service_->FormError1();
        bool enabledAtOnce = false;
        QString secondText;
        QString secondCaption;
        WhenShown([&] {
            enabledAtOnce = box.BitBtnOK->isEnabled() && box.BitBtnOK->text() == "&Nõus";
            // A second message while the box is on screen replaces it and waits anew.
            ShowErrorMessage("Teine teade", 2);
            // The inner call has already returned although the box is still open, so the new text
            // and count can be read at once. The outer call goes on waiting for the box to close.
            secondText = QString::fromStdString(box.Message());
            secondCaption = box.BitBtnOK->text();
            // A wait of 2 needs three ticks: to (1), to (0), then enabled. Without the third,
            // click() on the disabled button would do nothing and the outer call would not return.
            box.TimerOKTimer();
            box.TimerOKTimer();
            box.TimerOKTimer();
            box.BitBtnOK->click();
        });
        ShowErrorMessage("Faili lugemisel tekkis viga", 0);
        QVERIFY(enabledAtOnce);
        // Titled by its kind, as the message boxes are (not left to the window manager).
        QCOMPARE(box.windowTitle(), QString("Viga"));
        QCOMPARE(secondText, QString("Teine teade"));
        QCOMPARE(secondCaption, QString("&Nõus (2)"));
    }

    // A language file that gives the error window a caption of its own
    // (MSG[267]) titles it so; one that leaves it empty titles it by the
    // kind's name in that language (MSG[19]), not by the built-in "Viga".
    void errorBoxTitleFromTheLanguageFile() {
        // A destructor does the restoring because a failing QCOMPARE returns from the middle of
        // the test. The later tests compare Estonian captions and would otherwise meet the texts
        // of the test language.
        struct Restore {
            ~Restore() { LoadLanguage("-"); }
        } restore;
        const struct {
            const char* caption;  // MSG[267]
            const char* title;
        } cases[] = {{"Virhe ikkuna", "Virhe ikkuna"}, {"", "Virhe"}};
        TFormError1& box = *service_->FormError1();
        for (const auto& c : cases) {
            std::string file = "186\r\nTestkeel\r\n\r\n1257\r\n[MSG]\r\n";
            // An entry's index is its position after the [MSG] line. The loop writes entries 0 to
            // 266, with "Virhe" at 19 and fillers such as "t0" elsewhere, so the caption appended
            // next becomes entry 267.
            for (int i = 0; i < 267; ++i)
                file += (i == 19 ? std::string("Virhe") : "t" + std::to_string(i)) + "\r\n";
            file += std::string(c.caption) + "\r\n";
            const std::filesystem::path path = folder_->Bin() / "proov.mes";
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before LoadLanguage reads it. Binary mode keeps the written "\r\n"
            // endings as they are on every platform.
            std::ofstream(path, std::ios::binary) << file;
            LoadLanguage(path.string());
            // Proves that the file was really loaded; otherwise a wrong title below could come
            // from the previous language.
            QCOMPARE(LanguageName, std::string("Testkeel"));
            QString title;
            WhenShown([&] {
                title = box.windowTitle();
                box.BitBtnOK->click();
            });
            ShowErrorMessage("Faili lugemisel tekkis viga", 0);
            QCOMPARE(title, QString(c.title));
        }
    }

    // A long list grows the box to show several entries, within the screen;
    // scrolled down to its end and closed, the next message opens at its
    // start, its first line painted, in the box's own size.
    void longMessageScrolledDownThenAShortOne() {
        TFormError1& box = *service_->FormError1();
        std::string list = "Failis on ülesanded, mida ei saa lahendada:";
        for (int i = 1; i <= 120; ++i) {
            list += "\n" + std::to_string(i) + ". 3s-2s-6s=3s-8s: Ülesande algne avaldis peab olema võrrand";
        }
        // The size before the long message, taken as the measure for the short messages that
        // follow.
        const QSize plain = box.size();
        QRect frame;
        int shownLines = 0;
        int scrolledTo = 0;
        int end = -1;
        WhenShown([&] {
            // Gives the box time to lay itself out and grow before its scroll bar and frame are
            // measured.
            QTest::qWait(100);
            QScrollBar* bar = box.ScrollBoxViga->verticalScrollBar();
            frame = box.frameGeometry();
            test::Screenshot(box, "error_long");
            // Integer division counts only whole lines that fit in the visible part.
            shownLines = box.ScrollBoxViga->viewport()->height() / box.LabelTeade->fontMetrics().lineSpacing();
            // The learner clicks the bar under its handle, and its arrow at
            // the end, down to the end.
            for (int click = 0, under = 20; click < 600 && bar->value() < bar->maximum(); ++click) {
                const int before = bar->value();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - under));
                // Clicks begin 20 pixels above the lower end of the bar. When one no longer moves
                // the value, the aim drops to 3 pixels, onto the arrow, and stays there. The limit
                // of 600 clicks ends the loop even if the bar never reaches its maximum.
                under = bar->value() == before ? 3 : under;
            }
            scrolledTo = bar->value();
            end = bar->maximum();
            QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
        });
        ShowErrorMessage(list, 0);
        // Equality alone is not enough: a text that fits has a maximum of 0, and 0 of 0 would pass
        // without any scrolling.
        QVERIFY2(scrolledTo > 0 && scrolledTo == end, qPrintable(QString("%1 of %2").arg(scrolledTo).arg(end)));
        QVERIFY2(shownLines >= 8, qPrintable(QString::number(shownLines)));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));

        // Two messages follow, so the reset is checked both right after the scrolled list and
        // after an ordinary short message.
        for (const char* text : {"Faili lugemisel tekkis viga: rida 3", "Teine viga"}) {
            int top = -1;
            int value = -1;
            int redPixels = 0;
            QSize size;
            WhenShown([&] {
                // Lets pending layout and scroll events finish, so the positions read next are the
                // ones a user would see.
                QApplication::processEvents();
                value = box.ScrollBoxViga->verticalScrollBar()->value();
                // The label's top edge in viewport coordinates: 0 when the text stands at its
                // start, negative when it is scrolled up out of view.
                top = box.LabelTeade->mapTo(box.ScrollBoxViga->viewport(), QPoint(0, 0)).y();
                size = box.size();
                const QImage shown = box.ScrollBoxViga->viewport()->grab().toImage();
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const QColor c = shown.pixelColor(x, y);
                        // Counts strongly red pixels as painted message text. Pure red (255, 0, 0)
                        // counts, while a white background (255, 255, 255) does not, because its
                        // green and blue are over 80. This catches a label that is in the right
                        // place but left unpainted.
                        redPixels += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
                    }
                }
                QTest::mouseClick(box.BitBtnOK, Qt::LeftButton);
            });
            ShowErrorMessage(text, 0);
            QCOMPARE(value, 0);
            QCOMPARE(top, 0);
            QVERIFY2(redPixels > 50, qPrintable(QString::number(redPixels)));
            // The growth for the long list must not carry over to later messages.
            QCOMPARE(size, plain);
        }
    }

    void warningBoxAnswers() {
        TFormWarning1& box = *service_->FormWarning1();
        bool bothDisabled = false;
        WhenShown([&] {
            bothDisabled = !box.BitBtnOK->isEnabled() && !box.BitBtnCancel->isEnabled();
            QCOMPARE(box.BitBtnOK->text(), QString("&Parandan (1)"));
            QCOMPARE(box.windowTitle(), QString("Hoiatus!"));
            QTest::keyClick(&box, Qt::Key_Escape);  // refused while waiting
            QVERIFY(box.isVisible());
            // The caption showed a wait of 1, so two ticks are needed: one to 0 and one to enable
            // both buttons. Only then does Esc count as an answer.
            box.TimerOKTimer();
            box.TimerOKTimer();
            QCOMPARE(box.BitBtnCancel->text(), QString("&Jätkan nii"));
            test::Screenshot(box, "warning");
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QVERIFY(ShowWarningMessage("Kas jätkad nii?"));  // Esc: go on as it is
        QVERIFY(bothDisabled);

        // The same box counts anew on its second showing, so the two ticks are needed again before
        // OK can be clicked.
        WhenShown([&] {
            box.TimerOKTimer();
            box.TimerOKTimer();
            box.BitBtnOK->click();
        });
        QVERIFY(!ShowWarningMessage("Kas jätkad nii?"));  // "&Parandan"
    }

    // Help has no countdown, so OK is checked at the first look without a tick. Since Esc leaves
    // this box open, Return is what ends the blocking call.
    void helpBoxIsUsableAtOnce() {
        TFormHelp1& box = *service_->FormHelp1();
        bool ready = false;
        WhenShown([&] {
            ready = box.BitBtnOK->isEnabled() && box.windowTitle() == "Abi!";
            test::Screenshot(box, "help");
            QTest::keyClick(&box, Qt::Key_Escape);  // no Cancel button: Esc does nothing
            QVERIFY(box.isVisible());
            QTest::keyClick(&box, Qt::Key_Return);
        });
        ShowHelpMessage(
            "Rakenda reeglit \"Koonda\": märgi sarnased liikmed ja sisesta nende summa. "
            "Pikk tekst murdub mitmele reale ja kui ta ei mahu, tuleb kerimisriba.");
        QVERIFY(ready);
        QVERIFY(!box.isVisible());
    }

    void standardMessageBoxInTheCurrentLanguage() {
        // This box is shown without a modal loop, so the test needs no queued lambda: it clicks a
        // button directly and then asks ModalResultOf which answer was recorded.
        auto box = CreateMessageDlg("Kas salvestada muudatused?", TMsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
        QCOMPARE(box->windowTitle(), QString("Kinnitamine"));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Jah"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QString("Ei"));
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("Tühista"));
        box->show();
        test::Screenshot(*box, "messagedlg");
        box->button(QMessageBox::No)->click();
        QCOMPARE(ModalResultOf(*box), TModalResult::No);
        QCOMPARE(CreateMessageDlg("x", TMsgDlgType::Error, mbOK)->windowTitle(), QString("Viga"));
    }

    void progressWindow() {
        TFormProgress progress;
        progress.StartProgress(0);
        // A count of 0 is raised to a maximum of 1. In Qt a bar ranging from 0 to 0 is a busy
        // indicator that never fills, whereas here SetProgress(1) completes it and closes the
        // window.
        QCOMPARE(progress.ProgressBar1->maximum(), 1);
        progress.SetProgress(1);
        QVERIFY(!progress.isVisible());  // full: closed at once

        progress.StartProgress(4);
        progress.SetProgress(1);
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.windowTitle(), QString("Ülesannete avamine"));
        QCOMPARE(progress.Label1->text(), QString("Ülesannete avamine:"));
        test::Screenshot(progress, "progress");
        progress.ProgressBar1->setValue(4);  // filled without SetProgress
        // The second way to close: the timer's handler finds the bar full, hides the window and
        // stops its own timer. It is called directly, so the test does not depend on the interval.
        progress.Timer1Timer();
        QVERIFY(!progress.isVisible());
        QVERIFY(!progress.Timer1->isActive());
    }

    // A name typed with a wrong password is not taken; the right password
    // gives the typed texts back and only then the solver's name.
    void passwordWindowTakesTheNameOnlyWithTheRightPassword() {
        auto answering = std::make_unique<TAnsweringMessageService>();
        TAnsweringMessageService* messages = answering.get();
        // A recording service takes the place of the real one, so the wrong-password message is
        // noted in Shown and opens no further box. The replaced service is kept in qtService,
        // which also keeps service_ valid.
        auto qtService = SetMessageService(std::move(answering));

        TFormParoolMain window;
        std::vector<std::string> names;
        window.OnSolverName = [&](const std::string& name) { names.push_back(name); };
        std::vector<std::string> checked;
        // Logs every attempt and compares case-sensitively, so "saladus1" is refused and
        // "Saladus1" accepted.
        auto verifier = [&](const std::string& typed) {
            checked.push_back(typed);
            return typed == "Saladus1";
        };
        bool stayedOpen = false;
        WhenShown([&] {
            QTest::keyClicks(window.EditFailiParool, "saladus1");
            QTest::keyClicks(window.EditLahendaja, "Mari Maasikas");
            test::Screenshot(window, "password");
            window.BitBtnFailiParoolNous->click();
            // After a refusal the window stays open, the name has not been reported and the focus
            // is back in the password field for another try.
            stayedOpen = window.isVisible() && names.empty() && window.focusWidget() == window.EditFailiParool;
            window.EditFailiParool->setText("Saladus1");
            window.BitBtnFailiParoolNous->click();
        });
        const std::optional<TPasswordAnswer> answer = window.AskPassword(verifier);
        QVERIFY(stayedOpen);
        QCOMPARE(checked, (std::vector<std::string>{"saladus1", "Saladus1"}));
        // The name was typed before the refused attempt and still comes back, so a refusal does
        // not empty the name field.
        ASSERT_ANSWER(answer, "Saladus1", "Mari Maasikas");
        QCOMPARE(names, std::vector<std::string>{"Mari Maasikas"});
        QCOMPARE(messages->Shown.size(), std::size_t(1));
        QCOMPARE(messages->Shown[0].Text, std::string("Parool on vale"));
        QCOMPARE(messages->Shown[0].WaitSeconds, 0);

        // Cancel after a wrong password: nothing is taken.
        WhenShown([&] {
            QVERIFY(window.EditLahendaja->text().isEmpty());  // emptied on showing
            QTest::keyClicks(window.EditLahendaja, "Juri");
            // The password field is empty here, which the verifier refuses. The window therefore
            // stays open and Cancel is what ends the call.
            window.BitBtnFailiParoolNous->click();
            window.BitBtnFailiParoolTuhista->click();
        });
        QVERIFY(!window.AskPassword(verifier).has_value());
        // Still the single name from the first round: "Juri" was typed but never reported.
        QCOMPARE(names.size(), std::size_t(1));

        // An empty password and an empty name pass when the file's password is empty.
        WhenShown([&] { window.BitBtnFailiParoolNous->click(); });
        // The macro stores its argument in a local first, so the window is asked for only once
        // although the answer is used three times.
        ASSERT_ANSWER(window.AskPassword([](const std::string& typed) { return typed.empty(); }), "", "");
        // Without a verifier nothing opens the file.
        WhenShown([&] {
            window.BitBtnFailiParoolNous->click();
            QVERIFY(window.isVisible());
            window.reject();
        });
        QVERIFY(!window.AskPassword(nullptr).has_value());
        QCOMPARE(window.windowTitle(), QString("Sisesta parool"));
        // Puts the real service back for the tests that follow. The recording service is replaced
        // here, so messages must not be read beyond this point.
        SetMessageService(std::move(qtService));
    }

    void aboutBox() {
        TAboutBox about;
        // The product name shown depends on the application name, which must therefore be set
        // before show().
        QCoreApplication::setApplicationName("Kolvik");
        about.show();
        QCOMPARE(about.ProductName->text(), QString("Kolvik"));
        QCOMPARE(about.Version->text(), QString("Versioon 1.0"));
        QCOMPARE(about.windowTitle(), QString("Programmist"));
        QCOMPARE(about.OKButton->text(), QString("&Tagasi"));
        QCOMPARE(about.Roles[3]->text(), QString::fromStdString(MSG[393]));
        test::Screenshot(about, "about");
        about.OKButton->click();
        QVERIFY(!about.isVisible());
        // The same window object is shown again under another application name, which proves that
        // the product name is worked out at each showing and not once at construction.
        QCoreApplication::setApplicationName("Kolvik_opetaja");
        about.show();
        QCOMPARE(about.ProductName->text(), QString("Kolvik õpetaja programm"));
        about.hide();
    }

private:
    // Members are destroyed in reverse order, so the settings object goes before the folder that
    // holds its file.
    std::unique_ptr<test::ProgramFolder> folder_;
    std::unique_ptr<TSettingsFile> settings_;
    // Not owned: the installed message service owns the object, and this pointer only gives the
    // tests access to its boxes.
    TQtMessageService* service_ = nullptr;
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
KOLVIK_QTEST_MAIN(MessageFormsQtTest)
#include "MessageFormsQtTest.moc"
