#include "WordExport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QSaveFile>
#include <QUrl>

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "DocxWriter.h"
#include "editor/QtFontMetrics.h"
#include "editor/QtFormulaPainter.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"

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

bool OpenWithDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

std::string BuildTaskDocument(const std::vector<TWordExportTask>& tasks, const TFormulaRenderer& renderer) {
    TDocxWriter writer(MSG[334]);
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

TWordExport::TWordExport(TFormulaRenderer renderer, TDocumentOpener opener)
    : Renderer(std::move(renderer)), Opener(std::move(opener)) {}

TWordExportResult TWordExport::Export(const std::vector<TWordExportTask>& tasks, const QString& path) const {
    try {
        SaveWhole(path, BuildTaskDocument(tasks, Renderer));
    } catch (const std::exception&) {
        ShowErrorMessage(MSG[336], 0);
        return TWordExportResult::Failed;
    }
    if (!Opener || !Opener(path)) {
        ShowErrorMessage(MSG[335], 0);
        return TWordExportResult::NotOpened;
    }
    return TWordExportResult::Opened;
}

}  // namespace kolvik
