#pragma once

#include <QFileDialog>

#include <string>
#include <vector>

namespace kolvik {

// The entries of a file dialog's type list in the dialog's own form, one per
// file type, from a filter written "caption|pattern|caption|pattern": each
// entry is the caption with the pattern in brackets after it ("Ülesannete
// failid (*.yls)"); a caption that already ends with its bracketed pattern
// is taken as it is, an empty caption gives the pattern alone. A last caption
// without a pattern is an entry already in the dialog's form. Empty pieces
// between bars are skipped; an empty filter gives no entry.
std::vector<std::string> DialogFilterEntries(const std::string& filter);

enum class TFileDialogMode { Open, Save };

// The file dialog of both programs: the dialog's own window (never the
// desktop's), so that its captions are the program's: the window caption,
// the folder, file name and file type labels, the accept button ("Ava" or
// "Salvesta") and "Tühista", all from the current language. The type list
// holds one entry per file type. A file saved always has the dialog's
// extension: it is added to a name without it ("tund.txt" saves
// "tund.txt.lah"), so that no other kind of file is written over. Saving over
// an existing file is asked in the current language through the message
// service (Yes replaces it, No, the default, returns to the dialog); a file
// to open that is not there is named the same way.
class TFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // `filter` as for DialogFilterEntries; the first entry is selected.
    // `defaultSuffix` (without the dot) is added to a typed name without one;
    // when saving, to a name with another one too. An empty `caption` gives
    // "Ava" or "Salvesta kui" by the mode.
    TFileDialog(QWidget* parent, TFileDialogMode mode, const std::string& folder, const std::string& filter,
                const std::string& defaultSuffix, const std::string& caption = {});

    TFileDialogMode Mode() const { return mode_; }
    // The captions of the current language.
    void RakendaKeel();
    // Shows the dialog modally: the chosen file, empty when cancelled.
    std::string Choose();
    // The file a save takes for `name`: with the extension added when the
    // name has another one (or none).
    QString SaveName(const QString& name) const;

public slots:
    void accept() override;

private:
    TFileDialogMode mode_;
    std::string caption_;
    // The file accepted (a save's with its extension).
    QString chosen_;
};

// A TFileDialog shown modally, its name field starting with `fileName`: the
// chosen file, empty when cancelled.
std::string ChooseFile(QWidget* parent, TFileDialogMode mode, const std::string& folder, const std::string& filter,
                       const std::string& defaultSuffix, const std::string& caption = {},
                       const std::string& fileName = {});

}  // namespace kolvik
