#pragma once

// Reading an exported .docx back in the tests: the package's entries by
// name (libzip), the paragraphs of its document part and the targets of its
// relationships.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kolvik::test {

// Every entry of a zip file by name; empty when the file is no zip.
inline std::map<std::string, std::string> ReadZip(const std::filesystem::path& path)
{
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        if (zip_stat_index(archive, i, 0, &stat) != 0 || (file = zip_fopen_index(archive, i, 0)) == nullptr)
            continue;
        std::string data(stat.size, '\0');
        if (zip_fread(file, data.data(), stat.size) == static_cast<zip_int64_t>(stat.size))
            entries[stat.name] = data;
        zip_fclose(file);
    }
    zip_close(archive);
    return entries;
}

// One paragraph of word/document.xml as the reader sees it.
struct TParagraph {
    std::string Style;
    std::string Text;
    std::vector<std::string> Pictures;  // relationship ids of the pictures
    long long Width = 0;                // extent of the last picture, in EMU
    long long Height = 0;
    std::vector<std::pair<long long, long long>> Extents;  // of every picture, in order
};

// The paragraphs of a document part; `error` gets the XML error, if any.
inline std::vector<TParagraph> Paragraphs(const std::string& documentXml, std::string& error)
{
    std::vector<TParagraph> paragraphs;
    QXmlStreamReader xml(QByteArray::fromStdString(documentXml));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.qualifiedName().toString();
        const auto attribute = [&](const char* key) { return xml.attributes().value(key).toString().toStdString(); };
        if (name == "w:p") {
            paragraphs.emplace_back();
        } else if (paragraphs.empty()) {
            continue;
        } else if (name == "w:pStyle") {
            paragraphs.back().Style = attribute("w:val");
        } else if (name == "w:t") {
            paragraphs.back().Text += xml.readElementText().toStdString();
        } else if (name == "a:blip") {
            paragraphs.back().Pictures.push_back(attribute("r:embed"));
        } else if (name == "wp:extent") {
            paragraphs.back().Width = std::stoll(attribute("cx"));
            paragraphs.back().Height = std::stoll(attribute("cy"));
            paragraphs.back().Extents.emplace_back(paragraphs.back().Width, paragraphs.back().Height);
        }
    }
    error = xml.hasError() ? xml.errorString().toStdString() : std::string();
    return paragraphs;
}

// Relationship id -> target of word/_rels/document.xml.rels.
inline std::map<std::string, std::string> Relationships(const std::string& relsXml)
{
    std::map<std::string, std::string> targets;
    QXmlStreamReader xml(QByteArray::fromStdString(relsXml));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("Relationship"))
            targets[xml.attributes().value("Id").toString().toStdString()] =
                xml.attributes().value("Target").toString().toStdString();
    }
    return targets;
}

}  // namespace kolvik::test
