// The teacher program: the task-file editor.
#include <QApplication>

#include "generators/RandomSource.h"
#include "teacher/OpetajaMain.h"
#include "workspace/ParamWindow.h"
#include "workspace/QtMessageService.h"
#include "workspace/RandomSeed.h"
#include "workspace/ScrollHandleStyle.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Every scroll bar of the program draws its handle as the solution box's does.
    QApplication::setStyle(new kolvik::TScrollHandleStyle);
    kolvik::InstallQtMessageService();
    kolvik::InstallParamWindowCreator();
    kolvik::SetSeedRandomFunction(&kolvik::SeedRandom);
    kolvik::TFormOpetajaMain window;
    window.show();
    return application.exec();
}
