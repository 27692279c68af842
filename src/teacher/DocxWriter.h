#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kolvik {

// Failure to build a word-processor document.
class EDocxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text for XML character data and attribute values: the five special
// characters escaped, characters that XML forbids (control characters) as
// spaces, and bytes that are not UTF-8 as U+FFFD.
std::string XmlEscaped(std::string_view text);

// A PNG picture and its size in pixels.
struct TDocxPicture {
    std::string Png;
    int Width = 0;
    int Height = 0;
};

// Builds an Office Open XML word-processing document (.docx) paragraph by
// paragraph: headings in the style "Heading 3", pictures and empty paragraphs
// in the style "Normal", Estonian as the language of the text, on A4 pages.
class TDocxWriter {
public:
    // Pixels are drawn at 96 per inch; one pixel is 9525 EMU.
    static constexpr long long kEmuPerPixel = 9525;
    // The width between the margins of the page, in pixels.
    static constexpr int kTextWidthPixels = 601;

    explicit TDocxWriter(std::string title);

    void AddHeading(std::string_view text);
    // A paragraph holding the pictures one below the other, each on a line of
    // its own, at one pixel of the picture to one of the page; a picture wider
    // than the text is shown scaled down to its width.
    void AddPictures(std::vector<TDocxPicture> pictures);
    void AddEmptyParagraph();

    // The parts of the document, by their names in the package.
    std::string ContentTypesXml() const;
    std::string PackageRelationshipsXml() const;
    std::string CorePropertiesXml() const;
    std::string StylesXml() const;
    std::string DocumentRelationshipsXml() const;
    std::string DocumentXml() const;

    // The whole package as the bytes of a .docx file. Throws EDocxError.
    std::string Build() const;

private:
    static std::string PictureName(std::size_t index);
    // The run that shows a picture; the picture joins the package.
    std::string PictureRun(TDocxPicture picture);

    std::string Title;
    std::string Body;  // the paragraphs of the document body
    std::vector<std::string> Pictures;  // PNG files
};

}  // namespace kolvik
