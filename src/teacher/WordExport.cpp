#include "WordExport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "DocxWriter.h"
#include "editor/QtFontMetrics.h"
#include "editor/QtFormulaPainter.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// Pictures are drawn at 96 pixels per inch.
constexpr int kDotsPerMeter = 3780;

std::string PngOf(QImage image) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a formula picture");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Writes the bytes to a temporary file beside the path and renames it to the
// path once it is complete.
void SaveWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create the document file");
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit())
        throw std::runtime_error("cannot write the document file");
}

}  // namespace

TFormulaRenderer TaskListFormulaRenderer(const TFormulaStyle& style) {
    // One set of font metrics serves every picture of the renderer.
    auto metrics = std::make_shared<TQtFontMetrics>();
    return [metrics, style](const std::string& expression) {
        TLayout layout;
        return DrawFormulaImage(expression, style, layout, *metrics);
    };
}

void OpenWithDesktop(const QString& path, TOpenFailed failed) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && failed)
            failed();
        return;
    }
    // xdg-open ends with a non-zero status when no program takes the file;
    // it may also wait for the program it started, so it is not waited for
    // here. The process object lives until xdg-open ends and is never killed:
    // a program started through it stays open after this one closes.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0) && failed)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash is reported by finished
        process->deleteLater();
        if (failed)
            failed();
    });
    process->start(xdgOpen, {path});
}

std::string BuildTaskDocument(const std::vector<TWordExportTask>& tasks, const TFormulaRenderer& renderer) {
    TDocxWriter writer(Msg(334));
    int number = 0;
    for (const TWordExportTask& task : tasks) {
        writer.AddHeading(std::to_string(++number) + ". " + task.TaskText);
        const QImage picture = renderer(task.Expression);
        writer.AddPicture(PngOf(picture), picture.width(), picture.height());
        writer.AddEmptyParagraph();
        writer.AddEmptyParagraph();
    }
    return writer.Build();
}

std::string ExportDocumentName(const std::string& taskFile) {
    const std::string base = std::filesystem::path(taskFile).stem().string();
    return base.empty() ? std::string() : base + ".docx";
}

TWordExport::TWordExport(TFormulaRenderer renderer, TDocumentOpener opener)
    : Renderer(std::move(renderer)), Opener(std::move(opener)) {}

TWordExportResult TWordExport::Export(const std::vector<TWordExportTask>& tasks, const QString& path) const {
    try {
        SaveWhole(path, BuildTaskDocument(tasks, Renderer));
    } catch (const std::exception&) {
        ShowErrorMessage(Msg(336), 0);
        return TWordExportResult::Failed;
    }
    // The document was written all the same: the teacher is told so, and
    // where.
    const TOpenFailed notOpened = [path] {
        ShowErrorMessage(AddedMsg(TAddedMsg::DocumentNotOpened) + " " + FromQString(path), 0);
    };
    if (Opener)
        Opener(path, notOpened);
    else
        notOpened();
    return TWordExportResult::Written;
}

}  // namespace kolvik
