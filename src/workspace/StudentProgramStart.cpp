/*
 * Shows the main window and queues the opening of a file argument.
 */
#include "workspace/StudentProgramStart.h"

#include <QTimer>

#include "workspace/QtText.h"
#include "workspace/StudentMainWindow.h"

namespace kolvik {

void StartStudentProgram(TFormMain& window, const QStringList& arguments)
{
    window.show();
    // With the window as context, the queued call is dropped if the window is destroyed first.
    if (arguments.size() > 1)
        QTimer::singleShot(0, &window, [&window, file = FromQString(arguments.at(1))] { window.OpenFile(file); });
}

}  // namespace kolvik
