#include "DocxWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace kolvik {

namespace {

constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                             "\n";
constexpr std::string_view kNsMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kNsRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kNsPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kLanguage = "et-EE";

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes the UTF-8 character at text[i], advancing i; a byte that does not
// begin a well-formed, shortest-form character gives U+FFFD and advances by one.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

std::string RunProperties() {
    return "<w:rPr><w:lang w:val=\"" + std::string(kLanguage) + "\"/></w:rPr>";
}

std::string Paragraph(std::string_view styleId, std::string_view runs) {
    std::string p = "<w:p><w:pPr><w:pStyle w:val=\"";
    p += styleId;
    p += "\"/></w:pPr>";
    p += runs;
    p += "</w:p>\n";
    return p;
}

std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    std::string xml = "<Relationship Id=\"";
    xml += id;
    xml += "\" Type=\"";
    xml += type;
    xml += "\" Target=\"";
    xml += target;
    xml += "\"/>";
    return xml;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

}  // namespace

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t code = NextCodePoint(text, i);
        switch (code) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (code < 0x20 || code == 0xFFFE || code == 0xFFFF)
                    out += ' ';
                else
                    AppendUtf8(out, code);
        }
    }
    return out;
}

TDocxWriter::TDocxWriter(std::string title) : Title(std::move(title)) {}

void TDocxWriter::AddHeading(std::string_view text) {
    Body += Paragraph("Heading3", "<w:r>" + RunProperties() + "<w:t xml:space=\"preserve\">" + XmlEscaped(text) +
                                      "</w:t></w:r>");
}

void TDocxWriter::AddEmptyParagraph() { Body += Paragraph("Normal", ""); }

void TDocxWriter::AddPictures(std::vector<TDocxPicture> pictures) {
    std::string runs;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0)
            runs += "<w:r><w:br/></w:r>";
        runs += PictureRun(std::move(pictures[i]));
    }
    Body += Paragraph("Normal", runs);
}

std::string TDocxWriter::PictureRun(TDocxPicture picture) {
    const int widthPixels = std::max(picture.Width, 1);
    const int heightPixels = std::max(picture.Height, 1);
    long long cx = widthPixels * kEmuPerPixel;
    long long cy = heightPixels * kEmuPerPixel;
    if (widthPixels > kTextWidthPixels) {
        cx = kTextWidthPixels * kEmuPerPixel;
        cy = std::max(1LL, cy * kTextWidthPixels / widthPixels);
    }
    Pictures.push_back(std::move(picture.Png));
    const std::string number = std::to_string(Pictures.size());
    const std::string extent = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    std::string run = "<w:r>" + RunProperties() + "<w:drawing>";
    run += "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">";
    run += "<wp:extent " + extent + "/>";
    run += "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>";
    run += "<wp:docPr id=\"" + number + "\" name=\"Picture " + number + "\"/>";
    run += "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>";
    run += "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">";
    run += "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" + number + "\" name=\"" + PictureName(Pictures.size() - 1) +
           "\"/><pic:cNvPicPr/></pic:nvPicPr>";
    run += "<pic:blipFill><a:blip r:embed=\"rIdPicture" + number +
           "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>";
    run += "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + extent +
           "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>";
    run += "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    return run;
}

std::string TDocxWriter::PictureName(std::size_t index) { return "image" + std::to_string(index + 1) + ".png"; }

std::string TDocxWriter::ContentTypesXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    xml += "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>";
    xml += "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    xml += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    xml += "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>";
    xml += "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>";
    xml += "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/"
           "vnd.openxmlformats-package.core-properties+xml\"/>";
    xml += "</Types>\n";
    return xml;
}

std::string TDocxWriter::PackageRelationshipsXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<Relationships xmlns=\"" + std::string(kNsPackageRelationships) + "\">";
    xml += Relationship("rIdDocument", std::string(kNsRelationships) + "/officeDocument", "word/document.xml");
    xml += Relationship("rIdCore", std::string(kNsPackageRelationships) + "/metadata/core-properties",
                        "docProps/core.xml");
    xml += "</Relationships>\n";
    return xml;
}

std::string TDocxWriter::CorePropertiesXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    xml += "<dc:title>" + XmlEscaped(Title) + "</dc:title>";
    xml += "<dc:language>" + std::string(kLanguage) + "</dc:language>";
    xml += "</cp:coreProperties>\n";
    return xml;
}

std::string TDocxWriter::StylesXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<w:styles xmlns:w=\"" + std::string(kNsMain) + "\">";
    xml += "<w:docDefaults><w:rPrDefault><w:rPr>"
           "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
           "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"" +
           std::string(kLanguage) +
           "\"/></w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
           "</w:pPrDefault></w:docDefaults>";
    xml += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
           "<w:qFormat/></w:style>";
    xml += "<w:style w:type=\"paragraph\" w:styleId=\"Heading3\"><w:name w:val=\"heading 3\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
           "<w:pPr><w:keepNext/><w:spacing w:before=\"240\" w:after=\"60\"/><w:outlineLvl w:val=\"2\"/></w:pPr>"
           "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/><w:b/><w:bCs/>"
           "<w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/></w:rPr></w:style>";
    xml += "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
           "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/></w:style>";
    xml += "</w:styles>\n";
    return xml;
}

std::string TDocxWriter::DocumentRelationshipsXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<Relationships xmlns=\"" + std::string(kNsPackageRelationships) + "\">";
    xml += Relationship("rIdStyles", std::string(kNsRelationships) + "/styles", "styles.xml");
    for (std::size_t i = 0; i < Pictures.size(); ++i) {
        xml += Relationship("rIdPicture" + std::to_string(i + 1), std::string(kNsRelationships) + "/image",
                            "media/" + PictureName(i));
    }
    xml += "</Relationships>\n";
    return xml;
}

std::string TDocxWriter::DocumentXml() const {
    std::string xml(kXmlDeclaration);
    xml += "<w:document xmlns:w=\"" + std::string(kNsMain) + "\" xmlns:r=\"" + std::string(kNsRelationships) +
           "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">\n";
    xml += "<w:body>\n";
    xml += Body;
    // A4 with margins of one inch (kTextWidthPixels of text).
    xml += "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
           "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" "
           "w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>\n";
    xml += "</w:body>\n</w:document>\n";
    return xml;
}

std::string TDocxWriter::Build() const {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        zip_error_fini(&error);
        throw EDocxError("cannot create the document buffer");
    }
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive)
        throw EDocxError("cannot start the document package");
    // The archive takes the buffer over; keep it alive to read the result.
    zip_source_keep(buffer.get());

    // libzip reads the data only when the archive is closed: the texts must
    // live until then.
    std::vector<std::pair<std::string, std::string>> parts;
    parts.emplace_back("[Content_Types].xml", ContentTypesXml());
    parts.emplace_back("_rels/.rels", PackageRelationshipsXml());
    parts.emplace_back("docProps/core.xml", CorePropertiesXml());
    parts.emplace_back("word/_rels/document.xml.rels", DocumentRelationshipsXml());
    parts.emplace_back("word/styles.xml", StylesXml());
    parts.emplace_back("word/document.xml", DocumentXml());
    const auto add = [&](const std::string& name, const std::string& data, bool compress) {
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (source == nullptr)
            throw EDocxError("cannot add " + name);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw EDocxError("cannot add " + name);
        }
        if (!compress)
            zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    };
    for (const auto& [name, data] : parts)
        add(name, data, true);
    for (std::size_t i = 0; i < Pictures.size(); ++i)
        add("word/media/" + PictureName(i), Pictures[i], false);

    if (zip_close(archive.get()) != 0)
        throw EDocxError("cannot write the document package");
    archive.release();  // closed, and freed by zip_close

    if (zip_source_open(buffer.get()) != 0)
        throw EDocxError("cannot read the document package");
    std::string bytes;
    char chunk[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<std::size_t>(got));
    zip_source_close(buffer.get());
    if (got < 0)
        throw EDocxError("cannot read the document package");
    return bytes;
}

}  // namespace kolvik
