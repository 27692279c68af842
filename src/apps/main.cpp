// The student program: opens the task file, plain task list or solution file
// named on the command line.
#include <QApplication>
#include <QStringList>

#include "texts/keeled.h"
#include "workspace/QtMessageService.h"
#include "workspace/QtText.h"
#include "workspace/StudentMainWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kolvik::SetDefaultTexts();
    kolvik::InstallQtMessageService();
    kolvik::TFormMain window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.OpenFile(kolvik::FromQString(arguments.at(1)));
    return QApplication::exec();
}
