// The export of the teacher's task list to a .docx document: the package is
// read back with libzip and its document part walked paragraph by paragraph.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "DocxParts.h"
#include "FormulaImage.h"
#include "editor/FormulaStyle.h"
#include "editor/LayoutCell.h"
#include "editor/QtFontMetrics.h"
#include "teacher/DocxWriter.h"
#include "teacher/WordExport.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

using test::ReadZip;
using test::Relationships;
using test::TParagraph;

// Binary mode keeps the bytes as they are, so two reads can be compared. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Turns a parse error into a test failure without stopping the test, so callers that index the
// result check its size first.
std::vector<TParagraph> Paragraphs(const std::string& documentXml) {
    std::string error;
    std::vector<TParagraph> paragraphs = test::Paragraphs(documentXml, error);
    EXPECT_EQ(error, "");
    return paragraphs;
}

// A picture whose width tells which formula it was drawn for.
QImage StubImage(const std::string& expression) {
    // The length in bytes sets the width: "2x+3x" has 5, which gives 70 pixels, while the 11 of
    // "{1/2}+{1/3}" give 130.
    QImage image(20 + 10 * static_cast<int>(expression.size()), 17, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
std::vector<QImage> StubPicture(const std::string& expression, int) { return {StubImage(expression)}; }

// The picture of a formula as the task list shows it.
QImage ListPicture(const std::string& expression) {
    static const TQtFontMetrics metrics;
    TLayout layout;
    return test::DrawFormulaImage(expression, TFormulaStyle{}, layout, metrics);
}

// The pixels that are not the background.
long long Ink(const QImage& image) {
    // One known format, so that the comparison with opaque white below works whatever format the
    // PNG was read in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    long long count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

// Gives a test an empty folder and a message service that records. A test reads the outcome of an
// export from the files in dir_, the messages in messages_->Shown and the opener's calls in
// opened_.
class WordExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kolvik_word_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto service = std::make_unique<TAnsweringMessageService>();
        // The raw pointer is taken before the move: SetMessageService takes over ownership, and
        // messages_ is meant for use while that service stays installed.
        messages_ = service.get();
        previous_ = SetMessageService(std::move(service));
    }
    void TearDown() override {
        // Puts back the service that SetUp replaced, so that nothing after the test reaches its
        // recorder; messages_ must not be used from here on.
        SetMessageService(std::move(previous_));
        fs::remove_all(dir_);
    }

    // An exporter whose opener records the paths it is asked to open and,
    // unless it opens them, tells that no program could.
    TWordExport Exporter(TFormulaRenderer renderer = StubPicture, bool opens = true) {
        // opens is captured by value because the parameter is gone by the time Export calls the
        // opener. Since this is captured too, the exporter must not outlive the fixture. A refused
        // opening is recorded as well.
        return TWordExport(std::move(renderer), [this, opens](const QString& path, const TOpenFailed& failed) {
            opened_.push_back(path.toStdString());
            if (!opens)
                failed();
        });
    }
    // The kind of a message is not looked at: information counts as much as an error, so an empty
    // result means that nothing was shown.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& message : messages_->Shown)
            texts.push_back(message.Text);
        return texts;
    }
    QString Path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }

    fs::path dir_;
    TAnsweringMessageService* messages_ = nullptr;
    std::unique_ptr<TMessageService> previous_;
    std::vector<std::string> opened_;
};

TEST_F(WordExportTest, WritesEveryTaskAsHeadingPictureAndTwoEmptyParagraphsThenOpensIt) {
    // The second text holds characters that XML must escape, and the empty third one still gets a
    // numbered heading, "3. " with nothing after the space.
    const std::vector<TWordExportTask> tasks = {
        {"Lihtsusta avaldis", "2x+3x"},
        {"Kas 3 < 5 & 2 > 1? Võrdle ühikuid", "{1/2}+{1/3}"},
        {"", "x^{2}-1=0"},
    };
    const fs::path path = dir_ / "ülesanded.docx";
    EXPECT_EQ(Exporter().Export(tasks, QString::fromStdString(path.string())), TWordExportResult::Written);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(opened_, std::vector<std::string>{path.string()});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";

    auto parts = ReadZip(path);
    for (const char* name : {"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "word/_rels/document.xml.rels",
                             "word/styles.xml", "word/document.xml"})
        EXPECT_TRUE(parts.count(name)) << name;
    EXPECT_NE(parts["word/styles.xml"].find("w:styleId=\"Heading3\""), std::string::npos);
    EXPECT_NE(parts["docProps/core.xml"].find("<dc:title>" + MSG[334] + "</dc:title>"), std::string::npos);
    // Searched in the raw XML because the parsed paragraphs below hold the text with its escapes
    // already undone.
    EXPECT_NE(parts["word/document.xml"].find("2. Kas 3 &lt; 5 &amp; 2 &gt; 1? Võrdle ühikuid"), std::string::npos);

    const auto paragraphs = Paragraphs(parts["word/document.xml"]);
    const auto targets = Relationships(parts["word/_rels/document.xml.rels"]);
    // Three tasks make 12 paragraphs, and task i starts at 4 * i. The indexing below relies on
    // this count, hence ASSERT.
    ASSERT_EQ(paragraphs.size(), 4 * tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        const TParagraph& heading = paragraphs[4 * i];
        EXPECT_EQ(heading.Style, "Heading3");
        EXPECT_EQ(heading.Text, std::to_string(i + 1) + ". " + tasks[i].TaskText);
        EXPECT_TRUE(heading.Pictures.empty());

        const TParagraph& picture = paragraphs[4 * i + 1];
        EXPECT_EQ(picture.Style, "Normal");
        ASSERT_EQ(picture.Pictures.size(), 1u);
        // The paragraph holds a relationship id, and targets maps it to a path relative to word/.
        // An unknown id throws in at(), while a part absent from the package gives an empty
        // string, hence a null image of the wrong size.
        const std::string png = parts["word/" + targets.at(picture.Pictures[0])];
        const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
        EXPECT_EQ(image.size(), StubImage(tasks[i].Expression).size()) << "the picture of its own formula";
        EXPECT_EQ(picture.Width, image.width() * TDocxWriter::kEmuPerPixel);
        EXPECT_EQ(picture.Height, image.height() * TDocxWriter::kEmuPerPixel);

        for (std::size_t k : {4 * i + 2, 4 * i + 3}) {
            EXPECT_EQ(paragraphs[k].Style, "Normal");
            EXPECT_TRUE(paragraphs[k].Text.empty() && paragraphs[k].Pictures.empty());
        }
    }
}

// The window refuses to export an empty list; the exporter itself still
// makes a well-formed document of none.
TEST_F(WordExportTest, NoTaskMakesAWellFormedEmptyDocument) {
    EXPECT_EQ(Exporter().Export({}, Path("tühi.docx")), TWordExportResult::Written);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(opened_.size(), 1u);
    auto parts = ReadZip(dir_ / "tühi.docx");
    EXPECT_TRUE(parts.count("word/styles.xml"));
    // The helper fails the test on a parse error, so this checks that the XML is well formed as
    // well as empty of paragraphs.
    EXPECT_TRUE(Paragraphs(parts["word/document.xml"]).empty());
}

// A short formula is the list's own picture at one pixel of the picture to
// one of the page. A long one is cut into lines of the page's width drawn at
// that same scale: together they hold every pixel of the list's picture.
TEST_F(WordExportTest, LongFormulasAreWrittenInLinesAtTheScaleOfShortOnes) {
    // The piece added has 21 characters: 99 of them make 2079, one short of the limit, so a
    // hundredth follows. Its last plus sign is completed by "x=7", which makes one equation of
    // 2103 characters.
    std::string equation;
    while (equation.size() < 2080)
        equation += "3(x+2)-5(2x-1)+{x/4}+";
    equation += "x=7";
    const std::vector<TWordExportTask> tasks = {{"Lühike", "{x/4}+2=7"}, {"Pikk", equation}, {"Lühem", "2+x"}};
    ASSERT_EQ(Exporter(TaskListFormulaRenderer()).Export(tasks, Path("read.docx")), TWordExportResult::Written);
    auto parts = ReadZip(dir_ / "read.docx");
    const auto paragraphs = Paragraphs(parts["word/document.xml"]);
    ASSERT_EQ(paragraphs.size(), 4 * tasks.size());
    const auto targets = Relationships(parts["word/_rels/document.xml.rels"]);
    const auto lines = [&](std::size_t task) {
        std::vector<QImage> images;
        for (const std::string& id : paragraphs[4 * task + 1].Pictures)
            images.push_back(QImage::fromData(QByteArray::fromStdString(parts["word/" + targets.at(id)]), "PNG"));
        return images;
    };
    const auto expectDrawnOneToOne = [&](std::size_t task) {
        const std::vector<QImage> images = lines(task);
        const auto& extents = paragraphs[4 * task + 1].Extents;
        ASSERT_EQ(extents.size(), images.size());
        for (std::size_t k = 0; k < images.size(); ++k) {
            EXPECT_EQ(extents[k].first, images[k].width() * TDocxWriter::kEmuPerPixel) << task << "/" << k;
            EXPECT_EQ(extents[k].second, images[k].height() * TDocxWriter::kEmuPerPixel) << task << "/" << k;
        }
    };

    for (std::size_t task : {0u, 2u}) {
        const std::vector<QImage> images = lines(task);
        ASSERT_EQ(images.size(), 1u);
        // QImage equality also compares the format, which may change on the way through PNG, so
        // both sides are converted first.
        EXPECT_EQ(images[0].convertToFormat(QImage::Format_RGB32),
                  ListPicture(tasks[task].Expression).convertToFormat(QImage::Format_RGB32));
        expectDrawnOneToOne(task);
    }

    const QImage whole = ListPicture(equation);
    const std::vector<QImage> images = lines(1);
    ASSERT_GT(whole.width(), 10 * TDocxWriter::kTextWidthPixels);
    // A formula 12 text widths wide may take up to 25 lines, so on average the lines must be about
    // half full.
    EXPECT_LE(images.size(), static_cast<std::size_t>(2 * whole.width() / TDocxWriter::kTextWidthPixels + 1))
        << "lines are filled";
    expectDrawnOneToOne(1);
    int width = 0;
    long long ink = 0;
    for (const QImage& image : images) {
        EXPECT_LE(image.width(), TDocxWriter::kTextWidthPixels);
        // Every line holds fractions, as the short task does: as tall as it.
        EXPECT_EQ(image.height(), lines(0)[0].height());
        width += image.width();
        ink += Ink(image);
    }
    // An overlap or a gap between two cuts would change the total width, and a stroke lost inside
    // a line would change the ink, so both sums are checked.
    EXPECT_EQ(width, whole.width());
    EXPECT_EQ(ink, Ink(whole)) << "nothing drawn is lost or drawn twice";
}

TEST_F(WordExportTest, APictureWiderThanTheTextIsScaledToItsWidth) {
    int asked = 0;
    const auto wide = [&asked](const std::string&, int width) {
        asked = width;
        // Twice the text width and 40 pixels high: fitting it to the page halves both sides, so 20
        // pixels of height are expected below.
        QImage image(2 * TDocxWriter::kTextWidthPixels, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        return std::vector<QImage>{image};
    };
    ASSERT_EQ(Exporter(wide).Export({{"Lai", "x"}}, Path("lai.docx")), TWordExportResult::Written);
    EXPECT_EQ(asked, TDocxWriter::kTextWidthPixels) << "lines are asked for at the page's width";
    const auto paragraphs = Paragraphs(ReadZip(dir_ / "lai.docx")["word/document.xml"]);
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[1].Width, TDocxWriter::kTextWidthPixels * TDocxWriter::kEmuPerPixel);
    EXPECT_EQ(paragraphs[1].Height, 20 * TDocxWriter::kEmuPerPixel);
}

// The three exports share one folder and depend on their order: the first leaves the a.docx that
// the last must not touch. Messages are cleared in between so that a check sees the latest export
// alone.
TEST_F(WordExportTest, FailuresAreReportedAndLeaveNoPartialDocument) {
    // No program opens the document: it is written all the same, and the
    // teacher is told where, as information and not as an error.
    EXPECT_EQ(Exporter(StubPicture, false).Export({{"Ülesanne", "x"}}, Path("a.docx")), TWordExportResult::Written);
    ASSERT_EQ(messages_->Shown.size(), 1u);
    const TAnsweringMessageService::Message& told = messages_->Shown[0];
    EXPECT_EQ(told.MessageKind, TAnsweringMessageService::Kind::Dialog);
    EXPECT_EQ(told.DialogType, TMsgDlgType::Information);
    EXPECT_EQ(told.Buttons, unsigned{mbOK});
    EXPECT_EQ(told.Text, AddedMsg(TAddedMsg::DocumentNotOpened) + " " + Path("a.docx").toStdString());
    EXPECT_FALSE(ReadZip(dir_ / "a.docx").empty());

    // A folder that does not exist: nothing to open.
    messages_->Shown.clear();
    // The refused opening above recorded its path, which would otherwise fail the check that
    // nothing was opened.
    opened_.clear();
    EXPECT_EQ(Exporter().Export({{"Ülesanne", "x"}}, Path("puudub/a.docx")), TWordExportResult::Failed);
    EXPECT_EQ(Errors(), std::vector<std::string>{MSG[336]});
    EXPECT_TRUE(opened_.empty());

    // A picture that cannot be drawn: the earlier document at the path stays whole.
    messages_->Shown.clear();
    const std::string before = ReadFile(dir_ / "a.docx");
    // The first task draws and the second throws, so the failure comes with part of the work done.
    // The exception must not leave Export: it becomes the same result and message as a document
    // that cannot be written.
    const auto failing = [](const std::string& expression, int width) {
        if (expression == "y")
            throw std::runtime_error("no picture");
        return StubPicture(expression, width);
    };
    EXPECT_EQ(Exporter(failing).Export({{"1", "x"}, {"2", "y"}}, Path("a.docx")), TWordExportResult::Failed);
    EXPECT_EQ(Errors(), std::vector<std::string>{MSG[336]});
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(ReadFile(dir_ / "a.docx"), before);
    // Counts folders too: had the second export created "puudub", there would be two entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST(XmlEscapedTest, EscapesMarkupAndReplacesWhatXmlCannotHold) {
    // A control character becomes one space, so the tab gives one, CR LF two and byte 1 one.
    // Invalid UTF-8 is replaced byte by byte: two bad bytes give two U+FFFD, and the valid text
    // around them stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"\"'", "&quot;&apos;"},
        {"õäöü ÕÄÖÜ šž ≤", "õäöü ÕÄÖÜ šž ≤"},
        {"a\tb\r\nc\x01", "a b  c "},
        {"x\xF5y", "x\xEF\xBF\xBDy"},           // a lone Windows-1257 byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong form
        {"\xE2\x89", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short at the end
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(XmlEscaped(text), expected) << text;
}

}  // namespace
}  // namespace kolvik
