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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<TParagraph> Paragraphs(const std::string& documentXml) {
    std::string error;
    std::vector<TParagraph> paragraphs = test::Paragraphs(documentXml, error);
    EXPECT_EQ(error, "");
    return paragraphs;
}

// A picture whose width tells which formula it was drawn for.
QImage StubPicture(const std::string& expression) {
    QImage image(20 + 10 * static_cast<int>(expression.size()), 17, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class WordExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kolvik_word_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto service = std::make_unique<TAnsweringMessageService>();
        messages_ = service.get();
        previous_ = SetMessageService(std::move(service));
    }
    void TearDown() override {
        SetMessageService(std::move(previous_));
        fs::remove_all(dir_);
    }

    // An exporter whose opener records the paths it is asked to open and,
    // unless it opens them, tells that no program could.
    TWordExport Exporter(TFormulaRenderer renderer = StubPicture, bool opens = true) {
        return TWordExport(std::move(renderer), [this, opens](const QString& path, const TOpenFailed& failed) {
            opened_.push_back(path.toStdString());
            if (!opens)
                failed();
        });
    }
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
    EXPECT_NE(parts["word/document.xml"].find("2. Kas 3 &lt; 5 &amp; 2 &gt; 1? Võrdle ühikuid"), std::string::npos);

    const auto paragraphs = Paragraphs(parts["word/document.xml"]);
    const auto targets = Relationships(parts["word/_rels/document.xml.rels"]);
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
        const std::string png = parts["word/" + targets.at(picture.Pictures[0])];
        const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
        EXPECT_EQ(image.size(), StubPicture(tasks[i].Expression).size()) << "the picture of its own formula";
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
    EXPECT_TRUE(Paragraphs(parts["word/document.xml"]).empty());
}

TEST_F(WordExportTest, TheListRendererDrawsEachFormulaIntoTheDocument) {
    const TFormulaRenderer renderer = TaskListFormulaRenderer();
    const QImage fraction = renderer("{1/2}+x");
    EXPECT_GT(fraction.height(), renderer("2+x").height()) << "a fraction is drawn two-dimensional";
    ASSERT_EQ(Exporter(renderer).Export({{"Arvuta", "{1/2}+x"}}, Path("a.docx")), TWordExportResult::Written);
    auto parts = ReadZip(dir_ / "a.docx");
    const auto paragraphs = Paragraphs(parts["word/document.xml"]);
    ASSERT_EQ(paragraphs.size(), 4u);
    const auto targets = Relationships(parts["word/_rels/document.xml.rels"]);
    const QImage image =
        QImage::fromData(QByteArray::fromStdString(parts["word/" + targets.at(paragraphs[1].Pictures.at(0))]), "PNG");
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), fraction.convertToFormat(QImage::Format_RGB32));
}

TEST_F(WordExportTest, APictureWiderThanTheTextIsScaledToItsWidth) {
    const auto wide = [](const std::string&) {
        QImage image(2 * TDocxWriter::kTextWidthPixels, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    ASSERT_EQ(Exporter(wide).Export({{"Lai", "x"}}, Path("lai.docx")), TWordExportResult::Written);
    const auto paragraphs = Paragraphs(ReadZip(dir_ / "lai.docx")["word/document.xml"]);
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[1].Width, TDocxWriter::kTextWidthPixels * TDocxWriter::kEmuPerPixel);
    EXPECT_EQ(paragraphs[1].Height, 20 * TDocxWriter::kEmuPerPixel);
}

TEST_F(WordExportTest, FailuresAreReportedAndLeaveNoPartialDocument) {
    // No program opens the document: it is written all the same.
    EXPECT_EQ(Exporter(StubPicture, false).Export({{"Ülesanne", "x"}}, Path("a.docx")), TWordExportResult::Written);
    // The message names the written document.
    EXPECT_EQ(Errors(), std::vector<std::string>{AddedMsg(TAddedMsg::DocumentNotOpened) + " " + Path("a.docx").toStdString()});
    EXPECT_FALSE(ReadZip(dir_ / "a.docx").empty());

    // A folder that does not exist: nothing to open.
    messages_->Shown.clear();
    opened_.clear();
    EXPECT_EQ(Exporter().Export({{"Ülesanne", "x"}}, Path("puudub/a.docx")), TWordExportResult::Failed);
    EXPECT_EQ(Errors(), std::vector<std::string>{MSG[336]});
    EXPECT_TRUE(opened_.empty());

    // A picture that cannot be drawn: the earlier document at the path stays whole.
    messages_->Shown.clear();
    const std::string before = ReadFile(dir_ / "a.docx");
    const auto failing = [](const std::string& expression) -> QImage {
        if (expression == "y")
            throw std::runtime_error("no picture");
        return StubPicture(expression);
    };
    EXPECT_EQ(Exporter(failing).Export({{"1", "x"}, {"2", "y"}}, Path("a.docx")), TWordExportResult::Failed);
    EXPECT_EQ(Errors(), std::vector<std::string>{MSG[336]});
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(ReadFile(dir_ / "a.docx"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST(XmlEscapedTest, EscapesMarkupAndReplacesWhatXmlCannotHold) {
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
