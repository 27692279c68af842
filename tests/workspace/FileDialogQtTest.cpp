// The file dialog of both programs on the offscreen platform, driven by its
// name box and keys: the type list and the captions of the current language,
// the question before an existing file is replaced, and a cancelled dialog.
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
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
#include "texts/keeled.h"
#include "workspace/FileDialog.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"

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
            QCOMPARE(messages_->Shown[0].Buttons, unsigned{mbYes | mbNo});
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
