#pragma once

// The teacher window on the offscreen platform in a program folder of its
// own, with every message recorded and the file dialogs answered by NextFile.
#include <QCoreApplication>
#include <QtTest/QTest>

#include <optional>
#include <string>
#include <vector>

#include "teacher/OpetajaMain.h"
#include "workspace/MessageService.h"
#include "workspace/WorkspaceTestSupport.h"

namespace kolvik::test {

struct TeacherWindowFixture {
    explicit TeacherWindowFixture(const std::string& name) : Folder(name), Window(Folder.Paths())
    {
        auto service = std::make_unique<TAnsweringMessageService>();
        Messages = service.get();
        SetMessageService(std::move(service));
        Window.FileDialog = [this](TFormOpetajaMain::TFileDialogKind, const QString&) { return NextFile; };
    }
    ~TeacherWindowFixture() { SetMessageService(nullptr); }

    // The texts of the error messages shown so far.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const auto& message : Messages->Shown)
            if (message.MessageKind == TAnsweringMessageService::Kind::Error)
                texts.push_back(message.Text);
        return texts;
    }

    void Screenshot(const char* name)
    {
        QCoreApplication::processEvents();
        QVERIFY(Window.grab().save(QString(KOLVIK_TEST_OUTPUT) + "/" + name));
    }

    ProgramFolder Folder;
    TAnsweringMessageService* Messages = nullptr;
    TFormOpetajaMain Window;
    std::optional<QString> NextFile;
};

}  // namespace kolvik::test
