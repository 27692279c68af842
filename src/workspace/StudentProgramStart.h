#pragma once

#include <QStringList>

namespace kolvik {

class TFormMain;

// The start of the student program once its window is made: shows the
// window and, when the command line names a file after the program's name,
// opens it from the program's event loop. Opened there, a close of the
// window acted on as the opening ends (Alt+F4 given as the progress window
// goes, when the window manager has given the keys back to the window) ends
// the program; the same close acted on before the loop runs finds no loop
// to end and would leave the program running without a window.
void StartStudentProgram(TFormMain& window, const QStringList& arguments);

}  // namespace kolvik
