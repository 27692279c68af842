/*
 * Runs a file dialog whose texts and whose checks of the chosen name are the program's own.
 * ChooseFile builds the dialog, presets a name and calls Choose, which blocks in exec(). The
 * accept button leads to accept(), which either returns early and leaves the dialog open, or lets
 * the toolkit finish. For a save it first puts the final name in chosen_; Choose prefers that to
 * the toolkit's own selection, which may lack the extension added by SaveName.
 */
#include "workspace/FileDialog.h"

#include <QFileInfo>
#include <QStringList>

#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// An index past the end of the table gives an empty text; the static string keeps the returned
// reference valid after the call.
const std::string& TextOf(const std::vector<std::string>& table, size_t index)
{
    static const std::string empty;
    return index < table.size() ? table[index] : empty;
}

std::string Entry(const std::string& caption, const std::string& pattern)
{
    if (caption.empty())
        return pattern;
    const std::string bracketed = "(" + pattern + ")";
    // With the pattern "*.txt" the caption "Tekst (*.txt)" ends in "(*.txt)" and is returned
    // unchanged, while "Tekst" gets it added. The size test comes first, as the subtraction would
    // wrap round for a shorter caption.
    if (caption.size() >= bracketed.size() &&
        caption.compare(caption.size() - bracketed.size(), bracketed.size(), bracketed) == 0)
        return caption;
    return caption + " " + bracketed;
}

}  // namespace

std::vector<std::string> DialogFilterEntries(const std::string& filter)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= filter.size()) {
        const size_t bar = filter.find('|', start);
        const std::string piece = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Pieces are paired only after the empty ones are dropped, so "A||*.a" still pairs "A"
        // with "*.a". A bar at the very end leaves one empty piece, which is dropped here too.
        if (!piece.empty())
            pieces.push_back(piece);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> entries;
    // An odd piece at the end stands alone: "A|*.a|B (*.b)" gives "A (*.a)" and "B (*.b)".
    for (size_t i = 0; i < pieces.size(); i += 2)
        entries.push_back(i + 1 < pieces.size() ? Entry(pieces[i], pieces[i + 1]) : pieces[i]);
    return entries;
}

TFileDialog::TFileDialog(QWidget* parent, TFileDialogMode mode, const std::string& folder, const std::string& filter,
                         const std::string& defaultSuffix, const std::string& caption)
    : QFileDialog(parent), mode_(mode), caption_(caption)
{
    setObjectName(mode == TFileDialogMode::Open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    // The dialog's own window: the desktop's would show its own language.
    setOption(QFileDialog::DontUseNativeDialog);
    // The question before replacing a file is asked in accept().
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(mode == TFileDialogMode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(mode == TFileDialogMode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!folder.empty())
        setDirectory(ToQString(folder));
    QStringList entries;
    for (const std::string& entry : DialogFilterEntries(filter))
        entries << ToQString(entry);
    if (!entries.isEmpty()) {
        setNameFilters(entries);
        selectNameFilter(entries.front());
    }
    // SaveName reads the extension back from here; without one it leaves names as they are.
    if (!defaultSuffix.empty())
        setDefaultSuffix(ToQString(defaultSuffix));
    RakendaKeel();
}

// A caption given to the constructor stays as it is in every language; the other texts are read
// from the tables again at each call.
void TFileDialog::RakendaKeel()
{
    const bool open = mode_ == TFileDialogMode::Open;
    setWindowTitle(ToQString(!caption_.empty() ? caption_ : TextOf(MSG, open ? 4 : 6)));
    setLabelText(QFileDialog::LookIn, ToQString(TextOf(FILE_DIALOG, 0)));
    setLabelText(QFileDialog::FileName, ToQString(TextOf(FILE_DIALOG, 1)));
    setLabelText(QFileDialog::FileType, ToQString(TextOf(FILE_DIALOG, 2)));
    setLabelText(QFileDialog::Accept, ToQString(TextOf(MSG, open ? 4 : 5)));
    setLabelText(QFileDialog::Reject, ToQString(TextOf(MSG, 25)));
}

std::string TFileDialog::Choose()
{
    // A name left from an earlier showing must not be returned for this one.
    chosen_.clear();
    if (exec() != QDialog::Accepted)
        return {};
    // Empty after opening a file, since accept() fills it only for a save; the toolkit's selection
    // is then the answer.
    if (!chosen_.isEmpty())
        return FromQString(chosen_);
    const QStringList files = selectedFiles();
    return files.isEmpty() ? std::string() : FromQString(files.front());
}

QString TFileDialog::SaveName(const QString& name) const
{
    const QString suffix = defaultSuffix();
    // Only the part after the last dot counts, in either case of letters: with the extension
    // "lah", "tund.LAH" stays and "tund.txt" becomes "tund.txt.lah".
    if (name.isEmpty() || suffix.isEmpty() || QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return name;
    return name + '.' + suffix;
}

void TFileDialog::accept()
{
    if (mode_ == TFileDialogMode::Open) {
        for (const QString& name : selectedFiles()) {
            const QFileInfo file(name);
            // Returning before the base accept() keeps exec() in Choose running.
            if (!file.exists()) {
                const std::string message = FromQString(file.fileName()) + "\r\n" + TextOf(FILE_DIALOG, 4);
                MessageDlg(message, TMsgDlgType::Error, mbOK);
                return;  // the dialog stays for another name
            }
        }
    }
    chosen_.clear();
    if (mode_ == TFileDialogMode::Save) {
        const QStringList files = selectedFiles();
        // A folder gets no extension and no question; it is left to the base accept() with chosen_
        // empty.
        if (!files.isEmpty() && !QFileInfo(files.front()).isDir()) {
            const QString name = SaveName(files.front());
            // The file looked for is the one that will be written: for "tund.txt" the question is
            // about an existing "tund.txt.lah", not about "tund.txt".
            const QFileInfo file(name);
            if (file.exists()) {
                // "Yes" loses the file: "No" is the default.
                const std::string question = FromQString(file.fileName()) + "\r\n" + TextOf(FILE_DIALOG, 3);
                if (MessageDlg(question, TMsgDlgType::Confirmation, mbYes | mbNo | mbDefaultNo) != TModalResult::Yes)
                    return;  // the dialog stays for another name
            }
            // Set only once nothing stands in the way, so a "No" leaves it empty.
            chosen_ = name;
        }
    }
    QFileDialog::accept();
}

std::string ChooseFile(QWidget* parent, TFileDialogMode mode, const std::string& folder, const std::string& filter,
                       const std::string& defaultSuffix, const std::string& caption, const std::string& fileName)
{
    TFileDialog dialog(parent, mode, folder, filter, defaultSuffix, caption);
    if (!fileName.empty())
        dialog.selectFile(ToQString(fileName));
    return dialog.Choose();
}

}  // namespace kolvik
