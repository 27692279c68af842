// The file dialog of both programs on the offscreen platform, driven by its
// name box and keys: the type list and the captions of the current language,
// the extension of a saved file, the question before an existing file is
// replaced, and a cancelled dialog.
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "WorkspaceTestSupport.h"
#include "common/QtTestMain.h"
#include "editor/FormulaEditorWidget.h"
#include "texts/keeled.h"
#include "workspace/FileDialog.h"
#include "workspace/MessageService.h"
#include "workspace/QtMessageService.h"
#include "workspace/QtText.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/TaskFrame.h"

using namespace kolvik;
namespace fs = std::filesystem;

namespace {

// Runs `action` on the dialog once its own loop runs; cancels it afterwards
// when it is still open.
void WhileShown(TFileDialog& dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        action();
        if (dialog.isVisible())
            dialog.reject();
    });
}

void TypeAndEnter(TFileDialog& dialog, const std::string& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, ToQString(name));
    if (edit->completer() != nullptr && edit->completer()->popup()->isVisible())
        edit->completer()->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers every modal window as a person at the keyboard would, while the
// driver lives: Return on a message box (its default button), the name
// `saveAs` and Return in a save dialog, Escape in an open dialog. It notes
// each box's text and default button.
class TKeyboardAnswers {
public:
    explicit TKeyboardAnswers(QString saveAs) : saveAs_(std::move(saveAs))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(20);
    }

    QStringList BoxTexts;
    QStringList DefaultButtons;
    int SaveDialogs = 0;

private:
    // The answer runs from the event loop, not from the timer, so that a
    // window it opens in turn (a question over the dialog) is answered too.
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || answering_.contains(modal))
            return;
        answering_.insert(modal);
        QTimer::singleShot(0, modal, [this, modal] {
            Act(modal);
            answering_.remove(modal);
        });
    }

    void Act(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            BoxTexts << box->text();
            DefaultButtons << (box->defaultButton() != nullptr ? box->defaultButton()->text() : QString());
            // The box's focus: its default button.
            QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
        } else if (auto* dialog = qobject_cast<TFileDialog*>(modal)) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (dialog->Mode() == TFileDialogMode::Save && edit != nullptr && ++SaveDialogs <= 3) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, saveAs_);
                if (edit->completer() != nullptr && edit->completer()->popup()->isVisible())
                    edit->completer()->popup()->hide();
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog,
                                Qt::Key_Escape);
            }
        } else {
            modal->close();  // nothing else is expected
        }
    }

    QSet<QWidget*> answering_;
    QString saveAs_;
    QTimer timer_;
};

}  // namespace

class FileDialogQtTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        auto service = std::make_unique<TAnsweringMessageService>();
        messages_ = service.get();
        SetMessageService(std::move(service));
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    // Saving over an existing file is asked first: No keeps the dialog open
    // for another name, Yes takes the file.
    void replacingAFileIsAskedFirst()
    {
        test::ProgramFolder folder("file_dialog");
        const fs::path existing = folder.Home() / "vana.lah";
        std::ofstream(existing) << "x";
        TFileDialog dialog(nullptr, TFileDialogMode::Save, folder.Home().string(), "Lahenduste failid|*.lah", "lah");
        QCOMPARE(dialog.nameFilters(), QStringList({"Lahenduste failid (*.lah)"}));
        messages_->DialogAnswers = {TModalResult::No, TModalResult::Yes};
        std::string chosen;
        WhileShown(dialog, [&] {
            TypeAndEnter(dialog, "vana.lah");
            QCOMPARE(messages_->Shown.size(), size_t{1});
            QCOMPARE(messages_->Shown[0].Text, "vana.lah\r\n" + FILE_DIALOG[3]);
            QCOMPARE(messages_->Shown[0].DialogType, TMsgDlgType::Confirmation);
            QCOMPARE(messages_->Shown[0].Buttons, unsigned{mbYes | mbNo | mbDefaultNo});
            QVERIFY(dialog.isVisible());  // "Ei": another name may be given
            test::Screenshot(dialog, "file-dialog-save");
            TypeAndEnter(dialog, "vana.lah");
            QCOMPARE(messages_->Shown.size(), size_t{2});
        });
        chosen = dialog.Choose();
        QCOMPARE(chosen, existing.string());

        // A new name is taken without a question, with the default extension.
        messages_->Shown.clear();
        TFileDialog again(nullptr, TFileDialogMode::Save, folder.Home().string(), "Lahenduste failid|*.lah", "lah");
        WhileShown(again, [&] { TypeAndEnter(again, "uus"); });
        QCOMPARE(again.Choose(), (folder.Home() / "uus.lah").string());
        QVERIFY(messages_->Shown.empty());
    }

    // A saved file has the dialog's extension: a name with another one gets
    // it added, so that "tund.txt" is no list written over; the question
    // before replacing a file names the file with its extension. The shown
    // question defaults to "Ei": Return keeps the file.
    void aSavedFileHasTheExtensionAndReplacingDefaultsToNo()
    {
        test::ProgramFolder folder("file_dialog_extension");
        const fs::path list = folder.Home() / "tund.txt";
        std::ofstream(list) << "list";
        TFileDialog dialog(nullptr, TFileDialogMode::Save, folder.Home().string(), "Lahenduste failid|*.lah", "lah");
        messages_->Shown.clear();
        WhileShown(dialog, [&] { TypeAndEnter(dialog, "tund.txt"); });
        QCOMPARE(dialog.Choose(), (folder.Home() / "tund.txt.lah").string());
        QVERIFY(messages_->Shown.empty());  // nothing there to replace
        TFileDialog upper(nullptr, TFileDialogMode::Save, folder.Home().string(), "Lahenduste failid|*.lah", "lah");
        WhileShown(upper, [&] { TypeAndEnter(upper, "TUND.LAH"); });
        QCOMPARE(upper.Choose(), (folder.Home() / "TUND.LAH").string());

        // An existing "tund.txt.lah": the real question box, answered by Return.
        std::ofstream(folder.Home() / "tund.txt.lah") << "old";
        std::unique_ptr<TMessageService> answering = SetMessageService(nullptr);
        InstallQtMessageService();
        TFileDialog again(nullptr, TFileDialogMode::Save, folder.Home().string(), "Lahenduste failid|*.lah", "lah");
        bool stayed = false;
        {
            TKeyboardAnswers keys(QString{});
            WhileShown(again, [&] {
                TypeAndEnter(again, "tund.txt");
                stayed = again.isVisible();
            });
            QCOMPARE(again.Choose(), std::string());
            QCOMPARE(keys.BoxTexts, QStringList({"tund.txt.lah\r\n" + ToQString(FILE_DIALOG[3])}));
            QCOMPARE(keys.DefaultButtons, QStringList({ToQString(MSG[23])}));
        }
        SetMessageService(std::move(answering));
        QVERIFY(stayed);
        QCOMPARE(test::ReadFile(folder.Home() / "tund.txt.lah"), std::string("old"));
        QCOMPARE(test::ReadFile(list), std::string("list"));
    }

    // The student program with a teacher's plain list open: after a double
    // click on a task, "Ava" asks about the unsaved work; Return saves, the
    // name "tund.txt" and Return save the solution beside the list as
    // "tund.txt.lah", and the list is as it was.
    void theStudentsSolutionNeverReplacesTheList()
    {
        test::ProgramFolder folder("file_dialog_student");
        const fs::path list = folder.Home() / "tund.txt";
        const std::string listText = "Lahenda\r\n5\r\n\r\n2x+3x\r\n";
        std::ofstream(list, std::ios::binary) << listText;
        std::unique_ptr<TMessageService> answering = SetMessageService(nullptr);
        InstallQtMessageService();
        {
            TFormMain window(folder.Paths());
            window.ChooseOpenFile = [](const std::string& folder, const std::string& filter) {
                return ChooseFile(nullptr, TFileDialogMode::Open, folder, filter, "yls");
            };
            window.ChooseSaveFile = [&folder](const std::string&, const std::string& filter) {
                return ChooseFile(nullptr, TFileDialogMode::Save, folder.Home().string(), filter, "lah");
            };
            window.resize(1024, 768);
            window.show();
            QVERIFY(window.OpenFile(list.string()));
            QCOMPARE(window.TaskFrames.size(), size_t{1});
            QWidget* picture = window.TaskFrames[0]->Frame->ExpressionFrame()->ImageAvaldis();
            QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
            QCOMPARE(window.FindActivatedUlesanne(), 0);
            QVERIFY(!window.FileSaved);
            TKeyboardAnswers keys("tund.txt");
            QTest::mouseClick(window.SpeedButtonAva, Qt::LeftButton);
            QCOMPARE(keys.BoxTexts, QStringList({ToQString(MSG[310])}));
            QCOMPARE(keys.SaveDialogs, 1);
            QVERIFY(window.FileSaved);
            QCOMPARE(window.LahFileName, (folder.Home() / "tund.txt.lah").string());
        }
        SetMessageService(std::move(answering));
        QCOMPARE(test::ReadFile(list), listText);
        QVERIFY(fs::exists(folder.Home() / "tund.txt.lah"));
    }

    // A file to open that is not there is named in the current language;
    // the dialog stays for another name.
    void aMissingFileIsNamed()
    {
        test::ProgramFolder folder("file_dialog_missing");
        std::ofstream(folder.Home() / "olemas.yls") << "x";
        messages_->Shown.clear();
        TFileDialog dialog(nullptr, TFileDialogMode::Open, folder.Home().string(), "Ülesannete failid|*.yls", "yls");
        WhileShown(dialog, [&] {
            TypeAndEnter(dialog, "puudub.yls");
            QCOMPARE(messages_->Shown.size(), size_t{1});
            QCOMPARE(messages_->Shown[0].Text, "puudub.yls\r\n" + FILE_DIALOG[4]);
            QCOMPARE(messages_->Shown[0].DialogType, TMsgDlgType::Error);
            QVERIFY(dialog.isVisible());
            TypeAndEnter(dialog, "olemas");  // the extension is added
        });
        QCOMPARE(dialog.Choose(), (folder.Home() / "olemas.yls").string());
        QCOMPARE(messages_->Shown.size(), size_t{1});
    }

    // The captions come from the current language; Esc cancels.
    void captionsFollowTheLanguageAndEscCancels()
    {
        test::ProgramFolder folder("file_dialog_language");
        const std::vector<std::string> saved = FILE_DIALOG;
        FILE_DIALOG = {"Look in:", "File name:", "Files of type:", "Replace?", "Not found."};
        MSG[4] = "Open";
        MSG[25] = "Cancel";
        TFileDialog dialog(nullptr, TFileDialogMode::Open, folder.Home().string(), "Tasks|*.yls|Lists|*.txt", "yls");
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
        QCOMPARE(dialog.labelText(QFileDialog::FileType), QStringLiteral("Files of type:"));
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("Open"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Cancel"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open"));
        QCOMPARE(dialog.nameFilters(), QStringList({"Tasks (*.yls)", "Lists (*.txt)"}));
        WhileShown(dialog, [&] {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.Choose(), std::string());
        FILE_DIALOG = saved;
        SetDefaultTexts();
    }

private:
    TAnsweringMessageService* messages_ = nullptr;
};

KOLVIK_QTEST_MAIN(FileDialogQtTest)
#include "FileDialogQtTest.moc"
