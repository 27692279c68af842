#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "editor/FormulaStyle.h"

namespace kolvik {

// One task of the list as the export writes it.
struct TWordExportTask {
    std::string TaskText;    // shown in the heading after the task's number
    std::string Expression;  // linear text of the task's formula
};

// Draws the picture of a task's formula from its linear text, as lines of at
// most `width` pixels where the renderer can break it: the pictures of its
// lines from top to bottom, each drawn at the scale of the whole.
using TFormulaRenderer = std::function<std::vector<QImage>(const std::string& expression, int width)>;
// Tells that no program could open a document.
using TOpenFailed = std::function<void()>;
// Opens a written document with a program of the desktop. When no program
// can open it, the opener calls `failed`: at once, or later, when the
// desktop's own opener has ended with a failure.
using TDocumentOpener = std::function<void(const QString& path, TOpenFailed failed)>;

// Draws formulas as the task list shows them: a formula frame's own style,
// which is the default one, unless another is given. A formula wider than the
// width is cut into lines where nothing drawn is cut (see FormulaLines).
TFormulaRenderer TaskListFormulaRenderer(const TFormulaStyle& style = TFormulaStyle{});
// Opens the file with the desktop's default program for its type: through
// xdg-open, whose exit status tells whether a program took the file, or,
// where there is no xdg-open, through the platform's own service.
void OpenWithDesktop(const QString& path, TOpenFailed failed);

// The name the export offers for the document of a task file: the file's
// base name with the document's ending ("tund.yls" gives "tund.docx"); empty
// for a task list not yet saved to a file.
std::string ExportDocumentName(const std::string& taskFile);

// The document of a task list as the bytes of a .docx file: for each task, in
// order, with n its position from 1, a heading "n. " + the task text, a
// paragraph with the picture of its formula (its lines one below the other,
// each as wide as the page's text at most) and two empty paragraphs. No task
// gives an empty document. Throws std::exception when a picture cannot be
// drawn or the package cannot be made.
std::string BuildTaskDocument(const std::vector<TWordExportTask>& tasks, const TFormulaRenderer& renderer);

enum class TWordExportResult {
    Written,  // written and handed to the desktop's opener
    Failed,   // nothing written (message shown)
};

// Exports the teacher's task list to a word-processor document: writes the
// document to the path the teacher chose and opens it. The file at the path is
// replaced only by a complete document; on any failure it stays as it was.
// Every failure is reported to the user through the message service: a
// document that cannot be written with the error MSG[336]. A document written
// that no program can open is told as information, not as an error:
// TAddedMsg::DocumentNotOpened ("written, but could not be opened:") followed
// by a space and the document's path (when the opener tells so, which may be
// after Export has returned).
class TWordExport {
public:
    explicit TWordExport(TFormulaRenderer renderer = TaskListFormulaRenderer(),
                         TDocumentOpener opener = OpenWithDesktop);

    TWordExportResult Export(const std::vector<TWordExportTask>& tasks, const QString& path) const;

private:
    TFormulaRenderer Renderer;
    TDocumentOpener Opener;
};

}  // namespace kolvik
