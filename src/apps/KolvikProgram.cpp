// The student program: opens the task file, plain task list or solution file
// named on the command line.
#include <QApplication>

#include "generators/RandomSource.h"
#include "recordviews/ErrorCountersForm.h"
#include "recordviews/ErrorListForm.h"
#include "recordviews/HelpCountersForm.h"
#include "recordviews/HelpListForm.h"
#include "recordviews/StatsForm.h"
#include "texts/keeled.h"
#include "workspace/AnswerWindow.h"
#include "workspace/ParamWindow.h"
#include "workspace/QtMessageService.h"
#include "workspace/QtText.h"
#include "workspace/RandomSeed.h"
#include "workspace/ScrollHandleStyle.h"
#include "workspace/StudentMainWindow.h"
#include "workspace/StudentProgramStart.h"

namespace {

using namespace kolvik;

// The record windows of the "Vaated" menu, in its order: error counters,
// error list, help counters, help list, solution statistics. Each is modal
// and built from the work as it stands.
void ShowRecordView(TFormMain& window, int32_t item)
{
    window.BringActiveClockUpToDate();
    const TSolutionFile work = window.CurrentWork();
    const std::span<const TSolutionTask> tasks(work.Tasks);
    switch (item) {
    case 0:
        TFormVead(window.UserErrorList, tasks, window.SolverName, &window).exec();
        break;
    case 1:
        TVeadViewForm(window.UserErrorList, tasks, window.SolverName, &window).exec();
        break;
    case 2:
        TFormAbid(window.UserHelpList, tasks, window.SolverName, &window).exec();
        break;
    case 3:
        TAbidViewForm(window.UserHelpList, tasks, window.SolverName, &window).exec();
        break;
    case 4:
        TFormStats(window.UserErrorList, window.UserHelpList, tasks, window.SolverName, &window).exec();
        break;
    default:
        break;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Every scroll bar of the program draws its handle as the solution box's does.
    QApplication::setStyle(new TScrollHandleStyle);
    SetDefaultTexts();
    InstallQtMessageService();
    InstallParamWindowCreator();
    InstallAnswerWindowCreator();
    SetSeedRandomFunction(&SeedRandom);
    TFormMain window;
    window.ShowRecordView = &ShowRecordView;
    StartStudentProgram(window, QApplication::arguments());
    return QApplication::exec();
}
