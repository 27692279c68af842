#include "WordExport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "DocxWriter.h"
#include "FormulaLines.h"
#include "editor/FormulaSheet.h"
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
    return [metrics, style](const std::string& expression, int width) {
        TFormulaSheet sheet;
        if (sheet.Update(expression, style, *metrics) == TFormulaSheet::TUpdate::Failed)
            throw std::runtime_error("cannot lay a formula out");
        const TDisplayList& list = sheet.Picture().List;
        std::vector<QImage> lines;
        for (const TDrawRect& line : FormulaLines(expression, sheet.Layout(), list, width)) {
            QImage image(std::max(line.Width(), 1), std::max(line.Height(), 1), QImage::Format_RGB32);
            image.fill(QtColorOf(list.Background));
            QPainter painter(&image);
            sheet.Paint(painter, QRect(line.Left, line.Top, line.Width(), line.Height()),
                        QPoint(-line.Left, -line.Top), *metrics);
            painter.end();
            lines.push_back(std::move(image));
        }
        return lines;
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
        std::vector<TDocxPicture> lines;
        for (const QImage& line : renderer(task.Expression, TDocxWriter::kTextWidthPixels))
            lines.push_back({PngOf(line), line.width(), line.height()});
        writer.AddPictures(std::move(lines));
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
    // The document was written all the same: nothing went wrong with the
    // export, the teacher is only told where it is.
    const TOpenFailed notOpened = [path] {
        MessageDlg(AddedMsg(TAddedMsg::DocumentNotOpened) + " " + FromQString(path), TMsgDlgType::Information, mbOK);
    };
    if (Opener)
        Opener(path, notOpened);
    else
        notOpened();
    return TWordExportResult::Written;
}

}  // namespace kolvik
